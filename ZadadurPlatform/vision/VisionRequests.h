#pragma once
// What the system relies on of a vision framework: faces with head angles, 2D body joints, hands, and
// 3D body joints, found in one picture. Every detector answers synchronously on the calling thread and
// throws VisionRequestError on failure.
//
// Conventions (the thresholds elsewhere are stated in them):
// - Locations are normalized image coordinates, 0 to 1, origin at the LOWER LEFT, y upwards, in the
//   picture as oriented by VisionImage::orientation.
// - Angles in radians. Pitch: positive = head bent down. Yaw and roll: see FaceObservation.
// - Results come in the detector's order; a joint that was not found is absent from its map.
#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <opencv2/core/mat.hpp>

// EXIF / CGImagePropertyOrientation: 1 = up, 2 = up mirrored, 3 = down, 4 = down mirrored,
// 5 = left mirrored, 6 = right, 7 = right mirrored, 8 = left.
struct VisionImage
{
    cv::Mat bgra; // CV_8UC4, rows top-down
    int orientation = 1;
};

class VisionRequestError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct FaceObservation
{
    QRectF boundingBox; // normalized, origin lower left
    float confidence = 0;
    // Right-handed rotations of the head in the camera's frame (x right, y up, z towards the viewer),
    // composed yaw, then pitch, then roll, measured from the line of sight (a face looking into the lens
    // has all three 0, wherever it sits in the picture):
    // - yaw about the vertical axis, positive when the face turns towards the picture's right: in a
    //   picture that is not mirrored, the person turning to their OWN LEFT;
    // - pitch positive when the head bends down;
    // - roll about the viewing axis, positive counterclockwise in the picture: not mirrored, the head
    //   tilting towards the person's own right shoulder.
    // A mirrored picture shows the opposite yaw and roll.
    std::optional<double> yaw;
    std::optional<double> pitch;
    std::optional<double> roll;
};

enum class BodyJoint2D {
    root, neck, nose, leftEye, rightEye, leftEar, rightEar,
    leftShoulder, rightShoulder, leftElbow, rightElbow, leftWrist, rightWrist,
    leftHip, rightHip, leftKnee, rightKnee, leftAnkle, rightAnkle,
};

struct RecognizedPoint
{
    QPointF location; // normalized, origin lower left
    float confidence = 0;
};

struct BodyPoseObservation
{
    float confidence = 0;
    std::map<BodyJoint2D, RecognizedPoint> points;
    // The keypoints as one flat array (x, y, confidence per joint, in BodyJoint2D order), as the
    // platform's keypoints multi-array offers them.
    std::vector<float> keypoints;
};

// The person's own hand, the picture taken as not mirrored.
enum class HandChirality { left, right, unknown };

struct HandPoseObservation
{
    float confidence = 0;
    HandChirality chirality = HandChirality::unknown;
    std::optional<RecognizedPoint> wrist;
};

enum class BodyJoint3D {
    root, leftHip, leftKnee, leftAnkle, rightHip, rightKnee, rightAnkle,
    spine, centerShoulder, centerHead, topHead,
    leftShoulder, leftElbow, leftWrist, rightShoulder, rightElbow, rightWrist,
};

struct BodyJoint3DPoint
{
    // Translations in metres (rotation parts unused). Body space: origin at the root, x towards the
    // picture's right, y up, z towards the camera. Camera space: x right, y up, z towards the viewer
    // (points in front of the camera have z < 0).
    QMatrix4x4 position;               // body space
    QMatrix4x4 cameraRelativePosition; // camera space
    QPointF imagePoint;                // normalized, origin lower left
};

struct BodyPose3DObservation
{
    float confidence = 0;
    double bodyHeight = 0; // metres
    bool heightIsMeasured = false; // false: the reference height
    QMatrix4x4 cameraOriginMatrix; // camera space into body space: the camera's pose relative to the root
    std::map<BodyJoint3D, BodyJoint3DPoint> joints;
};

class FaceRectanglesDetecting
{
public:
    virtual ~FaceRectanglesDetecting() = default;
    virtual std::vector<FaceObservation> detectFaces(const VisionImage &image) = 0;
};

class BodyPoseDetecting
{
public:
    virtual ~BodyPoseDetecting() = default;
    virtual std::vector<BodyPoseObservation> detectBodies(const VisionImage &image) = 0;
};

class HandPoseDetecting
{
public:
    virtual ~HandPoseDetecting() = default;
    // At most maximumHands hands.
    virtual std::vector<HandPoseObservation> detectHands(const VisionImage &image, int maximumHands = 2) = 0;
};

class BodyPose3DDetecting
{
public:
    virtual ~BodyPose3DDetecting() = default;
    virtual std::vector<BodyPose3DObservation> detectBodies3D(const VisionImage &image) = 0;
};
