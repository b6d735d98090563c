/*
 * Parses a TensorFlow Lite flatbuffer into a checked, simplified graph for the engines. load reads
 * the file, fromBytes hands the bytes to a TfliteReader, and read() decodes the tensors first and
 * then the operators in file order, with buildOperation checking each one against its tensors'
 * shapes. Constants that pass through DEQUANTIZE, DENSIFY or RESHAPE are folded into plain float
 * tensors, so those steps leave no operation behind. A problem found in the model ends in a
 * ModelLoadError that names the file. operationsLeadingTo later works on the finished graph.
 */
#include "vision/TfliteModel.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Builtin operator codes and option-union types of the TensorFlow Lite schema.
enum BuiltinOperator : int32_t {
    opAdd = 0, opConcatenation = 2, opConv2d = 3, opDepthwiseConv2d = 4, opDepthToSpace = 5, opDequantize = 6,
    opFullyConnected = 9, opLogistic = 14, opMaxPool2d = 17, opRelu = 19, opReshape = 22, opResizeBilinear = 23,
    opPad = 34, opMean = 40, opPrelu = 54, opDensify = 124,
};
// These number the option tables, a separate series from the operators: a CONV_2D is operator 3
// but carries option table 1.
enum BuiltinOptions : uint8_t {
    optConv2d = 1, optDepthwiseConv2d = 2, optPool2d = 5, optFullyConnected = 8, optConcatenation = 10,
    optAdd = 11, optResizeBilinear = 15, optReshape = 17, optReducer = 27, optDepthToSpace = 94,
};
// Half precision is for weights that get widened on loading, int32 for arguments such as axes,
// sizes and paddings; what an operation computes must be float32.
enum TensorType : uint8_t { typeFloat32 = 0, typeFloat16 = 1, typeInt32 = 2 };

// Far above what the shipped models use (1.6 M elements in one tensor, 35 M in all computed ones),
// low enough that a damaged shape cannot make the engines allocate without bound.
constexpr size_t maxTensorElements = size_t(1) << 24;
// The limit for the sum over computed tensors: 2^27 floats take 512 MiB, against 64 MiB for one
// tensor at its own limit.
constexpr size_t maxComputedElements = size_t(1) << 27;
constexpr int maxRank = 6;

// Doubles as the list of supported operators: read() rejects a code for which this returns null. A
// new operator needs an entry here as well as a case in buildOperation.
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

// Widens a half-precision number by rebuilding its bits. The exponent bias moves from 15 to 127
// and the 10-bit mantissa shifts left by 13 to fill 23 bits, so no rounding takes place. 0x3c00
// has exponent 15, which becomes 127, and yields 1.0.
float halfToFloat(uint16_t h)
{
    const uint32_t sign = uint32_t(h & 0x8000) << 16;
    const uint32_t exponent = (h >> 10) & 0x1f;
    uint32_t mantissa = h & 0x3ff;
    uint32_t bits;
    if (exponent == 0) {
        if (mantissa == 0) {
            bits = sign;
        } else { // subnormal: normalize
            // The mantissa is shifted until its leading one reaches bit 10, and e counts the
            // shifts less one. 0x0001 needs 10 shifts, so e is 9 and the exponent field 127 - 15 -
            // 9 = 103, which stands for 2^-24.
            int e = -1;
            do {
                ++e;
                mantissa <<= 1;
            } while (!(mantissa & 0x400));
            bits = sign | uint32_t(127 - 15 - e) << 23 | (mantissa & 0x3ff) << 13;
        }
    } else if (exponent == 31) {
        bits = sign | 0x7f800000u | mantissa << 13;
    } else {
        bits = sign | (exponent + 127 - 15) << 23 | mantissa << 13;
    }
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string shapeText(const std::vector<int> &shape)
{
    std::string text = "[";
    for (size_t i = 0; i < shape.size(); ++i)
        text += (i ? "," : "") + std::to_string(shape[i]);
    return text + "]";
}

} // namespace

// An empty shape counts as one element, a scalar. The product is not checked here, because read()
// has already bounded the shapes to maxTensorElements.
size_t TfliteModel::Tensor::elementCount() const
{
    size_t count = 1;
    for (int d : shape)
        count *= size_t(d);
    return count;
}

// Reads the flatbuffer. Every access goes through `need`, which throws when the bytes lie outside the
// file; offsets are carried as 64-bit values so that no sum can wrap.
class TfliteReader
{
public:
    // Keeps the pointer without copying, so the bytes must stay alive while the reader is in use.
    TfliteReader(const uint8_t *data, size_t size, const QString &name) : m_data(data), m_size(size), m_name(name) {}

