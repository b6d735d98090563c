#include "monitoring/CervicalPostureInference.h"

#include "system/DiagnosticLine.h"
#include "vision/FaceDetector.h"

#include <exception>

namespace {

void reportFailedRequest(const QString &error)
{
    printDiagnosticLine(QStringLiteral("[CervicalPostureInference] face rectangles request failed: ") + error);
}

} // namespace

CervicalPostureInference::CervicalPostureInference(FaceDetectorFactory makeFaceDetector)
    : m_makeFaceDetector(makeFaceDetector ? std::move(makeFaceDetector)
                                          : FaceDetectorFactory([] { return std::make_unique<FaceDetector>(); }))
{
}

CervicalPostureInference::~CervicalPostureInference() = default;

FaceRectanglesDetecting *CervicalPostureInference::faceDetector()
{
    if (!m_faceDetector && !m_faceDetectorError) {
        try {
            m_faceDetector = m_makeFaceDetector();
            if (!m_faceDetector)
                m_faceDetectorError = QStringLiteral("no face detector");
        } catch (const std::exception &error) {
            m_faceDetectorError = QString::fromUtf8(error.what());
        }
    }
    return m_faceDetector.get();
}

std::optional<CervicalPostureInference::Result>
CervicalPostureInference::infer(const cv::Mat &pixelBuffer, ImagePropertyOrientation orientation, bool isMirrored)
{
    FaceRectanglesDetecting *detector = faceDetector();
    if (!detector) {
        reportFailedRequest(*m_faceDetectorError);
        return std::nullopt;
    }
    std::vector<FaceObservation> faces;
    try {
        faces = detector->detectFaces(VisionImage{pixelBuffer, static_cast<int>(orientation)});
    } catch (const std::exception &error) {
        reportFailedRequest(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    if (faces.empty())
        return std::nullopt;

    // A later face replaces the chosen one only when strictly larger: among equals the first wins.
    const FaceObservation *chosen = &faces.front();
    double chosenArea = chosen->boundingBox.width() * chosen->boundingBox.height();
    for (const FaceObservation &face : faces) {
        const double area = face.boundingBox.width() * face.boundingBox.height();
        if (area > chosenArea) {
            chosen = &face;
            chosenArea = area;
        }
    }

    const double pitch = chosen->pitch.value_or(0);
    std::optional<double> yaw = chosen->yaw;
    // Unmirrored, a face turning towards the picture's right (yaw > 0) is the person turning to their own
    // left, as the rule wants it; where the camera faces makes no difference. Mirroring swaps the sides.
    if (yaw && isMirrored)
        yaw = -*yaw;
    return Result{classifyCameraHeadPose(pitch, yaw.value_or(0)), yaw};
}

CervicalPostureState CervicalPostureInference::classifyCameraHeadPose(double pitch, double yaw)
{
    // Comparisons with a value that is not a number are false, which gives exactly the fall-through the
    // rule wants for such angles.
    using Direction = CervicalPostureState::StraightDirection;
    if (pitch >= PostureThresholds::severeDownPitch)
        return CervicalPostureState::cervicalSpineEmergency;
    if (pitch >= PostureThresholds::moderateDownPitch)
        return CervicalPostureState::lookingDownSlightly;
    if (pitch >= PostureThresholds::slightDownPitch)
        return CervicalPostureState::lookingDownLessTenPercent;
    if (pitch <= PostureThresholds::lookingUpPitch)
        return yaw <= 0 ? CervicalPostureState::lookingUpRight : CervicalPostureState::lookingUpLeft;
    if (yaw <= -PostureThresholds::horizontalYaw)
        return CervicalPostureState::lookingStraight(Direction::right);
    if (yaw >= PostureThresholds::horizontalYaw)
        return CervicalPostureState::lookingStraight(Direction::left);
    return CervicalPostureState::lookingStraight(Direction::center);
}
