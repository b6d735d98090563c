#pragma once
// The store behind a game's performance recorder: per event, a count and timestamped samples over a
// sliding window, their median and 95th percentile, and the commit times of player actions waiting for
// the page to report them drawn. Times are seconds of one clock, values milliseconds. Not locked: its
// recorder holds one mutex around every call.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "common/EngineRawValue.h"

#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

class GamePerformanceWindow
{
public:
    struct Sample
    {
        double walltime = 0;
        double valueMillis = 0; // 0 for events that are only counted

        bool operator==(const Sample &) const = default;
    };

    struct Stat
    {
        std::int64_t count = 0;
        double medianMillis = 0;
        double p95Millis = 0;

        bool operator==(const Stat &) const = default;
    };

    struct Summary
    {
        bool enabled = false;
        double windowSeconds = 0;
        double startedAt = 0;
        std::optional<double> endedAt{};
        std::map<QString, std::int64_t> counts{}; // events seen at least once
        std::map<QString, Stat> stats{}; // events with samples in the window

        bool operator==(const Summary &) const = default;
    };

    static constexpr std::size_t maximumSamplesPerEvent = 1000000;

    GamePerformanceWindow(std::size_t eventCount, double windowSeconds, double startedAt);

    double windowSeconds() const { return m_windowSeconds; }
    double startedAt() const { return m_startedAt; }
    std::optional<double> endedAt() const { return m_endedAt; }

    // Forgets every sample, count and commit and opens the window at start.
    void begin(double start);
    // Samples after end are dropped from now on, and statistics end there.
    void end(double end) { m_endedAt = end; }
    bool isOutside(double t) const;

    // Counts and keeps a sample unless it lies outside the window; samples older than the window
    // length before t are pruned once the window has run that long, and at most
    // maximumSamplesPerEvent are kept.
    void append(std::size_t event, double valueMillis, double t);
    std::int64_t count(std::size_t event) const { return m_events[event].count; }
    // Of the samples between the start and the end (or now): nothing without any.
    std::optional<Stat> stat(std::size_t event, double now) const;
    std::size_t samplesBetween(std::size_t event, double lower, double upper) const;
    // names[i] names event i; events without counts or samples are left out.
    Summary summary(bool enabled, double now, const std::vector<QString> &names) const;

    // Without an id the commit replaces the one unidentified commit.
    void commitAction(std::optional<std::int64_t> actionID, double t);
    void forgetAction(std::int64_t actionID) { m_actionCommitAtByID.erase(actionID); }
    void forgetUnidentifiedAction() { m_unidentifiedActionCommitAt.reset(); }
    // The commit time of the action, used up.
    std::optional<double> takeActionCommit(std::optional<std::int64_t> actionID);
    std::size_t identifiedCommitCount() const { return m_actionCommitAtByID.size(); }

    // The element at floor(n × fraction), within the list; the list is sorted and not empty.
    static double percentile(const std::vector<double> &sorted, double fraction);
    // An order for sorting that stays strict and weak with NaNs (they go last).
    static bool orderedBefore(double a, double b);

private:
    struct EventRecord
    {
        std::int64_t count = 0;
        std::deque<Sample> samples;
        bool isTimeOrdered = true; // appended in time order since last emptied, so pruning pops the front
    };

    double m_windowSeconds;
    std::vector<EventRecord> m_events;
    double m_startedAt = 0;
    std::optional<double> m_endedAt;
    std::map<std::int64_t, double> m_actionCommitAtByID;
    std::optional<double> m_unidentifiedActionCommitAt;
};

// A timed interval in flight, from a recorder's beginInterval() to its endInterval().
template <typename Event>
struct GamePerformanceInterval
{
    Event event{};
    std::uint64_t signpostID = 0;
    double startedAt = 0;
};

// Timed intervals written as debug records of a recorder's logging category ("<name> begin #<id> at
// <t>", "<name> end #<id> at <t> after <ms> ms"), recorder on or off: a tracing aid for developers.
// Any thread.
class GamePerformanceSignposts
{
public:
    using Category = const QLoggingCategory &(*)();
    explicit GamePerformanceSignposts(Category category) : m_category(category) {}

    // The interval's id.
    std::uint64_t begin(std::string_view name, double at);
    void end(std::string_view name, std::uint64_t id, double at, double elapsedMillis) const;

private:
    Category m_category;
    std::atomic<std::uint64_t> m_nextID{1};
};

