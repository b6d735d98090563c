#include "GamePerformanceGate.h"

namespace GamePerformanceGate {

void check(Verdict &verdict, const QString &key, const QString &name, double measured, double required,
           Comparator comparator)
{
    // Written so that a NaN on either side fails.
    const bool holds = comparator == Comparator::atLeast ? measured >= required : measured <= required;
    if (!holds)
        verdict.failingCriteria.push_back({key, name, measured, required, comparator});
}

} // namespace GamePerformanceGate
