#pragma once
// A TensorFlow Lite model (.tflite flatbuffer) read into a plain float graph that TfliteInterpreter runs.
//
// The reader parses the binary layout by hand with every offset and length checked against the file:
// a malformed or truncated file, a tensor type or operator outside the supported set, or shapes that do
// not fit together throw ModelLoadError naming the file; nothing is read outside the file. Shape
// arithmetic (element counts, byte sizes, summed or multiplied dimensions) is done in 64 bits and
// checked: a shape whose sizes overflow or are negative is such an error too, found before anything
// is allocated for it.
// Supported builtin operators: ADD, CONCATENATION, CONV_2D, DEPTHWISE_CONV_2D, DEPTH_TO_SPACE,
// DEQUANTIZE, DENSIFY, FULLY_CONNECTED, LOGISTIC, MAX_POOL_2D, MEAN, PAD, PRELU, RELU, RESHAPE,
// RESIZE_BILINEAR, with fused activations NONE, RELU, RELU_N1_TO_1 and RELU6. Half-precision weights
// behind DEQUANTIZE (sparse ones behind DENSIFY) are expanded to float constants at load, so the
// graph holds only float tensors; tensors are NHWC as in the file.
//
// A loaded model is immutable: share one between threads and give each thread its own interpreter.
#include <QString>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "vision/VisionRequests.h"

class ModelLoadError : public VisionRequestError
{
public:
    using VisionRequestError::VisionRequestError;
};

class TfliteModel
{
public:
    struct TensorInfo
    {
        std::string name;
        std::vector<int> shape;
    };

    // Operators that remain after loading (DEQUANTIZE and DENSIFY are folded into constants).
    enum class OpKind {
        add, concatenation, conv2d, depthwiseConv2d, depthToSpace, fullyConnected, logistic, maxPool2d,
        mean, pad, prelu, relu, reshape, resizeBilinear,
    };

    struct Tensor
    {
        std::string name;
        std::vector<int> shape;
        bool isConstant = false;
        // Constant contents; left empty for constants that no remaining operation reads (the
        // originals of folded weights).
        std::vector<float> values;  // constants of float type
        std::vector<int32_t> ints;  // constants of int32 type (shapes, paddings, axes)
        size_t elementCount() const;
    };

    struct Operation
    {
        OpKind kind = OpKind::add;
        std::vector<int> inputs;  // tensor indices; -1 = optional input left out
        std::vector<int> outputs;
        // Output clamp from the fused activation.
        float outputMin = -std::numeric_limits<float>::infinity();
        float outputMax = std::numeric_limits<float>::infinity();
        // Convolution and pooling geometry, resolved to explicit padding.
        int strideH = 1, strideW = 1, dilationH = 1, dilationW = 1;
        int kernelH = 1, kernelW = 1;
        int padTop = 0, padBottom = 0, padLeft = 0, padRight = 0;
        int depthMultiplier = 1;
        int axis = 0;        // concatenation, normalized to be non-negative
        int blockSize = 1;   // depth to space
        bool alignCorners = false, halfPixelCenters = false; // resize bilinear
        std::vector<int> padBefore, padAfter; // pad, per dimension
    };

    // Reads and checks the file. Throws ModelLoadError naming the file.
    static std::shared_ptr<const TfliteModel> load(const QString &path);
    // Same, from bytes already in memory; `name` is used in error messages.
    static std::shared_ptr<const TfliteModel> fromBytes(const std::vector<uint8_t> &bytes, const QString &name);

    const std::vector<TensorInfo> &inputs() const { return m_inputInfos; }
    const std::vector<TensorInfo> &outputs() const { return m_outputInfos; }
    const QString &fileName() const { return m_fileName; }

    // The graph, for the engines: operations in execution order.
    const std::vector<Tensor> &tensors() const { return m_tensors; }
    const std::vector<Operation> &operations() const { return m_operations; }
    const std::vector<int> &inputTensors() const { return m_inputs; }
    const std::vector<int> &outputTensors() const { return m_outputs; }
    // Per operation (execution order), whether its result leads to any of the tensors `wanted`.
    std::vector<bool> operationsLeadingTo(const std::vector<int> &wanted) const;

private:
    TfliteModel() = default;
    friend class TfliteReader;

    QString m_fileName;
    std::vector<Tensor> m_tensors;
    std::vector<Operation> m_operations;
    std::vector<int> m_inputs;
    std::vector<int> m_outputs;
    std::vector<TensorInfo> m_inputInfos;
    std::vector<TensorInfo> m_outputInfos;
};
