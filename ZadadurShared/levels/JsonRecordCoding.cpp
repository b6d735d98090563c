/*
 * Builds JSON text piece by piece into a byte buffer and checks parsed JSON member by member on
 * the way back. When writing, a stack of open levels drives everything: beforeValue() consults the
 * innermost one to place the comma, line break, indent and pending key, so an object member takes
 * a key() call followed by one value, and takeDocument() works only once all levels are closed.
 * When reading, parseDocument() supplies the root value for a JsonRecordReader, whose typed
 * getters go through required() and report through fail(), which attaches the object's path. Dates
 * pass through Iso8601 as plain strings in both directions.
 */
#include "levels/JsonRecordCoding.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTimeZone>
#include <QVariant>

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// "frames[2].poses[0]: missing key \"area\"", or "recordedAt: bad iso8601: ..." when the message
// itself does not name the key.
QString describeAt(const QString &path, const QString &key, const QString &message)
{
    QString location = path;
    // The key is looked for with its quotes, so a message that merely contains the same letters
    // does not count as naming it. With no path, the key "recordedAt" stands alone; with the path
    // "frames[2]" it would become "frames[2].recordedAt".
    if (!key.isEmpty() && !message.contains(QLatin1Char('"') + key + QLatin1Char('"')))
        location = path.isEmpty() ? key : path + QLatin1Char('.') + key;
    return location.isEmpty() ? message : location + QStringLiteral(": ") + message;
}

QString jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    // Undefined is what a lookup of an absent member yields, hence "nothing" rather than "null".
    // The switch has no default, which lets a compiler warn about an unhandled type.
    return QStringLiteral("nothing");
}
} // namespace

// The base class is initialised first, so describeAt() sees path and key before the members below
// move them away.
JsonDecodingError::JsonDecodingError(Kind kind, QString key, QString path, const QString &message)
    : std::runtime_error(describeAt(path, key, message).toStdString())
    , m_kind(kind)
    , m_key(std::move(key))
    , m_path(std::move(path))
    , m_message(message)
{
}

// ---- Dates ----

