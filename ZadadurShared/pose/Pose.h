#pragma once
// One 2D body pose found in one camera frame: the joints seen with confidence at least 0.2 (never the
// root), the skeleton edges between them and the area the body covers. Locations are the detector's
// normalized image coordinates (0 to 1, origin lower left, y up). Game screens read joints through
// the unified joint keys ("left_shoulder_1", "neck_1", "nose", "root", ...), the keys that pose
// recordings use too. A plain value that holds nothing of the frame; safe to hand between threads.
//
// Pictures are upright: our frames are upright and unmirrored, as the webcam sends them (the camera layer
// neither turns nor mirrors them). Data records what is true of our pictures: a debug frame's rotation
// is 0, and isMirrored only says that the picture shown is mirrored. A function written for pictures
// turned by 90° keeps its arithmetic and is fed through one adapter that hands it the coordinates it
// expects.
#include "pose/Vision2DDebugFrame.h"

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

struct VideoFrame;

class Pose
{
public:
    struct Landmark
    {
        BodyJoint2D name;
        QPointF location;
        float confidence = 0; // never below 0.2
    };

    // The locations of the two joints of one skeleton edge.
    struct Connection
    {
        QPointF point1;
        QPointF point2;

        bool operator==(const Connection &other) const
        {
            return point1.x() == other.point1.x() && point1.y() == other.point1.y()
                && point2.x() == other.point2.x() && point2.y() == other.point2.y();
        }
    };

    struct LandmarkInfo
    {
        QString name;
        double x = 0;
        double y = 0;
    };

    struct LandmarkInfoWithConfidence
    {
        QString name;
        double x = 0;
        double y = 0;
        float confidence = 0;
    };

    // Lowest confidence a joint needs to become a landmark.
    static constexpr float minimumConfidence = 0.2f;

    // No pose when no joint becomes a landmark.
    static std::optional<Pose> fromObservation(const BodyPoseObservation &observation);
    // The poses of the observations, in order; an observation that gives no pose is left out. An
    // absent list gives an absent result.
    static std::optional<std::vector<Pose>> poses(const std::optional<std::vector<BodyPoseObservation>> &observations);

    // Area of the bounding box of the landmark locations, normalized units.
    double area() const { return m_area; }

    // For drawing the pose over a camera preview of the frame it was found in.
    Vision2DDebugFrame cameraPreviewFrame(const VideoFrame &frame, bool isMirrored) const;

    // Every landmark, named by the detector's joint-key text (bodyJointKeyText).
    std::vector<LandmarkInfo> getPublicLandmarkInfos() const;
    // The landmarks that have a unified key, named by it.
    std::vector<LandmarkInfo> getUnifiedLandmarks() const;
    std::vector<LandmarkInfoWithConfidence> getUnifiedLandmarksWithConfidence() const;

    static std::optional<QString> unifiedName(BodyJoint2D joint);

    // Framework-internal views of the pose.
    const std::vector<Landmark> &landmarks() const { return m_landmarks; }
    const std::vector<Connection> &connections() const { return m_connections; }
    // The observation's flat keypoints; absent when the detector gave none.
    const std::optional<std::vector<float>> &multiArray() const { return m_multiArray; }

private:
    Pose() = default;
    void buildConnections();

    std::vector<Landmark> m_landmarks;
    std::vector<Connection> m_connections;
    std::optional<std::vector<float>> m_multiArray;
    double m_area = 0;
};

// The detector's own text for a joint, as pose recordings made from raw detections hold it
// ("left_shoulder_1_joint", "nose_joint", "root", ...). canonicalJointName() turns it into the
// unified key.
QString bodyJointKeyText(BodyJoint2D joint);

// Turns any recorded joint name (a unified key, the detector's key text, or another tool's names such
// as "right_upLeg_joint" or "Left Hand") into the unified joint key. Pure; never fails.
QString canonicalJointName(const QString &name);
