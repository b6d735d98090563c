/*
 * Builds a Pose from one detector observation and hands its joints out under different naming
 * schemes. fromObservation filters the joints first, then derives the bounding-box area and the
 * skeleton edges from those that remain, so later reads need no further filtering. One table
 * supplies both spellings of a joint name, while canonicalJointName works on text alone and leads
 * foreign spellings to the same unified keys.
 */
#include "pose/Pose.h"

#include "camera/VideoFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace {
using B = BodyJoint2D;

// Ties a joint to its unified key and to the detector's text. In each row, removing a trailing
// "_joint" from keyText gives unifiedKey; canonicalJointName depends on that, so new rows should
// follow it.
struct JointNames {
    BodyJoint2D joint;
    const char *unifiedKey;
    const char *keyText;
};

// In the detector's joint order.
constexpr JointNames kJointNames[] = {
    {B::root, "root", "root"},
    {B::neck, "neck_1", "neck_1_joint"},
    {B::nose, "nose", "nose_joint"},
    {B::leftEye, "left_eye_1", "left_eye_1_joint"},
    {B::rightEye, "right_eye_1", "right_eye_1_joint"},
    {B::leftEar, "left_ear_1", "left_ear_1_joint"},
    {B::rightEar, "right_ear_1", "right_ear_1_joint"},
    {B::leftShoulder, "left_shoulder_1", "left_shoulder_1_joint"},
    {B::rightShoulder, "right_shoulder_1", "right_shoulder_1_joint"},
    {B::leftElbow, "left_elbow_1", "left_elbow_1_joint"},
    {B::rightElbow, "right_elbow_1", "right_elbow_1_joint"},
    {B::leftWrist, "left_wrist_1", "left_wrist_1_joint"},
    {B::rightWrist, "right_wrist_1", "right_wrist_1_joint"},
    {B::leftHip, "left_hip_1", "left_hip_1_joint"},
    {B::rightHip, "right_hip_1", "right_hip_1_joint"},
    {B::leftKnee, "left_knee_1", "left_knee_1_joint"},
    {B::rightKnee, "right_knee_1", "right_knee_1_joint"},
    {B::leftAnkle, "left_ankle_1", "left_ankle_1_joint"},
    {B::rightAnkle, "right_ankle_1", "right_ankle_1_joint"},
};

// Returns a pointer into the constant table, valid for the whole program run, or null for a joint
// without a row. Callers have to handle the null.
const JointNames *namesOf(BodyJoint2D joint)
{
    for (const JointNames &row : kJointNames) {
        if (row.joint == joint)
            return &row;
    }
    return nullptr;
}

// Joint pairs drawn as edges. The order here is the order of connections(). Root, nose, eyes and
// ears take part in no edge, so a pose seen only by its face has landmarks but no connections.
constexpr std::array<std::pair<BodyJoint2D, BodyJoint2D>, 13> kSkeleton = {{
    {B::leftShoulder, B::leftElbow},
    {B::leftElbow, B::leftWrist},
    {B::leftHip, B::leftKnee},
    {B::leftKnee, B::leftAnkle},
    {B::rightShoulder, B::rightElbow},
    {B::rightElbow, B::rightWrist},
    {B::rightHip, B::rightKnee},
    {B::rightKnee, B::rightAnkle},
    {B::leftShoulder, B::neck},
    {B::rightShoulder, B::neck},
    {B::leftShoulder, B::leftHip},
    {B::rightShoulder, B::rightHip},
    {B::leftHip, B::rightHip},
}};
} // namespace