namespace Iso8601 {
QString format(const QDateTime &dateTime)
{
    const QDateTime utc = dateTime.toUTC();
    // Drop the milliseconds rather than round them, so a date never moves into the next second: the
    // floor, also before 1970, where dividing rounds towards the epoch.
    const qint64 msecs = utc.toMSecsSinceEpoch();
    // Division truncates towards zero, so a negative remainder needs one second less: -1 ms gives
    // 0 - 1 = -1, which is 1969-12-31T23:59:59Z, while -1000 ms has remainder 0 and stays at -1.
    const qint64 seconds = msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0);
    const QDateTime whole = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    // The quotes make T and Z literal letters; the Z is true because the value was converted to
    // UTC above.
    return whole.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QDateTime parse(const QString &text, bool allowFraction)
{
    // Static, so the expression is built once. Group 7 is the fraction with its dot, 8 the whole
    // zone, 9 the sign, 10 and 11 the offset's hours and minutes; adding a group in front of these
    // would shift the numbers used below.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d+)?(Z|([+-])(\d{2}):(\d{2}))$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    if (match.hasCaptured(7) && !allowFraction)
        return {};
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    // The pattern checks only the number of digits; this refuses dates such as February 30 and
    // times such as 24:00:00 or a leap second written as :60.
    if (!date.isValid() || !time.isValid())
        return {};
    int offsetSeconds = 0;
    if (match.captured(8) != QLatin1String("Z")) {
        const int hours = match.captured(10).toInt();
        const int minutes = match.captured(11).toInt();
        if (hours > 23 || minutes > 59)
            return {};
        // Signed distance from UTC: "+02:00" gives 7200 and "-01:30" gives -5400.
        offsetSeconds = (hours * 3600 + minutes * 60) * (match.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    QDateTime result(date, time, QTimeZone::utc());
    // The text holds local time, so the offset is subtracted: 10:00:00+02:00 becomes 08:00:00 UTC.
    result = result.addSecs(-offsetSeconds);
    if (match.hasCaptured(7)) {
        // Milliseconds are what QDateTime holds; finer digits are cut off.
        const QString digits = match.captured(7).mid(1).left(3).leftJustified(3, QLatin1Char('0'));
        // The padding on the right keeps the decimal place: ".5" becomes "500", not 5 ms, and
        // ".1239" is cut to "123".
        result = result.addMSecs(digits.toInt());
    }
    // An offset can carry the date out of the four-digit years, whose text format() could not write
    // in a form this reader takes back.
    const int year = result.date().year();
    // For example, 0001-01-01T00:00:00+01:00 falls before year 1 in UTC, and
    // 9999-12-31T23:30:00-01:00 falls in year 10000.
    if (year < 1 || year > 9999)
        return {};
    return result;
}
} // namespace Iso8601

// ---- Writer ----

void JsonRecordWriter::beginObject()
{
    // Must run before the new level is pushed, because the separator, indent and key belong to the
    // enclosing level, whose count it raises.
    beforeValue();
    m_out.append('{');
    m_levels.push_back({ true, 0, {} });
}

void JsonRecordWriter::endObject()
{
    // A key still waiting for its value also counts as unbalanced, since closing now would lose
    // it.
    if (m_levels.empty() || !m_levels.back().isObject || m_haveKey)
        throw std::logic_error("JsonRecordWriter: unbalanced endObject");
    const bool hadMembers = m_levels.back().count > 0;
    // Popped before the indent is written, so the closing brace lines up with the line that opened
    // the object. An object without members skips the line break and comes out as {}.
    m_levels.pop_back();
    if (hadMembers) {
        m_out.append('\n');
        writeIndent();
    }
    m_out.append('}');
}

void JsonRecordWriter::beginArray()
{
    beforeValue();
    m_out.append('[');
    m_levels.push_back({ false, 0, {} });
}

void JsonRecordWriter::endArray()
{
    // No check for a pending key is needed here: key() refuses to run while an array is the
    // innermost level.
    if (m_levels.empty() || m_levels.back().isObject)
        throw std::logic_error("JsonRecordWriter: unbalanced endArray");
    const bool hadMembers = m_levels.back().count > 0;
    m_levels.pop_back();
    if (hadMembers) {
        m_out.append('\n');
        writeIndent();
    }
    m_out.append(']');
}

JsonRecordWriter &JsonRecordWriter::key(const QString &name)
{
    if (m_levels.empty() || !m_levels.back().isObject || m_haveKey)
        throw std::logic_error("JsonRecordWriter: key outside an object");
    Level &level = m_levels.back();
    // Strictly ascending, so a repeated key is refused as well. QString's operator< compares
    // UTF-16 code units, which puts capitals before small letters: "Zoo" must come before "area".
    // The first key has nothing to be compared with, as count is still 0.
    if (level.count > 0 && !(level.lastKey < name))
        throw std::logic_error("JsonRecordWriter: keys out of order: " + name.toStdString());
    level.lastKey = name;
    m_pendingKey = name;
    // Nothing is written yet; beforeValue() puts out the key once the value arrives. Returning
    // *this allows key(...).value(...).
    m_haveKey = true;
    return *this;
}

void JsonRecordWriter::beforeValue()
{
    // The top-level value has no separator or indent, and text already in the buffer means that
    // one has been written.
    if (m_levels.empty()) {
        if (!m_out.isEmpty())
            throw std::logic_error("JsonRecordWriter: second top-level value");
        return;
    }
    Level &level = m_levels.back();
    if (level.isObject && !m_haveKey)
        throw std::logic_error("JsonRecordWriter: object member without a key");
    // Separators go in front of a value rather than behind it, so no comma is left over before a
    // closing bracket.
    m_out.append(level.count > 0 ? ",\n" : "\n");
    ++level.count;
    writeIndent();
    if (level.isObject) {
        writeString(m_pendingKey);
        m_out.append(": ");
        // Uses up the key, so a second value without a new key() call throws.
        m_haveKey = false;
    }
}

void JsonRecordWriter::writeIndent()
{
    // The depth is the number of open levels: a member of an object inside an array inside the
    // root object has three, so six spaces.
    m_out.append(QByteArray(qsizetype(m_levels.size()) * 2, ' '));
}

void JsonRecordWriter::writeString(const QString &text)
{
    m_out.append('"');
    const QByteArray utf8 = text.toUtf8();
    // Working on bytes is enough because UTF-8 uses values below 0x80 only for ASCII characters;
    // the bytes of longer sequences are copied unchanged.
    for (const char c : utf8) {
        switch (c) {
        case '"': m_out.append("\\\""); break;
        case '\\': m_out.append("\\\\"); break;
        case '\n': m_out.append("\\n"); break;
        case '\r': m_out.append("\\r"); break;
        case '\t': m_out.append("\\t"); break;
        case '\b': m_out.append("\\b"); break;
        case '\f': m_out.append("\\f"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                m_out.append(escaped);
            } else {
                m_out.append(c);
            }
        }
    }
    m_out.append('"');
}

void JsonRecordWriter::value(const QString &text)
{
    beforeValue();
    writeString(text);
}

template <typename Number> void JsonRecordWriter::writeNumber(Number number)
{
    if constexpr (std::is_floating_point_v<Number>) {
        // JSON has no notation for infinity or NaN. Testing before beforeValue() means a refused
        // number adds nothing to the output.
        if (!std::isfinite(number)) {
            throw JsonEncodingError(
                "a number that is not finite cannot be written (key \"" + m_pendingKey.toStdString() + "\")");
        }
    }
    beforeValue();
    // to_chars gives the shortest text that reads back as the same value: a 32-bit 0.1f is "0.1",
    // not "0.10000000149011612".
    char buffer[64];
    // The buffer has room to spare: a 64-bit integer takes at most 20 characters and the shortest
    // form of a double about 24. Unlike printf, to_chars ignores the locale, so the decimal sign
    // stays a point.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_out.append(buffer, qsizetype(result.ptr - buffer));
}

void JsonRecordWriter::value(double number)
{
    writeNumber(number);
}
void JsonRecordWriter::value(float number)
{
    // Kept apart from the double overload because widening first would make writeNumber() print
    // the digits of the double.
    writeNumber(number);
}
void JsonRecordWriter::value(qint64 number)
{
    writeNumber(number);
}

void JsonRecordWriter::value(const std::vector<QString> &texts)
{
    beginArray();
    for (const QString &text : texts)
        value(text);
    endArray();
}

QByteArray JsonRecordWriter::takeDocument()
{
    if (!m_levels.empty() || m_out.isEmpty())
        throw std::logic_error("JsonRecordWriter: document not finished");
    m_out.append('\n');
    // Leaves the buffer empty, so the same writer can begin another document.
    return std::exchange(m_out, {});
}

// ---- Reader ----

JsonRecordReader::JsonRecordReader(const QJsonValue &value, QString path)
    : m_path(std::move(path))
{
    // Also catches an array element of the wrong type when forEach() hands it on; the path, such
    // as "frames[2]", then says which one.
    if (!value.isObject()) {
        throw JsonDecodingError(JsonDecodingError::Kind::typeMismatch, {}, m_path,
            QStringLiteral("expected an object but found %1").arg(jsonTypeName(value)));
    }
    m_object = value.toObject();
}

QJsonValue JsonRecordReader::parseDocument(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        throw JsonDecodingError(JsonDecodingError::Kind::dataCorrupted, {}, {},
            QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    }
    if (!document.isObject()) {
        throw JsonDecodingError(
            JsonDecodingError::Kind::typeMismatch, {}, {}, QStringLiteral("expected an object at the top level"));
    }
    return QJsonValue(document.object());
}

void JsonRecordReader::fail(JsonDecodingError::Kind kind, const QString &key, const QString &message) const
{
    throw JsonDecodingError(kind, key, m_path, message);
}

QJsonValue JsonRecordReader::required(const QString &key) const
{
    const auto it = m_object.constFind(key);
    // fail() never returns, so the iterator is not read when it stands at the end.
    if (it == m_object.constEnd())
        fail(JsonDecodingError::Kind::keyNotFound, key, QStringLiteral("missing key \"%1\"").arg(key));
    const QJsonValue value = it.value();
    // Null gets its own kind, so a caller can tell it from an absent key. Other type errors are
    // left to the getters, which know what they expect.
    if (value.isNull())
        fail(JsonDecodingError::Kind::valueNotFound, key, QStringLiteral("key \"%1\" is null").arg(key));
    return value;
}

static QString mismatch(const QString &key, const char *expected, const QJsonValue &found)
{
    // All three texts go into one arg() call, which replaces the markers in a single pass; a key
    // that itself contains "%2" is therefore left intact.
    return QStringLiteral("key \"%1\" should be %2 but is %3").arg(key, QLatin1String(expected), jsonTypeName(found));
}

QString JsonRecordReader::string(const QString &key) const
{
    const QJsonValue value = required(key);
    if (!value.isString())
        fail(JsonDecodingError::Kind::typeMismatch, key, mismatch(key, "a string", value));
    // A lone surrogate would be written back as other text.
    const QString text = value.toString();
    if (!QStringView(text).isValidUtf16())
        fail(JsonDecodingError::Kind::dataCorrupted, key, QStringLiteral("key \"%1\": not valid Unicode text").arg(key));
    return text;
}

double JsonRecordReader::number(const QString &key) const
{
    const QJsonValue value = required(key);
    if (!value.isDouble())
        fail(JsonDecodingError::Kind::typeMismatch, key, mismatch(key, "a number", value));
    return value.toDouble();
}

float JsonRecordReader::float32(const QString &key) const
{
    const double value = number(key);
    // What rounds to the largest float still fits (the writer's shortest text of it reads back a hair
    // above it); from half a unit in the last place beyond it a float would be infinite.
    constexpr double largest = double(std::numeric_limits<float>::max());
    // The largest float is 2^128 - 2^104 and its last place is worth 2^104, so half a unit further
    // is 2^128 - 2^103. The bound is excluded because a tie there would round to infinity.
    constexpr double firstBeyond = 0x1p128 - 0x1p103;
    if (std::isfinite(value) && std::abs(value) >= firstBeyond) {
        fail(JsonDecodingError::Kind::dataCorrupted, key,
            QStringLiteral("key \"%1\": the number %2 does not fit a 32-bit float").arg(key).arg(value));
    }
    // Values between the largest float and the bound are pulled back to it, since converting an
    // out-of-range double is undefined: 3.4028235e38 becomes the largest float.
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -largest, largest) : value);
}

