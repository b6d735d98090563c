/*
 * Follows hands from picture to picture and reports confidence, wrist and chirality for each.
 * Regions remembered from the last picture are tried first; the palm detector adds candidates only
 * while there is room for more hands, and the landmark model then accepts or rejects every region.
 * Accepted landmarks yield both the observation and the region to search next time, so m_tracked
 * is rewritten at the end of each detectHands call. Regions are in picture pixels and therefore
 * hold only for a picture of the same size.
 */
#include "vision/HandPoseDetector.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "vision/BodyJointMapping.h"
#include "vision/ModelRunner.h"

namespace {

constexpr int kHandLandmarks = 21;
constexpr int kWrist = 0;
constexpr int kIndexKnuckle = 5;
constexpr int kMiddleKnuckle = 9;
constexpr int kRingKnuckle = 13;
// Palm detector keypoints: 0 the wrist's centre, 2 the middle finger's knuckle.
constexpr int kPalmWrist = 0;
constexpr int kPalmMiddleKnuckle = 2;
// Two regions this much alike hold the same hand.
constexpr double kSameHandOverlap = 0.5;

} // namespace

HandPoseDetector::HandPoseDetector()
    : HandPoseDetector(Settings{})
{
}

HandPoseDetector::HandPoseDetector(const Settings &settings)
    : m_settings(settings)
{
    SsdDetectorSettings palms;
    palms.modelFile = settings.fullModels ? QStringLiteral("palm_detection_full.tflite")
                                          : QStringLiteral("palm_detection_lite.tflite");
    palms.strides = {8, 16, 16, 16};
    palms.keypoints = 7;
    palms.inputLow = 0;
    palms.inputHigh = 1;
    palms.minimumScore = settings.minimumDetectionScore;
    m_palms = std::make_unique<SsdDetector>(palms, settings.threads);
    m_landmarks = std::make_unique<ModelRunner>(settings.fullModels ? QStringLiteral("hand_landmark_full.tflite")
                                                                    : QStringLiteral("hand_landmark_lite.tflite"),
                                                settings.threads,
                                                // landmarks, presence, handedness; not the metric landmarks
                                                std::vector<std::string>{"Identity", "Identity_1", "Identity_2"});
    // The results are ignored on purpose: outputNamed throws when an output is absent or has
    // another size, so an unsuitable model fails here and not on the first picture.
    m_landmarks->outputNamed("Identity", kHandLandmarks * 3);
    m_landmarks->outputNamed("Identity_1", 1);
    m_landmarks->outputNamed("Identity_2", 1);
}

HandPoseDetector::~HandPoseDetector() = default;

// With no regions left, the next detectHands call has to find its hands through the palm detector.
void HandPoseDetector::resetTracking()
{
    m_tracked.clear();
}

HandChirality HandPoseDetector::chiralityFromHandedness(float handedness)
{
    // A NaN would fail the comparison below and be reported as a right hand. A score of exactly
    // 0.5 counts as right.
    if (!std::isfinite(handedness))
        return HandChirality::unknown;
    return handedness > 0.5f ? HandChirality::left : HandChirality::right;
}

RotatedRegion HandPoseDetector::trackingRegion(const std::vector<cv::Point2d> &landmarks)
{
    // Upright along the line from the wrist to the middle of the knuckles, around the palm and the
    // fingers' first joints, grown to hold the whole hand as it moves.
    const cv::Point2d knuckles =
        ((landmarks[kIndexKnuckle] + landmarks[kRingKnuckle]) * 0.5 + landmarks[kMiddleKnuckle]) * 0.5;
    // The middle knuckle has half the weight, index and ring a quarter each: x values of 100, 124
    // and 140 for index, middle and ring give (120 + 124) / 2 = 122.
    const double rotation = regionRotation(landmarks[kWrist], knuckles, M_PI / 2);
    std::vector<cv::Point2d> palm;
    // The fingertips are left out, so curling or stretching the fingers changes the region's size
    // less.
    for (int i : {0, 1, 2, 3, 5, 6, 9, 10, 13, 14, 17, 18})
        palm.push_back(landmarks[i]);
    return transformRegion(boundingRegion(palm, rotation), 2.0, 2.0, 0.0, -0.1);
}

