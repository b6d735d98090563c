/*
 * Routes a posture to the account that holds its seconds and sums or resets the five accounts
 * together. A new account has to be added by hand to the sum, the switch and the reset list.
 */
#include "monitoring/CervicalPostureTimeStats.h"

double CervicalPostureTimeStats::totalDuration() const
{
    return lookingUp.total() + lookingStraight.total() + lookingDownLessTenPercent.total()
           + lookingDownSlightly.total() + cervicalSpineEmergency.total();
}

CervicalTimeStats *CervicalPostureTimeStats::account(const CervicalPostureState &state)
{
    using Case = CervicalPostureState::Case;
    switch (state.kind()) {
    case Case::lookingStraight: return &lookingStraight;
    case Case::lookingUpLeft:
    case Case::lookingUpRight: return &lookingUp;
    case Case::lookingDownLessTenPercent: return &lookingDownLessTenPercent;
    case Case::lookingDownSlightly: return &lookingDownSlightly;
    case Case::cervicalSpineEmergency: return &cervicalSpineEmergency;
    case Case::noHeadDetected: return nullptr;
    }
    return nullptr;
}

const CervicalTimeStats *CervicalPostureTimeStats::account(const CervicalPostureState &state) const
{
    // The cast is sound because the other overload only picks an address and writes nothing; the
    // result is const again on return.
    return const_cast<CervicalPostureTimeStats *>(this)->account(state);
}

void CervicalPostureTimeStats::resetCurrent()
{
    // Ends only the runs; the totals stay.
    for (CervicalTimeStats *stats :
         {&lookingUp, &lookingStraight, &lookingDownLessTenPercent, &lookingDownSlightly, &cervicalSpineEmergency})
        stats->resetCurrent();
}
