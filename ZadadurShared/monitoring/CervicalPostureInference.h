#pragma once
// Turns one camera picture into a posture class: finds the faces with the platform's face detector,
// keeps the largest and classifies its pitch and yaw with fixed thresholds.
//
// Angles in radians as the detector reports them; a positive pitch is a head bent down. The rule wants a
// positive yaw for a turn to the person's own left, which is the detector's sign for an unmirrored
// picture (the face turns towards the picture's right), whatever way the camera faces; a mirrored
// picture shows the turn the other way, so its yaw is flipped. Then a yaw at or above 8° counts as
// looking left, at or below −8° as looking right. The thresholds (20°, 10°, 5° down, −12° up, ±8°) are
// the shared table of monitoring/PostureThresholds.h.
//
// The detector is made on first use (loading its models is real work) and reused for every picture; a
// detector that cannot be made fails every request with its reason. One thread at a time.
#include "camera/VideoCapture.h"
#include "monitoring/CervicalPostureState.h"
#include "monitoring/PostureThresholds.h"
#include "vision/VisionRequests.h"

#include <functional>
#include <memory>
#include <optional>

class CervicalPostureInference final
{
public:
    using FaceDetectorFactory = std::function<std::unique_ptr<FaceRectanglesDetecting>()>;

    struct Result
    {
        CervicalPostureState state;
        // Positive for a turn to the person's own left; nullopt when the chosen face has no yaw angle.
        std::optional<double> yawRadians;
    };

    // An empty factory stands for the platform's face detector.
    explicit CervicalPostureInference(FaceDetectorFactory makeFaceDetector = {});
    ~CervicalPostureInference();

    CervicalPostureInference(const CervicalPostureInference &) = delete;
    CervicalPostureInference &operator=(const CervicalPostureInference &) = delete;

    // `pixelBuffer` is 32-bit BGRA; `orientation` is what the detector must apply to it to see the
    // picture upright; `isMirrored` tells whether that picture is mirrored. nullopt when the request
    // fails (one console line says why) or finds no face.
    std::optional<Result> infer(const cv::Mat &pixelBuffer, ImagePropertyOrientation orientation, bool isMirrored);

    // Pure. The first test that holds wins: pitch ≥ 20° severe, ≥ 10° moderate, ≥ 5° slight; pitch ≤ −12°
    // looking up (right when yaw ≤ 0, else left); yaw ≤ −8° straight right; yaw ≥ 8° straight left;
    // otherwise straight centre. A pitch that is not a number fails every pitch test.
    static CervicalPostureState classifyCameraHeadPose(double pitch, double yaw);

private:
    FaceRectanglesDetecting *faceDetector();

    FaceDetectorFactory m_makeFaceDetector;
    std::unique_ptr<FaceRectanglesDetecting> m_faceDetector;
    std::optional<QString> m_faceDetectorError;
};
