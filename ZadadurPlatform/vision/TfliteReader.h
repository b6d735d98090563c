#pragma once
// Private to vision/: the .tflite flatbuffer reader behind TfliteModel::fromBytes, in three files:
//   TfliteReader.cpp      the bounds-checked walk over the file's tables, tensors and graph
//   TfliteWeights.cpp     constant decoding: float32 / float16 values and sparse (DENSIFY) weights
//   TfliteOperations.cpp  the translation of each operator into a TfliteModel::Operation
// Nothing outside these three files includes it.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "vision/TfliteModel.h"

namespace tflite {

// Builtin operator codes and option-union types of the TensorFlow Lite schema.
enum BuiltinOperator : int32_t {
    opAdd = 0, opConcatenation = 2, opConv2d = 3, opDepthwiseConv2d = 4, opDepthToSpace = 5, opDequantize = 6,
    opFullyConnected = 9, opLogistic = 14, opMaxPool2d = 17, opRelu = 19, opReshape = 22, opResizeBilinear = 23,
    opPad = 34, opMean = 40, opPrelu = 54, opDensify = 124,
};
enum BuiltinOptions : uint8_t {
    optConv2d = 1, optDepthwiseConv2d = 2, optPool2d = 5, optFullyConnected = 8, optConcatenation = 10,
    optAdd = 11, optResizeBilinear = 15, optReshape = 17, optReducer = 27, optDepthToSpace = 94,
};
enum TensorType : uint8_t { typeFloat32 = 0, typeFloat16 = 1, typeInt32 = 2 };

// Far above what the shipped models use (1.6 M elements in one tensor, 35 M in all computed ones),
// low enough that a damaged shape cannot make the engines allocate without bound.
constexpr size_t maxTensorElements = size_t(1) << 24;
constexpr size_t maxComputedElements = size_t(1) << 27;
constexpr int maxRank = 6;

const char *operatorName(int32_t code); // nullptr for operators outside the supported set
std::string shapeText(const std::vector<int> &shape);
// Shape arithmetic is done in 64 bits and checked: nullopt when a dimension is negative or the product
// leaves int64, so that no count can wrap round into one that looks valid.
std::optional<int64_t> elementCount(const std::vector<int> &shape);
std::optional<int64_t> checkedProduct(int64_t a, int64_t b);
std::optional<int64_t> checkedSum(int64_t a, int64_t b);

} // namespace tflite

// Reads the flatbuffer. Every access goes through `need`, which throws when the bytes lie outside the
// file; offsets are carried as 64-bit values so that no sum can wrap, and shapes, element counts and
// byte sizes are computed with the checked arithmetic above.
class TfliteReader
{
public:
    TfliteReader(const uint8_t *data, size_t size, const QString &name) : m_data(data), m_size(size), m_name(name) {}

    std::shared_ptr<TfliteModel> read();

private:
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
        uint8_t type = tflite::typeFloat32;
        uint64_t dataBegin = 0, dataLength = 0; // constant bytes in the file, if any
        std::optional<Sparsity> sparsity;
    };

    // Throw ModelLoadError naming the file (out of line: the checks below are inlined everywhere).
    [[noreturn]] void fail(const std::string &what) const;
    [[noreturn]] void failOutside(const char *what) const; // "truncated or malformed file (what outside the file)"
    void need(uint64_t position, uint64_t length, const char *what) const
    {
        if (position > m_size || length > m_size - position)
            failOutside(what);
    }
    template <typename T> T scalar(uint64_t position, const char *what) const
    {
        need(position, sizeof(T), what);
        T value;
        std::memcpy(&value, m_data + position, sizeof value);
        return value;
    }
    Table table(uint64_t position, const char *what) const
    {
        Table t;
        t.position = position;
        const int64_t back = scalar<int32_t>(position, what);
        const int64_t vtable = int64_t(position) - back;
        if (vtable < 0)
            failOutside(what);
        t.vtable = uint64_t(vtable);
        t.vtableSize = scalar<uint16_t>(t.vtable, what);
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
    uint64_t follow(uint64_t position, const char *what) const
    {
        return position + scalar<uint32_t>(position, what);
    }
    Table fieldTable(const Table &t, int index, const char *what) const
    {
        const uint64_t position = field(t, index);
        return position ? table(follow(position, what), what) : Table{};
    }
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

    // Constant decoding (TfliteWeights.cpp).
    std::vector<float> floatValues(const RawTensor &tensor, size_t index) const;
    std::vector<float> densify(const RawTensor &tensor, size_t index) const;
    // One operator's translation, checks and constant folding (TfliteOperations.cpp).
    void buildOperation(TfliteModel &model, int code, const Table &op, size_t opIndex, std::vector<int> inputs,
                        std::vector<int> outputs);

    const uint8_t *m_data;
    size_t m_size;
    QString m_name;
    std::vector<RawTensor> m_raw;
    std::vector<int> m_reads;
};