// Collects the landmarks first and derives the rest from them, so area and connections cover just
// the joints that passed the filter.
std::optional<Pose> Pose::fromObservation(const BodyPoseObservation &observation)
{
    Pose pose;
    for (const auto &[joint, point] : observation.points) {
        // The name table has a row for root, but dropping it here keeps it out of the area and the
        // landmark lists.
        if (joint == BodyJoint2D::root)
            continue;
        // A NaN confidence fails the comparison and is dropped with the rest.
        if (!(point.confidence >= minimumConfidence))
            continue;
        pose.m_landmarks.push_back({joint, point.location, point.confidence});
    }
    // Has to come before the extremes below: on an empty range minmax_element returns end
    // iterators, which must not be dereferenced.
    if (pose.m_landmarks.empty())
        return std::nullopt;

    // The results are iterators into m_landmarks, so the vector must not change until the area is
    // computed.
    const auto [minX, maxX] = std::minmax_element(pose.m_landmarks.begin(), pose.m_landmarks.end(),
                                                  [](const Landmark &a, const Landmark &b) {
                                                      return a.location.x() < b.location.x();
                                                  });
    const auto [minY, maxY] = std::minmax_element(pose.m_landmarks.begin(), pose.m_landmarks.end(),
                                                  [](const Landmark &a, const Landmark &b) {
                                                      return a.location.y() < b.location.y();
                                                  });
    // Joints spanning x 0.4 to 0.6 and y 0.2 to 0.9 give 0.2 × 0.7 = 0.14. A single landmark, or
    // joints on one horizontal or vertical line, give 0.
    pose.m_area = (maxX->location.x() - minX->location.x()) * (maxY->location.y() - minY->location.y());
    // An empty keypoint list is stored as absent, so a present multiArray() has at least one
    // value.
    if (!observation.keypoints.empty())
        pose.m_multiArray = observation.keypoints;
    pose.buildConnections();
    return pose;
}

std::optional<std::vector<Pose>> Pose::poses(const std::optional<std::vector<BodyPoseObservation>> &observations)
{
    // Absent and empty stay distinct: a present list in which no observation gives a pose returns
    // an empty vector.
    if (!observations)
        return std::nullopt;
    std::vector<Pose> result;
    for (const BodyPoseObservation &observation : *observations) {
        if (std::optional<Pose> pose = fromObservation(observation))
            result.push_back(std::move(*pose));
    }
    return result;
}

// Rebuilds the edges from m_landmarks, so it has to run after the landmarks are final.
void Pose::buildConnections()
{
    m_connections.clear();
    std::map<BodyJoint2D, QPointF> locations;
    for (const Landmark &landmark : m_landmarks)
        locations.emplace(landmark.name, landmark.location);
    for (const auto &[first, second] : kSkeleton) {
        const auto a = locations.find(first);
        const auto b = locations.find(second);
        // An edge needs both ends. A missing left elbow removes upper arm and forearm alike;
        // shoulder and wrist are not joined directly.
        if (a != locations.end() && b != locations.end())
            m_connections.push_back({a->second, b->second});
    }
}

// Copies the locations unchanged: isMirrored is passed on as a flag, and no x coordinate is
// flipped here.
Vision2DDebugFrame Pose::cameraPreviewFrame(const VideoFrame &frame, bool isMirrored) const
{
    Vision2DDebugFrame result;
    for (const Landmark &landmark : m_landmarks)
        result.points.emplace(Vision2DDebugJoint::fromBodyJoint(landmark.name),
                              Vision2DDebugPoint{landmark.location, landmark.confidence});
    result.timestamp = frame.presentationTime;
    // A pose stores no overall confidence, so a fixed value stands here; the confidence of each
    // joint travels with its point.
    result.observationConfidence = 1.0f;
    result.imageSize = QSizeF(frame.bgra.cols, frame.bgra.rows);
    result.isMirrored = isMirrored;
    result.imageRotationDegrees = 0; // our pictures are upright
    return result;
}

// Lists each landmark, even one without a table row, whose name would then be empty. The unified
// lists below leave such a landmark out instead.
std::vector<Pose::LandmarkInfo> Pose::getPublicLandmarkInfos() const
{
    std::vector<LandmarkInfo> infos;
    for (const Landmark &landmark : m_landmarks)
        infos.push_back({bodyJointKeyText(landmark.name), landmark.location.x(), landmark.location.y()});
    return infos;
}

