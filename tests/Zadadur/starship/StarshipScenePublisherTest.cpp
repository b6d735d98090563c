#include "starship/StarshipScenePublisher.h"
#include "StarshipTestSupport.h"

#include <gtest/gtest.h>

namespace {
using Submission = StarshipScenePublisher::Submission;
using Lifecycle = StarshipRenderLifecycleState;
using CameraMode = StarshipScenePayload::CameraMode;

class RecordingSink : public StarshipScenePublisher::Sink
{
public:
    void scenePublisher(StarshipScenePublisher &, const Submission &submission) override
    {
        received.push_back(submission);
    }
    std::vector<Submission> received;
};

Submission baseSubmission()
{
    return {StarshipWorldState(11), Lifecycle::runningSession(), CameraMode::thirdPerson,
            {{.id = 1, .type = "supplyCollected", .x = 1, .y = 0, .z = -0.5, .kind = "fuel", .scoreDelta = 10}}};
}

TEST(StarshipScenePublisherTest, FirstSubmissionGoesThroughAndAnEqualOneIsCoalesced)
{
    StarshipScenePublisher publisher;
    const auto sink = std::make_shared<RecordingSink>();
    publisher.setSink(sink);

    publisher.submit(baseSubmission());
    EXPECT_EQ(publisher.submittedCount(), 1);
    EXPECT_EQ(publisher.coalescedCount(), 0);
    publisher.submit(baseSubmission());
    EXPECT_EQ(publisher.submittedCount(), 1);
    EXPECT_EQ(publisher.coalescedCount(), 1);
    ASSERT_EQ(sink->received.size(), 1u);
    EXPECT_EQ(sink->received.front(), baseSubmission());
    EXPECT_EQ(publisher.lastSubmission(), baseSubmission());
}

TEST(StarshipScenePublisherTest, AnyDifferenceIsForwarded)
{
    const struct
    {
        const char *name;
        std::function<void(Submission &)> change;
    } cases[] = {
        {"cameraMode", [](Submission &s) { s.cameraMode = CameraMode::cockpit; }},
        {"one lifecycle flag", [](Submission &s) { s.lifecycle.isUserPaused = true; }},
        {"one event's scoreDelta", [](Submission &s) { s.visualEvents.front().scoreDelta = 11; }},
        {"one more event", [](Submission &s) { s.visualEvents.push_back({.id = 2, .type = "gameOver"}); }},
        {"the world's target", [](Submission &s) { s.worldState.setPlayerTarget(2, 0); }},
        {"a world step", [](Submission &s) { s.worldState.tick(1.0 / 60); }},
    };
    for (const auto &c : cases) {
        StarshipScenePublisher publisher;
        const auto sink = std::make_shared<RecordingSink>();
        publisher.setSink(sink);
        Submission changed = baseSubmission();
        c.change(changed);
        publisher.submit(baseSubmission());
        publisher.submit(changed);
        EXPECT_EQ(publisher.submittedCount(), 2) << c.name;
        EXPECT_EQ(publisher.coalescedCount(), 0) << c.name;
        ASSERT_EQ(sink->received.size(), 2u) << c.name;
        EXPECT_EQ(sink->received.back(), changed) << c.name;
    }
}

TEST(StarshipScenePublisherTest, WithoutASinkSubmissionsAreStillStoredAndCounted)
{
    StarshipScenePublisher publisher;
    publisher.submit(baseSubmission());
    publisher.submit(baseSubmission());
    EXPECT_EQ(publisher.submittedCount(), 1);
    EXPECT_EQ(publisher.coalescedCount(), 1);
    EXPECT_EQ(publisher.lastSubmission(), baseSubmission());

    // A sink its owner released is not called; detaching keeps the last submission.
    auto sink = std::make_shared<RecordingSink>();
    publisher.setSink(sink);
    std::weak_ptr<RecordingSink> watched = sink;
    sink.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(publisher.sink(), nullptr);
    Submission paused = baseSubmission();
    paused.lifecycle.isUserPaused = true;
    publisher.submit(paused);
    EXPECT_EQ(publisher.submittedCount(), 2);
    EXPECT_EQ(publisher.lastSubmission(), paused);

    const auto detached = std::make_shared<RecordingSink>();
    publisher.setSink(detached);
    publisher.setSink(nullptr);
    publisher.forceSubmit(paused);
    EXPECT_TRUE(detached->received.empty());
    EXPECT_EQ(publisher.submittedCount(), 3);
    EXPECT_EQ(publisher.lastSubmission(), paused);
}

TEST(StarshipScenePublisherTest, ForceSubmitForwardsAnEqualSubmission)
{
    StarshipScenePublisher publisher;
    const auto sink = std::make_shared<RecordingSink>();
    publisher.setSink(sink);
    publisher.submit(baseSubmission());
    publisher.forceSubmit(baseSubmission());
    EXPECT_EQ(publisher.submittedCount(), 2);
    EXPECT_EQ(publisher.coalescedCount(), 0);
    EXPECT_EQ(sink->received.size(), 2u);
}

TEST(StarshipScenePublisherTest, AttachReplaysTheLatestOnceWithoutCounting)
{
    StarshipScenePublisher publisher;
    const auto early = std::make_shared<RecordingSink>();
    publisher.attach(early, true);
    EXPECT_TRUE(early->received.empty()); // nothing stored yet

    publisher.submit(baseSubmission());
    const auto quiet = std::make_shared<RecordingSink>();
    publisher.attach(quiet, false);
    EXPECT_TRUE(quiet->received.empty());
    EXPECT_EQ(publisher.sink(), quiet);

    const auto replayed = std::make_shared<RecordingSink>();
    publisher.attach(replayed, true);
    ASSERT_EQ(replayed->received.size(), 1u);
    EXPECT_EQ(replayed->received.front(), baseSubmission());
    EXPECT_EQ(publisher.submittedCount(), 1);
    EXPECT_EQ(publisher.coalescedCount(), 0);
    EXPECT_TRUE(quiet->received.empty());

    // Replay does not change what counts as new.
    publisher.submit(baseSubmission());
    EXPECT_EQ(replayed->received.size(), 1u);
    EXPECT_EQ(publisher.coalescedCount(), 1);
}
} // namespace
