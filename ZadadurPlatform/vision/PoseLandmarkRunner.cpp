#include "vision/PoseLandmarkRunner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "vision/ModelRunner.h"

namespace {

constexpr int kAllLandmarks = 39; // 33 body landmarks, 2 for the next region, 4 unused
constexpr int kValuesPerLandmark = 5; // x, y, z, visibility logit, presence logit
constexpr int kHeatmapSize = 64;
// The outputs read: the landmarks, the presence score, the heatmaps and the metric landmarks. The
// 256 x 256 segmentation mask (Identity_2) is never read; leaving it out saves about a fifth of the work.
const std::string kLandmarksOutput = "Identity";
const std::string kPresenceOutput = "Identity_1";
const std::string kHeatmapOutput = "Identity_3";
const std::string kWorldOutput = "Identity_4";
constexpr int kBodyCentre = 33;
constexpr int kScalePoint = 34;
// Detector keypoints: 0 the hips' midpoint, 1 a point whose distance and direction give the body's
// size and tilt.
constexpr int kDetectedHips = 0;
constexpr int kDetectedScale = 1;
// A person found again whose hips lie this near a followed body's (in its region's widths) is that body:
// two people side by side stand farther apart, while their body regions overlap too much to tell.
constexpr double kSameHips = 0.1;
// Two passes whose landmarks' boxes overlap this much found the same person.
constexpr double kSameBodyOverlap = 0.5;

double sigmoid(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

} // namespace

PoseLandmarkRunner::PoseLandmarkRunner(const Settings &settings)
    : m_settings(settings)
{
    SsdDetectorSettings detector;
    detector.modelFile = QStringLiteral("pose_detection.tflite");
    detector.strides = {8, 16, 32, 32, 32};
    detector.keypoints = 4;
    detector.inputLow = -1;
    detector.inputHigh = 1;
    detector.minimumScore = settings.minimumDetectionScore;
    m_detector = std::make_unique<SsdDetector>(detector, settings.threads);
    m_landmarks = std::make_unique<ModelRunner>(settings.model == Model::full ? QStringLiteral("pose_landmark_full.tflite")
                                                                              : QStringLiteral("pose_landmark_lite.tflite"),
                                                settings.threads,
                                                std::vector{kLandmarksOutput, kPresenceOutput, kHeatmapOutput, kWorldOutput});
    m_landmarks->outputNamed(kLandmarksOutput, kAllLandmarks * kValuesPerLandmark);
    m_landmarks->outputNamed(kWorldOutput, kAllLandmarks * 3);
    m_landmarks->outputNamed(kPresenceOutput, 1);
    m_landmarks->outputNamed(kHeatmapOutput, kHeatmapSize * kHeatmapSize * kAllLandmarks);
}

PoseLandmarkRunner::~PoseLandmarkRunner() = default;

void PoseLandmarkRunner::reset()
{
    m_tracked.clear();
    m_picturesSinceDetection = 0;
}

RotatedRegion PoseLandmarkRunner::trackingRegion(cv::Point2d bodyCentre, cv::Point2d scalePoint)
{
    // The model was trained on squares 1.25 times the aligned body square, upright along the body.
    return transformRegion(alignedRegion(bodyCentre, scalePoint, M_PI / 2), 1.25, 1.25);
}

void PoseLandmarkRunner::refineWithHeatmap(float *points, int landmarks, int stride, int inputWidth, int inputHeight,
                                           const float *heatmap, int heatmapWidth, int heatmapHeight, int channels,
                                           int kernel, float minimumConfidence)
{
    const int half = kernel / 2;
    for (int i = 0; i < landmarks && i < channels; ++i) {
        float *point = points + static_cast<size_t>(i) * stride;
        const double column = point[0] / inputWidth * heatmapWidth, row = point[1] / inputHeight * heatmapHeight;
        if (!(std::isfinite(column) && std::isfinite(row) && std::abs(column) < heatmapWidth + 1.0
              && std::abs(row) < heatmapHeight + 1.0))
            continue;
        // Truncated towards zero, as the reference calculator does.
        const int c = static_cast<int>(column), r = static_cast<int>(row);
        if (c < 0 || c >= heatmapWidth || r < 0 || r >= heatmapHeight)
            continue;
        double total = 0, highest = 0, x = 0, y = 0;
        for (int rr = std::max(0, r - half); rr <= std::min(heatmapHeight - 1, r + half); ++rr) {
            for (int cc = std::max(0, c - half); cc <= std::min(heatmapWidth - 1, c + half); ++cc) {
                const double confidence = sigmoid(heatmap[(static_cast<size_t>(rr) * heatmapWidth + cc) * channels + i]);
                total += confidence;
                highest = std::max(highest, confidence);
                // The cell's index, not its centre: the model was trained against the reference
                // calculator's decoding, which weighs indices.
                x += cc * confidence;
                y += rr * confidence;
            }
        }
        if (highest >= minimumConfidence && total > 0) {
            point[0] = static_cast<float>(x / total / heatmapWidth * inputWidth);
            point[1] = static_cast<float>(y / total / heatmapHeight * inputHeight);
        }
    }
}

std::vector<PoseLandmarks> PoseLandmarkRunner::process(const OrientedImage &image)
{
    const cv::Size size(image.width(), image.height());
    if (size != m_trackedPictureSize)
        reset();
    const size_t maximum = static_cast<size_t>(std::max(1, m_settings.maximumBodies));
    const auto isKnown = [](const std::vector<Body> &bodies, const Body &body) {
        return std::any_of(bodies.begin(), bodies.end(),
                           [&](const Body &other) { return boxOverlap(other.bounds, body.bounds) > kSameBodyOverlap; });
    };

    std::vector<Body> bodies;
    bool lost = false;
    for (const RotatedRegion &region : m_tracked) {
        std::optional<Body> body = landmarksIn(image, region);
        // Two followed regions that drifted onto one person have lost the other.
        if (!body || isKnown(bodies, *body))
            lost = true;
        else
            bodies.push_back(std::move(*body));
    }

    ++m_picturesSinceDetection;
    if (bodies.empty() || lost || (bodies.size() < maximum && m_picturesSinceDetection >= m_settings.detectionInterval)) {
        m_picturesSinceDetection = 0;
        std::vector<std::pair<size_t, RotatedRegion>> found; // the detector's rank, the region
        for (const PictureDetection &detection : m_detector->detect(image)) {
            if (detection.keypoints.size() <= kDetectedScale)
                continue;
            const cv::Point2d hips = detection.keypoints[kDetectedHips];
            const bool followed = std::any_of(bodies.begin(), bodies.end(), [&](const Body &body) {
                return cv::norm(hips - body.centre) < kSameHips * body.next.width;
            });
            if (!followed)
                found.emplace_back(found.size(), trackingRegion(hips, detection.keypoints[kDetectedScale]));
        }
        std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.second.width > b.second.width; });
        std::vector<std::pair<size_t, Body>> added;
        for (const auto &[rank, region] : found) {
            if (bodies.size() + added.size() >= maximum)
                break;
            std::optional<Body> body = landmarksIn(image, region);
            const bool seen = body && std::any_of(added.begin(), added.end(), [&](const auto &other) {
                return boxOverlap(other.second.bounds, body->bounds) > kSameBodyOverlap;
            });
            if (body && !seen && !isKnown(bodies, *body))
                added.emplace_back(rank, std::move(*body));
        }
        std::sort(added.begin(), added.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (auto &[rank, body] : added)
            bodies.push_back(std::move(body));
    }

