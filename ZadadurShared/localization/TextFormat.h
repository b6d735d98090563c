#pragma once
// printf-style formatting of user texts with typed arguments. Texts (and their translations) carry the
// placeholders %@ (text), %d %i %u %ld %lld (integers), %f %.1f %e %g (numbers), %% and the positional
// forms %1$@, with optional flags, width and precision. Arguments are typed values, so a placeholder can
// never read a wrong or missing argument: a missing one formats as nothing, a number of the other kind
// is converted. Numbers use the locale's decimal separator and no grouping.
#include <QList>
#include <QLocale>
#include <QString>
#include <concepts>
#include <optional>
#include <variant>

class FormatArgument
{
public:
    template<std::integral T>
    FormatArgument(T value) : m_value(static_cast<qint64>(value)) {}
    template<std::floating_point T>
    FormatArgument(T value) : m_value(static_cast<double>(value)) {}
    FormatArgument(const QString &value) : m_value(value) {}
    FormatArgument(const char *value) : m_value(QString::fromUtf8(value)) {}

    const std::variant<qint64, double, QString> &value() const { return m_value; }

private:
    std::variant<qint64, double, QString> m_value;
};

enum class PlaceholderKind { text, integer, number };

// The placeholders of a format text by argument position (index 0 = argument 1); nullopt when the text
// holds a malformed placeholder or gives one position two kinds.
std::optional<QList<PlaceholderKind>> placeholderSignature(const QString &format);

// Whether a translation may stand in for its source text as a format string.
bool placeholdersMatch(const QString &source, const QString &translation);

QString formatText(const QString &format, const QList<FormatArgument> &arguments, const QLocale &locale);
