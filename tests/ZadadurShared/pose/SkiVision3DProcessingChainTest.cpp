// The 3D body pose chain with a scripted 3D detector: the confidence rule, no-pose counting, balance
// delivered with each frame, and generations.
#include "pose/SkiVision3DProcessingChain.h"

#include "fakes/ChainFixture.h"
#include "fakes/ScriptedDetectors.h"


namespace {

// A standing body (metres, x to the body's right, y up), its image points in a column.
BodyPose3DObservation standingBody(float confidence)
{
    const std::pair<BodyJoint3D, QVector3D> joints[] = {
        {BodyJoint3D::root, {0, 1.0f, 0}},          {BodyJoint3D::spine, {0, 1.2f, 0}},
        {BodyJoint3D::centerShoulder, {0, 1.45f, 0}}, {BodyJoint3D::centerHead, {0, 1.65f, 0}},
        {BodyJoint3D::topHead, {0, 1.75f, 0}},      {BodyJoint3D::leftShoulder, {-0.2f, 1.45f, 0}},
        {BodyJoint3D::rightShoulder, {0.2f, 1.45f, 0}}, {BodyJoint3D::leftElbow, {-0.25f, 1.15f, 0}},
        {BodyJoint3D::rightElbow, {0.25f, 1.15f, 0}}, {BodyJoint3D::leftWrist, {-0.27f, 0.9f, 0}},
        {BodyJoint3D::rightWrist, {0.27f, 0.9f, 0}}, {BodyJoint3D::leftHip, {-0.1f, 1.0f, 0}},
        {BodyJoint3D::rightHip, {0.1f, 1.0f, 0}},   {BodyJoint3D::leftKnee, {-0.1f, 0.5f, 0}},
        {BodyJoint3D::rightKnee, {0.1f, 0.5f, 0}},  {BodyJoint3D::leftAnkle, {-0.1f, 0.08f, 0}},
        {BodyJoint3D::rightAnkle, {0.1f, 0.08f, 0}},
    };
    // One confidence covers the whole body, and it is the value the chain's threshold is tested
    // with; the joints carry none of their own here.
    BodyPose3DObservation body;
    body.confidence = confidence;
    body.bodyHeight = 1.75;
    body.heightIsMeasured = true;
    for (const auto &[joint, p] : joints) {
        BodyJoint3DPoint point;
        point.position.translate(p);
        // The camera-relative copy is moved 3 m along negative z, so the root at z 0 must arrive
        // at z -3. A chain that mixed up the two positions would give 0 there.
        point.cameraRelativePosition.translate(p + QVector3D(0, 0, -3));
        // Metres are squeezed into the 0 to 1 image range: the right wrist at (0.27, 0.9) lands at
        // (0.5675, 0.45), and the top of the head at 1.75 m lands at y 0.875.
        point.imagePoint = QPointF(0.5 + p.x() / 4, p.y() / 2);
        body.joints[joint] = point;
    }
    return body;
}

// Results and failures go into two lists, each entry with the generation of the run it came from.
// The chain is handed a plain pointer to this recorder, so the recorder has to live as long as the
// chain can still call it.
struct Ski3DChainRecorder : SkiVision3DProcessingChainDelegate {
    struct Delivery {
        std::optional<SkiVision3DFrame> frame;
        std::optional<SkiBalanceMetrics> balance;
        int64_t generation;
        double time;
    };
    std::vector<Delivery> deliveries;
    std::vector<std::pair<QString, int64_t>> failures;

    void skiVision3DProcessingChain(SkiVision3DProcessingChain &, const std::optional<SkiVision3DFrame> &frame,
                                    const std::optional<SkiBalanceMetrics> &balance, int64_t generation,
                                    double time) override
    {
        // The lists have no lock and the test body reads them while it waits, so a callback on
        // another thread would be a data race as well as a broken promise of the chain.
        EXPECT_TRUE(isMainThread());
        deliveries.push_back({frame, balance, generation, time});
    }
    void skiVision3DProcessingChain(SkiVision3DProcessingChain &, const VisionRequestError &error,
                                    int64_t generation) override
    {
        failures.emplace_back(QString::fromUtf8(error.what()), generation);
    }
};

class SkiVision3DProcessingChainTest : public ChainFixture
{
protected:
    std::shared_ptr<ScriptedBody3DDetector> detector = std::make_shared<ScriptedBody3DDetector>();
    Ski3DChainRecorder recorder;

