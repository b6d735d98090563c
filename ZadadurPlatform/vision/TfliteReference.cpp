/*
 * Runs a TfliteModel with plain nested loops, trading speed for directness and checking each
 * buffer access. evaluate() goes through the operations in model order and calls
 * evaluateOperation() for the ones that are needed; each result goes into the entry of values with
 * its tensor's index, where later operations find it. The caller must store the graph inputs in
 * values beforehand, since no operation produces them. Image tensors are laid out as batch,
 * height, width, channel. An index outside a buffer raises OutsideBuffer, which evaluate() turns
 * into a VisionRequestError naming the operation and tensor.
 */
#include "vision/TfliteReference.h"

#include "vision/TfliteModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace TfliteReference {

namespace {

using Op = TfliteModel::OpKind;

// Internal exception that carries just the tensor index, because a kernel knows neither the
// model's file name nor the operation's number; evaluate() catches it and adds both.
struct OutsideBuffer
{
    int tensor;
};

// A tensor's buffer with its length: an index outside it throws instead of reading or writing past it,
// whatever the shapes the kernels go by say.
template <typename T> class Buffer
{
public:
    // A view that does not own its data: the vector behind it must not be resized or reassigned
    // while the view is in use.
    Buffer(T *data, size_t size, int tensor) : m_data(data), m_size(size), m_tensor(tensor) {}
    // Const refers to the view and not to the elements, so a const Out can still be written
    // through. A negative int index converts to a huge size_t and fails the same test.
    T &operator[](size_t i) const
    {
        if (i >= m_size)
            throw OutsideBuffer{m_tensor};
        return m_data[i];
    }
    size_t size() const { return m_size; }

private:
    T *m_data;
    size_t m_size;
    int m_tensor;
};
using In = Buffer<const float>;
using Out = Buffer<float>;

// Applies the operation's fused activation range: with limits 0 and 6, a sum of 7.2 becomes 6 and
// -1 becomes 0. The kernels add up in double, and rounding to float happens once, here.
float clampOutput(double value, const TfliteModel::Operation &op)
{
    return std::clamp(float(value), op.outputMin, op.outputMax);
}

// Handles both convolution kinds. The filter is laid out as output channel, height, width, input
// channel for the ordinary kind, and as 1, height, width, output channel for the depthwise one, so
// height and width sit at the same places in both.
void convolution(const TfliteModel::Operation &op, const std::vector<int> &inShape, In in,
                 const std::vector<int> &filterShape, In filter, const In *bias, const std::vector<int> &outShape,
                 Out out, bool depthwise)
{
    const int n = inShape[0], ih = inShape[1], iw = inShape[2], ic = inShape[3];
    const int oh = outShape[1], ow = outShape[2], oc = outShape[3];
    const int kh = filterShape[1], kw = filterShape[2];
    for (int b = 0; b < n; ++b)
        for (int y = 0; y < oh; ++y)
            for (int x = 0; x < ow; ++x)
                for (int c = 0; c < oc; ++c) {
                    double sum = bias ? (*bias)[c] : 0.0;
                    for (int ky = 0; ky < kh; ++ky) {
                        // Maps a filter row to an input row. With stride 2, top padding 1 and
                        // dilation 1, output row 0 starts at input row -1 and row 1 starts at row
                        // 1. Rows outside the input are skipped, which has the same effect as
                        // padding with zeros.
                        const int sy = y * op.strideH - op.padTop + ky * op.dilationH;
                        if (sy < 0 || sy >= ih)
                            continue;
                        for (int kx = 0; kx < kw; ++kx) {
                            const int sx = x * op.strideW - op.padLeft + kx * op.dilationW;
                            if (sx < 0 || sx >= iw)
                                continue;
                            // Index of the pixel's first channel. Widening b first makes the whole
                            // product size_t; sy and sx are known to be non-negative by now.
                            const size_t pixel = ((size_t(b) * ih + sy) * iw + sx) * ic;
                            if (depthwise) {
                                // Each input channel feeds depthMultiplier consecutive outputs:
                                // with a multiplier of 2, outputs 0 and 1 read input channel 0,
                                // and outputs 2 and 3 read channel 1.
                                sum += double(in[pixel + c / op.depthMultiplier]) * filter[(size_t(ky) * kw + kx) * oc + c];
                            } else {
                                // Start of the ic weights for this output channel and filter
                                // position; they lie side by side in the same order as the pixel's
                                // channels.
                                const size_t w = ((size_t(c) * kh + ky) * kw + kx) * ic;
                                for (int k = 0; k < ic; ++k)
                                    sum += double(in[pixel + k]) * filter[w + k];
                            }
                        }
                    }
                    out[((size_t(b) * oh + y) * ow + x) * oc + c] = clampOutput(sum, op);
                }
}

// Index of the element of `shape` (broadcast against `outShape`) for the output coordinates.
size_t broadcastIndex(const std::vector<int> &outShape, const std::vector<int> &shape, size_t flat)
{
    // Peels coordinates off the flat output index from the last dimension backwards and lines the
    // shapes up at their right ends. For output {2,3} and flat index 4 the coordinates are 1 and
    // 1: shape {2,1} ignores the column and gives index 1, while shape {3} ignores the row and
    // also gives index 1. Output dimensions beyond the operand's rank just use up their part of
    // flat.
    size_t index = 0, stride = 1;
    for (size_t k = 0; k < outShape.size(); ++k) {
        const size_t d = outShape.size() - 1 - k;
        const size_t coordinate = flat % size_t(outShape[d]);
        flat /= size_t(outShape[d]);
        if (k < shape.size()) {
            const int extent = shape[shape.size() - 1 - k];
            if (extent != 1)
                index += coordinate * stride;
            stride *= size_t(extent);
        }
    }
    return index;
}

// One operation's kernel; every buffer access is checked.
template <typename Data>
void evaluateOperation(const TfliteModel::Operation &op, const std::vector<TfliteModel::Tensor> &tensors,
                       const Data &data, std::vector<std::vector<float>> &values)
{
    const int outIndex = op.outputs.at(0);
    const std::vector<int> &outShape = tensors.at(outIndex).shape;
    // Zero-filling matters for pad, which writes just the copied elements and leaves the border as
    // set here.
    values.at(outIndex).assign(tensors[outIndex].elementCount(), 0.0f);
    // The view must be taken after the assign above, which may move the vector's storage.
    const Out out(values[outIndex].data(), values[outIndex].size(), outIndex);
    const int inIndex = op.inputs.at(0);
    const std::vector<int> &inShape = tensors.at(inIndex).shape;
    const In in = data(inIndex);
    const size_t inCount = tensors[inIndex].elementCount();

    switch (op.kind) {
    case Op::conv2d:
    case Op::depthwiseConv2d: {
        // Bias is optional: it may be absent from the list or present as -1, and both give a sum
        // that starts at 0.
        const std::optional<In> bias = op.inputs.size() > 2 && op.inputs[2] >= 0 ? std::optional(data(op.inputs[2]))
                                                                                 : std::nullopt;
        convolution(op, inShape, in, tensors.at(op.inputs.at(1)).shape, data(op.inputs[1]), bias ? &*bias : nullptr,
                    outShape, out, op.kind == Op::depthwiseConv2d);
        break;
    }
    case Op::maxPool2d: {
        const int n = inShape[0], ih = inShape[1], iw = inShape[2], c = inShape[3];
        const int oh = outShape[1], ow = outShape[2];
        for (int b = 0; b < n; ++b)
            for (int y = 0; y < oh; ++y)
                for (int x = 0; x < ow; ++x)
                    for (int k = 0; k < c; ++k) {
                        // Starting at minus infinity lets a window of negative values keep its
                        // largest one; starting at 0 would lose it. Padding positions are skipped
                        // and not counted as 0.
                        float best = -std::numeric_limits<float>::infinity();
                        for (int ky = 0; ky < op.kernelH; ++ky)
                            for (int kx = 0; kx < op.kernelW; ++kx) {
                                const int sy = y * op.strideH - op.padTop + ky;
                                const int sx = x * op.strideW - op.padLeft + kx;
                                if (sy >= 0 && sy < ih && sx >= 0 && sx < iw)
                                    best = std::max(best, in[((size_t(b) * ih + sy) * iw + sx) * c + k]);
                            }
                        out[((size_t(b) * oh + y) * ow + x) * c + k] = clampOutput(best, op);
                    }
        break;
    }
    // Either operand may be broadcast, so each gets its own index for the same output element.
    case Op::add: {
        const In other = data(op.inputs.at(1));
        const auto &otherShape = tensors.at(op.inputs[1]).shape;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = clampOutput(double(in[broadcastIndex(outShape, inShape, i)]) +
                                     other[broadcastIndex(outShape, otherShape, i)],
                                 op);
        break;
    }
    case Op::concatenation: {
        // The output is treated as outer blocks, each holding one slice from every input in turn.
        // Joining [1,2,2,3] and [1,2,2,5] on axis 3 gives outer 4, inner 1 and slices of 3 and 5.
        // Blocks are 8 apart, and the second input starts at offset 3 in each.
        size_t outer = 1, inner = 1;
        for (int d = 0; d < op.axis; ++d)
            outer *= size_t(outShape[d]);
        for (size_t d = op.axis + 1; d < outShape.size(); ++d)
            inner *= size_t(outShape[d]);
        size_t offset = 0;
        for (int index : op.inputs) {
            const size_t slice = size_t(tensors[index].shape[op.axis]) * inner;
            const In source = data(index);
            for (size_t o = 0; o < outer; ++o)
                for (size_t i = 0; i < slice; ++i)
                    out[o * size_t(outShape[op.axis]) * inner + offset + i] = clampOutput(source[o * slice + i], op);
            offset += slice;
        }
        break;
    }
    case Op::depthToSpace: {
        const int n = inShape[0], ih = inShape[1], iw = inShape[2], ic = inShape[3];
        const int bs = op.blockSize, oc = ic / (bs * bs);
        for (int b = 0; b < n; ++b)
            for (int y = 0; y < ih * bs; ++y)
                for (int x = 0; x < iw * bs; ++x)
                    for (int c = 0; c < oc; ++c) {
                        // The position inside the output block selects a group of oc input
                        // channels. With block size 2 and 12 input channels, oc is 3, so output
                        // row 1, column 0, channel 2 reads channel (1*2+0)*3+2 = 8 of input pixel
                        // (0,0).
                        const int source = ((y % bs) * bs + x % bs) * oc + c;
                        out[((size_t(b) * ih * bs + y) * iw * bs + x) * oc + c] =
                            in[((size_t(b) * ih + y / bs) * iw + x / bs) * ic + source];
                    }
        break;
    }
    case Op::fullyConnected: {
        const auto &filterShape = tensors[op.inputs[1]].shape;
        const size_t units = size_t(filterShape[0]), depth = size_t(filterShape[1]);
        const In filter = data(op.inputs[1]);
        const std::optional<In> bias = op.inputs.size() > 2 && op.inputs[2] >= 0 ? std::optional(data(op.inputs[2]))
                                                                                 : std::nullopt;
        // The input is taken as a flat run cut into rows of depth values, whatever its rank:
        // [1,4,4,8] gives one batch for depth 128 and 16 batches for depth 8.
        const size_t batches = inCount / depth;
        for (size_t b = 0; b < batches; ++b)
            for (size_t u = 0; u < units; ++u) {
                double sum = bias ? (*bias)[u] : 0.0;
                for (size_t k = 0; k < depth; ++k)
                    sum += double(in[b * depth + k]) * filter[u * depth + k];
                out[b * units + u] = clampOutput(sum, op);
            }
        break;
    }
    // Computed in double and rounded once; the activation range is not applied here.
    case Op::logistic:
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = float(1.0 / (1.0 + std::exp(-double(in[i]))));
        break;
    case Op::relu:
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = std::max(in[i], 0.0f);
        break;
    case Op::mean: {
        // Averages over height and width together, which leaves one value per batch and channel.
        const int n = inShape[0], area = inShape[1] * inShape[2], c = inShape[3];
        for (int b = 0; b < n; ++b)
            for (int k = 0; k < c; ++k) {
                double sum = 0;
                for (int p = 0; p < area; ++p)
                    sum += in[(size_t(b) * area + p) * c + k];
                out[size_t(b) * c + k] = float(sum / area);
            }
        break;
    }
    case Op::pad: {
        const size_t rank = inShape.size();
        for (size_t i = 0; i < inCount; ++i) {
            // Walks the input and finds where each element lands in the larger output. Padding a
            // 2x2 input by 1 on each side gives 4x4; element 3, at (1,1), moves to (2,2), so
            // target is 2 + 2*4 = 10. Strides grow by output sizes, whereas coordinates come from
            // input sizes.
            size_t rest = i, target = 0, stride = 1;
            for (size_t k = 0; k < rank; ++k) {
                const size_t d = rank - 1 - k;
                const size_t coordinate = rest % size_t(inShape[d]);
                rest /= size_t(inShape[d]);
                target += (coordinate + size_t(op.padBefore[d])) * stride;
                stride *= size_t(outShape[d]);
            }
            out[target] = in[i];
        }
        break;
    }
    case Op::prelu: {
        // Holds one slope per channel. Channels are the last dimension, so i % channels picks the
        // right one without unpacking the other coordinates.
        const In alpha = data(op.inputs.at(1));
        const size_t channels = size_t(inShape.back());
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = in[i] >= 0 ? in[i] : in[i] * alpha[i % channels];
        break;
    }
    // Element order does not change, so a straight copy is enough; just the shape recorded for the
    // output differs.
    case Op::reshape:
        for (size_t i = 0; i < inCount; ++i)
            out[i] = in[i];
        break;
    case Op::resizeBilinear: {
        const int n = inShape[0], ih = inShape[1], iw = inShape[2], c = inShape[3];
        const int oh = outShape[1], ow = outShape[2];
        auto scale = [&](int inSize, int outSize) {
            // With aligned corners the first and last samples of both sizes coincide: 4 to 7 gives
            // 3/6 = 0.5. An output size of 1 would divide by zero there, so it takes the plain
            // ratio.
            return op.alignCorners && outSize > 1 ? float(inSize - 1) / float(outSize - 1) : float(inSize) / float(outSize);
        };
        const float sy = scale(ih, oh), sx = scale(iw, ow);
        // As TensorFlow Lite: source coordinate, its floor clamped at 0 and its ceiling at the edge.
        auto source = [&](int o, float s, int inSize, int &lo, int &hi) {
            // Doubling a size of 2 with half-pixel centres gives s = 0.5: output 0 maps to -0.25
            // and output 1 to 0.25, which lies between samples 0 and 1. The unclamped value is
            // returned because the blend weights are taken from it.
            const float v = op.halfPixelCenters ? (float(o) + 0.5f) * s - 0.5f : float(o) * s;
            lo = std::max(int(std::floor(v)), 0);
            hi = std::min(int(std::ceil(v)), inSize - 1);
            return v;
        };
        for (int b = 0; b < n; ++b)
            for (int y = 0; y < oh; ++y) {
                int y0, y1;
                const float vy = source(y, sy, ih, y0, y1);
                for (int x = 0; x < ow; ++x) {
                    int x0, x1;
                    const float vx = source(x, sx, iw, x0, x1);
                    // At an edge the fraction can fall below 0, but both neighbours are then the
                    // same sample. For -0.25 the weights are 1.25 and -0.25 on sample 0, which add
                    // up to 1 and leave its value unchanged.
                    const float dy = vy - float(y0), dx = vx - float(x0);
                    for (int k = 0; k < c; ++k) {
                        auto at = [&](int yy, int xx) { return double(in[((size_t(b) * ih + yy) * iw + xx) * c + k]); };
                        out[((size_t(b) * oh + y) * ow + x) * c + k] =
                            float(at(y0, x0) * (1 - dy) * (1 - dx) + at(y1, x0) * dy * (1 - dx) +
                                  at(y0, x1) * (1 - dy) * dx + at(y1, x1) * dy * dx);
                    }
                }
            }
        break;
    }
    }
}

} // namespace

