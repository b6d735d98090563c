#pragma once
// The tracked body pass shared by the 2D and 3D body detectors: a body detector finds people, the pose
// landmark model places 33 landmarks (and their metric twins) on each in a region aligned with the body,
// and the next picture is looked at in the regions those landmarks give. The detector runs again when
// no body is followed or one was lost, and every `detectionInterval` pictures while fewer than
// `maximumBodies` are followed, to find people who came in.
//
// Up to `maximumBodies` bodies; each costs one landmark pass per picture. Where more people are found
// than fit, the largest (nearest) get landmarks. Order: the bodies followed from the last picture first,
// in their order, then new ones in the detector's order (most confident first); so a body keeps its
// place while it is followed, and a caller that keeps the first one keeps the same person. Every body
// reported is followed into the next picture, so whichever one a caller keeps stays tracked.
//
// State: the regions to track, kept per instance between calls (one instance per chain of pictures);
// reset() forgets them. Not thread-safe; each call runs on the caller's thread.
#include <memory>
#include <optional>
#include <vector>

#include "vision/OrientedImage.h"
#include "vision/PoseLandmarks.h"
#include "vision/RotatedRegion.h"

class ModelRunner;
class SsdDetector;

class PoseLandmarkRunner
{
public:
    enum class Model { lite, full };

    struct Settings
    {
        Model model = Model::lite;
        int threads = 1;
        float minimumDetectionScore = 0.5f;
        float minimumPresence = 0.5f; // below it the body counts as lost
        // The chains keep one body; a second is what lets their rules (the largest, the most confident)
        // choose between the player and someone beside or behind them, at one more landmark pass.
        int maximumBodies = 2;
        int detectionInterval = 30; // about a second of camera pictures
    };

    // Loads the models; throws VisionRequestError naming a missing or damaged model.
    explicit PoseLandmarkRunner(const Settings &settings);
    ~PoseLandmarkRunner();

    std::vector<PoseLandmarks> process(const OrientedImage &image);
    void reset();
    bool isTracking() const { return !m_tracked.empty(); }

    // The region for the next picture, from the landmarks' body centre and its scale point.
    static RotatedRegion trackingRegion(cv::Point2d bodyCentre, cv::Point2d scalePoint);

    // Sharpens landmark positions with the model's heatmaps: each of the first `landmarks` points (x, y in
    // input pixels, at `stride` floats apart) moves to the confidence-weighted mean of the cell indices of
    // its heatmap (heatmapHeight x heatmapWidth x channels logits, channel i for landmark i) in a kernel x
    // kernel window around it, when the window's highest confidence reaches `minimumConfidence`; cell
    // (c, r) stands for input position (c / heatmapWidth * inputWidth, r / heatmapHeight * inputHeight),
    // as in MediaPipe's refine-landmarks-from-heatmap calculator.
    static void refineWithHeatmap(float *points, int landmarks, int stride, int inputWidth, int inputHeight,
                                  const float *heatmap, int heatmapWidth, int heatmapHeight, int channels,
                                  int kernel = 7, float minimumConfidence = 0.5f);

private:
    struct Body
    {
        PoseLandmarks pose;
        cv::Point2d centre; // between the hips, picture pixels
        RotatedRegion next;
        cv::Rect2d bounds; // of the landmarks the picture shows, picture pixels
    };
    std::optional<Body> landmarksIn(const OrientedImage &image, const RotatedRegion &region);

    Settings m_settings;
    std::unique_ptr<SsdDetector> m_detector;
    std::unique_ptr<ModelRunner> m_landmarks;
    std::vector<RotatedRegion> m_tracked;
    // Where the picture size changes, a tracked region means nothing.
    cv::Size m_trackedPictureSize;
    int m_picturesSinceDetection = 0;
};