    std::shared_ptr<TfliteModel> read();

private:
    // A flatbuffer table with its field directory, the vtable. A default-made one has valid false
    // and stands for an absent table, whose fields all read as absent.
    struct Table
    {
        uint64_t position = 0;
        uint64_t vtable = 0;
        uint16_t vtableSize = 0;
        bool valid = false;
    };
    struct Vector
    {
        uint64_t begin = 0; // first element
        uint32_t length = 0;
    };
    // How a sparse constant is stored. The dimensions follow the traversal order, one entry per
    // level, blocks included; blockMap tells which tensor dimension each block splits.
    struct Sparsity
    {
        std::vector<int> traversalOrder;
        std::vector<int> blockMap;
        struct Dimension
        {
            bool sparse = false;
            int denseSize = 0;
            std::vector<int> segments, indices;
        };
        std::vector<Dimension> dimensions;
    };
    struct RawTensor
    {
        std::string name;
        std::vector<int> shape;
        uint8_t type = typeFloat32;
        uint64_t dataBegin = 0, dataLength = 0; // constant bytes in the file, if any
        std::optional<Sparsity> sparsity;
    };

    [[noreturn]] void fail(const std::string &what) const
    {
        throw ModelLoadError(QStringLiteral("%1: %2").arg(m_name, QString::fromStdString(what)).toStdString());
    }
    void need(uint64_t position, uint64_t length, const char *what) const
    {
        // Comparing with the room left, m_size - position, avoids the sum position + length; the
        // first test keeps that subtraction from going below zero.
        if (position > m_size || length > m_size - position)
            fail(std::string("truncated or malformed file (") + what + " outside the file)");
    }
    template <typename T> T scalar(uint64_t position, const char *what) const
    {
        need(position, sizeof(T), what);
        T value;
        // memcpy because a position taken from the file need not be aligned for T. The bytes are
        // used in the machine's order, which matches the little-endian format on little-endian
        // hosts.
        std::memcpy(&value, m_data + position, sizeof value);
        return value;
    }
    Table table(uint64_t position, const char *what) const
    {
        Table t;
        t.position = position;
        const int64_t back = scalar<int32_t>(position, what);
        // The stored distance is signed and subtracted, so a vtable may lie before or after its
        // table.
        const int64_t vtable = int64_t(position) - back;
        if (vtable < 0)
            fail(std::string("truncated or malformed file (") + what + " outside the file)");
        t.vtable = uint64_t(vtable);
        t.vtableSize = scalar<uint16_t>(t.vtable, what);
        // A vtable opens with two 16-bit sizes, its own and the table's, followed by 16-bit
        // entries, so it is at least 4 bytes long and even.
        if (t.vtableSize < 4 || t.vtableSize % 2)
            fail(std::string("malformed file (bad field table of ") + what + ")");
        need(t.vtable, t.vtableSize, what);
        t.valid = true;
        return t;
    }
    // Position of field `index`, or 0 when absent.
    uint64_t field(const Table &t, int index) const
    {
        if (!t.valid)
            return 0;
        // Field 3 sits at byte 4 + 2 * 3 = 10 of the vtable. A file written with fewer fields has
        // a shorter vtable, and fields past its end count as absent, as do entries of 0.
        const uint64_t slot = 4 + 2 * uint64_t(index);
        if (slot + 2 > t.vtableSize)
            return 0;
        const uint16_t offset = scalar<uint16_t>(t.vtable + slot, "field table");
        return offset ? t.position + offset : 0;
    }
    template <typename T> T fieldScalar(const Table &t, int index, T fallback, const char *what) const
    {
        const uint64_t position = field(t, index);
        return position ? scalar<T>(position, what) : fallback;
    }
    // References are unsigned distances counted from where they are stored; the target is checked
    // by whoever reads it next.
    uint64_t follow(uint64_t position, const char *what) const
    {
        return position + scalar<uint32_t>(position, what);
    }
    Table fieldTable(const Table &t, int index, const char *what) const
    {
        const uint64_t position = field(t, index);
        return position ? table(follow(position, what), what) : Table{};
    }
    // An absent field gives an empty vector. For a present one the whole payload is checked at
    // once, so the length is known to fit the file before anything is allocated by it.
    Vector fieldVector(const Table &t, int index, uint64_t elementSize, const char *what) const
    {
        const uint64_t position = field(t, index);
        if (!position)
            return {};
        const uint64_t start = follow(position, what);
        Vector v;
        v.length = scalar<uint32_t>(start, what);
        v.begin = start + 4;
        need(v.begin, uint64_t(v.length) * elementSize, what);
        return v;
    }
    Table tableAt(const Vector &v, uint32_t i, const char *what) const
    {
        const uint64_t position = v.begin + 4 * uint64_t(i);
        return table(follow(position, what), what);
    }
    std::vector<int> intVector(const Table &t, int index, const char *what) const
    {
        const Vector v = fieldVector(t, index, 4, what);
        std::vector<int> values(v.length);
        for (uint32_t i = 0; i < v.length; ++i)
            values[i] = scalar<int32_t>(v.begin + 4 * uint64_t(i), what);
        return values;
    }
    std::string string(const Table &t, int index, const char *what) const
    {
        const Vector v = fieldVector(t, index, 1, what);
        return std::string(reinterpret_cast<const char *>(m_data + v.begin), v.length);
    }
    // A SparseIndexVector union: Int32Vector = 1, Uint16Vector = 2, Uint8Vector = 3.
    std::vector<int> indexVector(const Table &t, int typeIndex, int valueIndex) const
    {
        // Sparse indices come in one of three integer widths; they are widened to int so that
        // densify handles one kind only. An unknown type gives width 0 and is refused.
        const uint8_t type = fieldScalar<uint8_t>(t, typeIndex, 0, "sparse index type");
        const Table values = fieldTable(t, valueIndex, "sparse index vector");
        const uint64_t width = type == 1 ? 4 : type == 2 ? 2 : type == 3 ? 1 : 0;
        if (!width || !values.valid)
            fail("malformed sparse tensor (index vector)");
        const Vector v = fieldVector(values, 0, width, "sparse index vector");
        std::vector<int> out(v.length);
        for (uint32_t i = 0; i < v.length; ++i) {
            const uint64_t p = v.begin + width * i;
            out[i] = width == 4 ? scalar<int32_t>(p, "sparse index") : width == 2 ? scalar<uint16_t>(p, "sparse index")
                                                                                  : scalar<uint8_t>(p, "sparse index");
        }
        return out;
    }

