#include "statistics/StatisticsFormatting.h"

#include "localization/Localized.h"

#include <cmath>

using namespace Qt::StringLiterals;

qint64 wholeSeconds(double seconds)
{
    // 2^63 is the first double beyond qint64.
    if (!(seconds >= 0 && seconds < 9223372036854775808.0))
        return 0;
    return static_cast<qint64>(std::trunc(seconds));
}

QString formatSessionDuration(double seconds)
{
    const qint64 n = wholeSeconds(seconds);
    return localizedFormat(u"%d分%02d秒"_s, n / 60, n % 60);
}

QString formatSummaryDuration(double seconds)
{
    const qint64 n = wholeSeconds(seconds);
    return localizedFormat(u"%d分 %02d秒"_s, n / 60, n % 60);
}

QString sessionQualityColor(double score)
{
    if (score >= 80)
        return u"green"_s;
    return score >= 60 ? u"orange"_s : u"red"_s;
}

QString qualityScoreColor(double score)
{
    if (score >= 80 && score <= 100)
        return u"green"_s;
    return score >= 60 && score < 80 ? u"orange"_s : u"red"_s;
}

QString qualityRatingText(double score)
{
    if (score >= 90 && score <= 100)
        return localized(u"优秀"_s);
    if (score >= 80 && score < 90)
        return localized(u"良好"_s);
    if (score >= 60 && score < 80)
        return localized(u"一般"_s);
    return localized(u"需改进"_s);
}

QString plainFormat(const QString &format, double value)
{
    return formatText(format, {FormatArgument(value)}, QLocale::c());
}