std::vector<Pose::LandmarkInfo> Pose::getUnifiedLandmarks() const
{
    std::vector<LandmarkInfo> infos;
    for (const Landmark &landmark : m_landmarks) {
        if (const std::optional<QString> key = unifiedName(landmark.name))
            infos.push_back({*key, landmark.location.x(), landmark.location.y()});
    }
    return infos;
}

std::vector<Pose::LandmarkInfoWithConfidence> Pose::getUnifiedLandmarksWithConfidence() const
{
    std::vector<LandmarkInfoWithConfidence> infos;
    for (const Landmark &landmark : m_landmarks) {
        if (const std::optional<QString> key = unifiedName(landmark.name))
            infos.push_back({*key, landmark.location.x(), landmark.location.y(), landmark.confidence});
    }
    return infos;
}

std::optional<QString> Pose::unifiedName(BodyJoint2D joint)
{
    if (const JointNames *names = namesOf(joint))
        return QLatin1String(names->unifiedKey);
    return std::nullopt;
}

QString bodyJointKeyText(BodyJoint2D joint)
{
    if (const JointNames *names = namesOf(joint))
        return QLatin1String(names->keyText);
    return QString();
}

// Normalizes separators, case and suffix first, so the later tests need one spelling only, then
// maps body parts to joints. "right_upLeg_joint" becomes "right_upleg" and then "right_hip_1".
QString canonicalJointName(const QString &input)
{
    // Blank text comes back exactly as given, spaces included.
    if (input.trimmed().isEmpty())
        return input;
    QString name = input.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name = name.toLower();
    // 6 is the length of "_joint".
    if (name.endsWith(QLatin1String("_joint")))
        name.chop(6);
    if (name == QLatin1String("neck"))
        return QStringLiteral("neck_1");
    // True for "_1" anywhere in the name, not just at its end.
    const bool numbered = name.contains(QLatin1String("_1"));
    // A prefix test, so a name with other trailing text, such as "left_shoulder_2", also ends up
    // as "left_shoulder_1".
    if (name.startsWith(QLatin1String("left_shoulder")) && !numbered)
        return QStringLiteral("left_shoulder_1");
    if (name.startsWith(QLatin1String("right_shoulder")) && !numbered)
        return QStringLiteral("right_shoulder_1");

    // Stays empty for a name without a side, so "wrist" becomes "wrist_1".
    QString side;
    if (name.startsWith(QLatin1String("left_")))
        side = QStringLiteral("left_");
    else if (name.startsWith(QLatin1String("right_")))
        side = QStringLiteral("right_");

    // Other tools name limb segments ("forearm", "upLeg") where the detector names joints; first match
    // wins, so "upleg" is tested before "leg".
    static const std::pair<const char *, const char *> kParts[] = {
        {"forearm", "elbow_1"}, {"hand", "wrist_1"},   {"upleg", "hip_1"},          {"leg", "knee_1"},
        {"foot", "ankle_1"},    {"ankle", "ankle_1"},  {"wrist", "wrist_1"},        {"elbow", "elbow_1"},
        {"shoulder", "shoulder_1"}, {"hip", "hip_1"}, {"knee", "knee_1"},
    };
    // "left_hand" matches "hand" and gives "left_wrist_1". A key that is already unified maps to
    // itself: "left_elbow_1" matches "elbow" and is rebuilt unchanged.
    for (const auto &[word, joint] : kParts) {
        if (name.contains(QLatin1String(word)))
            return side + QLatin1String(joint);
    }
    // Plain "neck" was handled above; this catches longer names such as "left_neck".
    if (name.endsWith(QLatin1String("neck")) && !numbered)
        return name + QStringLiteral("_1");
    // Names without a rule return in normalized form: "Left Eye-1" gives "left_eye_1", and "nose"
    // stays as it is.
    return name;
}