    // The factory hands out the same scripted detector each time it is asked, so a script set
    // before a restart is still in force for the next run. The estimator is not shared this way;
    // it belongs to the chain.
    std::shared_ptr<SkiVision3DProcessingChain> makeChain(bool startsEnabled = false)
    {
        auto chain = SkiVision3DProcessingChain::create(makeCapture(startsEnabled), [this] { return detector; });
        chain->setDelegate(&recorder);
        return chain;
    }
    // The argument is the total number of results since the test began, failures included, not the
    // number to add. After one result, analyse(2) therefore waits for one more. The detector being
    // called is not enough, because the result reaches the recorder later, on the main thread.
    bool analyse(size_t deliveries)
    {
        return pushUntil([this] { return detector->script.calls(); })
            && waitUntil([&] { return recorder.deliveries.size() + recorder.failures.size() >= deliveries; });
    }
};

TEST_F(SkiVision3DProcessingChainTest, DeliversFrameAndBalance)
{
    // The weaker body comes first, so picking by confidence would deliver 0.9. Its 0.5 also sits
    // exactly on the threshold, which shows that the limit itself is accepted.
    detector->script.push({standingBody(0.5f), standingBody(0.9f)});
    auto chain = makeChain();
    chain->startProcessing(2);
    ASSERT_TRUE(analyse(1));
    const auto &delivery = recorder.deliveries.at(0);
    EXPECT_EQ(delivery.generation, 2);
    EXPECT_DOUBLE_EQ(delivery.time, clock);
    ASSERT_TRUE(delivery.frame);
    EXPECT_FLOAT_EQ(delivery.frame->observationConfidence, 0.5f) << "the first body, even when weaker";
    EXPECT_DOUBLE_EQ(delivery.frame->bodyHeight, 1.75);
    EXPECT_EQ(delivery.frame->heightEstimation, SkiVision3DHeightEstimation::measured);
    EXPECT_EQ(delivery.frame->joints3D.size(), 17u);
    EXPECT_NEAR(delivery.frame->cameraRelativeJoints3D.at(SkiVision3DJoint::root).z, -3, 1e-6);
    EXPECT_TRUE(delivery.frame->projectedCenterOfMass);
    EXPECT_EQ(delivery.frame->imageSize, QSizeF(64, 48));
    ASSERT_TRUE(delivery.balance);
    EXPECT_EQ(delivery.balance->trackingQuality, SkiBalanceTrackingQuality::good);
    // The body is the same on its left and right, so its weight lies midway between the feet and
    // the offset must vanish.
    EXPECT_NEAR(delivery.balance->normalizedLateralOffset, 0, 1e-6);
    EXPECT_DOUBLE_EQ(delivery.balance->timestamp, clock);

    const auto &tracker = *chain->latencyTracker();
    EXPECT_EQ(tracker.windowSize(), 60);
    // One analysed frame leaves one sample in each stage: the first ends with the detection, the
    // second with the delivery on the main thread.
    EXPECT_EQ(tracker.stat(PipelineLatencyTracker::Stage::captureToVisionDone)->sampleCount, 1);
    EXPECT_EQ(tracker.stat(PipelineLatencyTracker::Stage::visionDoneToMainPublish)->sampleCount, 1);
}

TEST_F(SkiVision3DProcessingChainTest, WeakOrMissingBodiesCountAsNoPose)
{
    // Just under the accepted 0.5, so this body is treated as if none had been found. A delivery
    // is still made, with an empty frame.
    detector->script.push({standingBody(0.49f)});
    auto chain = makeChain();
    chain->startProcessing(1);
    ASSERT_TRUE(analyse(1));
    EXPECT_FALSE(recorder.deliveries.at(0).frame);
    EXPECT_FALSE(recorder.deliveries.at(0).balance) << "a fresh estimator has nothing to repeat";
    EXPECT_EQ(chain->latencyTracker()->noPoseCount(), 1);

    // This good frame gives the estimator the estimate that the next, empty one can repeat.
    detector->script.push({standingBody(0.8f)});
    ASSERT_TRUE(analyse(2));
    ASSERT_TRUE(recorder.deliveries.at(1).balance);

    // Right after a good frame, a missing body repeats the last estimate.
    detector->script.push({});
    ASSERT_TRUE(analyse(3));
    EXPECT_FALSE(recorder.deliveries.at(2).frame);
    ASSERT_TRUE(recorder.deliveries.at(2).balance);
    // The repeated estimate is marked limited, so a receiver can tell it from one computed on a
    // fresh pose.
    EXPECT_EQ(recorder.deliveries.at(2).balance->trackingQuality, SkiBalanceTrackingQuality::limited);
    // The weak body and the missing one were counted; the good frame between them was not.
    EXPECT_EQ(chain->latencyTracker()->noPoseCount(), 2);
}

TEST_F(SkiVision3DProcessingChainTest, UnusableBodyHeightBecomesTheDefault)
{
    BodyPose3DObservation body = standingBody(0.9f);
    // NaN compares false with everything, so it has to be caught on the way through the chain and
    // must not reach the delivered frame.
    body.bodyHeight = std::numeric_limits<double>::quiet_NaN();
    body.heightIsMeasured = false;
    detector->script.push({body});
    auto chain = makeChain();
    chain->startProcessing(1);
    ASSERT_TRUE(analyse(1));
    ASSERT_TRUE(recorder.deliveries.at(0).frame);
    EXPECT_DOUBLE_EQ(recorder.deliveries.at(0).frame->bodyHeight, 1.8);
    EXPECT_EQ(recorder.deliveries.at(0).frame->heightEstimation, SkiVision3DHeightEstimation::reference);
}

TEST_F(SkiVision3DProcessingChainTest, NoRunNoWork)
{
    auto chain = makeChain(true);
    // The capture is enabled from the start, so the camera runs although startProcessing was not
    // called. That separates a running camera from a running analysis.
    ASSERT_TRUE(waitUntil([&] { return camera->isRunning(); }));
    settle(100);
    // Frames are pushed by hand, because pushUntil would wait for a detector call that must not
    // come. The time stamps move on by 1/30 s, as from a real camera.
    for (int i = 0; i < 5; ++i) {
        camera->push(picture, clock += 1.0 / 30);
        settle(10);
    }
    EXPECT_EQ(detector->script.calls(), 0);
    EXPECT_TRUE(recorder.deliveries.empty());
    // Frames that arrive without a run must not pass for frames without a pose, or the statistics
    // would be wrong before the first start.
    EXPECT_EQ(chain->latencyTracker()->noPoseCount(), 0);
    EXPECT_TRUE(chain->latencyTracker()->snapshot().empty());
}

TEST_F(SkiVision3DProcessingChainTest, RestartBeginsANewRunWithAFreshEstimator)
{
    detector->script.push({standingBody(0.9f)});
    auto chain = makeChain();
    chain->startProcessing(1);
    ASSERT_TRUE(analyse(1));

    DetectorGate gate;
    // The hook holds the detector inside its call, so the restart below happens while a frame of
    // run 1 is certainly still in analysis.
    detector->script.setOnCall(gate.hook());
    ASSERT_TRUE(pushUntilHeld(gate));
    chain->startProcessing(2);
    gate.open();
    detector->script.setOnCall(nullptr);
    ASSERT_TRUE(waitUntil([&] { return recorder.deliveries.size() == 2; }));
    // The held frame is delivered after run 2 has begun but keeps generation 1, which lets a
    // receiver recognise it as belonging to the old run.
    EXPECT_EQ(recorder.deliveries.at(1).generation, 1);

    // The new run's estimator has no history: a missing body has nothing to repeat.
    detector->script.push({});
    ASSERT_TRUE(analyse(3));
    EXPECT_EQ(recorder.deliveries.at(2).generation, 2);
    EXPECT_FALSE(recorder.deliveries.at(2).balance);
}

TEST_F(SkiVision3DProcessingChainTest, FailuresAreReportedWithTheirGeneration)
{
    // A plain std::runtime_error, not a VisionRequestError: the chain has to wrap it and keep its
    // text, since the delegate accepts the latter type alone.
    detector->script.pushError(std::make_exception_ptr(std::runtime_error("out of memory")));
    detector->script.push({});
    auto chain = makeChain();
    chain->startProcessing(4);
    ASSERT_TRUE(analyse(1));
    ASSERT_EQ(recorder.failures.size(), 1u);
    EXPECT_EQ(recorder.failures[0], (std::pair<QString, int64_t>{"out of memory", 4}));
    // A failed detection leaves no latency sample, so failures do not distort the timing.
    EXPECT_FALSE(chain->latencyTracker()->stat(PipelineLatencyTracker::Stage::captureToVisionDone));
    // The failure already counts as the first result, so this waits for the empty detection
    // scripted after it, which proves that the run survived the error.
    ASSERT_TRUE(analyse(2));
    EXPECT_EQ(recorder.deliveries.size(), 1u);
}
} // namespace
