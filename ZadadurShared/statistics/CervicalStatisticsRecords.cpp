#include "statistics/CervicalStatisticsRecords.h"

#include "statistics/PostureQualityScore.h"

double CervicalSessionDisplayModel::qualityScore() const
{
    return sessionQualityScore(summary);
}

void CervicalPeriodTotals::add(const CervicalSessionSummary &session)
{
    add(CervicalPeriodTotals{session.duration, session.lookingUpTime, session.lookingStraightTime,
                             session.lookingDownLessTenPercentTime, session.lookingDownSlightlyTime,
                             session.cervicalSpineEmergencyTime, 1});
}

void CervicalPeriodTotals::add(const CervicalPeriodTotals &other)
{
    totalDuration += other.totalDuration;
    lookingUpTime += other.lookingUpTime;
    lookingStraightTime += other.lookingStraightTime;
    lookingDownLessTenPercentTime += other.lookingDownLessTenPercentTime;
    lookingDownSlightlyTime += other.lookingDownSlightlyTime;
    cervicalSpineEmergencyTime += other.cervicalSpineEmergencyTime;
    sessionCount += other.sessionCount;
}
