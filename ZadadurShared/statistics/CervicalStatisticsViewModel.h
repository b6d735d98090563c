#pragma once
// The statistics' aggregation model: reads the stored sessions through the repository and aggregates them
// (aggregateCervicalStatistics) off the main thread, keeping the results of the last finished load.
//
// Each load reads every session of the last periodReachDays days (which hold today, the past 7 and 30
// days, this week and this month) and at least the sessionLimit newest, aggregates them all with the
// calendar of that moment and lists the sessionLimit newest,
// on the model's one serial queue "CervicalStatistics": overlapping loads run one after the other, never
// side by side. The whole result is then handed, by value, to the main thread, stored there and passed
// to the load's completion. A fetch that fails is logged ("[CervicalStatistics] fetch failed: …") and
// gives the results of an empty store with loadError set to the error's description.
//
// Threads: create, load, read results() and destroy on the main thread. A load in progress keeps what it
// needs alive and finishes after the model has gone; its completion still runs (the caller holds its own
// objects weakly).
#include "statistics/CervicalStatisticsAggregation.h"

#include <functional>
#include <memory>

class CervicalSessionPersisting;

class CervicalStatisticsViewModel
{
public:
    static constexpr int sessionLimit = 200;
    // The 30-day window and the month begin at most 31 local days back; two more cover any zone offset.
    static constexpr int periodReachDays = 33;
    // Called on the queue at the start of every load's aggregation.
    using CalendarProvider = std::function<CervicalStatisticsCalendar()>;

    explicit CervicalStatisticsViewModel(std::shared_ptr<CervicalSessionPersisting> repository,
                                         CalendarProvider calendar = &CervicalStatisticsCalendar::current);
    ~CervicalStatisticsViewModel();
    CervicalStatisticsViewModel(const CervicalStatisticsViewModel &) = delete;
    CervicalStatisticsViewModel &operator=(const CervicalStatisticsViewModel &) = delete;

    // Returns at once. The completion runs exactly once, on the main thread, after the result has been
    // stored; it is dropped only when the application object is gone by then.
    void load(std::function<void(const CervicalStatisticsResult &)> completion);

    // The results of the last finished load; empty before the first one.
    const CervicalStatisticsResult &results() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
