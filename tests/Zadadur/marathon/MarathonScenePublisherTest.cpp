/*
 * Checks the publisher that stands between the model and a scene sink. Each submission is compared
 * with the last one: an equal one is counted as coalesced and goes no further, another is kept,
 * counted and passed to the sink if there is one. The kept submission is what attach() can send
 * again to a sink that comes later.
 */
#include "marathon/MarathonScenePublisher.h"
#include "MarathonTestSupport.h"
#include "RecordingSceneSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
using Submission = MarathonScenePublisher::Submission;
using Lifecycle = MarathonRenderLifecycleState;

// The comparison reaches back one step only. Of the nine steps seven are delivered and two
// dropped, and the final return to an earlier snapshot counts as new.
TEST(MarathonScenePublisherTest, DropsOnlyConsecutiveEqualSubmissions)
{
    MarathonScenePublisher publisher;
    RecordingSink sink;
    publisher.attach(&sink, true);
    const MarathonRunSnapshot snapshot = testSnapshot({MarathonSegmentType::straight});
    // The renderer phase does not depend on the setup stage or the control source, yet a change in
    // either must still be delivered.
    Lifecycle setupChanged = playingLifecycle();
    setupChanged.setupStage = Lifecycle::SetupStage::calibratingAirPods;
    Lifecycle sourceChanged = playingLifecycle();
    sourceChanged.selectedControlSource = Lifecycle::ControlSource::airPods;
    MarathonRunSnapshot moved = snapshot;
    moved.visibleSegments[0].width = 5;

    const struct
    {
        MarathonRunSnapshot snapshot;
        Lifecycle lifecycle;
        std::optional<std::int64_t> actionId;
        bool delivered;
    } steps[] = {
        {snapshot, playingLifecycle(), std::nullopt, true},
        {snapshot, playingLifecycle(), std::nullopt, false},
        {snapshot, playingLifecycle(), 1, true},
        {snapshot, playingLifecycle(), 2, true},
        {snapshot, playingLifecycle(), 2, false},
        {snapshot, setupChanged, 2, true},
        {snapshot, sourceChanged, 2, true},
        {moved, sourceChanged, 2, true},
        {snapshot, sourceChanged, 2, true}, // A, B, A: three deliveries
    };
    std::int64_t delivered = 0;
    std::int64_t dropped = 0;
    for (const auto &step : steps) {
        publisher.submit(step.snapshot, step.lifecycle, step.actionId);
        step.delivered ? ++delivered : ++dropped;
        ASSERT_EQ(std::int64_t(sink.submissions.size()), delivered);
        // Holds after a dropped step too, since what was dropped equals the last delivery.
        EXPECT_EQ(sink.submissions.back(), (Submission{step.snapshot, step.lifecycle, step.actionId}));
    }
    EXPECT_EQ(publisher.submittedCount(), delivered);
    EXPECT_EQ(publisher.coalescedCount(), dropped);
}

TEST(MarathonScenePublisherTest, AttachResendsTheLastSubmissionUncounted)
{
    MarathonScenePublisher publisher;
    RecordingSink sink;
    publisher.attach(&sink, true);
    EXPECT_TRUE(sink.submissions.empty()) << "nothing submitted yet";
    publisher.setSink(nullptr);

    // With no sink attached, submissions are still compared, counted and kept: 1 and 2 are new,
    // the second 2 is coalesced.
    publisher.submit(testSnapshot(), playingLifecycle(), 1);
    publisher.submit(testSnapshot(), playingLifecycle(), 2);
    publisher.submit(testSnapshot(), playingLifecycle(), 2);
    EXPECT_TRUE(sink.submissions.empty());
    EXPECT_EQ(publisher.submittedCount(), 2);
    EXPECT_EQ(publisher.coalescedCount(), 1);
    const Submission latest{testSnapshot(), playingLifecycle(), 2};
    EXPECT_EQ(publisher.lastSubmission(), latest);

    publisher.attach(&sink, false);
    EXPECT_TRUE(sink.submissions.empty());
    // The flag alone decides about the re-send: the same sink was attached just before with false
    // and got nothing. The counters stay at 2 and 1, as a re-send is not a submission.
    publisher.attach(&sink, true);
    ASSERT_EQ(sink.submissions.size(), 1u);
    EXPECT_EQ(sink.submissions[0], latest);
    EXPECT_EQ(publisher.submittedCount(), 2);
    EXPECT_EQ(publisher.coalescedCount(), 1);
}

TEST(MarathonScenePublisherTest, AReleasedSinkIsNotCalled)
{
    MarathonScenePublisher publisher;
    auto sink = std::make_unique<RecordingSink>();
    publisher.attach(sink.get(), false);
    publisher.submit(testSnapshot(), playingLifecycle(), 1);
    ASSERT_EQ(sink->submissions.size(), 1u);
    // The sink is destroyed without being detached. The publisher must notice this itself, or the
    // next submit() would call a dead object.
    sink.reset();
    EXPECT_EQ(publisher.sink(), nullptr);
    publisher.submit(testSnapshot(), playingLifecycle(), 2);
    EXPECT_EQ(publisher.submittedCount(), 2);
    EXPECT_EQ(publisher.lastSubmission()->actionId, 2);
}

TEST(MarathonRenderLifecycleStateTest, EveryFieldTakesPartInEquality)
{
    const Lifecycle base{};
    // Spells out the defaults, so a changed default fails here.
    EXPECT_EQ(base, (Lifecycle{.isSessionActive = false,
                               .isTracking = false,
                               .isUserPaused = false,
                               .controlReadiness = Lifecycle::ControlReadiness::ready,
                               .setupStage = Lifecycle::SetupStage::choosingControlSource,
                               .selectedControlSource = Lifecycle::ControlSource::camera,
                               .isGameOver = false}));
    // One change for each field, each to a value other than its default. A field added to the
    // state needs its own entry to be covered.
    void (*changes[])(Lifecycle &) = {
        [](Lifecycle &s) { s.isSessionActive = true; },
        [](Lifecycle &s) { s.isTracking = true; },
        [](Lifecycle &s) { s.isUserPaused = true; },
        [](Lifecycle &s) { s.controlReadiness = Lifecycle::ControlReadiness::waitingForAirPods; },
        [](Lifecycle &s) { s.setupStage = Lifecycle::SetupStage::waitingForAirPods; },
        [](Lifecycle &s) { s.selectedControlSource = Lifecycle::ControlSource::airPods; },
        [](Lifecycle &s) { s.isGameOver = true; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        Lifecycle changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base) << "field " << i;
    }
}
} // namespace
