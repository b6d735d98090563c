#include "GamePayloadJson.h"

#include <QLocale>

#include <cmath>

GamePayloadEncodingError::GamePayloadEncodingError(const QString &field)
    : std::runtime_error((field + QStringLiteral(" is not a finite number")).toStdString())
{
}

namespace {
QString fieldNameIn(const char *scope, qsizetype index, const char *key)
{
    if (!scope)
        return QLatin1String(key);
    const QString name = index < 0 ? QLatin1String(scope) : QStringLiteral("%1[%2]").arg(QLatin1String(scope)).arg(index);
    return name + QLatin1Char('.') + QLatin1String(key);
}

void appendQuoted(QByteArray &out, const QByteArray &utf8)
{
    out.append('"');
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
                out.append(digits[(c >> 4) & 0xF]);
                out.append(digits[c & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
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
    m_text.reserve(2048);
    m_text.append('{');
    m_scopes.push_back({nullptr, -1, true});
}

void GamePayloadTextWriter::writeKey(const char *key)
{
    Scope &scope = m_scopes.back();
    if (!scope.isEmpty)
        m_text.append(',');
    scope.isEmpty = false;
    appendQuoted(m_text, QByteArray(key));
    m_text.append(':');
}

void GamePayloadTextWriter::beginScope(const char *key, qsizetype index, char opening)
{
    // An array element's key was written with its array.
    if (index < 0)
        writeKey(key);
    m_scopes.push_back({key, index, true});
    m_text.append(opening);
}

void GamePayloadTextWriter::endScope(char closing)
{
    m_scopes.pop_back();
    m_text.append(closing);
}

QString GamePayloadTextWriter::fieldName(const char *key) const
{
    const Scope &scope = m_scopes.back();
    return fieldNameIn(scope.name, scope.index, key);
}

void GamePayloadTextWriter::number(const char *key, double value)
{
    if (!std::isfinite(value))
        throw GamePayloadEncodingError(fieldName(key));
    writeKey(key);
    m_text.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
}

void GamePayloadTextWriter::integer(const char *key, std::int64_t value)
{
    writeKey(key);
    m_text.append(QByteArray::number(qint64(value)));
}

void GamePayloadTextWriter::boolean(const char *key, bool value)
{
    writeKey(key);
    m_text.append(value ? "true" : "false");
}

void GamePayloadTextWriter::text(const char *key, const QString &value)
{
    writeKey(key);
    appendQuoted(m_text, value.toUtf8());
}

QByteArray GamePayloadTextWriter::take()
{
    while (!m_scopes.empty())
        endScope('}');
    return std::move(m_text);
}
