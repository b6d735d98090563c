/*
 * Turns one operator record of the file into an Operation with its geometry resolved, or folds it
 * into a constant so that nothing remains to run. Small lambdas fetch and check tensors, options
 * and sizes; the switch on the operator code then reads the options by field number, works out the
 * output shape from the inputs and compares it with the shape the file declares. Operators have to
 * arrive in execution order: a fold marks its output constant, and later operators test that mark.
 * Folded operators return early, while the others reach the append at the end.
 */
#include "vision/TfliteReader.h"

#include <algorithm>
#include <limits>

using namespace tflite;

// m_raw and the model's tensors share one index, so a tensor's file type and its expanded contents
// are looked up with the same number. The caller must pass at least one output, and any index that
// is not negative must be valid, because only absence is tested here. An input of -1 is an
// optional one left out.
void TfliteReader::buildOperation(TfliteModel &model, int code, const Table &op, size_t opIndex,
                                  std::vector<int> inputs, std::vector<int> outputs)
{
    using Op = TfliteModel::OpKind;
    // References into this vector are held throughout the function, so no tensor may be added to
    // it while an operator is being built.
    auto &tensors = model.m_tensors;
    const std::string label = "operator " + std::to_string(opIndex) + " (" + operatorName(code) + ")";
    // Control must not come back from here: the code after a failed check indexes and converts as
    // if the check had passed.
    auto bad = [&](const std::string &what) { fail(label + ": " + what); };

    // Field 3 tells which kind of options table field 4 holds. A file without options yields 0,
    // which some operators below accept as defaults and others refuse through requireOptions.
    const uint8_t optionsType = fieldScalar<uint8_t>(op, 3, 0, "operator options");
    const Table options = fieldTable(op, 4, "operator options");
    auto requireOptions = [&](uint8_t type) {
        if (optionsType != type || !options.valid)
            bad("missing or mismatched options");
    };
    // Must run before inputs[k] is used as an index elsewhere, since it is what rules out a short
    // list and -1.
    auto input = [&](size_t k) -> TfliteModel::Tensor & {
        if (k >= inputs.size() || inputs[k] < 0)
            bad("missing input " + std::to_string(k));
        return tensors[inputs[k]];
    };
    // For inputs that get their contents at run time. The raw data length is tested besides
    // isConstant, so a tensor with stored bytes that was not expanded into a constant is refused
    // too.
    auto variable = [&](size_t k) -> TfliteModel::Tensor & {
        TfliteModel::Tensor &t = input(k);
        if (t.isConstant || m_raw[inputs[k]].dataLength || m_raw[inputs[k]].type != typeFloat32)
            bad("input " + std::to_string(k) + " must be a computed float tensor");
        return t;
    };
    // Comparing the number of held values with the shape also checks the type: an int32 constant
    // asked for as float has an empty values vector and fails. Callers may then index up to
    // elementCount() without further tests.
    auto constant = [&](size_t k, bool integer) -> TfliteModel::Tensor & {
        TfliteModel::Tensor &t = input(k);
        if (!t.isConstant || (integer ? t.ints.size() : t.values.size()) != t.elementCount())
            bad("input " + std::to_string(k) + " must be a constant " + (integer ? "int32" : "float") + " tensor");
        return t;
    };
    TfliteModel::Tensor &output = tensors[outputs[0]];
    // DENSIFY is exempt because its output may still be declared half precision, with a DEQUANTIZE
    // behind it giving the float tensor.
    if (m_raw[outputs[0]].type != typeFloat32 && code != opDensify)
        bad("output must be a float tensor");
    // A dimension computed from others, in 64 bits: one that leaves int is refused rather than wrapped.
    auto dimension = [&](std::optional<int64_t> value, const std::string &what) {
        // An empty optional means the sum or product had no 64-bit result, so the message leaves
        // the number out. Zero is accepted.
        if (!value || *value < 0 || *value > std::numeric_limits<int>::max())
            bad(what + (value ? " " + std::to_string(*value) : std::string()) + " overflows a tensor dimension");
        return int(*value);
    };
    // The computed shape is only compared, not stored, so the declared shape and the resolved
    // geometry cannot disagree in a finished operation.
    auto expectOutput = [&](const std::vector<int> &shape) {
        if (shape != output.shape)
            bad("output shape " + shapeText(output.shape) + " should be " + shapeText(shape));
    };
    auto activation = [&](TfliteModel::Operation &o, int8_t function) {
        switch (function) {
        case 0: break;
        case 1: o.outputMin = 0; break;
        case 2: o.outputMin = -1; o.outputMax = 1; break;
        case 3: o.outputMin = 0; o.outputMax = 6; break;
        default: bad("unsupported fused activation " + std::to_string(function));
        }
    };
    // TensorFlow's SAME / VALID padding, resolved to explicit amounts.
    auto window = [&](int in, int kernel, int stride, int dilation, int padding, int &before, int &after) {
        // These limits also keep the span below small: at most 1023 * 1024 + 1 = 1047553.
        if (kernel < 1 || stride < 1 || dilation < 1 || kernel > 1024 || stride > 1024 || dilation > 1024)
            bad("bad kernel, stride or dilation");
        // Input cells spanned by the dilated kernel: kernel 3 with dilation 2 covers 5.
        const int64_t effective = int64_t(kernel - 1) * dilation + 1;
        int64_t out = 0;
        if (padding == 0) {
            // SAME rounds up: input 224, kernel 3, stride 2 gives 225 / 2 = 112 outputs, needing
            // 111 * 2 + 3 - 224 = 1 cell of padding, split as 0 before and 1 after. The clamp to 0
            // matters when the stride exceeds the kernel: input 4, kernel 1, stride 2 would give
            // -1.
            out = (int64_t(in) + stride - 1) / stride;
            const int64_t total = std::max<int64_t>((out - 1) * stride + effective - in, 0);
            before = dimension(total / 2, "the padding");
            after = dimension(total - total / 2, "the padding");
        } else if (padding == 1) {
            // Has to precede the division, which truncates toward zero: input 2, span 3, stride 2
            // would give -1 / 2 + 1 = 1 output instead of an error. A fitting case: input 10, span
            // 3, stride 2 gives 7 / 2 + 1 = 4.
            if (in < effective)
                bad("window larger than its input");
            out = (in - effective) / stride + 1;
            before = after = 0;
        } else {
            bad("unknown padding");
        }
        return dimension(out, "the output size");
    };

    TfliteModel::Operation o;
    o.inputs = inputs;
    o.outputs = outputs;

    switch (code) {
    case opDequantize:
    case opDensify: {
        if (inputs.size() != 1 || inputs[0] < 0)
            bad("needs one input");
        const RawTensor &raw = m_raw[inputs[0]];
        TfliteModel::Tensor &in = tensors[inputs[0]];
        if (output.shape != in.shape)
            bad("output shape differs from its input");
        if (code == opDensify) {
            if (!raw.sparsity || !raw.dataLength)
                bad("input is not a sparse constant");
            // The expanded floats go into values even if the output's declared type is float16;
            // the DEQUANTIZE case picks them up from there.
            output.values = densify(raw, inputs[0]);
        } else {
            if (m_raw[outputs[0]].type != typeFloat32)
                bad("output must be float");
            // With a single read the weights are moved, which avoids holding them twice. With more
            // reads they must be copied, since a moved-from source would fail the size test for
            // its next reader.
            if (in.isConstant && in.values.size() == in.elementCount()) // densified, or stored dense
                output.values = m_reads[inputs[0]] == 1 ? std::move(in.values) : in.values;
            else if (in.isConstant || raw.sparsity)
                bad("input is not a float constant");
            else
                bad("only constant weights can be dequantized");
            // Both types are already held as floats, so folding is a plain hand-over. Integer
            // weights would need a scale and zero point, which are not applied here, so they are
            // refused.
            if (m_raw[inputs[0]].type != typeFloat16 && m_raw[inputs[0]].type != typeFloat32)
                bad("input must be float16");
        }
        // From here on constant() accepts this tensor as a filter or bias.
        output.isConstant = true;
        return; // folded: no operation remains
    }
    case opConv2d:
    case opDepthwiseConv2d: {
        const bool depthwise = code == opDepthwiseConv2d;
        requireOptions(depthwise ? optDepthwiseConv2d : optConv2d);
        const auto &in = variable(0);
        const auto &filter = constant(1, false);
        if (in.shape.size() != 4 || filter.shape.size() != 4)
            bad("input and filter must be 4D");
        const int padding = fieldScalar<int8_t>(options, 0, 0, "options");
        // Width comes before height in the options. A missing stride reads as 0 and is refused by
        // window(), whereas a missing dilation means 1.
        o.strideW = fieldScalar<int32_t>(options, 1, 0, "options");
        o.strideH = fieldScalar<int32_t>(options, 2, 0, "options");
        int function;
        // The depthwise options hold the multiplier in field 3, which shifts the activation and
        // dilations one field further than in the plain convolution.
        if (depthwise) {
            o.depthMultiplier = fieldScalar<int32_t>(options, 3, 0, "options");
            function = fieldScalar<int8_t>(options, 4, 0, "options");
            o.dilationW = fieldScalar<int32_t>(options, 5, 1, "options");
            o.dilationH = fieldScalar<int32_t>(options, 6, 1, "options");
        } else {
            function = fieldScalar<int8_t>(options, 3, 0, "options");
            o.dilationW = fieldScalar<int32_t>(options, 4, 1, "options");
            o.dilationH = fieldScalar<int32_t>(options, 5, 1, "options");
        }
        activation(o, function);
        // Filters are laid out as output channels, height, width, input channels; depthwise ones
        // as 1, height, width, output channels.
        o.kernelH = filter.shape[1];
        o.kernelW = filter.shape[2];
        const int channels = in.shape[3];
        int outChannels;
        if (depthwise) {
            outChannels = filter.shape[3];
            if (filter.shape[0] != 1 || outChannels % channels)
                bad("filter shape " + shapeText(filter.shape) + " does not fit the input");
            // Some converters leave the multiplier at 0; the filter says what it is.
            if (o.depthMultiplier != 0 && o.depthMultiplier != outChannels / channels)
                bad("depth multiplier does not fit the filter");
            // Derived from the filter: 32 input channels and 64 filter channels give 2.
            o.depthMultiplier = outChannels / channels;
        } else {
            outChannels = filter.shape[0];
            if (filter.shape[3] != channels)
                bad("filter shape " + shapeText(filter.shape) + " does not fit the input");
        }
        // The bias may be missing altogether or be given as -1; both mean no bias, and o.inputs
        // keeps the form the file used.
        if (inputs.size() > 2 && inputs[2] >= 0) {
            const auto &bias = constant(2, false);
            if (bias.elementCount() != size_t(outChannels))
                bad("bias does not fit the filter");
        }
        if (inputs.size() > 3)
            bad("too many inputs");
        // Besides returning the output size, window() fills in the padding fields of o.
        const int oh = window(in.shape[1], o.kernelH, o.strideH, o.dilationH, padding, o.padTop, o.padBottom);
        const int ow = window(in.shape[2], o.kernelW, o.strideW, o.dilationW, padding, o.padLeft, o.padRight);
        expectOutput({in.shape[0], oh, ow, outChannels});
        o.kind = depthwise ? Op::depthwiseConv2d : Op::conv2d;
        break;
    }
    case opMaxPool2d: {
        requireOptions(optPool2d);
        const auto &in = variable(0);
        if (in.shape.size() != 4 || inputs.size() != 1)
            bad("needs one 4D input");
        const int padding = fieldScalar<int8_t>(options, 0, 0, "options");
        o.strideW = fieldScalar<int32_t>(options, 1, 0, "options");
        o.strideH = fieldScalar<int32_t>(options, 2, 0, "options");
        // With no filter tensor to measure, the kernel size comes from the options; the dilation
        // passed to window() is fixed at 1.
        o.kernelW = fieldScalar<int32_t>(options, 3, 0, "options");
        o.kernelH = fieldScalar<int32_t>(options, 4, 0, "options");
        activation(o, fieldScalar<int8_t>(options, 5, 0, "options"));
        const int oh = window(in.shape[1], o.kernelH, o.strideH, 1, padding, o.padTop, o.padBottom);
        const int ow = window(in.shape[2], o.kernelW, o.strideW, 1, padding, o.padLeft, o.padRight);
        expectOutput({in.shape[0], oh, ow, in.shape[3]});
        o.kind = Op::maxPool2d;
        break;
    }
    case opAdd: {
        if (inputs.size() != 2)
            bad("needs two inputs");
        // Either operand may be computed or constant, so neither variable() nor constant() fits
        // and both tests are made here.
        for (size_t k = 0; k < 2; ++k) {
            const auto &t = input(k);
            if (t.isConstant ? t.values.size() != t.elementCount()
                             : (m_raw[inputs[k]].dataLength || m_raw[inputs[k]].type != typeFloat32))
                bad("inputs must be float");
        }
        if (input(0).isConstant && input(1).isConstant)
            bad("adds two constants");
        if (optionsType == optAdd && options.valid)
            activation(o, fieldScalar<int8_t>(options, 0, 0, "options"));
        else if (optionsType != 0)
            bad("mismatched options");
        // Numpy broadcasting, aligned at the last dimension.
        const auto &a = input(0).shape, &b = input(1).shape;
        // k counts from the last dimension and missing leading ones count as 1: [1, 8, 8, 16] plus
        // [16] gives [1, 8, 8, 16]. Where two lengths differ, one must be 1 and the larger is
        // taken.
        std::vector<int> shape(std::max(a.size(), b.size()), 1);
        for (size_t k = 0; k < shape.size(); ++k) {
            const int da = k < a.size() ? a[a.size() - 1 - k] : 1;
            const int db = k < b.size() ? b[b.size() - 1 - k] : 1;
            if (da != db && da != 1 && db != 1)
                bad("input shapes do not broadcast");
            shape[shape.size() - 1 - k] = std::max(da, db);
        }
        expectOutput(shape);
        o.kind = Op::add;
        break;
    }
    case opConcatenation: {
        requireOptions(optConcatenation);
        if (inputs.empty())
            bad("needs inputs");
        const int rank = int(output.shape.size());
        // A negative axis counts from the end: -1 in a 4D tensor becomes 3. The rank is that of
        // the declared output, so the first input's rank must be matched to it before shape[axis]
        // is touched.
        int axis = fieldScalar<int32_t>(options, 0, 0, "options");
        if (axis < 0)
            axis += rank;
        if (axis < 0 || axis >= rank)
            bad("axis outside the tensor");
        activation(o, fieldScalar<int8_t>(options, 1, 0, "options"));
        std::vector<int> shape = variable(0).shape;
        if (int(shape.size()) != rank)
            bad("inputs differ in rank");
        // The loop starts again at input 0 so that its length is summed as well: 16 and 32
        // channels give 48. After an overflow the value stays empty and dimension() refuses it.
        std::optional<int64_t> axisLength = 0;
        for (size_t k = 0; k < inputs.size(); ++k) {
            const auto &s = variable(k).shape;
            if (s.size() != shape.size())
                bad("inputs differ in rank");
            for (int d = 0; d < rank; ++d) {
                if (d != axis && s[d] != shape[d])
                    bad("inputs differ outside the axis");
            }
            if (axisLength)
                axisLength = checkedSum(*axisLength, s[axis]);
        }
        shape[axis] = dimension(axisLength, "the inputs' summed length along axis " + std::to_string(axis));
        expectOutput(shape);
        o.axis = axis;
        o.kind = Op::concatenation;
        break;
    }
    case opDepthToSpace: {
        requireOptions(optDepthToSpace);
        const auto &in = variable(0);
        o.blockSize = fieldScalar<int32_t>(options, 0, 0, "options");
        if (in.shape.size() != 4 || inputs.size() != 1)
            bad("needs one 4D input");
        // The limit of 64 is tested first and keeps the squared block size within int. Channels
        // turn into area: [1, 8, 8, 64] with block size 4 becomes [1, 32, 32, 4].
        if (o.blockSize < 1 || o.blockSize > 64 || in.shape[3] % (o.blockSize * o.blockSize))
            bad("bad block size");
        expectOutput({in.shape[0], dimension(checkedProduct(in.shape[1], o.blockSize), "the output height"),
                      dimension(checkedProduct(in.shape[2], o.blockSize), "the output width"),
                      in.shape[3] / (o.blockSize * o.blockSize)});
        o.kind = Op::depthToSpace;
        break;
    }
    case opFullyConnected: {
        const auto &in = variable(0);
        const auto &filter = constant(1, false);
        if (filter.shape.size() != 2)
            bad("filter must be 2D");
        bool keepDims = false;
        if (optionsType == optFullyConnected && options.valid) {
            activation(o, fieldScalar<int8_t>(options, 0, 0, "options"));
            if (fieldScalar<int8_t>(options, 1, 0, "options") != 0)
                bad("unsupported weights format");
            keepDims = fieldScalar<uint8_t>(options, 2, 0, "options") != 0;
        } else if (optionsType != 0) {
            bad("mismatched options");
        }
        const int units = filter.shape[0], depth = filter.shape[1];
        if (inputs.size() > 2 && inputs[2] >= 0 && constant(2, false).elementCount() != size_t(units))
            bad("bias does not fit the filter");
        if (inputs.size() > 3)
            bad("too many inputs");
        // Without keepDims the input is regrouped into rows of depth values, whatever its rank:
        // [1, 7, 7, 64] has 3136 elements, so depth 3136 gives one row and depth 64 gives 49.
        if (in.elementCount() % size_t(depth))
            bad("input does not fit the filter");
        // Here the leading dimensions survive, so the last one alone must equal the depth: [2, 5,
        // 64] with 10 units gives [2, 5, 10].
        if (keepDims) {
            if (in.shape.empty() || in.shape.back() != depth)
                bad("input does not fit the filter");
            std::vector<int> shape = in.shape;
            shape.back() = units;
            expectOutput(shape);
        } else {
            expectOutput({int(in.elementCount() / size_t(depth)), units});
        }
        o.kind = Op::fullyConnected;
        break;
    }
    case opLogistic:
    case opRelu: {
        const auto &in = variable(0);
        if (inputs.size() != 1)
            bad("needs one input");
        expectOutput(in.shape);
        // The output clamp stays infinite even for RELU; the kind alone tells the engine what to
        // compute.
        o.kind = code == opLogistic ? Op::logistic : Op::relu;
        break;
    }
    case opMean: {
        const auto &in = variable(0);
        const auto &axes = constant(1, true);
        if (inputs.size() != 2 || in.shape.size() != 4)
            bad("needs a 4D input and axes");
        std::vector<int> normalized;
        // The offset 4 relies on the rank check above. Sorting makes the order irrelevant, so -2,
        // -3 becomes 1, 2 and passes, while a repeated axis is refused.
        for (int a : axes.ints)
            normalized.push_back(a < 0 ? a + 4 : a);
        std::sort(normalized.begin(), normalized.end());
        if (normalized != std::vector<int>{1, 2})
            bad("only the mean over height and width is supported");
        const bool keepDims = optionsType == optReducer && options.valid &&
                              fieldScalar<uint8_t>(options, 0, 0, "options") != 0;
        if (optionsType != 0 && optionsType != optReducer)
            bad("mismatched options");
        expectOutput(keepDims ? std::vector<int>{in.shape[0], 1, 1, in.shape[3]} : std::vector<int>{in.shape[0], in.shape[3]});
        o.kind = Op::mean;
        break;
    }
    case opPad: {
        const auto &in = variable(0);
        const auto &paddings = constant(1, true);
        // One before/after pair per dimension. Together with the size check in constant() this
        // guarantees that 2 * d + 1 stays inside ints.
        if (inputs.size() != 2 || paddings.shape != std::vector<int>{int(in.shape.size()), 2})
            bad("paddings do not fit the input");
        std::vector<int> shape = in.shape;
        for (size_t d = 0; d < shape.size(); ++d) {
            const int before = paddings.ints[2 * d], after = paddings.ints[2 * d + 1];
            if (before < 0 || after < 0 || before > 4096 || after > 4096)
                bad("bad padding");
            o.padBefore.push_back(before);
            o.padAfter.push_back(after);
            shape[d] = dimension(int64_t(shape[d]) + before + after, "padded dimension " + std::to_string(d));
        }
        expectOutput(shape);
        o.kind = Op::pad;
        break;
    }
    case opPrelu: {
        const auto &in = variable(0);
        const auto &alpha = constant(1, false);
        if (inputs.size() != 2 || in.shape.empty())
            bad("needs an input and slopes");
        // One slope per channel (the last dimension), whatever leading ones the file gives it.
        if (alpha.elementCount() != size_t(in.shape.back()) || alpha.shape.empty() || alpha.shape.back() != in.shape.back())
            bad("only per-channel slopes are supported");
        expectOutput(in.shape);
        o.kind = Op::prelu;
        break;
    }
    case opReshape: {
        // Fetched with input() because a constant is allowed here. The declared output shape
        // decides the result; the contents of a second, shape input are not looked at.
        const auto &in = input(0);
        if (inputs.size() > 2)
            bad("too many inputs");
        if (in.elementCount() != output.elementCount())
            bad("output shape " + shapeText(output.shape) + " holds a different number of elements");
        if (in.isConstant) { // a reshaped constant is the same constant
            if (in.values.size() != in.elementCount())
                bad("input must be float");
            output.values = in.values;
            output.isConstant = true;
            return;
        }
        // Called for its checks alone: the input must be a float tensor without stored data.
        variable(0);
        // Drops the shape input, so engines see a reshape with exactly one input.
        o.inputs.resize(1);
        o.kind = Op::reshape;
        break;
    }
    case opResizeBilinear: {
        const auto &in = variable(0);
        const auto &size = constant(1, true);
        if (inputs.size() != 2 || in.shape.size() != 4 || size.ints.size() != 2)
            bad("needs a 4D input and a size");
        if (optionsType == optResizeBilinear && options.valid) {
            o.alignCorners = fieldScalar<uint8_t>(options, 2, 0, "options") != 0;
            o.halfPixelCenters = fieldScalar<uint8_t>(options, 3, 0, "options") != 0;
        } else if (optionsType != 0) {
            bad("mismatched options");
        }
        // Each flag selects its own mapping from output to input coordinates, so at most one can
        // apply.
        if (o.alignCorners && o.halfPixelCenters)
            bad("align corners and half-pixel centers together");
        if (size.ints[0] < 1 || size.ints[1] < 1)
            bad("bad size");
        // The size constant holds height first, then width; batch and channels pass through
        // unchanged.
        expectOutput({in.shape[0], size.ints[0], size.ints[1], in.shape[3]});
        o.kind = Op::resizeBilinear;
        break;
    }
    default:
        bad("unsupported");
    }
    // Appending in call order is what makes m_operations an execution order. A failed check leaves
    // before this point, so no half-built operation enters the graph.
    model.m_operations.push_back(std::move(o));
}
