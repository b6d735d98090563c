#pragma once
// Lookups in a Marathon course as MarathonRunEngine lays it out: segment n has id n and covers route
// distances [20 n, 20 n + 20) (sums of 20 are exact in double far beyond any run), and obstacles are
// appended in segment order. Each lookup answers exactly as a scan of the lists in list order does, but
// in constant or logarithmic time, so that a tick costs the same at 40 km as at the start.
// Free functions over the lists; no state.
#include "marathon/MarathonRunModel.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace MarathonCourseIndex {

// The first segment with distanceStart <= routeDistance < its end; when there is none, nothing if the
// list is empty or the distance is at or beyond the end of the last segment, else the first segment.
const MarathonTrackSegment *currentSegment(const std::vector<MarathonTrackSegment> &segments, double routeDistance);

// The first segment with this id, or null.
const MarathonTrackSegment *segmentWithID(const std::vector<MarathonTrackSegment> &segments, std::int64_t id);

// The last turn segment in list order whose end E satisfies E < routeDistance <= E + margin, or null
// (the runner has just run past it). Margins below a segment length.
const MarathonTrackSegment *turnSegmentJustPassed(const std::vector<MarathonTrackSegment> &segments,
                                                  double routeDistance, double margin);

// Indices [first, last) of the obstacles whose segmentID lies in [firstSegmentID, lastSegmentID].
std::pair<std::size_t, std::size_t> obstaclesOnSegments(const std::vector<MarathonObstacle> &obstacles,
                                                        std::int64_t firstSegmentID, std::int64_t lastSegmentID);

} // namespace MarathonCourseIndex
