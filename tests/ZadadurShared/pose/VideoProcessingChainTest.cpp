// The 2D body pose chain on the real capture road with a scripted camera and a scripted detector.
#include "pose/VideoProcessingChain.h"

#include "fakes/ChainFixture.h"
#include "fakes/ScriptedDetectors.h"
#include "PostedEvents.h"

#include <atomic>

namespace {

// noseX places the whole column of points and so identifies the body in a result. Nose and neck
// become landmarks and the root does not, which is why a pose made from this body has two
// landmarks.
BodyPoseObservation body(double noseX)
{
    BodyPoseObservation observation;
    observation.confidence = 0.9f;
    observation.points[BodyJoint2D::nose] = {{noseX, 0.9}, 0.9f};
    observation.points[BodyJoint2D::neck] = {{noseX, 0.75}, 0.8f};
    observation.points[BodyJoint2D::root] = {{noseX, 0.45}, 0.8f};
    return observation;
}

// The thread is stored with each detection and left for a test to check. Pictures are not kept,
// just the presentation time, which is enough to match a result to its frame.
struct VideoChainRecorder : VideoProcessingChainDelegate {
    struct Detection {
        std::vector<Pose> poses;
        double frameTime;
        bool onMainThread;
    };
    std::vector<Detection> detections;
    std::vector<QString> failures;

    void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &poses, const VideoFrame &frame) override
    {
        detections.push_back({poses, frame.presentationTime, isMainThread()});
    }
    void videoProcessingChain(VideoProcessingChain &, const VisionRequestError &error) override
    {
        failures.push_back(QString::fromUtf8(error.what()));
    }
};

class VideoProcessingChainTest : public ChainFixture
{
protected:
    std::shared_ptr<ScriptedBodyDetector> detector = std::make_shared<ScriptedBodyDetector>();
    // The tracker is made here and passed to the chain, so a test can still read the statistics
    // after it has let go of the chain.
    std::shared_ptr<PipelineLatencyTracker> tracker = std::make_shared<PipelineLatencyTracker>(60);
    VideoChainRecorder recorder;

    std::shared_ptr<VideoProcessingChain> makeChain(bool startsEnabled = false)
    {
        auto chain = VideoProcessingChain::create(makeCapture(startsEnabled), tracker, detector);
        chain->setDelegate(&recorder);
        return chain;
    }
    // Waits for the detector call alone. Tests without a usable delegate need this, because for
    // them no recorded result will ever arrive.
    bool pushUntilAnalysed()
    {
        return pushUntil([this] { return detector->script.calls(); });
    }
    // Counts detections and failures together since the start of the test, so the argument is a
    // running total: after one result, pass 2 to wait for the next.
    bool analyse(size_t deliveriesExpected)
    {
        return pushUntilAnalysed()
            && waitUntil([&] { return recorder.detections.size() + recorder.failures.size() >= deliveriesExpected; });
    }
};

TEST_F(VideoProcessingChainTest, ReportsPosesOfEveryFrameOnTheMainThread)
{
    auto chain = makeChain();
    chain->startProcessing();
    // Two bodies in one frame must give two poses in one report, in the detector's order; the nose
    // at 0.7 is looked for in the second.
    detector->script.push({body(0.3), body(0.7)});
    ASSERT_TRUE(analyse(1));
    ASSERT_EQ(recorder.detections.size(), 1u);
    const auto &first = recorder.detections[0];
    EXPECT_TRUE(first.onMainThread);
    EXPECT_DOUBLE_EQ(first.frameTime, clock);
    ASSERT_EQ(first.poses.size(), 2u);
    EXPECT_DOUBLE_EQ(first.poses[1].landmarks()[0].location.x(), 0.7);
    EXPECT_EQ(first.poses[0].landmarks().size(), 2u) << "the root is no landmark";

    EXPECT_EQ(tracker->stat(PipelineLatencyTracker::Stage::captureToVisionDone)->sampleCount, 1);
    // The second stage ends on the main thread, so a sample here shows that the measurement covers
    // the hand-over as well as the detection.
    EXPECT_EQ(tracker->stat(PipelineLatencyTracker::Stage::visionDoneToMainPublish)->sampleCount, 1);
    EXPECT_EQ(tracker->noPoseCount(), 0);
}

