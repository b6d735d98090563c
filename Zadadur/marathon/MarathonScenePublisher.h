#pragma once
// The runner game model's outlet to its page: it drops a submission equal to the last one, keeps the
// last one it let through so that a sink attaching later can be given it, and forwards the rest at
// once to its sink, the page coordinator while a page session is open. The sink is held weakly (a
// QPointer): a sink that was destroyed is simply not called. Main thread only; the sink is called
// synchronously on it.
#include "MarathonRenderLifecycleState.h"

#include "marathon/MarathonRunModel.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

class MarathonScenePublisher
{
public:
    // Equal when the snapshots (every field), lifecycles and action ids are.
    struct Submission
    {
        MarathonRunSnapshot snapshot{};
        MarathonRenderLifecycleState lifecycle{};
        std::optional<std::int64_t> actionId{};

        bool operator==(const Submission &) const = default;
    };

    // A QObject, so that the publisher can tell when it is gone.
    class Sink : public QObject
    {
    public:
        using QObject::QObject;
        virtual void scenePublisher(MarathonScenePublisher &publisher, const Submission &submission) = 0;
    };

    // Stores, counts and forwards unless the submission equals the last one let through (then only
    // coalescedCount grows). Without a sink it is stored and counted all the same.
    void submit(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
                std::optional<std::int64_t> actionId);
    // Sets the sink (nothing detaches) and, with resendLast, hands it the last submission at once,
    // uncounted, so a new page session starts from the current state.
    void attach(Sink *sink, bool resendLast);

    // The sink, or nothing once it was destroyed or detached.
    Sink *sink() const { return m_sink; }
    void setSink(Sink *sink) { m_sink = sink; }

    // Never reset.
    std::int64_t submittedCount() const { return m_submittedCount; }
    std::int64_t coalescedCount() const { return m_coalescedCount; }
    const std::optional<Submission> &lastSubmission() const { return m_lastSubmission; }

private:
    std::int64_t m_submittedCount = 0;
    std::int64_t m_coalescedCount = 0;
    QPointer<Sink> m_sink;
    std::optional<Submission> m_lastSubmission;
};
