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

} // namespace GamePerformanceGate

template <>
struct EngineRawValues<GamePerformanceGate::Comparator>
{
    static constexpr std::array<std::string_view, 2> values{">=", "<="};
};
