#include "localization/TextFormat.h"

#include <charconv>
#include <cmath>

namespace {

struct Placeholder {
    int position = 0; // 1-based
    bool leftAlign = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool space = false;
    int width = 0;
    int precision = -1;
    QChar conversion;
};

std::optional<PlaceholderKind> kindOf(QChar conversion)
{
    switch (conversion.unicode()) {
    case '@': case 's': case 'S':
        return PlaceholderKind::text;
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'c': case 'C':
        return PlaceholderKind::integer;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        return PlaceholderKind::number;
    default:
        return std::nullopt;
    }
}

int readNumber(const QString &text, qsizetype &i)
{
    int value = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        value = std::min(value * 10 + (text[i].unicode() - '0'), 10000);
        ++i;
    }
    return value;
}

// Parses the placeholder whose '%' is at text[i - 1]; on success i points past it.
std::optional<Placeholder> parsePlaceholder(const QString &text, qsizetype &i, int &nextSequential)
{
    Placeholder p;
    const qsizetype start = i;
    int number = readNumber(text, i);
    if (i < text.size() && text[i] == u'$' && i > start && number > 0) {
        p.position = number;
        ++i;
    } else {
        i = start;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-') p.leftAlign = true;
        else if (c == u'0') p.zeroPad = true;
        else if (c == u'+') p.plusSign = true;
        else if (c == u' ') p.space = true;
        else if (c == u'#' || c == u'\'') continue;
        else break;
    }
    p.width = readNumber(text, i);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        p.precision = readNumber(text, i);
    }
    while (i < text.size() && QStringView(u"hlqLzjt").contains(text[i]))
        ++i;
    if (i >= text.size() || !kindOf(text[i]))
        return std::nullopt;
    p.conversion = text[i++];
    if (p.position == 0)
        p.position = nextSequential++;
    return p;
}

template<typename Visit>
bool scan(const QString &format, Visit visit)
{
    int nextSequential = 1;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u'%') {
            visit(i, nullptr);
            ++i;
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == u'%') {
            visit(i, nullptr);
            ++i;
            continue;
        }
        const auto placeholder = parsePlaceholder(format, i, nextSequential);
        if (!placeholder)
            return false;
        visit(i, &*placeholder);
    }
    return true;
}

QString pad(QString body, const Placeholder &p, bool numeric)
{
    if (body.size() >= p.width)
        return body;
    const qsizetype fill = p.width - body.size();
    if (p.leftAlign)
        return body + QString(fill, u' ');
    if (p.zeroPad && numeric) {
        const qsizetype signLength = (body.startsWith(u'-') || body.startsWith(u'+') || body.startsWith(u' ')) ? 1 : 0;
        return body.left(signLength) + QString(fill, u'0') + body.mid(signLength);
    }
    return QString(fill, u' ') + body;
}

