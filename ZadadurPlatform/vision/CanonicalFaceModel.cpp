/*
 * Reads a face-geometry message into vertices and fit weights. Loading takes the whole file into
 * memory and hands it to the parser, which walks the nested fields with bounds-checked readers,
 * one per submessage. Fields it does not use are skipped, and the totals are checked only after
 * the last byte, because fields may come in any order. Any failure throws, so a caller never
 * receives a partly filled model.
 */
#include "vision/CanonicalFaceModel.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

#include "vision/VisionRequests.h"

namespace {

// A protocol-buffer reader over one byte range; every read is checked against its end.
class WireReader
{
public:
    // The reader borrows the range and copies no data; the buffer must outlive it and every inner
    // reader made from it.
    WireReader(const uint8_t *begin, const uint8_t *end, const QString &name)
        : m_p(begin), m_end(end), m_name(name)
    {
    }

    bool atEnd() const { return m_p >= m_end; }

    // Seven bits per byte, lowest group first, with the top bit meaning that more follow. The
    // bytes AC 02 give 44 + (2 << 7) = 300. Ten bytes are the limit for 64 bits.
    uint64_t varint()
    {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_p >= m_end)
                fail("truncated number");
            const uint8_t byte = *m_p++;
            value |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return value;
        }
        fail("overlong number");
    }

    float fixed32()
    {
        if (m_end - m_p < 4)
            fail("truncated float");
        // Assembling the bytes by shifts reads little-endian data on any host, and memcpy then
        // reinterprets the bits without breaking aliasing rules.
        uint32_t bits = static_cast<uint32_t>(m_p[0]) | static_cast<uint32_t>(m_p[1]) << 8
                        | static_cast<uint32_t>(m_p[2]) << 16 | static_cast<uint32_t>(m_p[3]) << 24;
        m_p += 4;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    WireReader bytes()
    {
        const uint64_t length = varint();
        // The length is compared with what remains before any pointer moves, so a huge value
        // cannot carry the pointer past the buffer. Afterwards this reader stands behind the
        // field, whether or not the inner one is read to its end.
        if (length > static_cast<uint64_t>(m_end - m_p))
            fail("field runs past the end");
        WireReader inner(m_p, m_p + length, m_name);
        m_p += length;
        return inner;
    }

    // Even an ignored field must be decoded far enough to learn its size. A type outside these
    // four gives no size to step over, so it ends the parse.
    void skip(int wireType)
    {
        switch (wireType) {
        case 0: varint(); break;
        case 1:
            if (m_end - m_p < 8)
                fail("truncated field");
            m_p += 8;
            break;
        case 2: bytes(); break;
        case 5: fixed32(); break;
        default: fail("unknown field type");
        }
    }

    [[noreturn]] void fail(const char *what) const
    {
        throw VisionRequestError(QStringLiteral("face geometry file %1 is malformed: %2")
                                     .arg(m_name, QString::fromLatin1(what))
                                     .toStdString());
    }

private:
    const uint8_t *m_p;
    const uint8_t *m_end;
    QString m_name;
};

constexpr int kValuesPerVertex = 5; // x, y, z, then texture u, v

} // namespace

CanonicalFaceModel CanonicalFaceModel::parse(const std::vector<uint8_t> &bytes, const QString &name)
{
    CanonicalFaceModel model;
    std::vector<float> vertexBuffer;
    bool haveMesh = false;
    WireReader top(bytes.data(), bytes.data() + bytes.size(), name);
    while (!top.atEnd()) {
        const uint64_t key = top.varint();
        // The low three bits are the wire type and the rest is the field number: key 0x12 is field
        // 2, type 2, a length-prefixed field.
        const int field = static_cast<int>(key >> 3), wire = static_cast<int>(key & 7);
        if (field == 1 && wire == 2) {
            haveMesh = true;
            WireReader mesh = top.bytes();
            while (!mesh.atEnd()) {
                const uint64_t meshKey = mesh.varint();
                const int meshField = static_cast<int>(meshKey >> 3), meshWire = static_cast<int>(meshKey & 7);
                if (meshField == 1 && meshWire == 0) {
                    // Any other vertex layout would break the five-float stride used below. A mesh
                    // that omits this field is accepted.
                    if (mesh.varint() != 0)
                        mesh.fail("vertices are not position plus texture");
                } else if (meshField == 3 && meshWire == 5) {
                    vertexBuffer.push_back(mesh.fixed32());
                } else if (meshField == 3 && meshWire == 2) {
                    // Repeated floats may arrive one by one or packed in a single block; both
                    // forms append to the same buffer in file order.
                    WireReader packed = mesh.bytes();
                    while (!packed.atEnd())
                        vertexBuffer.push_back(packed.fixed32());
                } else {
                    mesh.skip(meshWire);
                }
            }
        } else if (field == 2 && wire == 2) {
            WireReader entry = top.bytes();
            // The -1 marks an index not yet seen, which is an error after the loop. A missing
            // weight simply stays 0 and passes.
            Weight weight{-1, 0};
            while (!entry.atEnd()) {
                const uint64_t entryKey = entry.varint();
                const int entryField = static_cast<int>(entryKey >> 3), entryWire = static_cast<int>(entryKey & 7);
                if (entryField == 1 && entryWire == 0) {
                    const uint64_t id = entry.varint();
                    // The comparison happens on the full 64-bit value, so a large id cannot wrap
                    // into a valid index when narrowed to int.
                    weight.landmark = id < CanonicalFaceModel::landmarkCount ? static_cast<int>(id) : -1;
                    if (weight.landmark < 0)
                        entry.fail("landmark index out of range");
                } else if (entryField == 2 && entryWire == 5) {
                    weight.weight = entry.fixed32();
                } else {
                    entry.skip(entryWire);
                }
            }
            if (weight.landmark < 0)
                top.fail("weighted landmark without an index");
            // The negated test catches NaN as well as negatives; infinity needs the second check.
            if (!(weight.weight >= 0) || !std::isfinite(weight.weight))
                top.fail("weight not a non-negative number");
            model.procrustesWeights.push_back(weight);
        } else {
            top.skip(wire);
        }
    }
    // Exactly 468 * 5 = 2340 floats are required, which keeps every index in the loop below within
    // the buffer.
    if (!haveMesh || vertexBuffer.size() != static_cast<size_t>(CanonicalFaceModel::landmarkCount * kValuesPerVertex))
        top.fail("the canonical mesh does not have 468 vertices");
    if (model.procrustesWeights.size() < 3)
        top.fail("fewer than three weighted landmarks");
    for (int i = 0; i < CanonicalFaceModel::landmarkCount; ++i) {
        // Vertex i starts at float 5 * i, so vertex 2 uses floats 10 to 12 for its position. The
        // texture pair at 13 and 14 is neither checked nor kept.
        const float *v = &vertexBuffer[static_cast<size_t>(i) * kValuesPerVertex];
        if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
            top.fail("vertex not a number");
        model.vertices.emplace_back(v[0], v[1], v[2]);
    }
    return model;
}

CanonicalFaceModel CanonicalFaceModel::load(const QString &path)
{
    QFile file(path);
    // Only the file name, without its directory, goes into error messages.
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw VisionRequestError(QStringLiteral("cannot read face geometry file %1").arg(name).toStdString());
    const QByteArray data = file.readAll();
    return parse(std::vector<uint8_t>(data.begin(), data.end()), name);
}
