/*
 * Turns the bytes of a .tflite file into a TfliteModel, or throws ModelLoadError with the file
 * name and a reason. load() reads the file and hands its bytes to fromBytes(), which wraps them in
 * a short-lived TfliteReader and calls read(). That method decodes operator codes and tensors into
 * m_raw, copies constants into the model, then walks the operators in file order and passes each
 * to buildOperation(). Flags record which tensors already hold a value, so an operator that reads
 * too early or writes twice is refused. operationsLeadingTo() relies on that order.
 */
#include "vision/TfliteReader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace tflite;

namespace tflite {

// read() uses the null result as its test for support, so a new operator needs a case here before
// its translation can be reached.
const char *operatorName(int32_t code)
{
    switch (code) {
    case opAdd: return "ADD";
    case opConcatenation: return "CONCATENATION";
    case opConv2d: return "CONV_2D";
    case opDepthwiseConv2d: return "DEPTHWISE_CONV_2D";
    case opDepthToSpace: return "DEPTH_TO_SPACE";
    case opDequantize: return "DEQUANTIZE";
    case opFullyConnected: return "FULLY_CONNECTED";
    case opLogistic: return "LOGISTIC";
    case opMaxPool2d: return "MAX_POOL_2D";
    case opRelu: return "RELU";
    case opReshape: return "RESHAPE";
    case opResizeBilinear: return "RESIZE_BILINEAR";
    case opPad: return "PAD";
    case opMean: return "MEAN";
    case opPrelu: return "PRELU";
    case opDensify: return "DENSIFY";
    default: return nullptr;
    }
}

// Formats for error messages: {1,224,3} becomes "[1,224,3]" and an empty shape becomes "[]".
std::string shapeText(const std::vector<int> &shape)
{
    std::string text = "[";
    for (size_t i = 0; i < shape.size(); ++i)
        text += (i ? "," : "") + std::to_string(shape[i]);
    return text + "]";
}

// The compiler builtin reports whether the exact result fits in int64, which avoids the undefined
// behaviour of a signed overflow followed by a test.
std::optional<int64_t> checkedProduct(int64_t a, int64_t b)
{
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

std::optional<int64_t> checkedSum(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

std::optional<int64_t> elementCount(const std::vector<int> &shape)
{
    // Starting at 1 gives an empty shape, a scalar, one element; {2,3,4} goes 1, 2, 6, 24. A zero
    // dimension yields 0 and not nullopt, so callers that need a positive count must test for it
    // themselves. Dereferencing count is valid on each pass because the loop returns as soon as it
    // becomes empty.
    std::optional<int64_t> count = 1;
    for (int d : shape) {
        if (d < 0 || !(count = checkedProduct(*count, d)))
            return std::nullopt;
    }
    return count;
}

} // namespace tflite

void TfliteReader::fail(const std::string &what) const
{
    // The two-argument arg() fills both places in one pass, so a file name that itself contains %2
    // is not expanded.
    throw ModelLoadError(QStringLiteral("%1: %2").arg(m_name, QString::fromStdString(what)).toStdString());
}

void TfliteReader::failOutside(const char *what) const
{
    fail(std::string("truncated or malformed file (") + what + " outside the file)");
}

size_t TfliteModel::Tensor::elementCount() const
{
    // The reader refuses every shape whose count overflows or is large, so the fallback is never taken.
    return size_t(tflite::elementCount(shape).value_or(0));
}

std::shared_ptr<TfliteModel> TfliteReader::read()
{
    // The size test must come first: the magic occupies bytes 4 to 7, and this comparison reads
    // m_data directly without going through need().
    if (m_size < 8 || std::memcmp(m_data + 4, "TFL3", 4) != 0)
        fail("not a TensorFlow Lite model (bad magic)");
    // The first four bytes hold the root table's position, counted from the start of the file.
    const Table model = table(scalar<uint32_t>(0, "root"), "model");

    // Operator codes: the larger of the old byte-sized and the newer int field.
    const Vector codes = fieldVector(model, 1, 4, "operator codes");
    // Both lists run parallel to the file's operator code table; operators refer to an entry by
    // its index, not by the code itself.
    std::vector<int32_t> opcodes(codes.length);
    std::vector<std::string> customNames(codes.length);
    for (uint32_t i = 0; i < codes.length; ++i) {
        const Table code = tableAt(codes, i, "operator code");
        const int32_t deprecated = fieldScalar<int8_t>(code, 0, 0, "operator code");
        const int32_t builtin = fieldScalar<int32_t>(code, 3, 0, "operator code");
        // An absent field reads as 0, so the larger value is the one that was set: 3 and 0 give 3
        // (CONV_2D), while 127 and 150 give 150, which a signed byte cannot hold.
        opcodes[i] = std::max(deprecated, builtin);
        customNames[i] = string(code, 1, "custom operator name");
    }

    const Vector subgraphs = fieldVector(model, 2, 4, "subgraphs");
    if (subgraphs.length < 1)
        fail("the model has no graph");
    // The first subgraph is the one translated; further ones are ignored.
    const Table graph = tableAt(subgraphs, 0, "subgraph");
    const Vector buffers = fieldVector(model, 4, 4, "buffers");

    // Tensors.
    const Vector tensors = fieldVector(graph, 0, 4, "tensors");
    // Sized once before the loop, so the reference taken to each entry stays valid while it is
    // filled.
    m_raw.resize(tensors.length);
    for (uint32_t i = 0; i < tensors.length; ++i) {
        const Table t = tableAt(tensors, i, "tensor");
        RawTensor &raw = m_raw[i];
        raw.shape = intVector(t, 0, "tensor shape");
        raw.type = fieldScalar<uint8_t>(t, 1, typeFloat32, "tensor type");
        const uint32_t buffer = fieldScalar<uint32_t>(t, 2, 0, "tensor buffer");
        raw.name = string(t, 3, "tensor name");
        const std::string label = "tensor " + std::to_string(i) + " (" + raw.name + ")";
        if (raw.shape.size() > size_t(maxRank))
            fail(label + " has more than 6 dimensions");
        const std::string shape = label + " has an unsupported shape " + shapeText(raw.shape);
        // elementCount() accepts a zero dimension, so it is refused here. From this point each
        // dimension is at least 1, which lets the kernels divide by dimensions and by products of
        // them. An empty shape passes and counts as one element.
        if (std::any_of(raw.shape.begin(), raw.shape.end(), [](int d) { return d <= 0; }))
            fail(shape + " (a dimension is not positive)");
        const std::optional<int64_t> count = elementCount(raw.shape);
        if (!count)
            fail(shape + " (its element count overflows)");
        // The count is at least 1 here, so the cast to unsigned cannot turn a negative number into
        // a large one.
        if (uint64_t(*count) > maxTensorElements)
            fail(shape + " (more than " + std::to_string(maxTensorElements) + " elements)");
        if (raw.type != typeFloat32 && raw.type != typeFloat16 && raw.type != typeInt32)
            fail(label + " has unsupported type " + std::to_string(raw.type) + " (only float32, float16, int32)");
        // Index 0 stands for "no data", so it is accepted even when the buffer list is empty.
        if (buffer >= buffers.length && buffer != 0)
            fail(label + " refers to a missing buffer");
        if (buffer != 0) {
            const Table b = tableAt(buffers, buffer, "buffer");
            const Vector data = fieldVector(b, 0, 1, "buffer data");
            raw.dataBegin = data.begin;
            raw.dataLength = data.length;
            if (!data.length) { // large models keep data outside the flatbuffer, by file offset
                const uint64_t offset = fieldScalar<uint64_t>(b, 1, 0, "buffer offset");
                const uint64_t size = fieldScalar<uint64_t>(b, 2, 0, "buffer size");
                // Offsets 0 and 1 are taken as no external data, which leaves the tensor without
                // constant bytes. A real offset needs its own range check, because these bytes lie
                // outside the vector that fieldVector() checked.
                if (offset > 1) {
                    need(offset, size, "buffer data");
                    raw.dataBegin = offset;
                    raw.dataLength = size;
                }
            }
        }
        const Table sparsity = fieldTable(t, 6, "sparsity");
        if (sparsity.valid) {
            Sparsity s;
            s.traversalOrder = intVector(sparsity, 0, "sparsity");
            s.blockMap = intVector(sparsity, 1, "sparsity");
            const Vector dims = fieldVector(sparsity, 2, 4, "sparsity");
            // The cap is 12 entries, twice the rank limit, since a block-sparse tensor lists its
            // block dimensions after the ordinary ones.
            if (dims.length > 2 * maxRank)
                fail(label + " has too many sparse dimensions");
            for (uint32_t d = 0; d < dims.length; ++d) {
                const Table dm = tableAt(dims, d, "sparse dimension");
                Sparsity::Dimension dim;
                // A dense dimension is described by its size alone; segments and indices are read
                // just for sparse ones, where a missing index vector makes indexVector() throw.
                dim.sparse = fieldScalar<uint8_t>(dm, 0, 0, "sparse dimension") == 1;
                dim.denseSize = fieldScalar<int32_t>(dm, 1, 0, "sparse dimension");
                if (dim.sparse) {
                    dim.segments = indexVector(dm, 2, 3);
                    dim.indices = indexVector(dm, 4, 5);
                }
                s.dimensions.push_back(std::move(dim));
            }
            raw.sparsity = std::move(s);
        }
    }

    // The model is handed out at the very end, so a refusal halfway destroys the partial result
    // and no caller sees it.
    auto result = std::shared_ptr<TfliteModel>(new TfliteModel);
    TfliteModel &out = *result;
    out.m_fileName = m_name;
    out.m_tensors.resize(m_raw.size());
    // True once a tensor holds a value at the current point of the walk. It starts with the
    // constants, then gains the graph inputs, then the output of each operator in turn.
    std::vector<bool> available(m_raw.size(), false);
    for (size_t i = 0; i < m_raw.size(); ++i) {
        out.m_tensors[i].name = m_raw[i].name;
        out.m_tensors[i].shape = m_raw[i].shape;
        available[i] = m_raw[i].dataLength > 0; // sparse ones become usable through DENSIFY
        // A sparse tensor is skipped here although it has data: its bytes are packed, so their
        // number need not match the shape.
        if (m_raw[i].dataLength && !m_raw[i].sparsity) {
            out.m_tensors[i].isConstant = true;
            if (m_raw[i].type == typeInt32) {
                // Comparing before the resize ties the loop below to the bytes present: 3 elements
                // need exactly 12 bytes.
                if (m_raw[i].dataLength != uint64_t(out.m_tensors[i].elementCount()) * 4) // counts are at most 2^24
                    fail("constant tensor " + std::to_string(i) + " (" + m_raw[i].name + ") has the wrong size");
                auto &ints = out.m_tensors[i].ints;
                ints.resize(out.m_tensors[i].elementCount());
                for (size_t k = 0; k < ints.size(); ++k)
                    ints[k] = scalar<int32_t>(m_raw[i].dataBegin + 4 * k, "tensor data");
            } else {
                out.m_tensors[i].values = floatValues(m_raw[i], i);
            }
        }
    }

    // Shared range test for indices taken from the file; it has to run before an index is used on
    // m_raw, available or the model's tensors.
    auto checkIndex = [&](int index, const char *what) {
        if (index < 0 || size_t(index) >= m_raw.size())
            fail(std::string(what) + " refers to a missing tensor " + std::to_string(index));
    };
    out.m_inputs = intVector(graph, 1, "graph inputs");
    out.m_outputs = intVector(graph, 2, "graph outputs");
    if (out.m_inputs.empty() || out.m_outputs.empty())
        fail("the graph has no inputs or no outputs");
    for (int index : out.m_inputs) {
        checkIndex(index, "a graph input");
        // The available flag does two jobs: it catches an input listed twice, since the first pass
        // sets it, and a tensor that carries data, including a sparse one not marked constant.
        if (out.m_tensors[index].isConstant || m_raw[index].type != typeFloat32 || available[index])
            fail("graph input " + std::to_string(index) + " is not a float tensor or repeats");
        available[index] = true;
    }

    const Vector operators = fieldVector(graph, 3, 4, "operators");
    // How often each tensor is read, so that folding can hand over a constant's last copy.
    m_reads.assign(m_raw.size(), 0);
    // Indices out of range are passed over silently here because the main loop below reports them
    // with a proper message. An operator that reads the same tensor twice counts as two reads.
    for (uint32_t i = 0; i < operators.length; ++i)
        for (int index : intVector(tableAt(operators, i, "operator"), 1, "operator inputs"))
            if (index >= 0 && size_t(index) < m_raw.size())
                ++m_reads[index];
    // Operators must be stored in execution order; there is no sorting, and an operator placed
    // before its producer is refused.
    for (uint32_t i = 0; i < operators.length; ++i) {
        const Table op = tableAt(operators, i, "operator");
        const uint32_t codeIndex = fieldScalar<uint32_t>(op, 0, 0, "operator");
        if (codeIndex >= opcodes.size())
            fail("operator " + std::to_string(i) + " refers to a missing operator code");
        const int32_t code = opcodes[codeIndex];
        const char *name = operatorName(code);
        if (!name) {
            if (!customNames[codeIndex].empty())
                fail("operator " + std::to_string(i) + ": unsupported custom operator " + customNames[codeIndex]);
            fail("operator " + std::to_string(i) + ": unsupported builtin operator " + std::to_string(code));
        }
        const std::vector<int> inputs = intVector(op, 1, "operator inputs");
        const std::vector<int> outputs = intVector(op, 2, "operator outputs");
        for (int index : inputs) {
            // -1 marks an optional input that was left out, such as a missing bias, so it is
            // neither range-checked nor expected to hold a value.
            if (index == -1)
                continue;
            checkIndex(index, "an operator input");
            if (!available[index])
                fail("operator " + std::to_string(i) + " (" + name + ") reads tensor " + std::to_string(index) +
                     " before it is computed");
        }
        if (outputs.size() != 1)
            fail("operator " + std::to_string(i) + " (" + name + ") must have one output");
        checkIndex(outputs[0], "an operator output");
        // Each tensor is written once at most. This also keeps operators from overwriting
        // constants and graph inputs.
        if (available[outputs[0]])
            fail("operator " + std::to_string(i) + " (" + name + ") writes a tensor that is already set");
        buildOperation(out, code, op, i, inputs, outputs);
        // Set after the inputs were checked, so an operator that names its own output as an input
        // is refused.
        available[outputs[0]] = true;
    }
    for (int index : out.m_outputs) {
        checkIndex(index, "a graph output");
        if (std::count(out.m_outputs.begin(), out.m_outputs.end(), index) > 1)
            fail("graph output " + std::to_string(index) + " is listed twice");
        // An output must come from an operator: one that is a constant, including a result folded
        // into a constant, or that is also a graph input is refused.
        if (!available[index] || out.m_tensors[index].isConstant ||
            std::find(out.m_inputs.begin(), out.m_inputs.end(), index) != out.m_inputs.end())
            fail("graph output " + std::to_string(index) + " is not computed by the graph");
    }
    // The half-precision and sparse originals of folded weights are no longer read: drop their copies.
    std::vector<bool> read(out.m_tensors.size(), false);
    // The reads are counted from the translated operations, not the file's operators, so a tensor
    // whose reader was folded away counts as unread.
    for (const auto &op : out.m_operations)
        for (int index : op.inputs)
            if (index >= 0)
                read[index] = true;
    for (size_t i = 0; i < out.m_tensors.size(); ++i) {
        // Just the data is released; the entry with its name, shape and constant flag stays,
        // because operations refer to tensors by position.
        if (out.m_tensors[i].isConstant && !read[i]) {
            out.m_tensors[i].values = {};
            out.m_tensors[i].ints = {};
        }
    }

    uint64_t computed = 0; // at most 2^24 for each of fewer than 2^32 tensors: no wrap
    for (const auto &tensor : out.m_tensors)
        computed += tensor.isConstant ? 0 : uint64_t(tensor.elementCount());
    // The limit is 2^27 elements, or 512 MiB when each is held as a four-byte float. Constants are
    // left out of the sum.
    if (computed > maxComputedElements)
        fail("the graph's tensors are too large");
    for (int index : out.m_inputs)
        out.m_inputInfos.push_back({out.m_tensors[index].name, out.m_tensors[index].shape});
    for (int index : out.m_outputs)
        out.m_outputInfos.push_back({out.m_tensors[index].name, out.m_tensors[index].shape});
    return result;
}

std::shared_ptr<const TfliteModel> TfliteModel::fromBytes(const std::vector<uint8_t> &bytes, const QString &name)
{
    // The reader keeps a bare pointer to the bytes, so they must outlive it; here both last for
    // the whole call.
    TfliteReader reader(bytes.data(), bytes.size(), name);
    // Running out of memory is reported as a ModelLoadError like other load failures, so callers
    // have one type to handle.
    try {
        return reader.read();
    } catch (const std::bad_alloc &) {
        throw ModelLoadError(QStringLiteral("%1: the model does not fit in memory").arg(name).toStdString());
    }
}

std::shared_ptr<const TfliteModel> TfliteModel::load(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ModelLoadError(QStringLiteral("%1: cannot open the model file (%2)").arg(name, file.errorString()).toStdString());
    // Exactly 2 GiB (2147483648 bytes) is still accepted. Checking before the allocation keeps a
    // huge file from being pulled into memory.
    if (file.size() > (qint64(1) << 31))
        throw ModelLoadError(QStringLiteral("%1: the model file is too large").arg(name).toStdString());
    std::vector<uint8_t> bytes(size_t(file.size()));
    // A short read and the -1 returned on error both differ from the expected size, so either one
    // fails the load.
    if (file.read(reinterpret_cast<char *>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        throw ModelLoadError(QStringLiteral("%1: cannot read the model file").arg(name).toStdString());
    return fromBytes(bytes, name);
}

// Marks the operations needed to compute the wanted tensors, with one flag per operation in model
// order. One backward pass is enough because producers come before their readers. With A: 0→1, B:
// 1→2, C: 1→3 and tensor 2 wanted, C is skipped, B is live and marks tensor 1, and that makes A
// live.
std::vector<bool> TfliteModel::operationsLeadingTo(const std::vector<int> &wanted) const
{
    std::vector<bool> needed(m_tensors.size(), false);
    std::vector<bool> live(m_operations.size(), false);
    // Wanted indices out of range are ignored, so they add no operations.
    for (int index : wanted)
        if (index >= 0 && size_t(index) < needed.size())
            needed[index] = true;
    // The test compares before it decrements, so the body runs from the last index down to 0, and
    // an empty list is not entered even though k is unsigned.
    for (size_t k = m_operations.size(); k-- > 0;) {
        const Operation &op = m_operations[k];
        if (!std::any_of(op.outputs.begin(), op.outputs.end(), [&](int index) { return index >= 0 && needed[index]; }))
            continue;
        live[k] = true;
        for (int index : op.inputs)
            if (index >= 0)
                needed[index] = true;
    }
    return live;
}