qint64 JsonRecordReader::integer(const QString &key) const
{
    const QJsonValue value = required(key);
    if (!value.isDouble())
        fail(JsonDecodingError::Kind::typeMismatch, key, mismatch(key, "an integer", value));
    // The parser keeps integral literals that fit 64 bits exactly.
    const QVariant variant = value.toVariant();
    // Taken before any use of double, which would lose digits above 2^53: 9007199254740993 would
    // turn into 9007199254740992.
    if (variant.userType() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = value.toDouble();
    constexpr double limit = 9223372036854775808.0; // 2^63
    // The limits are uneven because -2^63 is a valid qint64 and 2^63 is not. The largest qint64,
    // 2^63 - 1, has no exact double, so the test compares with 2^63 itself. A fraction such as 1.5
    // fails the trunc() comparison.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -limit || number >= limit) {
        fail(JsonDecodingError::Kind::dataCorrupted, key,
            QStringLiteral("key \"%1\": the number %2 is not a 64-bit integer").arg(key).arg(number));
    }
    return static_cast<qint64>(number);
}

qint64 JsonRecordReader::integerAtLeast(const QString &key, qint64 minimum, const QString &requirement) const
{
    const qint64 value = integer(key);
    // The message does not quote the key, so describeAt() adds it: a count of -3 under "frames"
    // reads "frames: must not be negative, not -3".
    if (value < minimum)
        fail(JsonDecodingError::Kind::dataCorrupted, key, QStringLiteral("%1, not %2").arg(requirement).arg(value));
    return value;
}

