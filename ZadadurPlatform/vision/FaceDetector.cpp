#include "vision/FaceDetector.h"

#include <algorithm>
#include <cmath>

#include "vision/HeadPoseFit.h"
#include "vision/ModelRunner.h"
#include "vision/VisionModels.h"

namespace {

// Detector keypoints: 0 the person's right eye, 1 the left eye (then nose, mouth, ears).
constexpr int kRightEye = 0;
constexpr int kLeftEye = 1;
// Landmarks: the outer corners of the person's right and left eye.
constexpr int kRightEyeCorner = 33;
constexpr int kLeftEyeCorner = 263;
// A detection this much like a followed face is that face.
constexpr double kSameFaceOverlap = 0.3;

QRectF normalizedBox(const cv::Rect2d &box, double width, double height)
{
    return QRectF(box.x / width, 1.0 - (box.y + box.height) / height, box.width / width, box.height / height);
}

} // namespace

FaceDetector::FaceDetector()
    : FaceDetector(Settings{})
{
}

FaceDetector::FaceDetector(const Settings &settings)
    : m_settings(settings)
{
    SsdDetectorSettings detector;
    // The full-range model (192 x 192, one anchor per 4-pixel cell) still finds a face 10 input pixels
    // wide (5 % of a 1280-pixel frame); the short-range one loses faces below about an eighth of it.
    detector.modelFile = QStringLiteral("face_detection_full_range.tflite");
    detector.strides = {4};
    detector.interpolatedAnchors = false;
    detector.keypoints = 6;
    detector.inputLow = -1;
    detector.inputHigh = 1;
    detector.minimumScore = settings.minimumScore;
    m_detector = std::make_unique<SsdDetector>(detector, settings.threads);
    m_landmarks = std::make_unique<ModelRunner>(QStringLiteral("face_landmark.tflite"), settings.threads);
    m_landmarks->outputWithSize(CanonicalFaceModel::landmarkCount * 3);
    m_landmarks->outputWithSize(1);
    m_face = CanonicalFaceModel::load(VisionModels::path(QStringLiteral("geometry_pipeline_metadata_landmarks.binarypb")));
}

FaceDetector::~FaceDetector() = default;

void FaceDetector::resetTracking()
{
    m_tracked.clear();
    m_picturesSinceDetection = 0;
    m_facesWithoutLandmarks = false;
}

std::optional<FaceDetector::Face> FaceDetector::landmarksIn(const OrientedImage &image, const RotatedRegion &region)
{
    if (!(region.width >= 8 && region.height >= 8) || !std::isfinite(region.centerX + region.centerY + region.rotation))
        return std::nullopt;
    const int size = m_landmarks->inputWidth();
    const cv::Matx23d toPicture = regionToPicture(region, size, m_landmarks->inputHeight());
    m_landmarks->run(image, toPicture, 0, 1);
    const float presence = 1.0f / (1.0f + std::exp(-m_landmarks->outputWithSize(1)[0]));
    if (!(presence >= m_settings.minimumPresence))
        return std::nullopt;
    const float *raw = m_landmarks->outputWithSize(CanonicalFaceModel::landmarkCount * 3);
    std::vector<cv::Point3f> landmarks;
    std::vector<cv::Point2d> points;
    landmarks.reserve(CanonicalFaceModel::landmarkCount);
    points.reserve(CanonicalFaceModel::landmarkCount);
    const double depthScale = region.width / size;
    for (int k = 0; k < CanonicalFaceModel::landmarkCount; ++k) {
        const cv::Point2d p = applyAffine(toPicture, {raw[3 * k], raw[3 * k + 1]});
        points.push_back(p);
        landmarks.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y),
                               static_cast<float>(raw[3 * k + 2] * depthScale));
    }
    Face face;
    face.observation.confidence = presence;
    const HeadAngles angles = fitHeadAngles(
        landmarks, m_face, PinholeCamera::fromDiagonalFieldOfView(image.width(), image.height(), m_settings.fieldOfView));
    if (std::isfinite(angles.yaw) && std::isfinite(angles.pitch) && std::isfinite(angles.roll)) {
        face.observation.yaw = angles.yaw;
        face.observation.pitch = angles.pitch;
        face.observation.roll = angles.roll;
    }
    const RotatedRegion upright = boundingRegion(points, 0);
    face.box = cv::Rect2d(upright.centerX - upright.width / 2, upright.centerY - upright.height / 2, upright.width,
                          upright.height);
    // Where to look next: around the landmarks, level with the eyes, as the model was trained.
    face.next = transformRegion(
        boundingRegion(points, regionRotation(points[kRightEyeCorner], points[kLeftEyeCorner], 0)), 1.5, 1.5);
    return face;
}

