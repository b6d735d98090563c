// The 2D body-or-hand diagnostic chain with scripted detectors: body and hands modes, mirroring,
// generations across restarts, failures.
#include "pose/Vision2DDebugProcessingChain.h"

#include "fakes/ChainFixture.h"
#include "fakes/ScriptedDetectors.h"


namespace {

// Deliveries and failures are kept apart, each with its generation. The frame is optional in the
// interface, but a missing person does not make it empty: then the frame is there and holds no
// points.
struct DebugChainRecorder : Vision2DDebugProcessingChainDelegate {
    struct Delivery {
        std::optional<Vision2DDebugFrame> frame;
        int64_t generation;
        double time;
    };
    std::vector<Delivery> deliveries;
    std::vector<std::pair<QString, int64_t>> failures;

    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &, const std::optional<Vision2DDebugFrame> &frame,
                                      int64_t generation, double time) override
    {
        EXPECT_TRUE(isMainThread());
        deliveries.push_back({frame, generation, time});
    }
    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &, const VisionRequestError &error,
                                      int64_t generation) override
    {
        failures.emplace_back(QString::fromUtf8(error.what()), generation);
    }
};

class Vision2DDebugProcessingChainTest : public ChainFixture
{
protected:
    std::shared_ptr<ScriptedBodyDetector> bodies = std::make_shared<ScriptedBodyDetector>();
    std::shared_ptr<ScriptedHandDetector> hands = std::make_shared<ScriptedHandDetector>();
    // The factory returns the same scripted detector each time, so the detector itself cannot show
    // that a new run asked for one. This counter does.
    int bodyRuns = 0;
    DebugChainRecorder recorder;

    // Both factories are passed in whatever the mode is, and the mode decides which detector is
    // used. The hand factory is not counted, since the restart test runs in body mode.
    std::shared_ptr<Vision2DDebugProcessingChain> makeChain(Vision2DDebugProcessingChain::DetectionMode mode)
    {
        auto chain = Vision2DDebugProcessingChain::create(
            makeCapture(), mode,
            {[this] {
                 ++bodyRuns;
                 return bodies;
             },
             [this] { return hands; }});
        chain->setDelegate(&recorder);
        return chain;
    }
    // Adding up both scripts lets analyse() serve either mode, as the unused detector contributes
    // zero.
    int calls() const { return bodies->script.calls() + hands->script.calls(); }
    // Waits first for a detector call and then for the total of results and failures since the
    // test began, so the numbers passed in one test go up: 1, 2, 3.
    bool analyse(size_t deliveries)
    {
        return pushUntil([this] { return calls(); })
            && waitUntil([&] { return recorder.deliveries.size() + recorder.failures.size() >= deliveries; });
    }
};

TEST_F(Vision2DDebugProcessingChainTest, BodyModeDeliversTheMostConfidentBody)
{
    BodyPoseObservation weak, strong;
    // The weaker body is put first in the list, so a chain that simply took the first one would
    // deliver 0.3 and fail. This differs from the 3D chain, which does take the first body.
    weak.confidence = 0.3f;
    weak.points[BodyJoint2D::nose] = {{0.2, 0.9}, 0.9f};
    strong.confidence = 0.8f;
    strong.points[BodyJoint2D::nose] = {{0.6, 0.8}, 0.9f};
    strong.points[BodyJoint2D::leftWrist] = {{0.7, 0.5}, 0.01f};
    bodies->script.push({weak, strong});

    auto chain = makeChain(Vision2DDebugProcessingChain::DetectionMode::body);
    chain->startProcessing(3);
    ASSERT_TRUE(analyse(1));
    const auto &delivery = recorder.deliveries.at(0);
    EXPECT_EQ(delivery.generation, 3);
    EXPECT_DOUBLE_EQ(delivery.time, clock);
    ASSERT_TRUE(delivery.frame);
    EXPECT_DOUBLE_EQ(delivery.frame->timestamp, clock);
    EXPECT_FLOAT_EQ(delivery.frame->observationConfidence, 0.8f);
    // The wrist with confidence 0.01 is among the two. For diagnosis the weak points are wanted as
    // well, so they are passed on with their confidence and not filtered out.
    EXPECT_EQ(delivery.frame->points.size(), 2u);
    EXPECT_EQ(delivery.frame->points.at(Vision2DDebugJoint::nose).location, QPointF(0.6, 0.8));
    EXPECT_EQ(delivery.frame->imageSize, QSizeF(64, 48));
    EXPECT_FALSE(delivery.frame->isMirrored);
    EXPECT_DOUBLE_EQ(delivery.frame->imageRotationDegrees, 0); // pictures are upright

    // No person: a frame all the same, without points.
    bodies->script.push({});
    ASSERT_TRUE(analyse(2));
    // An absent person is told by the empty points, not by an absent frame. The image size is
    // still filled in, so a view can lay out the picture with nobody in it.
    ASSERT_TRUE(recorder.deliveries.at(1).frame);
    EXPECT_TRUE(recorder.deliveries.at(1).frame->points.empty());
    EXPECT_FLOAT_EQ(recorder.deliveries.at(1).frame->observationConfidence, 0.0f);
    EXPECT_EQ(recorder.deliveries.at(1).frame->imageSize, QSizeF(64, 48));
}

