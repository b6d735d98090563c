#pragma once
// One stored monitoring session as the statistics read it: seconds per posture class and each class's
// share of the session in percent (0 to 100). Dates are wall-clock; lastUpdated is the latest save.
#include <QDateTime>
#include <QString>

#include <optional>

struct CervicalSessionSummary {
    QString sessionID;
    QDateTime timestamp;
    double duration = 0;
    std::optional<QDateTime> lastUpdated;
    double lookingUpTime = 0;
    double lookingStraightTime = 0;
    double lookingDownLessTenPercentTime = 0;
    double lookingDownSlightlyTime = 0;
    double cervicalSpineEmergencyTime = 0;
    double lookingUpPercentage = 0;
    double lookingStraightPercentage = 0;
    double lookingDownLessTenPercentPercentage = 0;
    double lookingDownSlightlyPercentage = 0;
    double cervicalSpineEmergencyPercentage = 0;

    bool operator==(const CervicalSessionSummary &other) const = default;
};
