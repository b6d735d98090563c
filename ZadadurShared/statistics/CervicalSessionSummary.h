#pragma once
// One stored monitoring session as the statistics read it: seconds per posture class and each class's
// share of the session in percent (0 to 100). Dates are wall-clock; lastUpdated is the latest save.
// A plain value; QML reads it as the value type cervicalSessionSummary (lastUpdated is not shown there).
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

struct CervicalSessionSummary {
    Q_GADGET
    Q_PROPERTY(QString sessionID MEMBER sessionID)
    Q_PROPERTY(QDateTime timestamp MEMBER timestamp)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(double lookingUpTime MEMBER lookingUpTime)
    Q_PROPERTY(double lookingStraightTime MEMBER lookingStraightTime)
    Q_PROPERTY(double lookingDownLessTenPercentTime MEMBER lookingDownLessTenPercentTime)
    Q_PROPERTY(double lookingDownSlightlyTime MEMBER lookingDownSlightlyTime)
    Q_PROPERTY(double cervicalSpineEmergencyTime MEMBER cervicalSpineEmergencyTime)
    Q_PROPERTY(double lookingUpPercentage MEMBER lookingUpPercentage)
    Q_PROPERTY(double lookingStraightPercentage MEMBER lookingStraightPercentage)
    Q_PROPERTY(double lookingDownLessTenPercentPercentage MEMBER lookingDownLessTenPercentPercentage)
    Q_PROPERTY(double lookingDownSlightlyPercentage MEMBER lookingDownSlightlyPercentage)
    Q_PROPERTY(double cervicalSpineEmergencyPercentage MEMBER cervicalSpineEmergencyPercentage)

public:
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