    std::vector<float> floatValues(const RawTensor &tensor, size_t index) const;
    std::vector<float> densify(const RawTensor &tensor, size_t index) const;
    void buildOperation(TfliteModel &model, int code, const Table &op, size_t opIndex, std::vector<int> inputs,
                        std::vector<int> outputs);

    const uint8_t *m_data;
    size_t m_size;
    QString m_name;
    std::vector<RawTensor> m_raw;
    std::vector<int> m_reads;
};

std::vector<float> TfliteReader::floatValues(const RawTensor &tensor, size_t index) const
{
    const size_t count = [&] {
        size_t c = 1;
        for (int d : tensor.shape)
            c *= size_t(d);
        return c;
    }();
    const uint64_t width = tensor.type == typeFloat16 ? 2 : 4;
    if (tensor.type != typeFloat16 && tensor.type != typeFloat32)
        fail("tensor " + std::to_string(index) + " (" + tensor.name + ") has an unsupported type");
    // The byte count must match exactly: a float16 tensor of shape [2, 3] needs 12 bytes. This
    // also ties the allocation that follows to data really present in the file.
    if (tensor.dataLength != count * width)
        fail("constant tensor " + std::to_string(index) + " (" + tensor.name + ") has " +
             std::to_string(tensor.dataLength) + " bytes for shape " + shapeText(tensor.shape));
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i) {
        const uint64_t p = tensor.dataBegin + width * i;
        values[i] = width == 2 ? halfToFloat(scalar<uint16_t>(p, "tensor data")) : scalar<float>(p, "tensor data");
    }
    return values;
}

