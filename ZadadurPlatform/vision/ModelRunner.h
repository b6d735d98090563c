#pragma once
// One vision model ready to run on pictures: its interpreter, its input size, and the two ways the
// detectors feed it: the whole picture fitted into the input (detectors), or a region of interest
// (landmark models). Also the single-shot detector built on it, with its decoding, suppression and the
// mapping of its detections back to picture pixels. One instance per detector chain; not thread-safe.
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "vision/OrientedImage.h"
#include "vision/RotatedRegion.h"
#include "vision/SsdDetections.h"
#include "vision/TfliteInterpreter.h"

class ModelRunner
{
public:
    // Loads the recorded model `fileName` (VisionModels). Throws VisionRequestError (ModelLoadError)
    // naming the file when it is missing, altered, malformed, or its input is not one NHWC RGB picture.
    // Only the outputs named in `outputs` are computed (all when it is empty).
    ModelRunner(const QString &fileName, int threads, const std::vector<std::string> &outputs = {});

    int inputWidth() const { return m_inputWidth; }
    int inputHeight() const { return m_inputHeight; }
    TfliteInterpreter &interpreter() { return *m_interpreter; }

    // Samples the picture through `inputToPicture` into the input, with channels from low to high,
    // and runs the model.
    void run(const OrientedImage &image, const cv::Matx23d &inputToPicture, float low, float high);

    // The output with exactly `elements` values; throws VisionRequestError naming the model otherwise.
    const float *outputWithSize(size_t elements) const;
    // The output of that name with exactly `elements` values; throws VisionRequestError otherwise.
    const float *outputNamed(const std::string &name, size_t elements) const;

private:
    QString m_fileName;
    std::unique_ptr<TfliteInterpreter> m_interpreter;
    int m_inputWidth = 0;
    int m_inputHeight = 0;
};

// A detection in oriented picture pixels.
struct PictureDetection
{
    float score = 0;
    cv::Rect2d box;
    std::vector<cv::Point2d> keypoints;
};

struct SsdDetectorSettings
{
    QString modelFile;
    std::vector<int> strides;
    bool interpolatedAnchors = true; // see ssdAnchors
    int keypoints = 0;
    float inputLow = 0;   // channel range the model was trained on
    float inputHigh = 1;
    float minimumScore = 0.5f;
    float suppressionThreshold = 0.3f;
};

class SsdDetector
{
public:
    SsdDetector(const SsdDetectorSettings &settings, int threads);
    // Most confident first.
    std::vector<PictureDetection> detect(const OrientedImage &image);

private:
    SsdDetectorSettings m_settings;
    ModelRunner m_runner;
    std::vector<SsdAnchor> m_anchors;
};
