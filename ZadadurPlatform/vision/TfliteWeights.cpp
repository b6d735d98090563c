/*
 * Turns the constant tensors of a model file into vectors of 32-bit floats, from bytes in half or
 * single precision. Dense constants are read value by value; sparse ones are walked as a tree
 * whose leaves take the stored values in file order and scatter them into a zero-filled array.
 * Both paths check the type and the sizes before they read a value. The code after each fail call
 * relies on that call not returning.
 */
#include "vision/TfliteReader.h"

#include <algorithm>

using namespace tflite;

namespace {

// Repacks the fields: the sign moves from bit 15 to bit 31, the mantissa grows from 10 to 23 bits,
// and the exponent bias changes from 15 to 127. For example 0x3c00 has exponent 15, which becomes
// 127, giving 1.0.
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
            int e = -1;
            // Shifts until the leading one reaches bit 10, where a normal number has its implicit
            // one. For 0x0001 that takes ten shifts, so e is 9 and the new exponent 103, which is
            // 2^-24. A zero mantissa would never end this loop, hence the separate case above.
            do {
                ++e;
                mantissa <<= 1;
            } while (!(mantissa & 0x400));
            bits = sign | uint32_t(127 - 15 - e) << 23 | (mantissa & 0x3ff) << 13;
        }
    } else if (exponent == 31) {
        // Infinity and NaN keep an all-ones exponent; carrying the mantissa over keeps a NaN from
        // turning into infinity.
        bits = sign | 0x7f800000u | mantissa << 13;
    } else {
        bits = sign | (exponent + 127 - 15) << 23 | mantissa << 13;
    }
    float value;
    // Copying the bytes reinterprets the bits without breaking the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

std::vector<float> TfliteReader::floatValues(const RawTensor &tensor, size_t index) const
{
    const uint64_t width = tensor.type == typeFloat16 ? 2 : 4;
    if (tensor.type != typeFloat16 && tensor.type != typeFloat32)
        fail("tensor " + std::to_string(index) + " (" + tensor.name + ") has an unsupported type");
    const std::optional<int64_t> count = elementCount(tensor.shape);
    // Checked, so that a huge element count cannot wrap round to a small byte size that happens to
    // match the data.
    const std::optional<int64_t> bytes = count ? checkedProduct(*count, int64_t(width)) : std::nullopt;
    if (!bytes)
        fail("constant tensor " + std::to_string(index) + " (" + tensor.name + ") has a byte size that overflows");
    // The length must match exactly: shape 2x3 in half precision needs 12 bytes, no more and no
    // fewer.
    if (tensor.dataLength != uint64_t(*bytes))
        fail("constant tensor " + std::to_string(index) + " (" + tensor.name + ") has " +
             std::to_string(tensor.dataLength) + " bytes for shape " + shapeText(tensor.shape));
    std::vector<float> values(static_cast<size_t>(*count));
    for (size_t i = 0; i < values.size(); ++i) {
        const uint64_t p = tensor.dataBegin + width * i;
        values[i] = width == 2 ? halfToFloat(scalar<uint16_t>(p, "tensor data")) : scalar<float>(p, "tensor data");
    }
    return values;
}

