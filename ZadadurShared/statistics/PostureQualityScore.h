#pragma once
// The posture quality score of the statistics, 0 to 100, from the shares of the five posture classes:
// straight counts fully, up 0.8, down by less than ten percent 0.6, down slightly 0.2, the emergency
// posture 0 (it weighs nothing; it is no penalty). Scores are never rounded. Pure; any thread.
#include "statistics/CervicalStatisticsRecords.h"

// Shares in percent, in this order. The weighted sum clamped to 0…100; a sum that is negative or not a
// number gives 0.
double postureQualityScore(double lookingUpPercentage, double lookingStraightPercentage,
                           double lookingDownLessTenPercentPercentage, double lookingDownSlightlyPercentage,
                           double cervicalSpineEmergencyPercentage);

// Of the session's five stored percentages; its duration plays no part.
double sessionQualityScore(const CervicalSessionSummary &summary);

// Of a period's summed times, each share being the time divided by totalDuration, times 100; 0 when
// totalDuration is not above 0.
double periodQualityScore(const CervicalPeriodTotals &totals);