// Entries of operations that are skipped keep whatever values held before the call, so with a
// wanted list the caller should rely just on the tensors it asked for.
void evaluate(const TfliteModel &model, std::vector<std::vector<float>> &values, const std::vector<int> &wanted)
{
    const auto &tensors = model.tensors();
    // Resizing keeps the entries already there, including the inputs the caller stored. It must
    // precede the kernels, because data() and the output views point into these vectors.
    values.resize(tensors.size());
    // An empty wanted list means run everything, not nothing.
    const std::vector<bool> live = wanted.empty() ? std::vector<bool>(model.operations().size(), true)
                                                  : model.operationsLeadingTo(wanted);
    size_t position = 0;
    auto data = [&](int index) -> In {
        // An index without a tensor, such as -1 for an omitted input, yields an empty view, so the
        // first access through it throws OutsideBuffer and not before.
        if (index < 0 || size_t(index) >= tensors.size())
            return In(nullptr, 0, index);
        const std::vector<float> &buffer = tensors[index].isConstant ? tensors[index].values : values[index];
        return In(buffer.data(), buffer.size(), index);
    };
    for (const TfliteModel::Operation &op : model.operations()) {
        // The counter advances in the test itself, so skipped operations are counted too and the
        // error message below must use position - 1.
        if (!live[position++])
            continue;
        try {
            evaluateOperation(op, tensors, data, values);
        } catch (const OutsideBuffer &outside) {
            // The index may be the very thing that is wrong, so the name is looked up just when it
            // refers to an existing tensor.
            const std::string name = outside.tensor >= 0 && size_t(outside.tensor) < tensors.size()
                ? " (" + tensors[outside.tensor].name + ")"
                : std::string();
            throw VisionRequestError(model.fileName().toStdString() + ": operation " + std::to_string(position - 1) +
                                     " reaches outside the buffer of tensor " + std::to_string(outside.tensor) + name);
        }
    }
}

} // namespace TfliteReference
