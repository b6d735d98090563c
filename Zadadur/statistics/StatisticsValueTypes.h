#pragma once
// The framework's statistics records as QML value types, so that views can declare them by type
// (required property cervicalSessionDisplayModel session) and read their fields.
#include "statistics/CervicalStatisticsRecords.h"

#include <QtQml/qqml.h>

struct CervicalSessionSummaryForeign {
    Q_GADGET
    QML_FOREIGN(CervicalSessionSummary)
    QML_VALUE_TYPE(cervicalSessionSummary)
};

struct CervicalSessionDisplayModelForeign {
    Q_GADGET
    QML_FOREIGN(CervicalSessionDisplayModel)
    QML_VALUE_TYPE(cervicalSessionDisplayModel)
};

struct TodayStatisticForeign {
    Q_GADGET
    QML_FOREIGN(TodayStatistic)
    QML_VALUE_TYPE(todayStatistic)
};

struct PastDaysStatisticForeign {
    Q_GADGET
    QML_FOREIGN(PastDaysStatistic)
    QML_VALUE_TYPE(pastDaysStatistic)
};

struct DailyQualityScoreForeign {
    Q_GADGET
    QML_FOREIGN(DailyQualityScore)
    QML_VALUE_TYPE(dailyQualityScore)
};

struct CervicalDailyStatisticForeign {
    Q_GADGET
    QML_FOREIGN(CervicalDailyStatistic)
    QML_VALUE_TYPE(cervicalDailyStatistic)
};
