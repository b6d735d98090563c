/*
 * Passes run states on to one sink and filters out repeats by comparing each with the stored last
 * one. submit stores before it forwards, so a sink that submits the same state from inside its
 * callback is coalesced instead of recursing.
 */
#include "MarathonScenePublisher.h"

void MarathonScenePublisher::submit(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
                                    std::optional<std::int64_t> actionId)
{
    Submission submission{snapshot, lifecycle, actionId};
    if (m_lastSubmission && *m_lastSubmission == submission) {
        ++m_coalescedCount;
        return;
    }
    m_lastSubmission = submission;
    ++m_submittedCount;
    // The local copy: a sink that submits again replaces the stored one.
    if (Sink *receiver = sink())
        receiver->scenePublisher(*this, submission);
}

void MarathonScenePublisher::attach(Sink *sink, bool resendLast)
{
    setSink(sink);
    if (m_sink && resendLast && m_lastSubmission) {
        const Submission latest = *m_lastSubmission;
        m_sink->scenePublisher(*this, latest);
    }
}
