// The serial task queue and the media clock.
#include "system/MediaClock.h"
#include "threading/SerialQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(SerialQueue, RunsTasksOneAtATimeInQueueOrderOnItsOwnThread)
{
    SerialQueue queue(QStringLiteral("test queue"));
    std::vector<int> order;
    std::atomic<int> running = 0;
    bool overlapped = false;
    std::thread::id worker;
    for (int i = 0; i < 200; ++i) {
        queue.async([&, i] {
            if (++running > 1)
                overlapped = true;
            order.push_back(i);
            worker = std::this_thread::get_id();
            --running;
        });
    }
    queue.sync([] {});
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_FALSE(overlapped);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(queue.label(), QStringLiteral("test queue"));
    EXPECT_FALSE(queue.isCurrent());
}

TEST(SerialQueue, SyncFromTheQueueItselfRunsAtOnce)
{
    SerialQueue queue(QStringLiteral("nested"));
    bool inner = false;
    bool wasCurrent = false;
    queue.sync([&] {
        wasCurrent = queue.isCurrent();
        queue.sync([&] { inner = true; });
    });
    EXPECT_TRUE(wasCurrent);
    EXPECT_TRUE(inner);
}

TEST(SerialQueue, ATaskThatThrowsIsReportedAndTheQueueGoesOn)
{
    SerialQueue queue(QStringLiteral("throwing"));
    testing::internal::CaptureStdout();
    queue.async([] { throw std::runtime_error("boom"); });
    bool after = false;
    queue.sync([&] { after = true; });
    EXPECT_THROW(queue.sync([] { throw std::runtime_error("to the caller"); }), std::runtime_error);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(after);
    EXPECT_EQ(printed, "[SerialQueue] a task of 'throwing' failed: boom\n");
}

TEST(SerialQueue, DestructionRunsWhatWasQueued)
{
    std::atomic<int> ran = 0;
    {
        SerialQueue queue(QStringLiteral("draining"));
        for (int i = 0; i < 50; ++i)
            queue.async([&] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++ran;
            });
    }
    EXPECT_EQ(ran, 50);
}

TEST(SerialQueue, MayBeDestroyedByItsOwnTask)
{
    auto queue = std::make_shared<SerialQueue>(QStringLiteral("self-ending"));
    std::atomic<bool> afterwards = false;
    std::weak_ptr<SerialQueue> watch = queue;
    queue->async([owned = queue, &afterwards]() mutable {
        owned.reset(); // not the last owner yet
    });
    queue->async([&afterwards] { afterwards = true; });
    // Hand the last reference to a task: the queue then ends on its own thread.
    SerialQueue *raw = queue.get();
    raw->async([last = std::move(queue)]() mutable { last.reset(); });
    for (int i = 0; i < 500 && !watch.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(afterwards);
}

TEST(MediaClock, IsMonotonicSecondsOfTheSteadyClock)
{
    const double first = currentMediaTime();
    const double steady = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double second = currentMediaTime();
    EXPECT_GE(second - first, 0.019);
    EXPECT_LT(second - first, 5.0);
    EXPECT_NEAR(first, steady, 1.0); // the same clock (CLOCK_MONOTONIC)
}

} // namespace
