#include "statistics/PostureQualityScore.h"

#include <cmath>

double postureQualityScore(double lookingUpPercentage, double lookingStraightPercentage,
                           double lookingDownLessTenPercentPercentage, double lookingDownSlightlyPercentage,
                           double cervicalSpineEmergencyPercentage)
{
    // Added up in exactly this order, so that equal inputs give equal scores everywhere.
    const double raw = lookingStraightPercentage + 0.8 * lookingUpPercentage
                       + 0.6 * lookingDownLessTenPercentPercentage + 0.2 * lookingDownSlightlyPercentage
                       + 0.0 * cervicalSpineEmergencyPercentage;
    if (std::isnan(raw) || raw < 0)
        return 0;
    return raw > 100 ? 100 : raw;
}

double sessionQualityScore(const CervicalSessionSummary &summary)
{
    return postureQualityScore(summary.lookingUpPercentage, summary.lookingStraightPercentage,
                               summary.lookingDownLessTenPercentPercentage, summary.lookingDownSlightlyPercentage,
                               summary.cervicalSpineEmergencyPercentage);
}

double periodQualityScore(const CervicalPeriodTotals &totals)
{
    if (!(totals.totalDuration > 0))
        return 0;
    const auto share = [&](double time) { return time / totals.totalDuration * 100; };
    return postureQualityScore(share(totals.lookingUpTime), share(totals.lookingStraightTime),
                               share(totals.lookingDownLessTenPercentTime), share(totals.lookingDownSlightlyTime),
                               share(totals.cervicalSpineEmergencyTime));
}
