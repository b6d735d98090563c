#pragma once
// Hands: a palm detector finds hands that are not yet tracked, a hand landmark model places 21 points
// on each in a region aligned with the hand, and the next picture is looked at in the regions those
// points give, so the palm detector runs only while fewer hands than asked for are tracked.
//
// Each hand comes with the landmark model's confidence that a hand is there, its wrist (normalized,
// origin at the lower left) with that same confidence, and its chirality: the person's own left or right
// hand as seen in the picture as oriented, taken to be NOT mirrored (the model's score is high for a hand
// that looks like a left hand; checked against the body model's wrists on a real picture). A mirrored
// picture reports the other hand.
// Results: most confident first, at most the number asked for.
//
// Tracking makes an instance belong to one stream of pictures: one detector per chain. Constructing one
// loads its models (throws VisionRequestError naming a missing or damaged one); each call runs on the
// caller's thread; an instance is used by one thread at a time.
#include <memory>
#include <vector>

#include "vision/OrientedImage.h"
#include "vision/RotatedRegion.h"
#include "vision/VisionRequests.h"

class ModelRunner;
class SsdDetector;

class HandPoseDetector : public HandPoseDetecting
{
public:
    struct Settings
    {
        bool fullModels = false; // the larger palm and landmark models
        int threads = 1;
        float minimumDetectionScore = 0.5f;
        float minimumPresence = 0.5f;
    };

    HandPoseDetector();
    explicit HandPoseDetector(const Settings &settings);
    ~HandPoseDetector() override;

    std::vector<HandPoseObservation> detectHands(const VisionImage &image, int maximumHands = 2) override;
    void resetTracking();

    // 21 hand landmarks in picture pixels: 0 wrist, 1-4 thumb, 5-8 index, 9-12 middle, 13-16 ring,
    // 17-20 little finger (each from the knuckle out).
    static RotatedRegion trackingRegion(const std::vector<cv::Point2d> &landmarks);
    // The landmark model's handedness score as the chirality in an unmirrored picture.
    static HandChirality chiralityFromHandedness(float handedness);

private:
    struct Hand
    {
        HandPoseObservation observation;
        RotatedRegion next;
        cv::Rect2d bounds;
    };
    bool landmarksIn(const OrientedImage &image, const RotatedRegion &region, Hand &hand);

    Settings m_settings;
    std::unique_ptr<SsdDetector> m_palms;
    std::unique_ptr<ModelRunner> m_landmarks;
    std::vector<RotatedRegion> m_tracked;
    cv::Size m_trackedPictureSize;
};
