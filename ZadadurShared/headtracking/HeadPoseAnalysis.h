#pragma once
// The per-frame work of the head pose tracker, without camera or threads: finds the face, turns its
// angles into degrees, calibrates them against the first face (or the first after a reset), smooths
// them and notices face loss; on request it also builds a body skeleton frame at most fifteen times a
// second. Results go out through the callbacks, on the thread that analyses (the tracker's analyser
// forwards them to the main thread).
//
// Angles: degrees, converted from the face detector's radians (pitch positive = head bent down; yaw
// positive = a turn to the person's own left; roll positive = a tilt towards their own right shoulder).
// Times: seconds of the host's monotonic media clock, read through the clock given at construction.
#include "pose/Vision2DDebugFrame.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct VideoFrame;

// One analysed face; angles in degrees.
struct HeadPoseTrackerPose
{
    float rawYaw = 0;
    float rawPitch = 0;
    float rawRoll = 0; // reported only; neither calibrated nor smoothed
    float normalizedYaw = 0;   // rawYaw minus the calibrated baseline
    float normalizedPitch = 0; // rawPitch minus the calibrated baseline
    float smoothedYaw = 0;
    float smoothedPitch = 0;
    double timestamp = 0; // host media time of the analysis, seconds

    bool operator==(const HeadPoseTrackerPose &) const = default;
};

class HeadPoseAnalysis
{
public:
    // How the picture reached the analysis; recorded in body frames for consumers to apply. A mirrored
    // picture has its face's yaw and roll flipped.
    struct Connection
    {
        bool isMirrored = false;
        double rotationDegrees = 0;
    };

    struct Callbacks
    {
        std::function<void(const HeadPoseTrackerPose &)> onDidUpdatePose;
        std::function<void()> onDidLoseFace;
        std::function<void(const QString &)> onDidFailWithError;
        std::function<void()> onDidCalibrate;
        std::function<void(const std::optional<Vision2DDebugFrame> &, int generation)> onDidUpdateBodyFrame;
    };

    static constexpr double bodyPreviewInterval = 1.0 / 15;

    HeadPoseAnalysis(float smoothingFactor, std::shared_ptr<FaceRectanglesDetecting> faceDetector,
                     std::shared_ptr<BodyPoseDetecting> bodyDetector, std::function<double()> mediaTime);

    Callbacks callbacks;

    void analyze(const VideoFrame &frame, const Connection &connection);
    // The next face becomes the neutral pose.
    void resetCalibration();
    // The next frame may produce a body frame at once.
    void setBodyPreview(bool enabled, int generation);

    float smoothingFactor() const { return m_smoothingFactor; }

private:
    void handleFaces(const std::vector<FaceObservation> &faces);
    void runBodyPreview(const VideoFrame &frame, const Connection &connection);

    float m_smoothingFactor;
    std::shared_ptr<FaceRectanglesDetecting> m_faceDetector;
    std::shared_ptr<BodyPoseDetecting> m_bodyDetector;
    std::function<double()> m_mediaTime;

    std::optional<float> m_baseYaw;
    std::optional<float> m_basePitch;
    float m_smoothedYawValue = 0;
    float m_smoothedPitchValue = 0;
    bool m_lastFaceDetected = false;
    bool m_bodyPreviewEnabled = false;
    int m_bodyPreviewGeneration = 0;
    // None: the next frame may produce a body frame whatever the clock reads.
    std::optional<double> m_lastBodyPreviewTime;
};

// Radians to degrees the way the head tracker has always converted them (with 3.1415925, in single
// precision), so that calibrated values stay comparable with recorded ones.
float headAngleDegrees(std::optional<double> radians);
