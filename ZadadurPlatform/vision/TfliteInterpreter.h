#pragma once
// Runs a TfliteModel: fill the float inputs (NHWC, the shapes of TfliteModel::inputs()), call invoke(),
// read the outputs. The default engine is XNNPACK, which runs the same graph as TensorFlow Lite's own
// CPU path; the reference engine is a plain, slow evaluation used as the test oracle.
//
// Threading: an interpreter is used by one thread at a time (it owns its buffers and its XNNPACK
// runtime); give each thread or detector chain its own. The model can be shared by any number of interpreters.
// `threads` > 1 runs each invoke on that many threads (the caller's included). Interpreters asking for
// the same count share one worker pool in the process: when several run at once, their layers take
// turns on it instead of asking for more threads than there are cores.
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "vision/TfliteModel.h"

class TfliteInterpreter
{
public:
    enum class Engine { xnnpack, reference };

    // Throws VisionRequestError when the engine cannot build the graph (naming the model file).
    // `outputs` names the outputs the caller reads (TfliteModel::outputs() names); empty means all of
    // them. Operations that lead only to other outputs are left out of the graph, and those outputs
    // stay empty. Naming an output the model does not have throws VisionRequestError.
    explicit TfliteInterpreter(std::shared_ptr<const TfliteModel> model, int threads = 1,
                               Engine engine = Engine::xnnpack, const std::vector<std::string> &outputs = {});
    ~TfliteInterpreter();
    TfliteInterpreter(const TfliteInterpreter &) = delete;
    TfliteInterpreter &operator=(const TfliteInterpreter &) = delete;

    // Buffer of input `index`, TfliteModel::inputs()[index].shape elements; it stays valid and keeps
    // its contents between invokes.
    float *input(int index);
    // The same buffer as an image (rows = height, cols = width, CV_32FC(channels)) for a [1, H, W, C]
    // input, so that OpenCV can resize or warp straight into it. Throws VisionRequestError for other shapes.
    cv::Mat inputImage(int index);
    // Throws VisionRequestError if the engine fails.
    void invoke();
    // Output `index`, valid until the next invoke. Throws VisionRequestError for an output not computed.
    const float *output(int index) const;
    // Whether output `index` is computed (it was asked for).
    bool computes(int index) const;
    const TfliteModel::TensorInfo &inputInfo(int index) const;
    const TfliteModel::TensorInfo &outputInfo(int index) const;
    // Its element count; 0 for an output not computed.
    size_t outputSize(int index) const;

    const TfliteModel &model() const { return *m_model; }
    Engine engine() const { return m_engine; }
    int threads() const { return m_threads; }

    // The thread count to use when nothing else is asked for: half the machine's cores, at most 4.
    // Each layer ends in a barrier, so a pool runs only as fast as its most delayed worker: with more
    // threads than idle cores (the camera, the interface and a second detector chain run alongside)
    // an invoke slows down by orders of magnitude instead of speeding up.
    static int defaultThreadCount();

private:
    struct Xnnpack;
    void buildXnnpack();

    std::shared_ptr<const TfliteModel> m_model;
    Engine m_engine;
    int m_threads;
    std::vector<std::vector<float>> m_inputs;  // with slack at the end: XNNPACK may read past the last element
    std::vector<std::vector<float>> m_outputs;
    std::vector<bool> m_computed;       // per output
    std::vector<int> m_computedTensors; // tensor indices of the computed outputs
    std::vector<std::vector<float>> m_referenceValues;
    std::unique_ptr<Xnnpack> m_xnnpack;
};
