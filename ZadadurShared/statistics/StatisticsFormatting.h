#pragma once
// The texts and colours the statistics views share: the two duration texts, the colour bands and the
// rating word of a quality score, and plain number formats. Colours are role names of the application's
// palette ("green", "orange", "red"). Pure; any thread.
#include <QString>
#include <QtGlobal>

// Seconds truncated toward zero. A value that is not a finite number of seconds in the 64-bit range, or
// is negative, counts as 0: stored durations never are, and a text must never come from undefined
// arithmetic.
qint64 wholeSeconds(double seconds);

// "%d分%02d秒" with whole minutes (not capped, no hours) and seconds: the texts of one session.
QString formatSessionDuration(double seconds);
// "%d分 %02d秒" (a blank after the minutes): the texts of the period summaries.
QString formatSummaryDuration(double seconds);

// A session's score in the lists: 80 or more green, 60 up to 80 orange, anything else red.
QString sessionQualityColor(double score);
// A score in the charts and the gauge: 80 to 100 green, 60 up to 80 orange, anything else (also above
// 100 and not a number) red.
QString qualityScoreColor(double score);
// The rating word, looked up: 90 to 100 "优秀", 80 up to 90 "良好", 60 up to 80 "一般", else "需改进".
QString qualityRatingText(double score);

// A number by a plain, unlooked-up format such as "%.1f%%" or "%.0f": the C locale's digits and point.
QString plainFormat(const QString &format, double value);
