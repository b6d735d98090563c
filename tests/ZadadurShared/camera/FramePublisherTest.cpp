// Passing frames on to subscribers, and ending subscriptions safely across threads.
#include "camera/FramePublisher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Checks that FrameSubject hands frames to its subscribers and that a FrameSubscription ends
// delivery when it is cancelled, reassigned or destroyed. frameAt makes a tiny frame whose time
// tells it apart from others. Apart from the cross-thread test, frames are sent on the test's own
// thread and results are read right after send, so send must have called the handlers by the time
// it returns.
VideoFrame frameAt(double time)
{
    return {cv::Mat(2, 2, CV_8UC4, cv::Scalar::all(1)), time};
}

TEST(FramePublisher, PassesEveryFrameToEverySubscriberWithoutCopying)
{
    const auto subject = FrameSubject::make();
    const FramePublisher publisher = subject->eraseToAnyPublisher();
    subject->send(frameAt(0)); // nobody listens: dropped

    std::vector<double> first;
    std::vector<double> second;
    const uchar *seenPixels = nullptr;
    FrameSubscription a = publisher.sink([&](const VideoFrame &frame) {
        first.push_back(frame.presentationTime);
        // Keeps the address of the pixels, not the pixels. It must equal the data of sent, which
        // stays alive for the comparison.
        seenPixels = frame.bgra.data;
    });
    FrameSubscription b = publisher.sink([&](const VideoFrame &frame) { second.push_back(frame.presentationTime); });
    const VideoFrame sent = frameAt(1);
    subject->send(sent);
    a.cancel();
    subject->send(frameAt(2));

    EXPECT_EQ(first, (std::vector<double>{1}));
    EXPECT_EQ(second, (std::vector<double>{1, 2}));
    EXPECT_EQ(seenPixels, sent.bgra.data);
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(b.isActive());
}

TEST(FramePublisher, DestroyingOrReassigningASubscriptionEndsIt)
{
    const auto subject = FrameSubject::make();
    int calls = 0;
    {
        FrameSubscription scoped = subject->sink([&](const VideoFrame &) { ++calls; });
        subject->send(frameAt(0));
    }
    FrameSubscription reused = subject->sink([&](const VideoFrame &) { ++calls; });
    // Assigning ends the subscription held before. The scoped one added 1 and this one adds 10,
    // giving 11; a surviving old handler would make it 12.
    reused = subject->sink([&](const VideoFrame &) { calls += 10; });
    subject->send(frameAt(1));
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(subject->hasSubscribers());
    reused.cancel();
    EXPECT_FALSE(subject->hasSubscribers());
}

TEST(FramePublisher, CancelWaitsForADeliveryInProgress)
{
    const auto subject = FrameSubject::make();
    std::atomic<bool> inside = false;
    std::atomic<bool> finished = false;
    FrameSubscription subscription = subject->sink([&](const VideoFrame &) {
        inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
    });
    std::thread sender([&] { subject->send(frameAt(0)); });
    // Waits until the handler is running, so that cancel() falls into its 100 ms sleep and not
    // before the delivery.
    while (!inside)
        std::this_thread::yield();
    subscription.cancel();
    EXPECT_TRUE(finished); // the delivery had ended when cancel() returned
    sender.join();
}

TEST(FramePublisher, ASubscriberMayCancelItself)
{
    const auto subject = FrameSubject::make();
    int calls = 0;
    // Declared before the sink call because the handler refers to it by name.
    FrameSubscription subscription;
    subscription = subject->sink([&](const VideoFrame &) {
        ++calls;
        // Here cancel() is called from the very delivery it would otherwise wait for; waiting
        // would never end.
        subscription.cancel();
    });
    subject->send(frameAt(0));
    subject->send(frameAt(1));
    EXPECT_EQ(calls, 1);
}

TEST(FramePublisher, OutlivesNeitherSideTheOther)
{
    FrameSubscription subscription;
    {
        const auto subject = FrameSubject::make();
        subscription = subject->eraseToAnyPublisher().sink([](const VideoFrame &) {});
    }
    subscription.cancel(); // the subject is gone: nothing to do
    EXPECT_TRUE(FramePublisher().isNull());
    // A publisher without a subject accepts a handler but gives back a subscription that is
    // already inactive.
    EXPECT_FALSE(FramePublisher().sink([](const VideoFrame &) {}).isActive());
}

} // namespace
