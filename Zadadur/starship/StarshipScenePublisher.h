#pragma once
// Stands between the Starship game model and its page: the model hands it every scene it publishes, it
// drops one equal to the last, keeps the last one it let through and forwards it at once to its sink,
// the page coordinator while a page is up. The sink is held weakly: a sink its owner released is
// simply not called. Main thread only; the sink is called synchronously on it.
#include "StarshipRenderLifecycleState.h"
#include "StarshipScenePayload.h"

#include "starship/StarshipWorldState.h"

#include <memory>
#include <optional>
#include <vector>

class StarshipScenePublisher
{
public:
    // One published scene; equal when the worlds (field by field), lifecycles, camera modes and the
    // visual events (element by element) are.
    struct Submission
    {
        StarshipWorldState worldState;
        StarshipRenderLifecycleState lifecycle{};
        StarshipScenePayload::CameraMode cameraMode = StarshipScenePayload::CameraMode::thirdPerson;
        std::vector<StarshipScenePayload::VisualEvent> visualEvents{};

        bool operator==(const Submission &) const = default;
    };

    class Sink
    {
    public:
        virtual ~Sink() = default;
        virtual void scenePublisher(StarshipScenePublisher &publisher, const Submission &submission) = 0;
    };

    // Forwards the submission unless it equals the last one let through (then only coalescedCount
    // grows). Without a sink it is still stored and counted.
    void submit(const Submission &submission);
    // Stores, counts and forwards without comparing.
    void forceSubmit(const Submission &submission);

    // The sink, or nothing once its owner released it. Setting nothing detaches; the last submission
    // stays.
    std::shared_ptr<Sink> sink() const { return m_sink.lock(); }
    void setSink(const std::shared_ptr<Sink> &sink) { m_sink = sink; }
    // Sets the sink and, with replayLatest, hands it the last submission at once, uncounted, so a new
    // page draws the current scene without waiting for a change.
    void attach(const std::shared_ptr<Sink> &sink, bool replayLatest);

    // Never reset.
    qint64 submittedCount() const { return m_submittedCount; }
    qint64 coalescedCount() const { return m_coalescedCount; }
    const std::optional<Submission> &lastSubmission() const { return m_lastSubmission; }

private:
    void forward(const Submission &submission);

    qint64 m_submittedCount = 0;
    qint64 m_coalescedCount = 0;
    std::weak_ptr<Sink> m_sink;
    std::optional<Submission> m_lastSubmission;
};