// Expands a sparse constant into its dense form, following the tensor's traversal order, block map and
// per-dimension dense or compressed-row metadata. Every index is checked before it is used.
std::vector<float> TfliteReader::densify(const RawTensor &tensor, size_t index) const
{
    // Three stages: check the metadata, work out how many steps each level has, then walk the
    // levels depth first and drop each stored value at its dense position. Places that are not
    // visited stay 0.
    const Sparsity &s = *tensor.sparsity;
    const std::string label = "sparse tensor " + std::to_string(index) + " (" + tensor.name + ")";
    const int rank = int(tensor.shape.size());
    const int levels = int(s.traversalOrder.size());
    // Each block adds one level below those of the tensor's own dimensions: a rank 2 tensor with
    // one block has 3 levels.
    const int blockDims = levels - rank;
    if (rank == 0 || blockDims < 0 || int(s.blockMap.size()) != blockDims || int(s.dimensions.size()) != levels)
        fail(label + " has inconsistent sparsity parameters");
    // A permutation of the tensor's dimensions, then of its block dimensions.
    std::vector<bool> seen(levels, false);
    for (int level = 0; level < levels; ++level) {
        const int order = s.traversalOrder[level];
        // The last comparison forces tensor dimensions into the first rank levels and block
        // dimensions after them; the block arithmetic at the leaves relies on that order.
        if (order < 0 || order >= levels || seen[order] || (level < rank) != (order < rank))
            fail(label + " has a bad traversal order");
        seen[order] = true;
    }
    std::vector<int> blockSize(blockDims);
    std::vector<int> blockOf(rank, -1);
    for (int b = 0; b < blockDims; ++b) {
        const int dim = s.blockMap[b];
        if (dim < 0 || dim >= rank || blockOf[dim] >= 0)
            fail(label + " has a bad block map");
        blockOf[dim] = b;
        // The metadata of a block dimension sits at its place in the traversal order.
        const auto it = std::find(s.traversalOrder.begin(), s.traversalOrder.end(), rank + b);
        blockSize[b] = s.dimensions[it - s.traversalOrder.begin()].denseSize;
        if (blockSize[b] <= 0 || tensor.shape[dim] % blockSize[b])
            fail(label + " has a bad block size");
    }
    // The extent of each traversal level.
    std::vector<int> extent(levels);
    for (int level = 0; level < levels; ++level) {
        const int order = s.traversalOrder[level];
        // A split dimension is walked in whole blocks. For shape [8, 4] with blocks of 4 along
        // dimension 0, in natural order, the extents are 2, 4 and 4, which again make 32 elements.
        extent[level] = order < rank ? tensor.shape[order] / (blockOf[order] >= 0 ? blockSize[blockOf[order]] : 1)
                                     : blockSize[order - rank];
        if (!s.dimensions[level].sparse && s.dimensions[level].denseSize != extent[level])
            fail(label + " has a dense dimension of the wrong size");
    }

    const uint64_t width = tensor.type == typeFloat16 ? 2 : 4;
    if (tensor.type != typeFloat16 && tensor.type != typeFloat32)
        fail(label + " has an unsupported type");
    const uint64_t storedCount = tensor.dataLength / width;
    if (tensor.dataLength % width)
        fail(label + " has a partial value");

    size_t denseCount = 1;
    for (int d : tensor.shape)
        denseCount *= size_t(d);
    std::vector<float> dense(denseCount, 0.0f);
    std::vector<int> position(levels, 0);
    // Values are stored in the order of the walk, so one running counter finds them.
    uint64_t next = 0;

    // Depth-first walk, one level per traversal dimension (iterative: depth is at most rank + blocks).
    struct Frame
    {
        int level;
        int parent; // index of this node's parent within its level's storage
        int cursor, end;
    };
    // A dense level visits its full extent. A sparse one takes the index range between
    // segments[parent] and segments[parent + 1]: segments {0, 2, 3} give parent 0 the items 0 and
    // 1 and parent 1 the item 2.
    auto beginLevel = [&](int level, int parent) -> Frame {
        const Sparsity::Dimension &dim = s.dimensions[level];
        if (!dim.sparse)
            return {level, parent, 0, extent[level]};
        if (parent < 0 || size_t(parent) + 1 >= dim.segments.size())
            fail(label + " has too few segments");
        const int from = dim.segments[parent], to = dim.segments[parent + 1];
        if (from < 0 || to < from || size_t(to) > dim.indices.size())
            fail(label + " has bad segments");
        return {level, parent, from, to};
    };
    std::vector<Frame> stack{beginLevel(0, 0)};
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.cursor >= frame.end) {
            stack.pop_back();
            continue;
        }
        const int level = frame.level;
        const Sparsity::Dimension &dim = s.dimensions[level];
        // The cursor moves on before the descent, because push_back below may relocate the stack
        // and leave frame dangling.
        const int item = frame.cursor++;
        const int coordinate = dim.sparse ? dim.indices[item] : item;
        if (coordinate < 0 || coordinate >= extent[level])
            fail(label + " has an index outside its dimension");
        position[level] = coordinate;
        // Storage index of this node within its level: dense levels number their children row by row.
        const int nodeIndex = dim.sparse ? item : frame.parent * extent[level] + item;
        if (level + 1 < levels) {
            stack.push_back(beginLevel(level + 1, nodeIndex));
            continue;
        }
        std::vector<int> original(rank, 0);
        for (int l = 0; l < rank; ++l)
            original[s.traversalOrder[l]] = position[l];
        for (int l = rank; l < levels; ++l) {
            const int b = s.traversalOrder[l] - rank;
            const int d = s.blockMap[b];
            // Block 1 of size 4 with position 2 inside it gives 1 * 4 + 2 = 6.
            original[d] = original[d] * blockSize[b] + position[l];
        }
        size_t flat = 0;
        // Row-major position in the dense result: [6, 1] in a shape of [8, 4] is 6 * 4 + 1 = 25.
        for (int d = 0; d < rank; ++d)
            flat = flat * size_t(tensor.shape[d]) + size_t(original[d]);
        if (next >= storedCount)
            fail(label + " has fewer values than its indices");
        const uint64_t p = tensor.dataBegin + width * next++;
        dense[flat] = width == 2 ? halfToFloat(scalar<uint16_t>(p, "tensor data")) : scalar<float>(p, "tensor data");
    }
    if (next != storedCount)
        fail(label + " has more values than its indices");
    return dense;
}

