#pragma once
// The three insight cards of a statistics load, derived from its per-day totals (newest day first):
// the best day, the average quality with its trend, and the total monitoring time. Texts are finished:
// looked up and formatted in the stored language when the card is built. Plain values; any thread.
#include "statistics/CervicalStatisticsRecords.h"

#include <QString>
#include <QTimeZone>

#include <optional>

struct InsightCardData {
    // Direction and size of a change; the size is in percent and never negative.
    struct Trend {
        enum class Direction { up, down, neutral };
        Direction direction = Direction::neutral;
        double value = 0;

        bool operator==(const Trend &other) const = default;
    };

    QString title;
    QString value;
    std::optional<QString> subtitle;
    std::optional<Trend> trend;
    // The score (0 to 100) the card's colour stands for.
    double colorScore = 0;

    bool operator==(const InsightCardData &other) const = default;
};

struct CervicalStatisticsInsights {
    std::optional<InsightCardData> bestDayInsight;
    std::optional<InsightCardData> averageQualityInsight;
    std::optional<InsightCardData> totalDurationInsight;

    bool operator==(const CervicalStatisticsInsights &other) const = default;
};

// All three absent when there is no day. A day's score is its periodQualityScore. The best day's date is
// written with the template "MMMd" in the stored language's locale, in `timeZone`.
CervicalStatisticsInsights statisticsInsights(const QList<CervicalDailyStatistic> &dailyStats,
                                              const QTimeZone &timeZone);
