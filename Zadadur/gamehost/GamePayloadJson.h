#pragma once
// Writers for the JSON a game page receives. Qt writes a NaN or an infinity as null without a word,
// which a page would read as 0 or fail on; these refuse instead, naming the field ("scope.key", or
// "scope[index].key" inside an array) so that the bridge's failure says where it came from.
//
// GamePayloadObjectWriter builds a QJsonObject (whose keys Qt keeps sorted); GamePayloadTextWriter
// writes compact UTF-8 text with the keys in the order they are written. Both offer the same calls,
// so one write function of a payload can feed either.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An engine value's raw text (ASCII), as the page reads it.
inline QString payloadRawText(std::string_view raw)
{
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

// A payload the page cannot be given: a number that is not finite.
class GamePayloadEncodingError : public std::runtime_error
{
public:
    explicit GamePayloadEncodingError(const QString &field);
    QString message() const { return QString::fromUtf8(what()); }
};

class GamePayloadObjectWriter
{
public:
    // prototype: an object to start from (its keys are overwritten as they are written).
    explicit GamePayloadObjectWriter(const char *scope = nullptr, qsizetype index = -1, QJsonObject prototype = {})
        : m_scope(scope), m_index(index), m_object(std::move(prototype))
    {
    }

    void number(const char *key, double value);
    void integer(const char *key, std::int64_t value) { m_object.insert(QLatin1String(key), qint64(value)); }
    void boolean(const char *key, bool value) { m_object.insert(QLatin1String(key), value); }
    // A text the object holds already (from its prototype) is not written again: replacing one grows
    // the object's storage.
    void text(const char *key, const QString &value)
    {
        const QLatin1String name(key);
        const auto existing = m_object.constFind(name);
        if (existing == m_object.constEnd() || existing->toString() != value)
            m_object.insert(name, value);
    }
    void value(const char *key, const QJsonValue &value) { m_object.insert(QLatin1String(key), value); }

    // A nested object under key, its fields named "key.field".
    template <typename Write>
    void object(const char *key, Write write)
    {
        GamePayloadObjectWriter inner(key);
        write(inner);
        m_object.insert(QLatin1String(key), inner.take());
    }
    // An array of one object per item. shapeOf(item) says which items write the same keys with the same
    // texts (a number from 0 to maxShapes − 1; −1 for none): each object of a shape starts as a copy
    // of the shape's last one, so it gets its storage in one piece and only its numbers are replaced
    // instead of growing key by key, and arrays are most of a payload's cost.
    static constexpr int maxShapes = 8;
    template <typename Item, typename ShapeOf, typename Write>
    void array(const char *key, const std::vector<Item> &items, ShapeOf shapeOf, Write write)
    {
        QJsonArray array;
        std::array<QJsonObject, maxShapes> prototypes;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int shape = shapeOf(items[i]);
            const bool hasShape = shape >= 0 && shape < maxShapes;
            GamePayloadObjectWriter inner(key, qsizetype(i), hasShape ? prototypes[shape] : QJsonObject());
            write(inner, items[i]);
            QJsonObject object = inner.take();
            if (hasShape)
                prototypes[shape] = object;
            array.append(object);
        }
        m_object.insert(QLatin1String(key), array);
    }

    QJsonObject take() { return std::move(m_object); }

private:
    const char *m_scope;
    qsizetype m_index;
    QJsonObject m_object;
};

class GamePayloadTextWriter
{
public:
    GamePayloadTextWriter();

    void number(const char *key, double value);
    void integer(const char *key, std::int64_t value);
    void boolean(const char *key, bool value);
    void text(const char *key, const QString &value);

    template <typename Write>
    void object(const char *key, Write write)
    {
        beginScope(key, -1, '{');
        write(*this);
        endScope('}');
    }
    template <typename Item, typename ShapeOf, typename Write>
    void array(const char *key, const std::vector<Item> &items, ShapeOf, Write write)
    {
        writeKey(key);
        m_text.push_back('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                m_text.push_back(',');
            beginScope(key, qsizetype(i), '{');
            write(*this, items[i]);
            endScope('}');
        }
        m_text.push_back(']');
    }

    // The text of the outermost object.
    QByteArray take();

private:
    struct Scope
    {
        const char *name;
        qsizetype index;
        bool isEmpty;
    };
    // Writes the key of the next field (with its separator) unless key is null (an array element).
    void writeKey(const char *key);
    void beginScope(const char *key, qsizetype index, char opening);
    void endScope(char closing);
    QString fieldName(const char *key) const;

    std::string m_text; // appended to character by character: std::string's are inline
    std::vector<Scope> m_scopes;
};

// Fields "x", "y" and "z", in that order, with either writer: every scene object has its place.
template <typename Writer, typename Item>
void writePosition(Writer &out, const Item &item)
{
    out.number("x", item.x);
    out.number("y", item.y);
    out.number("z", item.z);
}