// printf's rounding, independent of the process's C locale (Qt sets it from the environment).
QString toChars(double value, char style, int precision)
{
    char buffer[512];
    const std::chars_format format = style == 'f' ? std::chars_format::fixed
                                     : style == 'e' ? std::chars_format::scientific
                                     : style == 'a' ? std::chars_format::hex
                                                    : std::chars_format::general;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (result.ec != std::errc())
        return QString::number(value, 'g', 17);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString signed_(QString body, bool negative, const Placeholder &p)
{
    if (negative) return u'-' + body;
    if (p.plusSign) return u'+' + body;
    if (p.space) return u' ' + body;
    return body;
}

QString formatOne(const Placeholder &p, const FormatArgument *argument, const QLocale &locale)
{
    const PlaceholderKind kind = *kindOf(p.conversion);
    if (!argument)
        return pad(QString(), p, false);
    const auto &value = argument->value();
    switch (kind) {
    case PlaceholderKind::text: {
        QString text;
        if (const auto *s = std::get_if<QString>(&value)) text = *s;
        else if (const auto *n = std::get_if<qint64>(&value)) text = QString::number(*n);
        else text = QString::number(std::get<double>(value), 'g', 15);
        if (p.precision >= 0 && (p.conversion == u's' || p.conversion == u'S'))
            text.truncate(p.precision);
        return pad(text, p, false);
    }
    case PlaceholderKind::integer: {
        qint64 n = 0;
        if (const auto *i = std::get_if<qint64>(&value)) n = *i;
        // Converting a double outside the 64-bit range is undefined: such a number shows as 0, as NaN does.
        else if (const auto *d = std::get_if<double>(&value))
            n = std::isfinite(*d) && *d > -9223372036854774784.0 && *d < 9223372036854774784.0 ? static_cast<qint64>(*d) : 0;
        else n = std::get<QString>(value).toLongLong();
        if (p.conversion == u'c' || p.conversion == u'C')
            return pad(QString(QChar(static_cast<char16_t>(n))), p, false);
        const quint64 magnitude = n < 0 ? 0ull - static_cast<quint64>(n) : static_cast<quint64>(n);
        QString body;
        switch (p.conversion.unicode()) {
        case 'x': body = QString::number(static_cast<quint64>(n), 16); break;
        case 'X': body = QString::number(static_cast<quint64>(n), 16).toUpper(); break;
        case 'o': body = QString::number(static_cast<quint64>(n), 8); break;
        case 'u': body = QString::number(static_cast<quint64>(n)); break;
        default: body = signed_(QString::number(magnitude), n < 0, p); break;
        }
        return pad(body, p, true);
    }
    case PlaceholderKind::number: {
        double d = 0;
        if (const auto *x = std::get_if<double>(&value)) d = *x;
        else if (const auto *i = std::get_if<qint64>(&value)) d = static_cast<double>(*i);
        else d = std::get<QString>(value).toDouble();
        const char style = static_cast<char>(p.conversion.toLower().unicode());
        const int precision = std::min(p.precision >= 0 ? p.precision : 6, 100);
        QString body;
        if (std::isnan(d)) body = QStringLiteral("nan");
        else if (std::isinf(d)) body = QStringLiteral("inf");
        else body = toChars(std::abs(d), style, precision);
        body.replace(u'.', locale.decimalPoint());
        if (p.conversion.isUpper()) body = body.toUpper();
        return pad(signed_(body, std::signbit(d) && !std::isnan(d), p), p, true);
    }
    }
    return {};
}

} // namespace

std::optional<QList<PlaceholderKind>> placeholderSignature(const QString &format)
{
    QList<std::optional<PlaceholderKind>> kinds;
    bool consistent = true;
    const bool wellFormed = scan(format, [&](qsizetype, const Placeholder *p) {
        if (!p) return;
        if (kinds.size() < p->position) kinds.resize(p->position);
        const PlaceholderKind kind = *kindOf(p->conversion);
        auto &slot = kinds[p->position - 1];
        if (slot && *slot != kind) consistent = false;
        slot = kind;
    });
    if (!wellFormed || !consistent)
        return std::nullopt;
    QList<PlaceholderKind> signature;
    for (const auto &kind : kinds) {
        if (!kind) return std::nullopt; // a position no placeholder names
        signature.append(*kind);
    }
    return signature;
}

bool placeholdersMatch(const QString &source, const QString &translation)
{
    const auto expected = placeholderSignature(source);
    const auto actual = placeholderSignature(translation);
    return expected && actual && *expected == *actual;
}

QString formatText(const QString &format, const QList<FormatArgument> &arguments, const QLocale &locale)
{
    QString out;
    out.reserve(format.size() + 16);
    const bool ok = scan(format, [&](qsizetype i, const Placeholder *p) {
        if (!p) {
            out += format[i];
            return;
        }
        const qsizetype index = p->position - 1;
        out += formatOne(*p, index < arguments.size() ? &arguments[index] : nullptr, locale);
    });
    // A malformed placeholder: show the text as written rather than guess.
    return ok ? out : format;
}
