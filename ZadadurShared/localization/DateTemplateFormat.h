#pragma once
// Dates and times for people, written from a date-format template (an ICU skeleton): the template names
// the fields ("MMMd": abbreviated month and day; "MMMdjmm": also the hour and minute, with "j" leaving
// the 12- or 24-hour clock to the locale), and the locale decides their order, wording and punctuation.
// Qt 6.4's QLocale has no templates, so this asks ICU's pattern generator for the locale's pattern and
// formats with ICU. Patterns and formatters are made once per locale and template and kept.
//
// A moment is shown in the given time zone (the system's by default); a zone ICU does not know is
// shown at its offset at that moment. An invalid moment gives an empty text.
//
// Threads: any; calls on one formatter from several threads take turns.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace DateTemplate {
// Abbreviated month and day of month: "Mar 5", "3月5日".
inline const QString monthDay = QStringLiteral("MMMd");
// Abbreviated month, day, hour (with the locale's AM/PM marker where it uses a 12-hour clock) and minute.
inline const QString monthDayHourMinute = QStringLiteral("MMMdjmm");
} // namespace DateTemplate

// The locale's pattern for the template, in ICU's pattern syntax ("MMM d" for en_US, "M月d日" for zh_CN);
// empty when ICU cannot make one.
QString datePatternFromTemplate(const QString &dateTemplate, const QLocale &locale);

// The moment written by that pattern in the zone.
QString formatDateFromTemplate(const QDateTime &moment, const QString &dateTemplate, const QLocale &locale,
                               const QTimeZone &timeZone = QTimeZone::systemTimeZone());

// The same in the stored language's locale (AppLanguage::stored, then its locale; "system" is the
// desktop's locale), read at every call.
QString localizedDateFromTemplate(const QDateTime &moment, const QString &dateTemplate,
                                  const QTimeZone &timeZone = QTimeZone::systemTimeZone());