TEST_F(VideoProcessingChainTest, FramesWithoutPosesAreReportedEmpty)
{
    auto chain = makeChain();
    chain->startProcessing();
    detector->script.push({});
    ASSERT_TRUE(analyse(1));
    EXPECT_TRUE(recorder.detections.back().poses.empty());
    EXPECT_EQ(tracker->noPoseCount(), 1);

    // A body that gives no pose (only its root is confident) leaves the list empty, but a body was
    // found, so no no-pose frame is counted.
    BodyPoseObservation rootOnly;
    rootOnly.points[BodyJoint2D::root] = {{0.5, 0.5}, 1.0f};
    detector->script.push({rootOnly});
    ASSERT_TRUE(analyse(2));
    EXPECT_TRUE(recorder.detections.back().poses.empty());
    EXPECT_EQ(tracker->noPoseCount(), 1);
}

TEST_F(VideoProcessingChainTest, FailuresAreReportedAndTheChainGoesOn)
{
    auto chain = makeChain();
    chain->startProcessing();
    // The script is used in order: the first frame fails and the second finds a body. The failure
    // must neither appear as an empty detection nor end the processing.
    detector->script.pushError(std::make_exception_ptr(VisionRequestError("model missing")));
    detector->script.push({body(0.5)});
    ASSERT_TRUE(analyse(1));
    ASSERT_EQ(recorder.failures, (std::vector<QString>{"model missing"}));
    EXPECT_TRUE(recorder.detections.empty());
    ASSERT_TRUE(analyse(2));
    EXPECT_EQ(recorder.detections.size(), 1u);
    EXPECT_EQ(recorder.failures.size(), 1u);
}

TEST_F(VideoProcessingChainTest, WorksWithoutDelegate)
{
    auto chain = makeChain();
    // makeChain has set the recorder, so it is taken away again before the first frame can arrive.
    chain->setDelegate(nullptr);
    chain->startProcessing();
    detector->script.push({body(0.5)});
    ASSERT_TRUE(pushUntilAnalysed());
    // With no delegate the recorder stays empty, so the tracker's publish stage is the sign that
    // the main-thread step has run to its end.
    EXPECT_TRUE(waitUntil([&] { return tracker->stat(PipelineLatencyTracker::Stage::visionDoneToMainPublish).has_value(); }));
    EXPECT_TRUE(tracker->stat(PipelineLatencyTracker::Stage::captureToVisionDone));
}

TEST_F(VideoProcessingChainTest, StartAndStopChangeTheCaptureOnlyWhenNeeded)
{
    auto chain = makeChain();
    settle(50);
    EXPECT_FALSE(camera->isRunning()) << "a capture created disabled waits for the start";
    chain->startProcessing();
    chain->startProcessing();
    ASSERT_TRUE(waitUntil([&] { return camera->isRunning(); }));
    // A rebuild scheduled by the second start would come late, so the test gives it time to show
    // before counting the sources.
    settle(100);
    EXPECT_EQ(camera->sourcesMade(), 1) << "a second start schedules no rebuild";

    chain->stopProcessing();
    ASSERT_TRUE(waitUntil([&] { return !camera->isRunning(); }));
    // Stopping twice must leave the capture disabled and must not toggle it back on.
    chain->stopProcessing();
    EXPECT_FALSE(chain->videoCapture()->isEnabled());

    // Restarted: a new publisher, and each frame is still processed once.
    chain->startProcessing();
    detector->script.push({body(0.5)});
    ASSERT_TRUE(analyse(1));
    // If the restart had left the old subscription in place beside the new one, the frame would be
    // analysed twice. The pause gives that second call time to happen before the counts are read.
    settle(100);
    EXPECT_EQ(detector->script.calls(), 1);
    EXPECT_EQ(recorder.detections.size(), 1u);
}

TEST_F(VideoProcessingChainTest, EnabledCaptureStartsWithTheChain)
{
    // No startProcessing call follows: a capture that is already enabled is enough for this chain
    // to analyse frames.
    auto chain = makeChain(true);
    EXPECT_TRUE(waitUntil([&] { return camera->isRunning(); }));
    detector->script.push({body(0.5)});
    EXPECT_TRUE(analyse(1));
}

