#pragma once
// Fixed zones and moments for tests of dates: results must not depend on the machine's own zone.
#include <QDateTime>
#include <QString>
#include <QTimeZone>

inline const QTimeZone kBerlin("Europe/Berlin");
inline const QTimeZone kSantiago("America/Santiago");

// An ISO 8601 text as a moment in UTC.
inline QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}
