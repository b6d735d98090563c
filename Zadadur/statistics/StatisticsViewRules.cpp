#include "statistics/StatisticsViewRules.h"

#include "localization/DateTemplateFormat.h"
#include "statistics/StatisticsFormatting.h"

QString StatisticsViewRules::formatSessionDuration(double seconds)
{
    return ::formatSessionDuration(seconds);
}

QString StatisticsViewRules::formatSummaryDuration(double seconds)
{
    return ::formatSummaryDuration(seconds);
}

QString StatisticsViewRules::sessionStartText(const QDateTime &start)
{
    return localizedDateFromTemplate(start, DateTemplate::monthDayHourMinute);
}

QString StatisticsViewRules::sessionQualityColor(double score)
{
    return ::sessionQualityColor(score);
}

QString StatisticsViewRules::qualityScoreColor(double score)
{
    return ::qualityScoreColor(score);
}

QString StatisticsViewRules::qualityRatingText(double score)
{
    return ::qualityRatingText(score);
}

QString StatisticsViewRules::plainFormat(const QString &format, double value)
{
    return ::plainFormat(format, value);
}