TEST_F(VideoProcessingChainTest, DetectorThatCannotBeMadeFailsEachFrameUntilItCan)
{
    // The factory runs on the analysis thread while the test reads and changes these two from its
    // own, so both are atomic. The lambda holds them by reference, so they have to outlive its
    // last call.
    std::atomic<int> attempts = 0;
    std::atomic<bool> modelInstalled = false;
    // LazyBodyDetector calls the factory when a frame needs the detector, not when it is
    // constructed. A missing model therefore shows up as a failed frame instead of a chain that
    // cannot be created.
    auto lazy = std::make_shared<LazyBodyDetector>([&]() -> std::shared_ptr<BodyPoseDetecting> {
        ++attempts;
        if (!modelInstalled)
            throw VisionRequestError("pose_landmark_lite.tflite is missing");
        return detector;
    });
    auto chain = VideoProcessingChain::create(makeCapture(), tracker, lazy);
    chain->setDelegate(&recorder);
    chain->startProcessing();
    ASSERT_TRUE(pushUntil([&] { return attempts.load(); }));
    ASSERT_TRUE(waitUntil([&] { return recorder.failures.size() == 1; }));
    EXPECT_EQ(recorder.failures[0], "pose_landmark_lite.tflite is missing");

    // The failed attempt must not be remembered: the next frame asks the factory again and now
    // gets a detector.
    modelInstalled = true;
    detector->script.push({body(0.5)});
    ASSERT_TRUE(pushUntil([&] { return detector->script.calls(); }));
    ASSERT_TRUE(waitUntil([&] { return recorder.detections.size() == 1; }));
    EXPECT_EQ(recorder.detections[0].poses.size(), 1u);
    // Taken after the first success. A further analysed frame must leave the number as it is,
    // because the detector that was made is kept.
    const int made = attempts;
    ASSERT_TRUE(pushUntil([&] { return detector->script.calls(); }));
    EXPECT_EQ(attempts, made) << "made once";
}

TEST_F(VideoProcessingChainTest, ReleasedChainDeliversNothing)
{
    auto chain = makeChain();
    chain->startProcessing();
    detector->script.push({body(0.5)});
    ASSERT_TRUE(analyse(1));

    // The owner lets go of the chain while a frame is being analysed; the frame's main-thread step
    // then finds no chain.
    DetectorGate gate;
    // The hook stops the detector in the middle of a call, which fixes the moment of release: the
    // analysis has begun, and its main-thread step is not yet posted.
    detector->script.setOnCall(gate.hook());
    ASSERT_TRUE(pushUntilHeld(gate));
    drainPosted(); // what frames before the held one sent
    // These three starting values are read after the queue has been drained. Otherwise a step left
    // from an earlier frame could run later and look like a delivery of the released chain.
    const size_t delivered = recorder.detections.size();
    const auto samples = tracker->stat(PipelineLatencyTracker::Stage::visionDoneToMainPublish)->sampleCount;
    const auto analysed = tracker->stat(PipelineLatencyTracker::Stage::captureToVisionDone)->sampleCount;
    // A weak pointer watches the chain's lifetime without prolonging it; a second shared pointer
    // would keep the chain alive and defeat the test.
    const std::weak_ptr<VideoProcessingChain> released = chain;
    chain.reset();
    EXPECT_FALSE(released.expired()) << "the frame in analysis keeps the chain";
    gate.open();
    // The held frame's analysis ends, posts its step and lets go of the chain, in that order.
    ASSERT_TRUE(waitUntil([&] { return released.expired(); }));
    // The step was posted before the chain was let go, so it is certainly in the queue by now and
    // runs here.
    drainPosted();
    // The analysis itself was completed and measured, hence one more sample. The publish count and
    // the recorder stay as they were, because the posted step found no chain to deliver for.
    EXPECT_EQ(tracker->stat(PipelineLatencyTracker::Stage::captureToVisionDone)->sampleCount, analysed + 1);
    EXPECT_EQ(recorder.detections.size(), delivered);
    EXPECT_EQ(tracker->stat(PipelineLatencyTracker::Stage::visionDoneToMainPublish)->sampleCount, samples);
}
} // namespace
