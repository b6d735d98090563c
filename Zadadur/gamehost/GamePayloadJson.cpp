/*
 * Builds compact JSON text, or fills a QJsonObject, and throws with the field's name when a double
 * is not finite. The text writer appends to m_text, while m_scopes, a stack with one entry per
 * open object, decides where commas go and supplies the names for errors. A field's key goes
 * through writeKey before its value. take closes what is still open, so it comes last.
 */
#include "GamePayloadJson.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

GamePayloadEncodingError::GamePayloadEncodingError(const QString &field)
    : std::runtime_error((field + QStringLiteral(" is not a finite number")).toStdString())
{
}

namespace {
// Only the innermost scope appears in the name: scope "units", index 2 and key "x" give
// "units[2].x", index -1 gives "units.x", and a null scope gives just "x".
QString fieldNameIn(const char *scope, qsizetype index, const char *key)
{
    if (!scope)
        return QLatin1String(key);
    const QString name = index < 0 ? QLatin1String(scope) : QStringLiteral("%1[%2]").arg(QLatin1String(scope)).arg(index);
    return name + QLatin1Char('.') + QLatin1String(key);
}

void appendQuoted(std::string &out, QByteArrayView utf8)
{
    out.push_back('"');
    for (const char c : utf8) {
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char digits[] = "0123456789abcdef";
                out.append("\\u00");
                out.push_back(digits[(c >> 4) & 0xF]);
                out.push_back(digits[c & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}
} // namespace

void GamePayloadObjectWriter::number(const char *key, double value)
{
    if (!std::isfinite(value))
        throw GamePayloadEncodingError(fieldNameIn(m_scope, m_index, key));
    m_object.insert(QLatin1String(key), value);
}

GamePayloadTextWriter::GamePayloadTextWriter()
{
    m_text.reserve(4096);
    m_text.push_back('{');
    m_scopes.push_back({nullptr, -1, true});
}

void GamePayloadTextWriter::writeKey(const char *key)
{
    Scope &scope = m_scopes.back();
    if (!scope.isEmpty)
        m_text.push_back(',');
    scope.isEmpty = false;
    // Keys are our own identifiers: nothing in them needs escaping.
    m_text.push_back('"');
    m_text.append(key);
    m_text.append("\":", 2);
}

void GamePayloadTextWriter::beginScope(const char *key, qsizetype index, char opening)
{
    // An array element's key was written with its array.
    if (index < 0)
        writeKey(key);
    // Pushed only after writeKey, so that the comma and the isEmpty change land in the parent. The
    // new scope starts empty, so its first field gets no comma.
    m_scopes.push_back({key, index, true});
    m_text.push_back(opening);
}

void GamePayloadTextWriter::endScope(char closing)
{
    m_scopes.pop_back();
    m_text.push_back(closing);
}

QString GamePayloadTextWriter::fieldName(const char *key) const
{
    const Scope &scope = m_scopes.back();
    return fieldNameIn(scope.name, scope.index, key);
}

void GamePayloadTextWriter::number(const char *key, double value)
{
    // Checked before writeKey, so a refused value leaves no key without a value in the text.
    if (!std::isfinite(value))
        throw GamePayloadEncodingError(fieldName(key));
    writeKey(key);
    // The shortest text that reads back as the same double.
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    m_text.append(digits, std::size_t(written.ptr - digits));
}

void GamePayloadTextWriter::integer(const char *key, std::int64_t value)
{
    writeKey(key);
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    m_text.append(digits, std::size_t(written.ptr - digits));
}

void GamePayloadTextWriter::boolean(const char *key, bool value)
{
    writeKey(key);
    m_text.append(value ? "true" : "false");
}

void GamePayloadTextWriter::text(const char *key, const QString &value)
{
    writeKey(key);
    // Most texts are ASCII: those go straight in.
    const bool isAscii = std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!isAscii) {
        appendQuoted(m_text, value.toUtf8());
        return;
    }
    // Quotes and control characters are still escaped on this path; it only spares the UTF-8
    // conversion, and up to 128 characters need no heap.
    QVarLengthArray<char, 128> ascii;
    for (const QChar c : value)
        ascii.append(char(c.unicode()));
    appendQuoted(m_text, QByteArrayView(ascii.data(), ascii.size()));
}

QByteArray GamePayloadTextWriter::take()
{
    // Closes the outermost object and any still open inside it. No field may follow, since
    // writeKey and fieldName read the last entry of a stack that is now empty.
    while (!m_scopes.empty())
        endScope('}');
    return QByteArray(m_text.data(), qsizetype(m_text.size()));
}
