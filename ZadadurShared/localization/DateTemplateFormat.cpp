/*
 * Formats dates with ICU from a template that lists the wanted fields, leaving their order and
 * punctuation to the locale. Each pair of locale and template gets one cached formatter, found or
 * built by formatterFor and shared by all callers. Formatting then locks that formatter, points it
 * at the requested zone and converts the moment. Two kinds of lock are used: one guards the cache,
 * and one in each formatter guards its changing zone state.
 */
#include "localization/DateTemplateFormat.h"

#include "localization/Localized.h"

#include <QHash>

#include <memory>
#include <mutex>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QLocale &locale)
{
    // Qt's "C" locale is ICU's POSIX English.
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US_POSIX");
    return icu::Locale(locale.name().toLatin1().constData());
}

// One locale's pattern for one template, with its formatter. ICU's formatters are not safe for
// simultaneous use, so calls take turns on the mutex.
struct TemplateFormatter {
    // Set before the entry enters the cache and not changed afterwards, so it is read without the
    // mutex.
    QString pattern;
    std::mutex mutex;
    // Null when ICU could not build the pattern or the formatter; pattern is then empty too.
    std::unique_ptr<icu::SimpleDateFormat> format;
    // The zone id of the last call, kept so that the same zone is not looked up again.
    QByteArray zoneId;
    bool zoneKnown = false;
};

std::shared_ptr<TemplateFormatter> formatterFor(const QString &dateTemplate, const QLocale &locale)
{
    static std::mutex cacheMutex;
    static QHash<QString, std::shared_ptr<TemplateFormatter>> cache;
    const QString key = locale.name() + u'|' + dateTemplate;
    // Held while building as well, so two threads asking for the same key cannot create two
    // formatters.
    std::lock_guard lock(cacheMutex);
    if (auto found = cache.value(key))
        return found;

    auto formatter = std::make_shared<TemplateFormatter>();
    const icu::Locale where = icuLocale(locale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    if (U_SUCCESS(status)) {
        const icu::UnicodeString pattern = generator->getBestPattern(toIcu(dateTemplate), status);
        if (U_SUCCESS(status)) {
            auto format = std::make_unique<icu::SimpleDateFormat>(pattern, where, status);
            if (U_SUCCESS(status)) {
                formatter->pattern = fromIcu(pattern);
                formatter->format = std::move(format);
            }
        }
    }
    // Failures are cached too: later calls with this key get the same empty entry without another
    // attempt.
    cache.insert(key, formatter);
    return formatter;
}

// Points the formatter at the zone. Called with the formatter's mutex held.
void setZone(TemplateFormatter &formatter, const QTimeZone &timeZone, const QDateTime &moment)
{
    const QByteArray id = timeZone.isValid() ? timeZone.id() : QByteArrayLiteral("UTC");
    if (id != formatter.zoneId) {
        std::unique_ptr<icu::TimeZone> zone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData())));
        // For an id it does not recognise, ICU returns its "unknown" zone rather than null, hence
        // the comparison.
        formatter.zoneKnown = *zone != icu::TimeZone::getUnknown();
        if (formatter.zoneKnown)
            formatter.format->adoptTimeZone(zone.release());
        formatter.zoneId = id;
    }
    // An unrecognised zone becomes a fixed offset, set anew on every call because the offset can
    // differ between moments. ICU wants milliseconds: two hours east is 7200 seconds, so 7200000.
    // The formatter takes ownership of the new zone.
    if (!formatter.zoneKnown) {
        const int offsetSeconds = timeZone.isValid() ? timeZone.offsetFromUtc(moment) : 0;
        formatter.format->adoptTimeZone(new icu::SimpleTimeZone(offsetSeconds * 1000, icu::UnicodeString("offset")));
    }
}

} // namespace

QString datePatternFromTemplate(const QString &dateTemplate, const QLocale &locale)
{
    return formatterFor(dateTemplate, locale)->pattern;
}

QString formatDateFromTemplate(const QDateTime &moment, const QString &dateTemplate, const QLocale &locale,
                               const QTimeZone &timeZone)
{
    if (!moment.isValid())
        return {};
    const std::shared_ptr<TemplateFormatter> formatter = formatterFor(dateTemplate, locale);
    // The cache lock is already released here, so a slow format holds up only callers of this same
    // formatter.
    std::lock_guard lock(formatter->mutex);
    // Must come before setZone, which uses format without checking it.
    if (!formatter->format)
        return {};
    setZone(*formatter, timeZone, moment);
    icu::UnicodeString text;
    formatter->format->format(UDate(moment.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString localizedDateFromTemplate(const QDateTime &moment, const QString &dateTemplate, const QTimeZone &timeZone)
{
    return formatDateFromTemplate(moment, dateTemplate, storedLanguageLocale(), timeZone);
}
