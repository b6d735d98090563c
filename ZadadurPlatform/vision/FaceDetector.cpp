#include "vision/FaceDetector.h"

#include <algorithm>
#include <cmath>

#include "vision/HeadPoseFit.h"
#include "vision/ModelRunner.h"
#include "vision/VisionModels.h"

namespace {

constexpr int kFaceLandmarks = 468;
// Detector keypoints: 0 the person's right eye, 1 the left eye (then nose, mouth, ears).
constexpr int kRightEye = 0;
constexpr int kLeftEye = 1;

} // namespace

FaceDetector::FaceDetector()
    : FaceDetector(Settings{})
{
}

FaceDetector::FaceDetector(const Settings &settings)
    : m_settings(settings)
{
    SsdDetectorSettings detector;
    detector.modelFile = QStringLiteral("face_detection_short_range.tflite");
    detector.strides = {8, 16, 16, 16};
    detector.keypoints = 6;
    detector.inputLow = -1;
    detector.inputHigh = 1;
    detector.minimumScore = settings.minimumScore;
    m_detector = std::make_unique<SsdDetector>(detector, settings.threads);
    m_landmarks = std::make_unique<ModelRunner>(QStringLiteral("face_landmark.tflite"), settings.threads);
    m_landmarks->outputWithSize(kFaceLandmarks * 3);
    m_face = CanonicalFaceModel::load(VisionModels::path(QStringLiteral("geometry_pipeline_metadata_landmarks.binarypb")));
}

FaceDetector::~FaceDetector() = default;

std::vector<FaceObservation> FaceDetector::detectFaces(const VisionImage &visionImage)
{
    const OrientedImage image(visionImage);
    const std::vector<PictureDetection> detections = m_detector->detect(image);

    // The largest faces get angles; the order of the results stays the detector's.
    std::vector<size_t> bySize(detections.size());
    for (size_t i = 0; i < bySize.size(); ++i)
        bySize[i] = i;
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](size_t a, size_t b) { return detections[a].box.area() > detections[b].box.area(); });
    std::vector<bool> wantsAngles(detections.size(), false);
    for (size_t i = 0; i < bySize.size() && static_cast<int>(i) < m_settings.maximumFacesWithAngles; ++i)
        wantsAngles[bySize[i]] = true;

    std::vector<FaceObservation> faces;
    const double w = image.width(), h = image.height();
    for (size_t i = 0; i < detections.size(); ++i) {
        const PictureDetection &d = detections[i];
        FaceObservation face;
        face.confidence = d.score;
        const cv::Rect2d box = d.box & cv::Rect2d(0, 0, w, h);
        if (box.area() <= 0)
            continue;
        face.boundingBox = QRectF(box.x / w, 1.0 - (box.y + box.height) / h, box.width / w, box.height / h);
        if (wantsAngles[i] && d.keypoints.size() > kLeftEye) {
            // The landmark model was trained on squares 1.5 times the detected box, turned so the eyes
            // lie level.
            const RotatedRegion region = transformRegion(
                {d.box.x + d.box.width / 2, d.box.y + d.box.height / 2, d.box.width, d.box.height,
                 regionRotation(d.keypoints[kRightEye], d.keypoints[kLeftEye], 0)},
                1.5, 1.5);
            const int size = m_landmarks->inputWidth();
            const cv::Matx23d toPicture = regionToPicture(region, size, m_landmarks->inputHeight());
            m_landmarks->run(image, toPicture, 0, 1);
            const float *raw = m_landmarks->outputWithSize(kFaceLandmarks * 3);
            const float presence = 1.0f / (1.0f + std::exp(-m_landmarks->outputWithSize(1)[0]));
            if (presence >= 0.5f) {
                std::vector<cv::Point3f> landmarks;
                landmarks.reserve(kFaceLandmarks);
                const double depthScale = region.width / size;
                for (int k = 0; k < kFaceLandmarks; ++k) {
                    const cv::Point2d p = applyAffine(toPicture, {raw[3 * k], raw[3 * k + 1]});
                    landmarks.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y),
                                           static_cast<float>(raw[3 * k + 2] * depthScale));
                }
                const HeadAngles angles = fitHeadAngles(landmarks, m_face);
                if (std::isfinite(angles.yaw) && std::isfinite(angles.pitch) && std::isfinite(angles.roll)) {
                    face.yaw = angles.yaw;
                    face.pitch = angles.pitch;
                    face.roll = angles.roll;
                }
            }
        }
        faces.push_back(face);
    }
    return faces;
}
