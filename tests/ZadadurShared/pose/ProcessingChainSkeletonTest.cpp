// The skeleton the three processing chains share: however often the capture is rebuilt, a chain holds
// exactly one frame subscription, on the publisher handed out last.
#include "pose/SkiVision3DProcessingChain.h"
#include "pose/VideoProcessingChain.h"
#include "pose/Vision2DDebugProcessingChain.h"

#include "fakes/ChainFixture.h"
#include "fakes/ScriptedDetectors.h"

namespace {

// Stands between a capture and a chain for a while: records every publisher a rebuild hands out (which
// keeps its subject alive, so that a subscription left on it can be counted) and passes it on.
class PublisherTap : public VideoCaptureDelegate
{
public:
    explicit PublisherTap(VideoCaptureDelegate &chain) : m_chain(chain) {}
    void videoCapture(VideoCapture &capture, const FramePublisher &didCreate) override
    {
        publishers.push_back(didCreate);
        m_chain.videoCapture(capture, didCreate);
    }
    std::vector<FramePublisher> publishers;

private:
    VideoCaptureDelegate &m_chain;
};

// Waits until every rebuild queued so far has run and handed its publisher over.
bool waitForRebuilds(VideoCapture &capture)
{
    bool done = false;
    capture.performAfterPendingSessionOperations([&done] { done = true; });
    return waitUntil([&] { return done; });
}

class ProcessingChainSkeletonTest : public ChainFixture
{
protected:
    template<typename Chain>
    void expectOneSubscriptionAcrossHandOvers(const std::shared_ptr<Chain> &chain)
    {
        const std::shared_ptr<FrameSubject> first = FrameSubject::make();
        const std::shared_ptr<FrameSubject> second = FrameSubject::make();
        for (int i = 0; i < 3; ++i)
            chain->videoCapture(*chain->videoCapture(), first->eraseToAnyPublisher());
        EXPECT_EQ(first->eraseToAnyPublisher().subscriberCount(), 1u) << "the same publisher handed out again";
        for (int i = 0; i < 3; ++i)
            chain->videoCapture(*chain->videoCapture(), second->eraseToAnyPublisher());
        EXPECT_EQ(first->subscriberCount(), 0u) << "the previous publisher keeps no subscription";
        EXPECT_EQ(second->subscriberCount(), 1u);
    }

    // Rebuilds the chain's capture `rebuilds` times (through a tap that keeps every publisher) and
    // expects exactly one subscription in all, on the last publisher.
    template<typename Chain>
    void expectOneSubscriptionAcrossRebuilds(const std::shared_ptr<Chain> &chain, int rebuilds = 4)
    {
        const std::shared_ptr<VideoCapture> &capture = chain->videoCapture();
        capture->setEnabled(true);
        ASSERT_TRUE(waitForRebuilds(*capture));
        PublisherTap tap(*chain);
        for (int i = 0; i < rebuilds; ++i) {
            capture->setDelegate(&tap); // every assignment rebuilds
            ASSERT_TRUE(waitForRebuilds(*capture));
        }
        ASSERT_EQ(tap.publishers.size(), size_t(rebuilds));
        std::size_t total = 0;
        for (const FramePublisher &publisher : tap.publishers)
            total += publisher.subscriberCount();
        EXPECT_EQ(total, 1u);
        EXPECT_EQ(tap.publishers.back().subscriberCount(), 1u);
        capture->setDelegate(chain.get());
        capture->setEnabled(false);
    }
};

TEST_F(ProcessingChainSkeletonTest, TheBodyChainKeepsOneSubscription)
{
    auto chain = VideoProcessingChain::create(makeCapture(), std::make_shared<PipelineLatencyTracker>(60),
                                              std::make_shared<ScriptedBodyDetector>());
    expectOneSubscriptionAcrossHandOvers(chain);
    expectOneSubscriptionAcrossRebuilds(chain);
}

TEST_F(ProcessingChainSkeletonTest, TheDiagnosticChainKeepsOneSubscription)
{
    auto bodies = std::make_shared<ScriptedBodyDetector>();
    auto chain = Vision2DDebugProcessingChain::create(makeCapture(), Vision2DDebugProcessingChain::DetectionMode::body,
                                                      {[bodies] { return bodies; }, nullptr});
    expectOneSubscriptionAcrossHandOvers(chain);
    expectOneSubscriptionAcrossRebuilds(chain);
}

TEST_F(ProcessingChainSkeletonTest, The3DChainKeepsOneSubscription)
{
    auto detector = std::make_shared<ScriptedBody3DDetector>();
    auto chain = SkiVision3DProcessingChain::create(makeCapture(), [detector] { return detector; });
    expectOneSubscriptionAcrossHandOvers(chain);
    expectOneSubscriptionAcrossRebuilds(chain);
}

TEST_F(ProcessingChainSkeletonTest, FramesOfTheLastRebuildReachTheChainOnce)
{
    auto detector = std::make_shared<ScriptedBodyDetector>();
    auto chain = VideoProcessingChain::create(makeCapture(true), std::make_shared<PipelineLatencyTracker>(60), detector);
    for (int i = 0; i < 3; ++i) {
        chain->videoCapture()->setDelegate(chain.get());
        ASSERT_TRUE(waitForRebuilds(*chain->videoCapture()));
    }
    chain->startProcessing();
    ASSERT_TRUE(pushUntil([&] { return detector->script.calls(); }));
    const int before = detector->script.calls();
    camera->push(picture, clock += 1.0 / 30);
    ASSERT_TRUE(waitUntil([&] { return detector->script.calls() > before; }));
    settle(50);
    EXPECT_EQ(detector->script.calls(), before + 1);
}

} // namespace