TEST_F(Vision2DDebugProcessingChainTest, FrontCameraFramesAreMarkedMirrored)
{
    // The camera has to be replaced before makeChain, because that call builds the capture around
    // it.
    camera = std::make_shared<ScriptedCamera>(CaptureDevicePosition::front);
    auto chain = makeChain(Vision2DDebugProcessingChain::DetectionMode::body);
    chain->startProcessing(1);
    ASSERT_TRUE(analyse(1));
    ASSERT_TRUE(recorder.deliveries.at(0).frame);
    EXPECT_TRUE(recorder.deliveries.at(0).frame->isMirrored);
}

TEST_F(Vision2DDebugProcessingChainTest, HandsModeAsksForTwoHands)
{
    // One point for each hand is enough to tell the hands apart: both use the same joint, so the
    // two points in the result show that left and right are stored under different keys.
    hands->script.push({{0.9f, HandChirality::right, RecognizedPoint{{0.8, 0.4}, 0.6f}},
                        {0.7f, HandChirality::left, RecognizedPoint{{0.2, 0.4}, 0.5f}}});
    auto chain = makeChain(Vision2DDebugProcessingChain::DetectionMode::hands);
    chain->startProcessing(7);
    ASSERT_TRUE(analyse(1));
    // The limit is handed to the detector with the request, so two hands are asked for instead of
    // being cut from a longer list afterwards.
    EXPECT_EQ(hands->lastMaximumHands, 2);
    EXPECT_EQ(bodies->script.calls(), 0);
    const auto &frame = recorder.deliveries.at(0).frame;
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->points.size(), 2u);
    // Two hands share one frame, and the frame's confidence is the 0.9 of the better hand, not the
    // mean of 0.8.
    EXPECT_FLOAT_EQ(frame->observationConfidence, 0.9f);
    EXPECT_EQ(recorder.deliveries.at(0).generation, 7);
}

TEST_F(Vision2DDebugProcessingChainTest, GenerationsFollowTheRunThatAnalysedTheFrame)
{
    auto chain = makeChain(Vision2DDebugProcessingChain::DetectionMode::body);
    chain->startProcessing(1);
    ASSERT_TRUE(analyse(1));
    EXPECT_EQ(bodyRuns, 1);

    // A frame in analysis while the run is replaced still carries its own run's generation.
    DetectorGate gate;
    // With the detector held inside its call, the stop and the new start below both happen while a
    // frame of run 1 is in analysis.
    bodies->script.setOnCall(gate.hook());
    ASSERT_TRUE(pushUntilHeld(gate));
    chain->stopProcessing();
    chain->startProcessing(5);
    gate.open();
    // The hook is removed once the gate is open, so the frames of the new run go through the
    // detector without it.
    bodies->script.setOnCall(nullptr);
    ASSERT_TRUE(waitUntil([&] { return recorder.deliveries.size() == 2; }));
    // The generation belongs to the run that took the frame, not to the one active at delivery;
    // reading it at delivery would give 5 here.
    EXPECT_EQ(recorder.deliveries.at(1).generation, 1);
    EXPECT_EQ(bodyRuns, 2) << "each run has a detector of its own";

    // The third result comes from a frame pushed after the restart, so it must carry the new
    // number.
    ASSERT_TRUE(analyse(3));
    EXPECT_EQ(recorder.deliveries.at(2).generation, 5);
}

TEST_F(Vision2DDebugProcessingChainTest, StoppedChainIgnoresFrames)
{
    auto chain = makeChain(Vision2DDebugProcessingChain::DetectionMode::body);
    chain->startProcessing(1);
    ASSERT_TRUE(analyse(1));
    chain->stopProcessing();
    // The camera stops some time after stopProcessing returns, so the test waits for it. The pause
    // further down gives a late delivery the chance to appear before the count is checked.
    ASSERT_TRUE(waitUntil([&] { return !camera->isRunning(); }));
    EXPECT_FALSE(chain->videoCapture()->isEnabled());
    settle(50);
    EXPECT_EQ(recorder.deliveries.size(), 1u);
}

TEST_F(Vision2DDebugProcessingChainTest, FailuresCarryTheirGeneration)
{
    // Scripted in order: the first frame fails, and the second succeeds without a body. Both are
    // queued before the start, so no frame can slip in between.
    bodies->script.pushError(std::make_exception_ptr(VisionRequestError("no model")));
    bodies->script.push({});
    auto chain = makeChain(Vision2DDebugProcessingChain::DetectionMode::body);
    chain->startProcessing(9);
    ASSERT_TRUE(analyse(1));
    ASSERT_EQ(recorder.failures.size(), 1u);
    EXPECT_EQ(recorder.failures[0], (std::pair<QString, int64_t>{"no model", 9}));
    ASSERT_TRUE(analyse(2));
    // The total is two results, one of them in the failure list, so a single delivery is right.
    EXPECT_EQ(recorder.deliveries.size(), 1u) << "the run goes on";
}
} // namespace