    m_tracked.clear();
    m_trackedPictureSize = size;
    std::vector<PoseLandmarks> poses;
    for (Body &body : bodies) {
        m_tracked.push_back(body.next);
        poses.push_back(std::move(body.pose));
    }
    return poses;
}

std::optional<PoseLandmarkRunner::Body> PoseLandmarkRunner::landmarksIn(const OrientedImage &image, const RotatedRegion &region)
{
    if (!(region.width >= 8 && region.height >= 8) || !std::isfinite(region.centerX + region.centerY + region.rotation))
        return std::nullopt;
    const int w = m_landmarks->inputWidth(), h = m_landmarks->inputHeight();
    const cv::Matx23d toPicture = regionToPicture(region, w, h);
    m_landmarks->run(image, toPicture, 0, 1);
    const float score = m_landmarks->outputNamed(kPresenceOutput, 1)[0];
    if (!(score >= m_settings.minimumPresence))
        return std::nullopt;
    const float *modelPoints = m_landmarks->outputNamed(kLandmarksOutput, kAllLandmarks * kValuesPerLandmark);
    float raw[kAllLandmarks * kValuesPerLandmark];
    std::copy(modelPoints, modelPoints + kAllLandmarks * kValuesPerLandmark, raw);
    refineWithHeatmap(raw, kAllLandmarks, kValuesPerLandmark, w, h,
                      m_landmarks->outputNamed(kHeatmapOutput, kHeatmapSize * kHeatmapSize * kAllLandmarks), kHeatmapSize,
                      kHeatmapSize, kAllLandmarks);
    const float *world = m_landmarks->outputNamed(kWorldOutput, kAllLandmarks * 3);

    Body body;
    PoseLandmarks &pose = body.pose;
    pose.score = score;
    pose.pictureWidth = image.width();
    pose.pictureHeight = image.height();
    const double depthScale = region.width / w;
    const double c = std::cos(region.rotation), s = std::sin(region.rotation);
    // What of the person the picture shows: two passes on one person half out of the picture guess
    // the hidden half differently.
    std::vector<cv::Point2f> points, shown;
    const cv::Rect2d picture(0, 0, image.width(), image.height());
    for (int i = 0; i < PoseLandmarks::count; ++i) {
        const float *v = raw + i * kValuesPerLandmark;
        PoseLandmark &l = pose.landmarks[i];
        l.picture = applyAffine(toPicture, {v[0], v[1]});
        l.depth = v[2] * depthScale;
        l.visibility = sigmoid(v[3]);
        l.presence = sigmoid(v[4]);
        points.emplace_back(l.picture);
        if (l.presence >= 0.5 && picture.contains(l.picture))
            shown.emplace_back(l.picture);
        // The metric landmarks come in the region's axes; turn them back like the picture ones.
        const float *m = world + i * 3;
        pose.world[i] = {c * m[0] - s * m[1], s * m[0] + c * m[1], m[2]};
    }
    body.centre = applyAffine(toPicture, {raw[kBodyCentre * kValuesPerLandmark], raw[kBodyCentre * kValuesPerLandmark + 1]});
    const cv::Point2d scale = applyAffine(toPicture, {raw[kScalePoint * kValuesPerLandmark], raw[kScalePoint * kValuesPerLandmark + 1]});
    body.next = trackingRegion(body.centre, scale);
    body.bounds = cv::boundingRect(shown.size() >= 2 ? shown : points);
    return body;
}
