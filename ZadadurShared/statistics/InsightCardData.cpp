#include "statistics/InsightCardData.h"

#include "localization/DateTemplateFormat.h"
#include "localization/Localized.h"
#include "statistics/PostureQualityScore.h"
#include "statistics/StatisticsFormatting.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

double meanOf(const std::vector<double> &scores, size_t begin, size_t end, double divisor)
{
    double sum = 0;
    for (size_t i = begin; i < end; ++i)
        sum += scores[i];
    return sum / divisor;
}

InsightCardData bestDayCard(const QList<CervicalDailyStatistic> &dailyStats, const std::vector<double> &scores,
                            const QTimeZone &timeZone)
{
    // Scanning from the newest day, only a strictly higher score replaces the best: ties go to the newer day.
    size_t best = 0;
    for (size_t i = 1; i < scores.size(); ++i) {
        if (scores[i] > scores[best])
            best = i;
    }
    InsightCardData card;
    card.title = localized(u"最佳日"_s);
    card.value = localizedDateFromTemplate(dailyStats[qsizetype(best)].date, DateTemplate::monthDay, timeZone);
    card.subtitle = localizedFormat(u"质量分数 %.0f"_s, scores[best]);
    card.colorScore = scores[best];
    return card;
}

InsightCardData averageQualityCard(const std::vector<double> &scores)
{
    const size_t n = scores.size();
    const double overall = meanOf(scores, 0, n, double(n));
    // The seven most recent days with sessions against the up to seven days with sessions before them.
    const size_t recentCount = std::min<size_t>(n, 7);
    const double recent = meanOf(scores, 0, recentCount, double(recentCount));
    const double previous = meanOf(scores, recentCount, std::min<size_t>(n, 14),
                                   double(std::min<size_t>(std::max<size_t>(n, 8), 14) - 7));
    const double change = previous > 0 ? (recent - previous) / previous * 100 : 0;

    InsightCardData card;
    card.title = localized(u"平均质量"_s);
    card.value = plainFormat(u"%.0f"_s, overall);
    card.subtitle = localized(u"最近7天"_s);
    using Direction = InsightCardData::Trend::Direction;
    if (change > 0)
        card.trend = InsightCardData::Trend{Direction::up, change};
    else if (change < 0)
        card.trend = InsightCardData::Trend{Direction::down, -change};
    else
        card.trend = InsightCardData::Trend{Direction::neutral, 0};
    card.colorScore = overall;
    return card;
}

InsightCardData totalDurationCard(const QList<CervicalDailyStatistic> &dailyStats)
{
    double total = 0;
    for (const CervicalDailyStatistic &day : dailyStats)
        total += day.totalDuration;
    const qint64 seconds = wholeSeconds(total);

    InsightCardData card;
    card.title = localized(u"总监测时长"_s);
    card.value = localizedFormat(u"%d小时%d分"_s, seconds / 3600, seconds % 3600 / 60);
    card.subtitle = localizedCount(u"最近%d天"_s, dailyStats.size());
    card.colorScore = 75;
    return card;
}

} // namespace

CervicalStatisticsInsights statisticsInsights(const QList<CervicalDailyStatistic> &dailyStats,
                                              const QTimeZone &timeZone)
{
    if (dailyStats.isEmpty())
        return {};
    std::vector<double> scores;
    scores.reserve(dailyStats.size());
    for (const CervicalDailyStatistic &day : dailyStats)
        scores.push_back(periodQualityScore(day));
    return {bestDayCard(dailyStats, scores, timeZone), averageQualityCard(scores), totalDurationCard(dailyStats)};
}