// Decodes in dependency order: operator codes, tensors with their data, graph inputs, operators,
// outputs. Nothing reaches the caller unless all of it passes, as the model is handed over only at
// the end.
std::shared_ptr<TfliteModel> TfliteReader::read()
{
    // The identifier follows the 4-byte root reference; testing the size first keeps memcmp inside
    // the buffer.
    if (m_size < 8 || std::memcmp(m_data + 4, "TFL3", 4) != 0)
        fail("not a TensorFlow Lite model (bad magic)");
    const Table model = table(scalar<uint32_t>(0, "root"), "model");

    // Operator codes: the larger of the old byte-sized and the newer int field.
    const Vector codes = fieldVector(model, 1, 4, "operator codes");
    std::vector<int32_t> opcodes(codes.length);
    std::vector<std::string> customNames(codes.length);
    for (uint32_t i = 0; i < codes.length; ++i) {
        const Table code = tableAt(codes, i, "operator code");
        const int32_t deprecated = fieldScalar<int8_t>(code, 0, 0, "operator code");
        const int32_t builtin = fieldScalar<int32_t>(code, 3, 0, "operator code");
        // The old field is one signed byte and cannot hold codes above 127, so newer files put the
        // code in the second field. Whichever field is absent reads as 0, and the maximum picks
        // the other.
        opcodes[i] = std::max(deprecated, builtin);
        customNames[i] = string(code, 1, "custom operator name");
    }

    const Vector subgraphs = fieldVector(model, 2, 4, "subgraphs");
    if (subgraphs.length < 1)
        fail("the model has no graph");
    // Only the first graph is read; others in the file are ignored.
    const Table graph = tableAt(subgraphs, 0, "subgraph");
    const Vector buffers = fieldVector(model, 4, 4, "buffers");

    // Tensors.
    const Vector tensors = fieldVector(graph, 0, 4, "tensors");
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
        size_t count = 1;
        for (int d : raw.shape) {
            // count is at most 2^24 here and d below 2^31, so the product cannot overflow 64 bits.
            // A dimension of 0 or -1 is refused too.
            if (d <= 0 || count * size_t(d) > maxTensorElements)
                fail(label + " has an unsupported shape " + shapeText(raw.shape));
            count *= size_t(d);
        }
        if (raw.type != typeFloat32 && raw.type != typeFloat16 && raw.type != typeInt32)
            fail(label + " has unsupported type " + std::to_string(raw.type) + " (only float32, float16, int32)");
        // Buffer 0 is the format's convention for a tensor without stored data, so it is accepted
        // even where the file lists no buffers.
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
            // Allows one block for each of up to 6 dimensions, 12 levels in all, which also limits
            // the depth of the walk in densify.
            if (dims.length > 2 * maxRank)
                fail(label + " has too many sparse dimensions");
            for (uint32_t d = 0; d < dims.length; ++d) {
                const Table dm = tableAt(dims, d, "sparse dimension");
                Sparsity::Dimension dim;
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

    auto result = std::shared_ptr<TfliteModel>(new TfliteModel);
    TfliteModel &out = *result;
    out.m_fileName = m_name;
    out.m_tensors.resize(m_raw.size());
    // Tracks which tensors have a value at this point. Constants are flagged first, graph inputs
    // and operator outputs follow, and the flags enforce that a tensor is set once and read only
    // afterwards.
    std::vector<bool> available(m_raw.size(), false);
    for (size_t i = 0; i < m_raw.size(); ++i) {
        out.m_tensors[i].name = m_raw[i].name;
        out.m_tensors[i].shape = m_raw[i].shape;
        available[i] = m_raw[i].dataLength > 0; // sparse ones become usable through DENSIFY
        // A sparse tensor has data but is not marked constant, so every operator except DENSIFY
        // refuses it.
        if (m_raw[i].dataLength && !m_raw[i].sparsity) {
            out.m_tensors[i].isConstant = true;
            if (m_raw[i].type == typeInt32) {
                if (m_raw[i].dataLength != out.m_tensors[i].elementCount() * 4)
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
        // The flag is set right after this test, so an input listed twice fails on its second
        // turn.
        if (out.m_tensors[index].isConstant || m_raw[index].type != typeFloat32 || available[index])
            fail("graph input " + std::to_string(index) + " is not a float tensor or repeats");
        available[index] = true;
    }

    const Vector operators = fieldVector(graph, 3, 4, "operators");
    // How often each tensor is read, so that folding can hand over a constant's last copy.
    m_reads.assign(m_raw.size(), 0);
    for (uint32_t i = 0; i < operators.length; ++i)
        for (int index : intVector(tableAt(operators, i, "operator"), 1, "operator inputs"))
            if (index >= 0 && size_t(index) < m_raw.size())
                ++m_reads[index];
    // File order must already be execution order: each operator finds its inputs ready or the
    // model is refused. operationsLeadingTo and buildXnnpack rely on this when they go through
    // m_operations.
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
            // -1 marks an optional input that was left out, such as a bias; operators that need
            // the input complain in buildOperation.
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
        // Each tensor has one writer. This also keeps an operator from overwriting a constant or a
        // graph input.
        if (available[outputs[0]])
            fail("operator " + std::to_string(i) + " (" + name + ") writes a tensor that is already set");
        buildOperation(out, code, op, i, inputs, outputs);
        available[outputs[0]] = true;
    }
    for (int index : out.m_outputs) {
        checkIndex(index, "a graph output");
        if (std::count(out.m_outputs.begin(), out.m_outputs.end(), index) > 1)
            fail("graph output " + std::to_string(index) + " is listed twice");
        // An output must be the result of a remaining operation. A folded constant or an input
        // passed straight through would have no operation to fill its buffer.
        if (!available[index] || out.m_tensors[index].isConstant ||
            std::find(out.m_inputs.begin(), out.m_inputs.end(), index) != out.m_inputs.end())
            fail("graph output " + std::to_string(index) + " is not computed by the graph");
    }
    // The half-precision and sparse originals of folded weights are no longer read: drop their copies.
    std::vector<bool> read(out.m_tensors.size(), false);
    // After folding, only the inputs of the kept operations are needed. Constants that none of
    // them reads lose their values but keep their name and shape, so tensor indices stay the same.
    for (const auto &op : out.m_operations)
        for (int index : op.inputs)
            if (index >= 0)
                read[index] = true;
    for (size_t i = 0; i < out.m_tensors.size(); ++i) {
        if (out.m_tensors[i].isConstant && !read[i]) {
            out.m_tensors[i].values = {};
            out.m_tensors[i].ints = {};
        }
    }

    size_t computed = 0;
    for (const auto &tensor : out.m_tensors)
        computed += tensor.isConstant ? 0 : tensor.elementCount();
    if (computed > maxComputedElements)
        fail("the graph's tensors are too large");
    for (int index : out.m_inputs)
        out.m_inputInfos.push_back({out.m_tensors[index].name, out.m_tensors[index].shape});
    for (int index : out.m_outputs)
        out.m_outputInfos.push_back({out.m_tensors[index].name, out.m_tensors[index].shape});
    return result;
}

// Checks one operator, derives its parameters and appends it to the model, or folds it into a
// constant. The recurring pattern is to compute the output shape from the inputs and compare it
// with the one the file declares, so that buffer sizes taken from the tensors agree with what the
// operation produces.
void TfliteReader::buildOperation(TfliteModel &model, int code, const Table &op, size_t opIndex,
                                  std::vector<int> inputs, std::vector<int> outputs)
{
    using Op = TfliteModel::OpKind;
    auto &tensors = model.m_tensors;
    const std::string label = "operator " + std::to_string(opIndex) + " (" + operatorName(code) + ")";
    auto bad = [&](const std::string &what) { fail(label + ": " + what); };

    const uint8_t optionsType = fieldScalar<uint8_t>(op, 3, 0, "operator options");
    const Table options = fieldTable(op, 4, "operator options");
    auto requireOptions = [&](uint8_t type) {
        if (optionsType != type || !options.valid)
            bad("missing or mismatched options");
    };
    auto input = [&](size_t k) -> TfliteModel::Tensor & {
        if (k >= inputs.size() || inputs[k] < 0)
            bad("missing input " + std::to_string(k));
        return tensors[inputs[k]];
    };
    // For operands that are worked out at run time. Stored bytes are tested too, which catches
    // sparse constants that are not flagged isConstant.
    auto variable = [&](size_t k) -> TfliteModel::Tensor & {
        TfliteModel::Tensor &t = input(k);
        if (t.isConstant || m_raw[inputs[k]].dataLength || m_raw[inputs[k]].type != typeFloat32)
            bad("input " + std::to_string(k) + " must be a computed float tensor");
        return t;
    };
    // For operands whose values must be known now. Comparing the element count also settles the
    // type, because an int32 constant has an empty values vector and a float one an empty ints
    // vector.
    auto constant = [&](size_t k, bool integer) -> TfliteModel::Tensor & {
        TfliteModel::Tensor &t = input(k);
        if (!t.isConstant || (integer ? t.ints.size() : t.values.size()) != t.elementCount())
            bad("input " + std::to_string(k) + " must be a constant " + (integer ? "int32" : "float") + " tensor");
        return t;
    };
    TfliteModel::Tensor &output = tensors[outputs[0]];
    if (m_raw[outputs[0]].type != typeFloat32 && code != opDensify)
        bad("output must be a float tensor");
    auto expectOutput = [&](const std::vector<int> &shape) {
        if (shape != output.shape)
            bad("output shape " + shapeText(output.shape) + " should be " + shapeText(shape));
    };
    // Merges the activation that follows an operation into its output limits: 1 is RELU, 2 clamps
    // to -1..1, 3 is RELU6. With 0 the limits stay as they are.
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
        // The upper bounds keep the products below small: the widest effective window is 1023 *
        // 1024 + 1 = 1047553.
        if (kernel < 1 || stride < 1 || dilation < 1 || kernel > 1024 || stride > 1024 || dilation > 1024)
            bad("bad kernel, stride or dilation");
        const int effective = (kernel - 1) * dilation + 1;
        int out;
        if (padding == 0) {
            out = (in + stride - 1) / stride;
            // SAME with 128 pixels, kernel 3 and stride 2: 64 outputs need 63 * 2 + 3 = 129
            // pixels, so one is added. An odd amount puts the extra pixel after the data, the way
            // TensorFlow does. When the stride exceeds the window, the difference can be negative,
            // and max keeps it at 0.
            const int total = std::max((out - 1) * stride + effective - in, 0);
            before = total / 2;
            after = total - before;
        } else if (padding == 1) {
            // VALID uses only whole windows: 7 pixels, window 3 and stride 2 give (7 - 3) / 2 + 1
            // = 3. The test keeps the division from seeing a negative number.
            if (in < effective)
                bad("window larger than its input");
            out = (in - effective) / stride + 1;
            before = after = 0;
        } else {
            bad("unknown padding");
        }
        return out;
    };

    TfliteModel::Operation o;
    o.inputs = inputs;
    o.outputs = outputs;

    switch (code) {
    // Both operators unpack weights. When a sparse float16 tensor goes through DENSIFY and then
    // DEQUANTIZE, the first already stores floats, so the second only passes them on.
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
            output.values = densify(raw, inputs[0]);
        } else {
            if (m_raw[outputs[0]].type != typeFloat32)
                bad("output must be float");
            // A sole reader may take the vector instead of copying it, which avoids holding large
            // weights twice. With more readers the source must stay intact for the others.
            if (in.isConstant && in.values.size() == in.elementCount()) // densified, or stored dense
                output.values = m_reads[inputs[0]] == 1 ? std::move(in.values) : in.values;
            else if (in.isConstant || raw.sparsity)
                bad("input is not a float constant");
            else
                bad("only constant weights can be dequantized");
            if (m_raw[inputs[0]].type != typeFloat16 && m_raw[inputs[0]].type != typeFloat32)
                bad("input must be float16");
        }
        // Later operators now see a float constant and accept it through constant(). Returning
        // before the push_back leaves no trace of the unpacking in m_operations.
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
        // Strides default to 0, which window() refuses, so a file must state them; dilation
        // defaults to 1, the schema's value. The depthwise table has its multiplier at field 3,
        // which moves the later fields up by one.
        o.strideW = fieldScalar<int32_t>(options, 1, 0, "options");
        o.strideH = fieldScalar<int32_t>(options, 2, 0, "options");
        int function;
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
            o.depthMultiplier = outChannels / channels;
        } else {
            outChannels = filter.shape[0];
            if (filter.shape[3] != channels)
                bad("filter shape " + shapeText(filter.shape) + " does not fit the input");
        }
        if (inputs.size() > 2 && inputs[2] >= 0) {
            const auto &bias = constant(2, false);
            if (bias.elementCount() != size_t(outChannels))
                bad("bias does not fit the filter");
        }
        if (inputs.size() > 3)
            bad("too many inputs");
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
        // Pooling has no filter tensor, so the window size is read from the options, and window()
        // rejects a size of 0 left by an absent field.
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
        // Shapes are compared from the last dimension backwards, with 1 for dimensions that are
        // absent: [1, 16, 16, 32] and [32] give [1, 16, 16, 32].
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
        // A negative axis counts from the end: -1 in rank 3 becomes 2.
        int axis = fieldScalar<int32_t>(options, 0, 0, "options");
        if (axis < 0)
            axis += rank;
        if (axis < 0 || axis >= rank)
            bad("axis outside the tensor");
        activation(o, fieldScalar<int8_t>(options, 1, 0, "options"));
        std::vector<int> shape = variable(0).shape;
        if (int(shape.size()) != rank)
            bad("inputs differ in rank");
        // The axis starts at 0 and collects every input's size, the first one's included; the
        // other dimensions are taken from the first input and must agree.
        shape[axis] = 0;
        for (size_t k = 0; k < inputs.size(); ++k) {
            const auto &s = variable(k).shape;
            if (s.size() != shape.size())
                bad("inputs differ in rank");
            for (int d = 0; d < rank; ++d) {
                if (d != axis && s[d] != shape[d])
                    bad("inputs differ outside the axis");
            }
            shape[axis] += s[axis];
        }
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
        // Limiting the block to 64 keeps its square at 4096 or less. Block 2 turns [1, 8, 8, 64]
        // into [1, 16, 16, 16]: channels become pixels and the element count is unchanged.
        if (o.blockSize < 1 || o.blockSize > 64 || in.shape[3] % (o.blockSize * o.blockSize))
            bad("bad block size");
        expectOutput({in.shape[0], in.shape[1] * o.blockSize, in.shape[2] * o.blockSize,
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
        // Without keepDims the input is cut into rows of the filter's depth whatever its rank: [2,
        // 4, 8] with depth 32 is 2 rows, so the output is [2, units].
        if (in.elementCount() % size_t(depth))
            bad("input does not fit the filter");
        // keepDims applies the filter along the last dimension, so that one has to equal the
        // depth; a divisible total is not enough.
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
        o.kind = code == opLogistic ? Op::logistic : Op::relu;
        break;
    }
    case opMean: {
        const auto &in = variable(0);
        const auto &axes = constant(1, true);
        if (inputs.size() != 2 || in.shape.size() != 4)
            bad("needs a 4D input and axes");
        // Axes may be negative and in any order; -2 and -3 become 2 and 1, and sorting makes them
        // equal to {1, 2}.
        std::vector<int> normalized;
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
        if (inputs.size() != 2 || paddings.shape != std::vector<int>{int(in.shape.size()), 2})
            bad("paddings do not fit the input");
        std::vector<int> shape = in.shape;
        for (size_t d = 0; d < shape.size(); ++d) {
            // paddings holds a before and after pair per dimension, so dimension d reads entries
            // 2d and 2d + 1. [1, 16, 16, 24] with 8 after the last dimension becomes [1, 16, 16,
            // 32].
            const int before = paddings.ints[2 * d], after = paddings.ints[2 * d + 1];
            if (before < 0 || after < 0 || before > 4096 || after > 4096)
                bad("bad padding");
            o.padBefore.push_back(before);
            o.padAfter.push_back(after);
            shape[d] += before + after;
        }
        expectOutput(shape);
        o.kind = Op::pad;
        break;
    }
    case opPrelu: {
        const auto &in = variable(0);
        // The slopes are matched with the channels and not broadcast, because buildXnnpack passes
        // them on as one vector as long as the last dimension.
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
        variable(0);
        // Drops the tensor that holds the target shape, if there is one. The output tensor's own
        // shape already says it, and that is where buildXnnpack reads it.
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
            // Both flags false selects the oldest mapping of pixel positions, which buildXnnpack
            // requests as the legacy mode.
            o.alignCorners = fieldScalar<uint8_t>(options, 2, 0, "options") != 0;
            o.halfPixelCenters = fieldScalar<uint8_t>(options, 3, 0, "options") != 0;
        } else if (optionsType != 0) {
            bad("mismatched options");
        }
        if (o.alignCorners && o.halfPixelCenters)
            bad("align corners and half-pixel centers together");
        if (size.ints[0] < 1 || size.ints[1] < 1)
            bad("bad size");
        expectOutput({in.shape[0], size.ints[0], size.ints[1], in.shape[3]});
        o.kind = Op::resizeBilinear;
        break;
    }
    // Not reached while this switch covers the names in operatorName; it catches an operator added
    // to that list alone.
    default:
        bad("unsupported");
    }
    model.m_operations.push_back(std::move(o));
}