qint64 JsonRecordReader::count(const QString &key) const
{
    return integerAtLeast(key, 0, QStringLiteral("must not be negative"));
}

qint64 JsonRecordReader::positiveInteger(const QString &key) const
{
    return integerAtLeast(key, 1, QStringLiteral("must be greater than 0"));
}

QDateTime JsonRecordReader::date(const QString &key, bool allowFraction) const
{
    const QString text = string(key);
    const QDateTime date = Iso8601::parse(text, allowFraction);
    // parse() reports each kind of failure as an invalid date, so bad syntax, an impossible day
    // and an unwanted fraction all end here as dataCorrupted.
    if (!date.isValid())
        fail(JsonDecodingError::Kind::dataCorrupted, key, QStringLiteral("bad iso8601: ") + text);
    return date;
}

QJsonArray JsonRecordReader::array(const QString &key) const
{
    const QJsonValue value = required(key);
    if (!value.isArray())
        fail(JsonDecodingError::Kind::typeMismatch, key, mismatch(key, "an array", value));
    return value.toArray();
}

std::vector<QString> JsonRecordReader::strings(const QString &key) const
{
    const QJsonArray items = array(key);
    std::vector<QString> texts;
    texts.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonValue item = items.at(i);
        // One wrong element, null included, fails the whole list; the index in the message counts
        // from 0.
        if (!item.isString()) {
            fail(JsonDecodingError::Kind::typeMismatch, key,
                QStringLiteral("key \"%1\" element %2 should be a string but is %3")
                    .arg(key)
                    .arg(i)
                    .arg(jsonTypeName(item)));
        }
        texts.push_back(item.toString());
    }
    return texts;
}

QString JsonRecordReader::elementPath(const QString &key, qsizetype index) const
{
    // Paths grow as readers nest: inside "frames[2]", element 0 of "poses" becomes
    // "frames[2].poses[0]", which the caller can pass to the next reader.
    const QString element = QStringLiteral("%1[%2]").arg(key).arg(index);
    return m_path.isEmpty() ? element : m_path + QLatin1Char('.') + element;
}
