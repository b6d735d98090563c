// The serial task queue and the media clock.
#include "system/MediaClock.h"
#include "threading/SerialQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The tasks write to a plain vector, bool and thread id, which is sound only if the queue runs
// them one after another and sync() orders them before the reads below.
TEST(SerialQueue, RunsTasksOneAtATimeInQueueOrderOnItsOwnThread)
{
    SerialQueue queue(QStringLiteral("test queue"));
    std::vector<int> order;
    std::atomic<int> running = 0;
    bool overlapped = false;
    std::thread::id worker;
    for (int i = 0; i < 200; ++i) {
        queue.async([&, i] {
            // The increment yields the new count, so 2 here means another task is between this
            // line and its decrement.
            if (++running > 1)
                overlapped = true;
            order.push_back(i);
            worker = std::this_thread::get_id();
            --running;
        });
    }
    // This empty task queues behind the other 200, so its return means they have all run.
    queue.sync([] {});
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_FALSE(overlapped);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(queue.label(), QStringLiteral("test queue"));
    EXPECT_FALSE(queue.isCurrent());
}

// A nested sync() that queued its task and waited would block the very thread meant to run it. It
// has to run the task inline instead.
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

// An exception from an async() task has no caller to reach, so the queue prints it and carries on.
// One from a sync() task is rethrown to the caller and not printed, which the exact comparison of
// the output also checks.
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

