#include "StarshipScenePublisher.h"

void StarshipScenePublisher::submit(const Submission &submission)
{
    if (m_lastSubmission && *m_lastSubmission == submission) {
        ++m_coalescedCount;
        return;
    }
    forceSubmit(submission);
}

void StarshipScenePublisher::forceSubmit(const Submission &submission)
{
    m_lastSubmission = submission;
    ++m_submittedCount;
    // The caller's value, not the stored one: a sink that submits again replaces the stored one.
    forward(submission);
}

void StarshipScenePublisher::attach(const std::shared_ptr<Sink> &sink, bool replayLatest)
{
    m_sink = sink;
    if (sink && replayLatest && m_lastSubmission) {
        const Submission latest = *m_lastSubmission;
        sink->scenePublisher(*this, latest);
    }
}

void StarshipScenePublisher::forward(const Submission &submission)
{
    if (const std::shared_ptr<Sink> receiver = m_sink.lock())
        receiver->scenePublisher(*this, submission);
}