bool HandPoseDetector::landmarksIn(const OrientedImage &image, const RotatedRegion &region, Hand &hand)
{
    // Written as a negated comparison so that a NaN width or height is refused too; the sum is
    // non-finite as soon as one of its terms is.
    if (!(region.width >= 8 && region.height >= 8) || !std::isfinite(region.centerX + region.centerY + region.rotation))
        return false;
    const int w = m_landmarks->inputWidth(), h = m_landmarks->inputHeight();
    const cv::Matx23d toPicture = regionToPicture(region, w, h);
    m_landmarks->run(image, toPicture, 0, 1);
    const float presence = m_landmarks->outputNamed("Identity_1", 1)[0];
    // A NaN presence is refused as well. Up to here hand is untouched, so a false return leaves it
    // as the caller passed it.
    if (!(presence >= m_settings.minimumPresence))
        return false;
    const float *raw = m_landmarks->outputNamed("Identity", kHandLandmarks * 3);
    std::vector<cv::Point2d> landmarks;
    // Each landmark is three values, x, y and depth; the depth is skipped. x and y are in model
    // input pixels, and the matrix that sampled the region takes them back to the picture.
    for (int i = 0; i < kHandLandmarks; ++i)
        landmarks.push_back(applyAffine(toPicture, {raw[3 * i], raw[3 * i + 1]}));
    hand.observation.confidence = presence;
    hand.observation.chirality = chiralityFromHandedness(m_landmarks->outputNamed("Identity_2", 1)[0]);
    const cv::Point2d wrist = landmarks[kWrist];
    // A wrist outside the picture is left unset, but the hand still counts and is still tracked.
    if (wrist.x >= 0 && wrist.x <= image.width() && wrist.y >= 0 && wrist.y <= image.height())
        hand.observation.wrist = RecognizedPoint{normalizedLowerLeft(wrist, image.width(), image.height()), presence};
    hand.next = trackingRegion(landmarks);
    // This box spans all 21 points, fingertips included, and serves only to recognize duplicates;
    // boundingRect takes float points, hence the conversion.
    hand.bounds = cv::boundingRect(std::vector<cv::Point2f>(landmarks.begin(), landmarks.end()));
    return true;
}

std::vector<HandPoseObservation> HandPoseDetector::detectHands(const VisionImage &visionImage, int maximumHands)
{
    const OrientedImage image(visionImage);
    const cv::Size size(image.width(), image.height());
    if (size != m_trackedPictureSize)
        m_tracked.clear();
    // A negative count acts as 0: no model runs, the result is empty and the tracked hands are
    // forgotten.
    maximumHands = std::max(0, maximumHands);
    std::vector<RotatedRegion> regions = m_tracked;
    // m_tracked is stored most confident first, so the cut drops the least confident hands.
    if (static_cast<int>(regions.size()) > maximumHands)
        regions.resize(static_cast<size_t>(maximumHands));
    if (static_cast<int>(regions.size()) < maximumHands) {
        for (const PictureDetection &palm : m_palms->detect(image)) {
            if (static_cast<int>(regions.size()) >= maximumHands)
                break;
            // Both keypoints are indexed below, so at least three must be present.
            if (palm.keypoints.size() <= kPalmMiddleKnuckle)
                continue;
            const RotatedRegion region = transformRegion(
                {palm.box.x + palm.box.width / 2, palm.box.y + palm.box.height / 2, palm.box.width, palm.box.height,
                 regionRotation(palm.keypoints[kPalmWrist], palm.keypoints[kPalmMiddleKnuckle], M_PI / 2)},
                2.6, 2.6, 0.0, -0.5);
            const cv::Rect2d bounds = regionBounds(region);
            // Only regions from the previous picture are compared here; two palms found on the
            // same hand are sorted out after the landmarks.
            const bool tracked = std::any_of(m_tracked.begin(), m_tracked.end(), [&](const RotatedRegion &t) {
                return boxOverlap(regionBounds(t), bounds) > kSameHandOverlap;
            });
            if (!tracked)
                regions.push_back(region);
        }
    }

    std::vector<Hand> hands;
    // A region that fails simply loses its hand. With two hands asked for and two tracked, losing
    // one returns one hand now; the next picture then starts with one region, and the palm
    // detector runs again.
    for (const RotatedRegion &region : regions) {
        Hand hand;
        if (!landmarksIn(image, region, hand))
            continue;
        // Two regions that found the same hand: keep the more confident.
        const auto same = std::find_if(hands.begin(), hands.end(), [&](const Hand &other) {
            return boxOverlap(other.bounds, hand.bounds) > kSameHandOverlap;
        });
        if (same == hands.end())
            hands.push_back(hand);
        else if (hand.observation.confidence > same->observation.confidence)
            *same = hand;
    }
    std::stable_sort(hands.begin(), hands.end(), [](const Hand &a, const Hand &b) {
        return a.observation.confidence > b.observation.confidence;
    });

    // Replaced only now because the search above still compares palms with the old regions. The
    // order matches the result, which the cut at the start of the next call relies on.
    m_tracked.clear();
    m_trackedPictureSize = size;
    std::vector<HandPoseObservation> result;
    for (const Hand &hand : hands) {
        result.push_back(hand.observation);
        m_tracked.push_back(hand.next);
    }
    return result;
}
