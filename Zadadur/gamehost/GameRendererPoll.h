#pragma once
// The figures every game's diagnostics poller keeps of its page's renderer, read the same way from the
// page's answer: a missing long-frame count counts 0. Pure values; any thread.
#include <cstdint>

namespace GameRendererPoll {

// Fills the shared fields of a poller's result from the page's diagnostics, polled at `at`.
template <typename Poll, typename Page>
void fill(Poll &poll, const Page &page, double at, bool contextLost)
{
    poll.polledAt = at;
    poll.sequence = page.sequence;
    poll.rendererPhase = page.rendererPhase;
    poll.frameCount = page.frameCount;
    poll.frameIntervalMillis = page.frameIntervalMillis;
    poll.longFrameCount = page.longFrameCount.value_or(std::int64_t(0));
    poll.contextLost = contextLost;
    poll.lastSyncAtMs = page.lastSyncAtMs;
}

} // namespace GameRendererPoll