std::vector<FaceObservation> FaceDetector::detectFaces(const VisionImage &visionImage)
{
    const OrientedImage image(visionImage);
    const cv::Size pictureSize(image.width(), image.height());
    if (pictureSize != m_trackedPictureSize)
        resetTracking();

    std::vector<Face> faces;
    for (const RotatedRegion &region : m_tracked) {
        std::optional<Face> face = landmarksIn(image, region);
        const bool seen = face && std::any_of(faces.begin(), faces.end(), [&](const Face &other) {
            return boxOverlap(other.box, face->box) > kSameFaceOverlap;
        });
        if (face && !seen)
            faces.push_back(std::move(*face));
    }

    // Faces without landmarks cannot be followed, so while there are any the detector looks every time.
    ++m_picturesSinceDetection;
    if (faces.empty() || m_facesWithoutLandmarks || m_picturesSinceDetection >= m_settings.detectionInterval) {
        m_picturesSinceDetection = 0;
        std::vector<PictureDetection> detections = m_detector->detect(image);
        // The largest new faces get landmarks while there is room for them.
        std::stable_sort(detections.begin(), detections.end(),
                         [](const PictureDetection &a, const PictureDetection &b) { return a.box.area() > b.box.area(); });
        for (const PictureDetection &d : detections) {
            const bool followed = std::any_of(faces.begin(), faces.end(), [&](const Face &face) {
                return face.next && boxOverlap(face.box, d.box) > kSameFaceOverlap;
            });
            if (followed)
                continue;
            std::optional<Face> face;
            const int withLandmarks = static_cast<int>(std::count_if(faces.begin(), faces.end(), [](const Face &f) {
                return f.next.has_value();
            }));
            if (withLandmarks < m_settings.maximumFacesWithAngles && d.keypoints.size() > kLeftEye) {
                // The landmark model was trained on squares 1.5 times the detected box, level with the eyes.
                face = landmarksIn(image, transformRegion({d.box.x + d.box.width / 2, d.box.y + d.box.height / 2,
                                                           d.box.width, d.box.height,
                                                           regionRotation(d.keypoints[kRightEye], d.keypoints[kLeftEye], 0)},
                                                          1.5, 1.5));
                // The detector's eye keypoints level the region less well than the landmarks do (on
                // large faces the full-range model's tilt is off by several degrees), so look once more
                // where the landmarks put the face, as the next picture would.
                if (face && face->next) {
                    if (std::optional<Face> settled = landmarksIn(image, *face->next))
                        face = std::move(settled);
                }
            }
            if (!face) {
                face = Face{};
                face->box = d.box;
            }
            face->observation.confidence = std::max(face->observation.confidence, d.score);
            faces.push_back(std::move(*face));
        }
    }

    std::stable_sort(faces.begin(), faces.end(), [](const Face &a, const Face &b) {
        return a.observation.confidence > b.observation.confidence;
    });
    m_tracked.clear();
    m_trackedPictureSize = pictureSize;
    m_facesWithoutLandmarks = std::any_of(faces.begin(), faces.end(), [](const Face &f) { return !f.next; });
    std::vector<FaceObservation> result;
    const cv::Rect2d picture(0, 0, image.width(), image.height());
    for (Face &face : faces) {
        if (face.next)
            m_tracked.push_back(*face.next);
        const cv::Rect2d box = face.box & picture;
        if (box.area() <= 0)
            continue;
        face.observation.boundingBox = normalizedBox(box, image.width(), image.height());
        result.push_back(face.observation);
    }
    return result;
}
