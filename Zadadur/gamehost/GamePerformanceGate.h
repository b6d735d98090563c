#pragma once
// What the games' performance gates share: the direction of a check, a failed criterion and the
// verdict, and the check itself. Pure values; any thread.
#include "common/EngineRawValue.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace GamePerformanceGate {

// Raw values ">=" and "<=".
enum class Comparator : std::uint8_t { atLeast, atMost };

struct FailedCriterion
{
    QString key{}; // stable, for machines
    QString name{}; // for developers, not localised
    double measured = 0;
    double required = 0;
    Comparator comparator = Comparator::atLeast;

    bool operator==(const FailedCriterion &) const = default;
};

struct Verdict
{
    bool passed = true;
    std::vector<FailedCriterion> failingCriteria{}; // in evaluation order

    bool operator==(const Verdict &) const = default;
};

// Appends a failure unless the measured value holds against the required one; a NaN on either side
// fails. `passed` is left for the caller to settle once every check has run.
void check(Verdict &verdict, const QString &key, const QString &name, double measured, double required,
           Comparator comparator);

// The checks of one evaluation, in order; verdict() settles `passed`.
class Checks
{
public:
    void operator()(const QString &key, const QString &name, double measured, double required, Comparator comparator)
    {
        check(m_verdict, key, name, measured, required, comparator);
    }
    // A fixed key and a fixed UTF-8 name.
    void operator()(const char *key, const char *name, double measured, double required, Comparator comparator)
    {
        check(m_verdict, QLatin1String(key), QString::fromUtf8(name), measured, required, comparator);
    }
    Verdict verdict() const
    {
        Verdict verdict = m_verdict;
        verdict.passed = verdict.failingCriteria.empty();
        return verdict;
    }

private:
    Verdict m_verdict;
};

// The frame figures every game checks first: measured values, or the required ones.
struct FrameFigures
{
    double steadyFPS = 0;
    double lowFPS = 0;
    double presentedFrameP95Millis = 0;
    double longFrameRatio = 0;
    double syncHz = 0;
};
// Steady and 1 % low frame rates (at least), the frame time p95 and the long-frame ratio (at most) and
// the page sync rate (at least), in that order; the long-frame check's name is the game's own.
void checkFrames(Checks &check, const FrameFigures &measured, const FrameFigures &required,
                 const char *longFrameRatioName);

// The checks of one evaluation, begun with checkFrames on a game's measurement and criteria, which name
// the frame figures alike (steadyFPS, minSteadyFPS and so on).
template <typename Measurement, typename Criteria>
Checks frameChecks(const Measurement &m, const Criteria &c, const char *longFrameRatioName)
{
    Checks check;
    checkFrames(check, {m.steadyFPS, m.lowFPS, m.presentedFrameP95Millis, m.longFrameRatio, m.syncHz},
                {c.minSteadyFPS, c.minLowFPS, c.maxPresentedFrameP95Millis, c.maxLongFrameRatio, c.minSyncHz},
                longFrameRatioName);
    return check;
}

} // namespace GamePerformanceGate

template <>
struct EngineRawValues<GamePerformanceGate::Comparator>
{
    static constexpr std::array<std::string_view, 2> values{">=", "<="};
};
