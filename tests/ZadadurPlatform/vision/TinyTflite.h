/*
 * Turns a short description of a model into the bytes of a .tflite file in two steps: Model::bytes
 * builds a tree of tables with numbered fields, and Writer walks that tree and lays it out in one
 * buffer. Tensors are named by the index that Model::tensor returns, so they are added before the
 * operators that use them. The field numbers are the slots of the TFLite schema, and neither they
 * nor the model are checked here, which lets tests write files that are wrong on purpose.
 * Constants are copied in host byte order, so a little-endian host is required.
 */
#pragma once
// Writes small .tflite files by hand for the loader and engine tests: a model is a list of tensors
// (with optional constant bytes or sparsity) and operators, laid out as the flatbuffer the reader
// expects. Offsets only point forward, so every object is written before the objects it refers to.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tiny {

// Declared ahead because a Field can hold a pointer to a Table, while a Table is made of Fields.
struct Table;
using TablePtr = std::shared_ptr<Table>;

// A number stored directly inside its table. Only the lowest `width` bytes of value are written.
struct Scalar
{
    uint64_t value;
    int width;
};
using Field = std::variant<Scalar, std::string, std::vector<int32_t>, std::vector<uint8_t>, std::vector<uint16_t>,
                           TablePtr, std::vector<TablePtr>>;

// The map keeps the ids sorted, so the last key tells how many slots the table needs. Ids that
// were never set are written as absent, and a reader then uses the default value.
struct Table
{
    std::map<int, Field> fields;
    Table &set(int id, Field value)
    {
        fields[id] = std::move(value);
        return *this;
    }
};

// The detour through the narrow types keeps a negative number from filling all 64 bits: -1 becomes
// 0xFF.
inline Field i8(int v) { return Scalar{uint64_t(uint8_t(int8_t(v))), 1}; }
inline Field u8(int v) { return Scalar{uint64_t(uint8_t(v)), 1}; }
inline Field i32(int v) { return Scalar{uint64_t(uint32_t(v)), 4}; }
inline TablePtr table() { return std::make_shared<Table>(); }

// Writes a table again each time it is referred to, even when the pointers are the same. The tree
// must have no cycles, or the recursion would not end.
class Writer
{
public:
    std::vector<uint8_t> finish(const Table &root)
    {
        // The first 8 bytes are the root offset and the identifier. The offset is counted from
        // position 0, so it equals the place where the root table starts, which is known only
        // after the tree has been written.
        m_buf.assign(8, 0);
        std::memcpy(m_buf.data() + 4, "TFL3", 4);
        patch32(0, uint32_t(writeTable(root)));
        return m_buf;
    }

private:
    void put(uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            m_buf.push_back(uint8_t(v >> (8 * i)));
    }
    // Fills in bytes that put has already reserved. It takes a position rather than a pointer,
    // because the buffer may move as it grows.
    void patch32(size_t at, uint32_t v) { std::memcpy(m_buf.data() + at, &v, 4); }
    void patch16(size_t at, uint16_t v) { std::memcpy(m_buf.data() + at, &v, 2); }

