/*
 * Takes one frame at a time: the face detector's first observation becomes a pose in degrees,
 * measured against a stored baseline and then smoothed, and the body preview follows whatever the
 * face result was. Baseline, smoothed values, face flag and preview time carry over from frame to
 * frame. Nothing here locks, so frames, calibration resets and preview changes must come one after
 * another, never at the same time.
 */
#include "headtracking/HeadPoseAnalysis.h"

#include "camera/VideoFrame.h"
#include "localization/Localized.h"

HeadPoseAnalysis::HeadPoseAnalysis(float smoothingFactor, std::shared_ptr<FaceRectanglesDetecting> faceDetector,
                                   std::shared_ptr<BodyPoseDetecting> bodyDetector, std::function<double()> mediaTime)
    : m_smoothingFactor(smoothingFactor)
    , m_faceDetector(std::move(faceDetector))
    , m_bodyDetector(std::move(bodyDetector))
    , m_mediaTime(std::move(mediaTime))
{
}

float headAngleDegrees(std::optional<double> radians)
{
    // An angle the detector did not give counts as 0, the same as no rotation. As an example of
    // the conversion, 0.5 radians give about 28.65 degrees.
    if (!radians)
        return 0;
    return float(*radians) * 180.0f / 3.1415925f;
}

void HeadPoseAnalysis::analyze(const VideoFrame &frame, const Connection &connection)
{
    if (!frame.isValid())
        return;
    // Frames arrive upright and unmirrored, so the detector sees them as they are.
    const VisionImage image{frame.bgra, 1};
    // Stays empty when detection fails, which keeps a failed request apart from a successful one
    // that found nobody: only the latter can count as face loss.
    std::optional<std::vector<FaceObservation>> faces;
    try {
        // Thrown so that a missing detector takes the same path as a general detection failure and
        // is reported for the frame.
        if (!m_faceDetector)
            throw std::runtime_error("no face detector");
        faces = m_faceDetector->detectFaces(image);
    } catch (const VisionRequestError &error) {
        if (callbacks.onDidFailWithError)
            callbacks.onDidFailWithError(localizedFormat(QStringLiteral("检测错误: %@"), QString::fromUtf8(error.what())));
    } catch (const std::exception &) {
        if (callbacks.onDidFailWithError)
            callbacks.onDidFailWithError(localized(QStringLiteral("人脸检测失败")));
    }
    if (faces) {
        // Poses keep the signs of an unmirrored picture, where a face turning towards the picture's right
        // is the person turning to their own left; a mirrored picture shows yaw and roll the other way.
        if (connection.isMirrored) {
            for (FaceObservation &face : *faces) {
                if (face.yaw)
                    face.yaw = -*face.yaw;
                if (face.roll)
                    face.roll = -*face.roll;
            }
        }
        handleFaces(*faces);
    }
    runBodyPreview(frame, connection);
}

void HeadPoseAnalysis::handleFaces(const std::vector<FaceObservation> &faces)
{
    if (faces.empty()) {
        // Only the change from a face to none is reported: a face followed by two empty frames
        // gives one call, and empty frames before the first face give none. The baseline and the
        // smoothed values survive the loss.
        if (m_lastFaceDetected) {
            m_lastFaceDetected = false;
            if (callbacks.onDidLoseFace)
                callbacks.onDidLoseFace();
        }
        return;
    }
    m_lastFaceDetected = true;

    // The first face in the detector's order, not the most confident one.
    const FaceObservation &face = faces.front();
    HeadPoseTrackerPose pose;
    pose.rawYaw = headAngleDegrees(face.yaw);
    pose.rawPitch = headAngleDegrees(face.pitch);
    pose.rawRoll = headAngleDegrees(face.roll);
    pose.timestamp = m_mediaTime();

    // The calibrating face is its own baseline, so its normalized and smoothed angles all come out
    // as 0.
    if (!m_baseYaw || !m_basePitch) {
        m_baseYaw = pose.rawYaw;
        m_basePitch = pose.rawPitch;
        m_smoothedYawValue = 0;
        m_smoothedPitchValue = 0;
        if (callbacks.onDidCalibrate)
            callbacks.onDidCalibrate();
    }
    pose.normalizedYaw = pose.rawYaw - *m_baseYaw;
    pose.normalizedPitch = pose.rawPitch - *m_basePitch;

    const float a = m_smoothingFactor;
    // Exponential smoothing, where a is the weight of the new reading. With a = 0.25 and a
    // smoothed value of 0, two readings of 8 degrees give 2 and then 3.5; a = 1 would pass
    // readings through unsmoothed.
    m_smoothedYawValue = m_smoothedYawValue * (1 - a) + pose.normalizedYaw * a;
    m_smoothedPitchValue = m_smoothedPitchValue * (1 - a) + pose.normalizedPitch * a;
    pose.smoothedYaw = m_smoothedYawValue;
    pose.smoothedPitch = m_smoothedPitchValue;
    if (callbacks.onDidUpdatePose)
        callbacks.onDidUpdatePose(pose);
}

void HeadPoseAnalysis::runBodyPreview(const VideoFrame &frame, const Connection &connection)
{
    const double now = m_mediaTime();
    // With the last body frame at 10.00 s, one at 10.05 is skipped and one at 10.07 is used, the
    // interval being about 0.067 s.
    if (!m_bodyPreviewEnabled || (m_lastBodyPreviewTime && !(now - *m_lastBodyPreviewTime >= bodyPreviewInterval)))
        return;
    // Noted before the detector runs, so a request that fails also uses up its interval instead of
    // being repeated on the next frame.
    m_lastBodyPreviewTime = now;
    const int generation = m_bodyPreviewGeneration;

    std::optional<Vision2DDebugFrame> bodyFrame;
    try {
        const std::vector<BodyPoseObservation> bodies
            = m_bodyDetector ? m_bodyDetector->detectBodies(VisionImage{frame.bgra, 1})
                             : std::vector<BodyPoseObservation>{};
        bodyFrame = makeVision2DDebugFrame(mostConfidentBody(bodies), frame, connection.isMirrored, now, connection.rotationDegrees);
    } catch (const std::exception &) {
        // A failed body request is no failure of the tracker: the preview just gets no frame.
    }
    if (callbacks.onDidUpdateBodyFrame)
        callbacks.onDidUpdateBodyFrame(bodyFrame, generation);
}

void HeadPoseAnalysis::resetCalibration()
{
    // Without a baseline, handleFaces() calibrates on the next face and reports it. The face flag
    // stays, since a reset is no face loss.
    m_baseYaw.reset();
    m_basePitch.reset();
    m_smoothedYawValue = 0;
    m_smoothedPitchValue = 0;
}

void HeadPoseAnalysis::setBodyPreview(bool enabled, int generation)
{
    m_bodyPreviewEnabled = enabled;
    m_bodyPreviewGeneration = generation;
    m_lastBodyPreviewTime.reset();
}