// Prunes the items older than cutoff: from the front while they are in time order, else by a full pass
// (after which the order is checked again).
template <typename Item, typename Time>
void pruneGamePerformanceItems(std::deque<Item> &items, bool &isTimeOrdered, double cutoff, Time time)
{
    if (isTimeOrdered) {
        while (!items.empty() && time(items.front()) < cutoff)
            items.pop_front();
        return;
    }
    std::erase_if(items, [&](const Item &item) { return time(item) < cutoff; });
    isTimeOrdered = std::is_sorted(items.begin(), items.end(),
                                   [&](const Item &a, const Item &b) { return time(a) < time(b); })
        && std::none_of(items.begin(), items.end(), [&](const Item &item) { return std::isnan(time(item)); });
}

// The summary as the report's JSON object: "enabled", "windowSeconds", "startedAt", "counts",
// "stats" (each "count", "medianMillis", "p95Millis") and "endedAt" when the window has an end. Clears
// isFinite when a number in it is not finite.
QJsonObject gamePerformanceSummaryObject(const GamePerformanceWindow::Summary &summary, bool &isFinite);


// What the games' performance recorders share: whether they record, the window's length, the clock,
// the lock, the store, and the queries and intervals that read them. Event is an enumeration with raw
// values (its names are the summary's keys). Any thread: every operation takes the lock once, and
// neither the clock nor the log is called under it.
template <typename Event>
class GamePerformanceRecorderBase
{
public:
    using Sample = GamePerformanceWindow::Sample;
    using Stat = GamePerformanceWindow::Stat;
    using Summary = GamePerformanceWindow::Summary;
    using Interval = GamePerformanceInterval<Event>;
    using Clock = std::function<double()>;

    static constexpr std::size_t eventCount = EngineRawValues<Event>::values.size();
    static constexpr std::size_t maximumSamplesPerEvent = GamePerformanceWindow::maximumSamplesPerEvent;

    GamePerformanceRecorderBase(const GamePerformanceRecorderBase &) = delete;
    GamePerformanceRecorderBase &operator=(const GamePerformanceRecorderBase &) = delete;

    bool isEnabled() const { return m_isEnabled; }
    double windowSeconds() const { return m_windowSeconds; }
    // The recorder's clock: callers that pass a time read it here.
    double now() const { return m_clock(); }
    double startedAt() const
    {
        const std::lock_guard lock(m_lock);
        return m_window.startedAt();
    }

    // Counted since the window began (never pruned).
    std::int64_t count(Event event) const
    {
        const std::lock_guard lock(m_lock);
        return m_window.count(index(event));
    }
    // Median and p95 of the samples inside the window; nothing without any.
    std::optional<Stat> stat(Event event) const
    {
        const double at = m_clock();
        const std::lock_guard lock(m_lock);
        return m_window.stat(index(event), at);
    }
    Summary summary() const
    {
        const double at = m_clock();
        const std::lock_guard lock(m_lock);
        return m_window.summary(m_isEnabled, at, eventNames());
    }

    // The debug records are written either way; the duration (at least 0) is sampled when enabled.
    Interval beginInterval(Event event)
    {
        const double start = m_clock();
        return {event, m_signposts.begin(rawValue(event), start), start};
    }
    void endInterval(const Interval &interval)
    {
        const double end = m_clock();
        const double elapsedMillis = std::max(0.0, (end - interval.startedAt) * 1000);
        m_signposts.end(rawValue(interval.event), interval.signpostID, end, elapsedMillis);
        if (!m_isEnabled)
            return;
        const std::lock_guard lock(m_lock);
        appendLocked(interval.event, elapsedMillis, end);
    }

protected:
    GamePerformanceRecorderBase(bool isEnabled, double windowSeconds, double startedAt, const Clock &clock,
                                GamePerformanceSignposts::Category category)
        : m_isEnabled(isEnabled),
          m_windowSeconds(windowSeconds),
          m_clock(clock),
          m_signposts(category),
          m_window(eventCount, windowSeconds, startedAt)
    {
    }
    ~GamePerformanceRecorderBase() = default;

    static std::size_t index(Event event) { return static_cast<std::size_t>(event); }
    static const std::vector<QString> &eventNames()
    {
        static const std::vector<QString> names = [] {
            std::vector<QString> all;
            for (const Event event : allCases<Event>()) {
                const std::string_view raw = rawValue(event);
                all.push_back(QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size())));
            }
            return all;
        }();
        return names;
    }
    // The common step of every recording; the caller holds m_lock.
    void appendLocked(Event event, double valueMillis, double t) { m_window.append(index(event), valueMillis, t); }

    const bool m_isEnabled;
    const double m_windowSeconds;
    const Clock m_clock;
    GamePerformanceSignposts m_signposts;
    mutable std::mutex m_lock;
    GamePerformanceWindow m_window;
};
