#include "marathon/MarathonRunTuning.h"

namespace MarathonRunRailTuning {

namespace {
double endClearance(const MarathonTrackSegment *neighbour)
{
    return neighbour && isTurn(neighbour->type) ? turnJunctionOpening : standardEndInset;
}
} // namespace

MarathonRunRailClearance clearance(const MarathonTrackSegment &segment, const MarathonTrackSegment *previousSegment,
                                   const MarathonTrackSegment *nextSegment)
{
    if (isTurn(segment.type))
        return {0, 0};
    return {endClearance(previousSegment), endClearance(nextSegment)};
}

} // namespace MarathonRunRailTuning
