/*
 * Turns one pose result into a 2D or a 3D observation. The 2D path walks a table of landmark
 * pairs, drops joints it cannot trust and normalizes the rest. The 3D path places the joints
 * relative to the root, estimates where the camera stands by a linear solve refined with OpenCV's
 * solvePnP, and then expresses each joint in body space, camera space and the picture. Both paths
 * share the landmark indices, the midpoint rule and the lower-left normalization, and keep no
 * state between calls.
 */
#include "vision/BodyJointMapping.h"

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// These values index both the picture landmarks and the world positions, so they must match the
// order in which the pose model emits its points.
enum Landmark {
    nose = 0, leftEye = 2, rightEye = 5, leftEar = 7, rightEar = 8, mouthLeft = 9, mouthRight = 10,
    leftShoulder = 11, rightShoulder = 12, leftElbow = 13, rightElbow = 14, leftWrist = 15, rightWrist = 16,
    leftHip = 23, rightHip = 24, leftKnee = 25, rightKnee = 26, leftAnkle = 27, rightAnkle = 28,
};

// A joint is one landmark or the midpoint of two.
struct JointSource
{
    int first;
    int second;
};

// Row i belongs to the BodyJoint2D with value i, because makeBodyPoseObservation casts the index
// to the enum. The assertion below checks only the number of rows, so a reordering of either side
// must be carried over by hand.
constexpr JointSource kJoints2D[] = {
    {leftHip, rightHip},          // root
    {leftShoulder, rightShoulder}, // neck
    {nose, nose},
    {leftEye, leftEye},
    {rightEye, rightEye},
    {leftEar, leftEar},
    {rightEar, rightEar},
    {leftShoulder, leftShoulder},
    {rightShoulder, rightShoulder},
    {leftElbow, leftElbow},
    {rightElbow, rightElbow},
    {leftWrist, leftWrist},
    {rightWrist, rightWrist},
    {leftHip, leftHip},
    {rightHip, rightHip},
    {leftKnee, leftKnee},
    {rightKnee, rightKnee},
    {leftAnkle, leftAnkle},
    {rightAnkle, rightAnkle},
};
static_assert(std::size(kJoints2D) == static_cast<size_t>(BodyJoint2D::rightAnkle) + 1);

constexpr double kMinimumPresence = 0.5;

// Averages the two landmarks; for a single-landmark joint both are the same, so the average
// changes nothing. With hips at (300, 400) and (340, 420) in a 640 by 480 picture the root is
// (320, 410), which normalizes to about (0.5, 0.146).
std::optional<RecognizedPoint> joint2D(const PoseLandmarks &pose, JointSource source)
{
    const PoseLandmark &a = pose.landmarks[source.first];
    const PoseLandmark &b = pose.landmarks[source.second];
    // A midpoint needs both its landmarks. The negated comparison also rejects a presence that is
    // not a number.
    if (!(a.presence >= kMinimumPresence) || !(b.presence >= kMinimumPresence))
        return std::nullopt;
    const cv::Point2d p = (a.picture + b.picture) * 0.5;
    if (!(p.x >= 0 && p.x <= pose.pictureWidth && p.y >= 0 && p.y <= pose.pictureHeight))
        return std::nullopt;
    return RecognizedPoint{normalizedLowerLeft(p, pose.pictureWidth, pose.pictureHeight),
                           static_cast<float>(std::clamp(std::min(a.visibility, b.visibility), 0.0, 1.0))};
}

// Picture pixels of a joint (midpoints for composites); the caller checks the sources.
cv::Point2d picturePoint(const PoseLandmarks &pose, int a, int b)
{
    return (pose.landmarks[a].picture + pose.landmarks[b].picture) * 0.5;
}

QMatrix4x4 translation(const cv::Vec3d &t)
{
    // Only the position is set; the rotation part stays the identity, so these matrices carry no
    // joint orientation.
    QMatrix4x4 m;
    m.translate(static_cast<float>(t[0]), static_cast<float>(t[1]), static_cast<float>(t[2]));
    return m;
}

} // namespace

// Both sizes must be non-zero. The y axis is turned over: in a picture 480 high, pixel row 120
// becomes 0.75.
QPointF normalizedLowerLeft(cv::Point2d picture, int pictureWidth, int pictureHeight)
{
    return {picture.x / pictureWidth, 1.0 - picture.y / pictureHeight};
}

BodyPoseObservation makeBodyPoseObservation(const PoseLandmarks &pose)
{
    BodyPoseObservation observation;
    observation.confidence = pose.score;
    // Three floats per joint: x, y, confidence. A joint that is left out keeps its zeros here, so
    // later joints hold their offsets, while it has no entry at all in points.
    observation.keypoints.assign(std::size(kJoints2D) * 3, 0.0f);
    for (size_t i = 0; i < std::size(kJoints2D); ++i) {
        const std::optional<RecognizedPoint> point = joint2D(pose, kJoints2D[i]);
        if (!point)
            continue;
        observation.points[static_cast<BodyJoint2D>(i)] = *point;
        observation.keypoints[i * 3] = static_cast<float>(point->location.x());
        observation.keypoints[i * 3 + 1] = static_cast<float>(point->location.y());
        observation.keypoints[i * 3 + 2] = point->confidence;
    }
    return observation;
}