// The 50 tasks sleep at least 10 ms in total, so the scope normally ends with work still waiting,
// and the destructor has to finish it.
TEST(SerialQueue, DestructionRunsWhatWasQueued)
{
    // Declared outside the block because tasks still increment it while the queue is being
    // destroyed.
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
    // The queue pointer moves into the capture, so the call goes through raw. Resetting last then
    // drops the final reference on the queue's own thread.
    raw->async([last = std::move(queue)]() mutable { last.reset(); });
    // A weak pointer doesn't keep the queue alive. The loop polls up to 500 times at 2 ms, so a
    // queue that never ends fails the test after about a second instead of hanging it.
    for (int i = 0; i < 500 && !watch.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(afterwards);
}

// Holds the queue's worker inside a task until opened, so that work can pile up behind it.
struct Gate
{
    std::atomic<bool> entered = false;
    std::atomic<bool> open = false;
    // The returned task keeps a pointer to this Gate, so the Gate must outlive the task's loop.
    std::function<void()> task()
    {
        return [this] {
            entered = true;
            while (!open)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    // Call this before discarding or cancelling. Otherwise the gate task may itself still be
    // pending and be dropped with the rest.
    void waitUntilEntered()
    {
        while (!entered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

TEST(SerialQueue, CloseDiscardingDropsWhatIsQueuedAndWaitsForTheRunningTask)
{
    SerialQueue queue(QStringLiteral("discarding"));
    Gate gate;
    std::atomic<int> ran = 0;
    auto released = std::make_shared<int>(0);
    std::weak_ptr<int> capture = released;
    queue.async(gate.task());
    gate.waitUntilEntered();
    for (int i = 0; i < 10; ++i)
        queue.async([&ran, released] { ++ran; });
    // With the test's own reference gone, only the queued tasks keep the int alive, so its expiry
    // shows that they were destroyed.
    released.reset();
    // close() blocks this thread, so another one has to open the gate. The 20 ms delay gives
    // close() time to start while the gate is still shut.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.open = true;
    });
    queue.close(SerialQueue::Pending::discard);
    EXPECT_TRUE(gate.open); // close() waited for the task in progress
    opener.join();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(capture.expired()); // the dropped tasks' captures are released
    EXPECT_TRUE(queue.isClosed());
}

TEST(SerialQueue, CloseRunningPendingRunsWhatIsQueuedFirst)
{
    SerialQueue queue(QStringLiteral("running"));
    Gate gate;
    std::atomic<int> ran = 0;
    queue.async(gate.task());
    for (int i = 0; i < 10; ++i)
        queue.async([&ran] { ++ran; });
    // Open the gate before closing: close() waits for the gate task, and nothing else here would
    // release it.
    gate.open = true;
    queue.close(SerialQueue::Pending::run);
    EXPECT_EQ(ran, 10);
}

// Both async() and sync() report the refusal by returning false, and sync() returns rather than
// waiting for a task that won't run.
TEST(SerialQueue, WorkHandedInAfterCloseIsDropped)
{
    SerialQueue queue(QStringLiteral("closed"));
    queue.close(SerialQueue::Pending::run);
    bool ran = false;
    EXPECT_FALSE(queue.async([&] { ran = true; }));
    EXPECT_FALSE(queue.sync([&] { ran = true; }));
    queue.close(SerialQueue::Pending::discard); // a second close is harmless
    EXPECT_FALSE(ran);
}

TEST(SerialQueue, ASyncWhoseTaskIsDiscardedReturnsFalse)
{
    SerialQueue queue(QStringLiteral("sync dropped"));
    Gate gate;
    queue.async(gate.task());
    gate.waitUntilEntered();
    std::atomic<bool> ran = false;
    // -1 means sync() has not returned yet, 0 that it returned false and 1 that it returned true.
    std::atomic<int> result = -1;
    std::thread waiter([&] { result = queue.sync([&] { ran = true; }) ? 1 : 0; });
    // Wait until the waiter's task is queued behind the gate, then drop it.
    while (queue.cancelPending() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The gate is still shut here, so this join can finish only because dropping the task wakes
    // the waiting sync().
    waiter.join();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ran);
    gate.open = true;
    EXPECT_FALSE(queue.isClosed()); // cancelPending() leaves the queue open
    EXPECT_TRUE(queue.sync([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST(SerialQueue, CancelPendingDropsOnlyWhatHasNotStarted)
{
    SerialQueue queue(QStringLiteral("cancelling"));
    Gate gate;
    std::atomic<int> ran = 0;
    queue.async(gate.task());
    gate.waitUntilEntered();
    for (int i = 0; i < 5; ++i)
        queue.async([&ran] { ++ran; });
    // The count is 5 and not 6 because the gate task has already started and is no longer pending.
    EXPECT_EQ(queue.cancelPending(), 5u);
    gate.open = true;
    // Adding 100 tells the late task from the cancelled ones: a single survivor among those five
    // would make the total 101.
    queue.async([&ran] { ran += 100; });
    queue.sync([] {});
    EXPECT_EQ(ran, 100);
}

TEST(SerialQueue, MayBeClosedFromItsOwnTask)
{
    SerialQueue queue(QStringLiteral("self-closing"));
    std::atomic<int> ran = 0;
    std::atomic<bool> refused = false;
    queue.async([&] {
        // Waiting here for the running task would mean waiting for itself.
        queue.close(SerialQueue::Pending::discard); // returns at once on the queue itself
        refused = !queue.async([&ran] { ++ran; });
    });
    queue.async([&ran] { ++ran; }); // may be queued before the close, then dropped by it
    // Called from outside the queue, this waits for the first task to end, so refused is set
    // before it is checked.
    queue.close(SerialQueue::Pending::run);
    EXPECT_TRUE(refused);
    EXPECT_EQ(ran, 0);
}

TEST(MediaClock, IsMonotonicSecondsOfTheSteadyClock)
{
    const double first = currentMediaTime();
    const double steady = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double second = currentMediaTime();
    // The lower bound allows 1 ms less than the 20 ms sleep. The upper one tolerates a slow
    // machine yet catches a wrong unit, since milliseconds would give about 20.
    EXPECT_GE(second - first, 0.019);
    EXPECT_LT(second - first, 5.0);
    EXPECT_NEAR(first, steady, 1.0); // the same clock (CLOCK_MONOTONIC)
}

} // namespace