    size_t writeTable(const Table &t)
    {
        // One more than the highest id: fields 0, 1 and 3 need 4 slots, which makes a vtable of 4
        // + 2·4 = 12 bytes. Slot 2 keeps its 0, meaning absent.
        const int slotCount = t.fields.empty() ? 0 : t.fields.rbegin()->first + 1;
        const size_t vtable = m_buf.size();
        put(4 + 2 * slotCount, 2);
        put(0, 2);
        for (int i = 0; i < slotCount; ++i)
            put(0, 2);
        const size_t start = m_buf.size();
        // A table begins with the distance back to its vtable, which is written just before it.
        put(uint32_t(start - vtable), 4);
        // Strings, vectors and tables do not fit into the slot. A 4-byte gap is left for each, and
        // its position is kept until the child has been written.
        std::vector<std::pair<size_t, const Field *>> deferred;
        for (const auto &[id, field] : t.fields) {
            patch16(vtable + 4 + 2 * id, uint16_t(m_buf.size() - start));
            if (const auto *s = std::get_if<Scalar>(&field)) {
                put(s->value, s->width);
            } else {
                deferred.emplace_back(m_buf.size(), &field);
                put(0, 4);
            }
        }
        // The table's size must be taken before the children are appended, or it would count them
        // too.
        patch16(vtable + 2, uint16_t(m_buf.size() - start));
        // Each offset is counted from its own gap to the child. As children come after the whole
        // table, the difference is always positive, which an unsigned offset needs.
        for (const auto &[at, field] : deferred)
            patch32(at, uint32_t(writeChild(*field) - at));
        return start;
    }
    // Returns the position an offset has to point at: the length word for strings and vectors, and
    // the start of the table, not its vtable, for tables. Scalars do not get here, as writeTable
    // stores them in place.
    size_t writeChild(const Field &field)
    {
        const size_t at = m_buf.size();
        if (const auto *s = std::get_if<std::string>(&field)) {
            // The stored length leaves out the closing zero byte that follows the text.
            put(s->size(), 4);
            m_buf.insert(m_buf.end(), s->begin(), s->end());
            m_buf.push_back(0);
        } else if (const auto *v = std::get_if<std::vector<int32_t>>(&field)) {
            put(v->size(), 4);
            for (int32_t x : *v)
                put(uint32_t(x), 4);
        } else if (const auto *b = std::get_if<std::vector<uint8_t>>(&field)) {
            put(b->size(), 4);
            m_buf.insert(m_buf.end(), b->begin(), b->end());
        } else if (const auto *h = std::get_if<std::vector<uint16_t>>(&field)) {
            put(h->size(), 4);
            for (uint16_t x : *h)
                put(x, 2);
        } else if (const auto *t = std::get_if<TablePtr>(&field)) {
            return writeTable(**t);
        } else if (const auto *ts = std::get_if<std::vector<TablePtr>>(&field)) {
            put(ts->size(), 4);
            // Holds the byte position of the first element's offset, not a count. All the offsets
            // are reserved before any table is written, so they stay next to each other.
            const size_t slotCount = m_buf.size();
            for (size_t i = 0; i < ts->size(); ++i)
                put(0, 4);
            for (size_t i = 0; i < ts->size(); ++i)
                patch32(slotCount + 4 * i, uint32_t(writeTable(*(*ts)[i]) - (slotCount + 4 * i)));
        }
        return at;
    }
    std::vector<uint8_t> m_buf;
};

enum : int { float32 = 0, float16 = 1, int32 = 2 };

// data is empty for a tensor that is computed or fed in, and sparsity is null for a dense one.
// When externalOffset is not zero, the external position is written and data is ignored.
struct TensorSpec
{
    TensorSpec(std::string name, std::vector<int32_t> shape, int type = float32, std::vector<uint8_t> data = {},
               TablePtr sparsity = nullptr)
        : name(std::move(name)), shape(std::move(shape)), type(type), data(std::move(data)), sparsity(std::move(sparsity))
    {
    }
    std::string name;
    std::vector<int32_t> shape;
    int type;
    std::vector<uint8_t> data; // constant bytes, little endian
    TablePtr sparsity;
    // Constant bytes outside the flatbuffer, as large models keep them: file offset and length.
    uint64_t externalOffset = 0, externalSize = 0;
};

// optionsType tells the reader which kind of table options is, and it is written only when options
// is set. custom is left empty for builtin operators.
struct OpSpec
{
    OpSpec(int code, std::vector<int32_t> inputs, std::vector<int32_t> outputs, int optionsType = 0, TablePtr options = nullptr)
        : code(code), inputs(std::move(inputs)), outputs(std::move(outputs)), optionsType(optionsType), options(std::move(options))
    {
    }
    int code;
    std::vector<int32_t> inputs, outputs;
    int optionsType;
    TablePtr options;
    std::string custom;
};

struct Model
{
    std::vector<TensorSpec> tensors;
    std::vector<OpSpec> ops;
    std::vector<int32_t> inputs, outputs;

    // Returns the index by which operators, inputs and outputs refer to the tensor.
    int tensor(TensorSpec tensorSpec)
    {
        tensors.push_back(std::move(tensorSpec));
        return int(tensors.size()) - 1;
    }