// Expands a sparse constant into its dense form, following the tensor's traversal order, block map and
// per-dimension dense or compressed-row metadata. Every index is checked before it is used.
std::vector<float> TfliteReader::densify(const RawTensor &tensor, size_t index) const
{
    // Precondition: the tensor has sparsity data, as it is dereferenced without a test.
    const Sparsity &s = *tensor.sparsity;
    const std::string label = "sparse tensor " + std::to_string(index) + " (" + tensor.name + ")";
    const int rank = int(tensor.shape.size());
    const int levels = int(s.traversalOrder.size());
    // Levels beyond the rank are block dimensions: 4 levels for a rank of 2 mean 2 of them.
    const int blockDims = levels - rank;
    if (rank == 0 || blockDims < 0 || int(s.blockMap.size()) != blockDims || int(s.dimensions.size()) != levels)
        fail(label + " has inconsistent sparsity parameters");
    // A permutation of the tensor's dimensions, then of its block dimensions.
    std::vector<bool> seen(levels, false);
    for (int level = 0; level < levels; ++level) {
        const int order = s.traversalOrder[level];
        // The last test keeps tensor dimensions in the first `rank` levels and block dimensions
        // after them; the loops that rebuild a coordinate at a leaf depend on that split.
        if (order < 0 || order >= levels || seen[order] || (level < rank) != (order < rank))
            fail(label + " has a bad traversal order");
        seen[order] = true;
    }
    std::vector<int> blockSize(blockDims);
    std::vector<int> blockOf(rank, -1);
    for (int b = 0; b < blockDims; ++b) {
        const int dim = s.blockMap[b];
        // A dimension can be split into blocks only once; -1 in blockOf marks one that is not
        // split.
        if (dim < 0 || dim >= rank || blockOf[dim] >= 0)
            fail(label + " has a bad block map");
        blockOf[dim] = b;
        // The metadata of a block dimension sits at its place in the traversal order.
        const auto it = std::find(s.traversalOrder.begin(), s.traversalOrder.end(), rank + b);
        blockSize[b] = s.dimensions[it - s.traversalOrder.begin()].denseSize;
        // The sign test comes first because the remainder needs a non-zero divisor.
        if (blockSize[b] <= 0 || tensor.shape[dim] % blockSize[b])
            fail(label + " has a bad block size");
    }
    // The extent of each traversal level.
    std::vector<int> extent(levels);
    for (int level = 0; level < levels; ++level) {
        const int order = s.traversalOrder[level];
        // A blocked dimension counts blocks, not elements: size 8 in blocks of 4 has extent 2
        // here, and its block level has extent 4.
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

    const std::optional<int64_t> denseCount = elementCount(tensor.shape);
    if (!denseCount)
        fail(label + " has an element count that overflows");
    // Elements without a stored value keep this zero.
    std::vector<float> dense(static_cast<size_t>(*denseCount), 0.0f);
    std::vector<int> position(levels, 0);
    uint64_t next = 0;

    // Depth-first walk, one level per traversal dimension (iterative: depth is at most rank + blocks).
    struct Frame
    {
        int level;
        int64_t parent; // index of this node's parent within its level's storage
        // Half-open range of children: coordinates in a dense level, positions in `indices` in a
        // sparse one.
        int cursor, end;
    };
    auto beginLevel = [&](int level, int64_t parent) -> Frame {
        const Sparsity::Dimension &dim = s.dimensions[level];
        if (!dim.sparse)
            return {level, parent, 0, extent[level]};
        // Parent p owns the indices from segments[p] up to, not including, segments[p + 1]. With
        // segments 0, 2, 3, parent 1 owns only position 2. Equal bounds are allowed and mean no
        // children.
        if (parent < 0 || uint64_t(parent) + 1 >= dim.segments.size())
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
        // Advanced before descending, so that this frame goes on with its next child once the
        // deeper levels are popped.
        const int item = frame.cursor++;
        const int coordinate = dim.sparse ? dim.indices[item] : item;
        if (coordinate < 0 || coordinate >= extent[level])
            fail(label + " has an index outside its dimension");
        position[level] = coordinate;
        // Storage index of this node within its level: dense levels number their children row by row.
        // Sparse parents count stored indices, not elements: the product can pass int, never int64.
        const int64_t nodeIndex = dim.sparse ? item : frame.parent * extent[level] + item;
        if (level + 1 < levels) {
            // The push may reallocate the stack and invalidate `frame`, so nothing may use that
            // reference after it.
            stack.push_back(beginLevel(level + 1, nodeIndex));
            continue;
        }
        std::vector<int> original(rank, 0);
        for (int l = 0; l < rank; ++l)
            original[s.traversalOrder[l]] = position[l];
        for (int l = rank; l < levels; ++l) {
            const int b = s.traversalOrder[l] - rank;
            const int d = s.blockMap[b];
            // Needs the block number already put there by the loop above: block 1 of size 4 with
            // offset 2 gives element 6.
            original[d] = original[d] * blockSize[b] + position[l];
        }
        size_t flat = 0;
        // Row-major position: coordinate (1, 2) in shape 2x3 gives 1 * 3 + 2 = 5.
        for (int d = 0; d < rank; ++d)
            flat = flat * size_t(tensor.shape[d]) + size_t(original[d]);
        if (next >= storedCount)
            fail(label + " has fewer values than its indices");
        const uint64_t p = tensor.dataBegin + width * next++;
        dense[flat] = width == 2 ? halfToFloat(scalar<uint16_t>(p, "tensor data")) : scalar<float>(p, "tensor data");
    }
    // Leftover values mean that the index tree and the data do not belong together.
    if (next != storedCount)
        fail(label + " has more values than its indices");
    return dense;
}
