#pragma once
// The JSON coding shared by the files the framework writes (pose recordings, level metadata):
// a pretty-printing writer that insists on sorted keys and writes 32-bit floats in their shortest exact
// form, a strict reader for which every key is required (a missing, null or mistyped value is an error
// that names the key and where it sits; unknown keys are ignored), and ISO 8601 date text in UTC.
// Plain values; safe to use from any thread.
#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <stdexcept>
#include <vector>

class JsonDecodingError : public std::runtime_error
{
public:
    enum class Kind { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };

    JsonDecodingError(Kind kind, QString key, QString path, const QString &message);

    Kind kind() const { return m_kind; }
    // The key whose value failed; empty when the document itself is malformed.
    const QString &key() const { return m_key; }
    // Where the failing object sits, e.g. "frames[3].poses[0]"; empty at the top level.
    const QString &path() const { return m_path; }
    // The message alone, without the path prefix that what() adds.
    const QString &message() const { return m_message; }

private:
    Kind m_kind;
    QString m_key;
    QString m_path;
    QString m_message;
};

class JsonEncodingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace Iso8601 {
// "2024-05-01T08:00:00Z": UTC, fractional seconds dropped (not rounded).
QString format(const QDateTime &dateTime);
// Internet date-time text ("Z" or a "+hh:mm" offset). Whole seconds only unless allowFraction.
// An invalid QDateTime when the text does not match, or when the date in UTC falls outside the years
// 1 to 9999 (format() could not write it back as text that parses).
QDateTime parse(const QString &text, bool allowFraction);
} // namespace Iso8601

// Writes one JSON document, indented by two spaces, one member per line. Keys of an object must come
// in ascending order (std::logic_error otherwise): the files are compared and diffed by people.
// A number that is not finite throws JsonEncodingError.
class JsonRecordWriter
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    JsonRecordWriter &key(const QString &name);

    void value(const QString &text);
    void value(double number);
    void value(float number);
    void value(qint64 number);
    void value(const QDateTime &date) { value(Iso8601::format(date)); }
    void value(const std::vector<QString> &texts);

    // The finished document, with a final newline.
    QByteArray takeDocument();

private:
    struct Level
    {
        bool isObject = false;
        int count = 0;
        QString lastKey;
    };

    void beforeValue();
    void writeIndent();
    void writeString(const QString &text);
    template <typename Number> void writeNumber(Number number);

    QByteArray m_out;
    std::vector<Level> m_levels;
    bool m_haveKey = false;
    QString m_pendingKey;
};

// Reads the members of one JSON object. Errors carry the object's path, e.g. "frames[2].poses[0]".
class JsonRecordReader
{
public:
    // Throws when the value is not an object.
    JsonRecordReader(const QJsonValue &value, QString path);

    // Parses a whole document whose top level is an object.
    static QJsonValue parseDocument(const QByteArray &json);

    QString string(const QString &key) const;
    double number(const QString &key) const;
    float float32(const QString &key) const;
    qint64 integer(const QString &key) const;
    // An integer that is at least 0 (a count) or at least 1 (a rate); a smaller one is dataCorrupted.
    qint64 count(const QString &key) const;
    qint64 positiveInteger(const QString &key) const;
    QDateTime date(const QString &key, bool allowFraction) const;
    std::vector<QString> strings(const QString &key) const;

    // Each element handed to fn(value, elementPath).
    template <typename Fn> void forEach(const QString &key, Fn &&fn) const
    {
        const QJsonArray items = array(key);
        for (qsizetype i = 0; i < items.size(); ++i)
            fn(items.at(i), elementPath(key, i));
    }

    const QString &path() const { return m_path; }
    [[noreturn]] void fail(JsonDecodingError::Kind kind, const QString &key, const QString &message) const;

private:
    QJsonValue required(const QString &key) const;
    qint64 integerAtLeast(const QString &key, qint64 minimum, const QString &requirement) const;
    QJsonArray array(const QString &key) const;
    QString elementPath(const QString &key, qsizetype index) const;

    QJsonObject m_object;
    QString m_path;
};