// The model keeps copies of what it needs, so the bytes can go once this returns. Running out of
// memory is reported as a load error like a damaged file, so callers see the same exception type
// for both.
std::shared_ptr<const TfliteModel> TfliteModel::fromBytes(const std::vector<uint8_t> &bytes, const QString &name)
{
    TfliteReader reader(bytes.data(), bytes.size(), name);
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
    if (file.size() > (qint64(1) << 31))
        throw ModelLoadError(QStringLiteral("%1: the model file is too large").arg(name).toStdString());
    std::vector<uint8_t> bytes(size_t(file.size()));
    // A short read counts as a failure, so the parser does not get a buffer whose tail was left
    // unfilled.
    if (file.read(reinterpret_cast<char *>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        throw ModelLoadError(QStringLiteral("%1: cannot read the model file").arg(name).toStdString());
    return fromBytes(bytes, name);
}

// Marks the operations whose results are needed, directly or through others, for the wanted
// tensors. Going backwards once is enough, because a reader comes after its producer: by the time
// an operation is looked at, its later readers have had their say.
std::vector<bool> TfliteModel::operationsLeadingTo(const std::vector<int> &wanted) const
{
    std::vector<bool> needed(m_tensors.size(), false);
    std::vector<bool> live(m_operations.size(), false);
    for (int index : wanted)
        if (index >= 0 && size_t(index) < needed.size())
            needed[index] = true;
    // The decrement sits in the condition because k is unsigned and a test for k >= 0 would hold
    // forever.
    for (size_t k = m_operations.size(); k-- > 0;) {
        const Operation &op = m_operations[k];
        if (!std::any_of(op.outputs.begin(), op.outputs.end(), [&](int index) { return index >= 0 && needed[index]; }))
            continue;
        live[k] = true;
        // If A feeds B and C and only B is wanted, C stays dead while B marks A's result as
        // needed.
        for (int index : op.inputs)
            if (index >= 0)
                needed[index] = true;
    }
    return live;
}