BodyPose3DObservation makeBodyPose3DObservation(const PoseLandmarks &pose, const BodyPose3DSettings &settings)
{
    // Everything is first worked out in the model's frame (x right, y down, z away from the camera),
    // which is also OpenCV's camera frame, and turned to y up, z towards the camera at the end.
    const auto world = [&](int a, int b) { return cv::Vec3d((pose.world[a] + pose.world[b]) * 0.5); };
    const cv::Vec3d root = world(leftHip, rightHip);
    const cv::Vec3d centerShoulder = world(leftShoulder, rightShoulder);
    const cv::Vec3d centerHead = world(leftEar, rightEar);
    // The vector from mouth to eyes gives the head's up direction. If the two nearly coincide it
    // cannot be normalized, and straight up is used, which is negative y in this frame.
    cv::Vec3d headUp = world(leftEye, rightEye) - world(mouthLeft, mouthRight);
    const double eyesToMouth = cv::norm(headUp);
    headUp = eyesToMouth > 1e-6 ? headUp / eyesToMouth : cv::Vec3d(0, -1, 0);
    // The crown sits about 1.8 eye-to-mouth distances above the ears' midpoint on an average head.
    const cv::Vec3d topHead = centerHead + headUp * (1.8 * std::max(eyesToMouth, 0.05));

    struct Joint3D
    {
        BodyJoint3D joint;
        cv::Vec3d position;
        int first;  // landmarks for the image point; -1 = project the fitted position
        int second;
    };
    const std::vector<Joint3D> joints = {
        {BodyJoint3D::root, root, leftHip, rightHip},
        {BodyJoint3D::leftHip, pose.world[leftHip], leftHip, leftHip},
        {BodyJoint3D::leftKnee, pose.world[leftKnee], leftKnee, leftKnee},
        {BodyJoint3D::leftAnkle, pose.world[leftAnkle], leftAnkle, leftAnkle},
        {BodyJoint3D::rightHip, pose.world[rightHip], rightHip, rightHip},
        {BodyJoint3D::rightKnee, pose.world[rightKnee], rightKnee, rightKnee},
        {BodyJoint3D::rightAnkle, pose.world[rightAnkle], rightAnkle, rightAnkle},
        {BodyJoint3D::spine, (root + centerShoulder) * 0.5, -1, -1},
        {BodyJoint3D::centerShoulder, centerShoulder, leftShoulder, rightShoulder},
        {BodyJoint3D::centerHead, centerHead, leftEar, rightEar},
        {BodyJoint3D::topHead, topHead, -1, -1},
        {BodyJoint3D::leftShoulder, pose.world[leftShoulder], leftShoulder, leftShoulder},
        {BodyJoint3D::leftElbow, pose.world[leftElbow], leftElbow, leftElbow},
        {BodyJoint3D::leftWrist, pose.world[leftWrist], leftWrist, leftWrist},
        {BodyJoint3D::rightShoulder, pose.world[rightShoulder], rightShoulder, rightShoulder},
        {BodyJoint3D::rightElbow, pose.world[rightElbow], rightElbow, rightElbow},
        {BodyJoint3D::rightWrist, pose.world[rightWrist], rightWrist, rightWrist},
    };

    // Camera: a pinhole with the assumed field of view across the longer side, centred.
    const double longer = std::max(pose.pictureWidth, pose.pictureHeight);
    // Half the longer side divided by the tangent of half the angle: 1280 pixels at 60 degrees
    // give 640 / 0.577, about 1109 pixels.
    const double focal = longer / 2.0 / std::tan(settings.fieldOfView / 2.0);
    const double cx = pose.pictureWidth / 2.0, cy = pose.pictureHeight / 2.0;
    const cv::Matx33d camera(focal, 0, cx, 0, focal, cy, 0, 0, 1);

    // Fit on the joints that come straight from landmarks the model sees.
    std::vector<cv::Point3d> objectPoints;
    std::vector<cv::Point2d> imagePoints;
    std::vector<cv::Point3d> fallbackObject;
    std::vector<cv::Point2d> fallbackImage;
    for (const Joint3D &j : joints) {
        if (j.first < 0)
            continue;
        // Subtracting the root makes it the origin, so the fitted translation is directly the
        // root's position in the camera frame.
        const cv::Point3d object(j.position - root);
        const cv::Point2d image = picturePoint(pose, j.first, j.second);
        fallbackObject.push_back(object);
        fallbackImage.push_back(image);
        if (std::min(pose.landmarks[j.first].visibility, pose.landmarks[j.second].visibility) >= 0.5) {
            objectPoints.push_back(object);
            imagePoints.push_back(image);
        }
    }
    // With five or fewer visible joints the fit takes all fifteen landmark-backed joints, whatever
    // their visibility. Both lists are swapped together to keep each object point paired with its
    // image point.
    if (objectPoints.size() < 6) {
        objectPoints = fallbackObject;
        imagePoints = fallbackImage;
    }

    // Start from the model's own orientation and the translation that best fits it (linear in t):
    // u' (Z + tz) = X + tx and v' (Z + tz) = Y + ty for every point.
    cv::Matx33d normal = cv::Matx33d::zeros();
    cv::Vec3d rhs(0, 0, 0);
    for (size_t i = 0; i < objectPoints.size(); ++i) {
        // Pixel offsets from the picture centre divided by the focal length, which is X/Z for a
        // pinhole. Each point adds two least-squares rows: tx - u tz = u Z - X, and the same for
        // y.
        const double u = (imagePoints[i].x - cx) / focal, v = (imagePoints[i].y - cy) / focal;
        const cv::Point3d &p = objectPoints[i];
        const cv::Vec3d rowU(1, 0, -u), rowV(0, 1, -v);
        normal += rowU * rowU.t() + rowV * rowV.t();
        rhs += rowU * (u * p.z - p.x) + rowV * (v * p.z - p.y);
    }
    // The matrix is singular when all image points coincide, since nothing then tells the
    // distance; the start stays three metres ahead.
    cv::Vec3d t(0, 0, 3);
    if (std::abs(cv::determinant(normal)) > 1e-12)
        t = normal.inv() * rhs;
    if (!(t[2] > 0.3))
        t[2] = 3.0; // behind or inside the camera: start from a few metres away
    cv::Vec3d rvec(0, 0, 0);
    cv::Vec3d tvec = t;
    try {
        // The flag makes the solver refine the given rvec and tvec instead of finding its own
        // start; a zero rvec means the model's own orientation.
        cv::solvePnP(objectPoints, imagePoints, camera, cv::noArray(), rvec, tvec, true, cv::SOLVEPNP_ITERATIVE);
    } catch (const cv::Exception &) {
        rvec = cv::Vec3d(0, 0, 0);
        tvec = t;
    }
    // One infinite or NaN component makes the sum non-finite, so a single test covers all six. A
    // root at or behind the camera is refused too; the linear start that replaces it has a
    // positive depth.
    if (!std::isfinite(rvec[0] + rvec[1] + rvec[2] + tvec[0] + tvec[1] + tvec[2]) || !(tvec[2] > 0)) {
        rvec = cv::Vec3d(0, 0, 0);
        tvec = t;
    }
    cv::Matx33d rotation;
    cv::Rodrigues(rvec, rotation);

    // Model/OpenCV frame -> y up, z towards the camera.
    const cv::Matx33d flip(1, 0, 0, 0, -1, 0, 0, 0, -1);
    // The flip is its own inverse: it takes a y-up vector into OpenCV's frame, where the rotation
    // applies, and back. A root at (0, 0, 3) there becomes (0, 0, -3) here.
    const cv::Matx33d bodyToCamera = flip * rotation * flip;
    const cv::Vec3d cameraOfRoot = flip * tvec;

    BodyPose3DObservation observation;
    observation.confidence = pose.score;
    observation.bodyHeight = settings.referenceHeight;
    observation.heightIsMeasured = false;
    // The transpose of a rotation is its inverse, so the camera sits at minus the transpose times
    // the root's position. Without rotation and with the root at (0, 0, -3), the camera is at (0,
    // 0, 3) in body space.
    const cv::Matx33d cameraToBody = bodyToCamera.t();
    const cv::Vec3d cameraInBody = -(cameraToBody * cameraOfRoot);
    QMatrix4x4 origin;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            origin(r, c) = static_cast<float>(cameraToBody(r, c));
        origin(r, 3) = static_cast<float>(cameraInBody[r]);
    }
    observation.cameraOriginMatrix = origin;

    for (const Joint3D &j : joints) {
        const cv::Vec3d body = flip * (j.position - root);
        const cv::Vec3d inCamera = bodyToCamera * body + cameraOfRoot;
        BodyJoint3DPoint point;
        point.position = translation(body);
        point.cameraRelativePosition = translation(inCamera);
        cv::Point2d image;
        if (j.first >= 0) {
            image = picturePoint(pose, j.first, j.second);
        } else {
            // The spine and the top of the head have no landmark of their own, so the fitted pose
            // projects them. The depth floor keeps the division from hitting zero or mirroring a
            // point behind the camera. The result may lie outside the picture.
            const cv::Vec3d opencv = rotation * (j.position - root) + tvec;
            const double depth = std::max(opencv[2], 1e-6);
            image = {cx + focal * opencv[0] / depth, cy + focal * opencv[1] / depth};
        }
        point.imagePoint = normalizedLowerLeft(image, pose.pictureWidth, pose.pictureHeight);
        observation.joints[j.joint] = point;
    }
    return observation;
}