    std::vector<uint8_t> bytes() const
    {
        std::vector<TablePtr> buffers{table()}; // buffer 0: empty, as converters write it
        std::vector<TablePtr> tensorTables;
        for (const TensorSpec &t : tensors) {
            auto tt = table();
            tt->set(0, t.shape).set(1, u8(t.type)).set(3, t.name);
            // Only tensors with constant bytes get a buffer of their own. The others leave the
            // buffer field unset, which reads as 0, the empty buffer.
            if (!t.data.empty() || t.externalOffset) {
                auto b = table();
                if (t.externalOffset)
                    b->set(1, Scalar{t.externalOffset, 8}).set(2, Scalar{t.externalSize, 8});
                else
                    b->set(0, t.data);
                buffers.push_back(b);
                tt->set(2, Scalar{uint64_t(buffers.size() - 1), 4});
            }
            if (t.sparsity)
                tt->set(6, t.sparsity);
            tensorTables.push_back(tt);
        }
        std::vector<TablePtr> codes, opTables;
        for (const OpSpec &op : ops) {
            // Each operator gets its own code entry, even when two use the same code, so the last
            // entry's index is always the right one for the operator being written.
            auto code = table();
            // The code is stored twice: capped at 127 in the old signed byte, and in full in the
            // wider field. Code 19 is written as 19 and 19, code 150 as 127 and 150.
            code->set(0, i8(op.code < 127 ? op.code : 127)).set(2, i32(1)).set(3, i32(op.code));
            if (!op.custom.empty())
                code->set(1, op.custom);
            codes.push_back(code);
            auto o = table();
            o->set(0, Scalar{codes.size() - 1, 4}).set(1, op.inputs).set(2, op.outputs);
            if (op.options)
                o->set(3, u8(op.optionsType)).set(4, op.options);
            opTables.push_back(o);
        }
        auto graph = table();
        graph->set(0, tensorTables).set(1, inputs).set(2, outputs).set(3, opTables);
        Table model;
        model.set(0, Scalar{3, 4}).set(1, codes).set(2, std::vector<TablePtr>{graph}).set(4, buffers);
        return Writer().finish(model);
    }
};

inline std::vector<uint8_t> floats(const std::vector<float> &values)
{
    std::vector<uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

inline std::vector<uint8_t> ints(const std::vector<int32_t> &values)
{
    std::vector<uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

// Half-precision bytes of values that are exact in half precision.
inline std::vector<uint8_t> halves(const std::vector<uint16_t> &bits)
{
    std::vector<uint8_t> out(bits.size() * 2);
    std::memcpy(out.data(), bits.data(), out.size());
    return out;
}

// Models that the loader tests and the fuzz corpus share.

inline Model singleOperator(int code, int optionsType = 0, TablePtr options = nullptr)
{
    // The input becomes tensor 0 and the output tensor 1, both of shape [1,2,2,1]. Tests rely on
    // these indices when they edit the model or expect a number in a message.
    Model m;
    const int in = m.tensor({"in", {1, 2, 2, 1}});
    const int out = m.tensor({"out", {1, 2, 2, 1}});
    m.ops.push_back({code, {in}, {out}, optionsType, options});
    m.inputs = {in};
    m.outputs = {out};
    return m;
}

// The segment and index lists are union members in the schema, so each has to be wrapped in a
// table of its own. The type tag in the field before it must match the element type: 1 for int32,
// 3 for uint8.
inline TablePtr sparseIndexVector(Field values)
{
    auto vector = table();
    vector->set(0, std::move(values));
    return vector;
}

// Weights [2,3] stored compressed by rows (dimension 0 dense, 1 sparse):
// [[0, 0, 1], [2, 0.5, 0]] → DENSIFY → DEQUANTIZE → FULLY_CONNECTED.
inline Model sparseModel(std::vector<int32_t> segments, std::vector<uint8_t> indices, int values = 3,
                         std::vector<int32_t> order = {0, 1})
{
    Model m;
    const int in = m.tensor({"in", {1, 3}});
    auto row = table();
    row->set(0, u8(0)).set(1, i32(2));
    auto column = table();
    column->set(0, u8(1))
        .set(2, u8(1)).set(3, sparseIndexVector(segments))
        .set(4, u8(3)).set(5, sparseIndexVector(indices));
    auto sparsity = table();
    sparsity->set(0, order).set(2, std::vector<TablePtr>{row, column});
    std::vector<uint16_t> halves = {0x3C00, 0x4000, 0x3800};
    // Makes the number of stored values differ from the number of indices on request: 2 drops the
    // 0.5, and 5 adds two values of 1.0. With the default of 3 the list stays as it is.
    halves.resize(size_t(values), 0x3C00);
    const int stored = m.tensor({"sparse", {2, 3}, float16, tiny::halves(halves), sparsity});
    // Neither this tensor nor "w" has data. They are filled by the two operators that expand the
    // stored weights.
    const int dense16 = m.tensor({"dense16", {2, 3}, float16});
    const int weights = m.tensor({"w", {2, 3}});
    const int out = m.tensor({"out", {1, 2}});
    m.ops.push_back({124, {stored}, {dense16}});
    m.ops.push_back({6, {dense16}, {weights}});
    m.ops.push_back({9, {in, weights, -1}, {out}});
    m.inputs = {in};
    m.outputs = {out};
    return m;
}

} // namespace tiny
