#pragma once
// The statistics views' shared texts and colours for QML: duration texts, a session's start, score
// colours (role names of AppPalette) and rating words, plain number formats. Texts are finished (looked
// up in the stored language); bindings read L10n.refresh to follow a change of language. Stateless;
// main thread.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class StatisticsViewRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "%d分%02d秒" of one session.
    Q_INVOKABLE static QString formatSessionDuration(double seconds);
    // "%d分 %02d秒" of the period summaries.
    Q_INVOKABLE static QString formatSummaryDuration(double seconds);
    // A session's start: abbreviated month, day, hour and minute as the stored language's locale writes
    // them, in the system's time zone.
    Q_INVOKABLE static QString sessionStartText(const QDateTime &start);
    // "green", "orange" or "red" for a session's score in the lists.
    Q_INVOKABLE static QString sessionQualityColor(double score);
    // "green", "orange" or "red" for a score in the charts and the gauge.
    Q_INVOKABLE static QString qualityScoreColor(double score);
    Q_INVOKABLE static QString qualityRatingText(double score);
    // A number by a plain format such as "%.1f%%" (not looked up; the C locale's point).
    Q_INVOKABLE static QString plainFormat(const QString &format, double value);
};
