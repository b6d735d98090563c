#pragma once
// The tracked body pass shared by the 2D and 3D body detectors: a body detector finds a person when none
// is tracked, the pose landmark model places 33 landmarks (and their metric twins) in a region aligned
// with the body, and the next picture is looked at in the region those landmarks give, so the detector
// runs again only when the body is lost. One body at a time: the person being tracked, or else the most
// confident one found.
//
// State: the region to track, kept per instance between calls (one instance per chain of pictures);
// reset() forgets it. Not thread-safe; each call runs on the caller's thread.
#include <memory>
#include <optional>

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
    };

    // Loads the models; throws VisionRequestError naming a missing or damaged model.
    explicit PoseLandmarkRunner(const Settings &settings);
    ~PoseLandmarkRunner();

    std::optional<PoseLandmarks> process(const OrientedImage &image);
    void reset();
    bool isTracking() const { return m_tracked.has_value(); }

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
    std::optional<PoseLandmarks> landmarksIn(const OrientedImage &image, const RotatedRegion &region);

    Settings m_settings;
    std::unique_ptr<SsdDetector> m_detector;
    std::unique_ptr<ModelRunner> m_landmarks;
    std::optional<RotatedRegion> m_tracked;
    // Where the picture size changes, a tracked region means nothing.
    cv::Size m_trackedPictureSize;
};
