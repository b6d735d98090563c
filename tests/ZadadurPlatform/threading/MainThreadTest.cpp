// Posting to the main thread, with and without a context.
#include "threading/MainThread.h"

#include "fakes/ScriptedCamera.h" // waitUntil

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Two steps are posted from the main thread and two from a worker. All four must wait for the
// event loop and then arrive as 1, 2, 3, 4.
TEST(MainThread, PostsRunLaterOnTheMainThreadInOrderWithOrWithoutContext)
{
    QObject context;
    std::vector<int> order;
    std::atomic<bool> wrongThread = false;
    const auto step = [&](int value) {
        return [&, value] {
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                wrongThread = true;
            // The vector has no lock because the steps are expected to run on the main thread
            // only, the same thread that reads it below.
            order.push_back(value);
        };
    };
    postToMainThread(step(1));
    postToMainThread(&context, step(2));
    std::thread worker([&] {
        postToMainThread(step(3));
        postToMainThread(&context, step(4));
    });
    // Joining first means steps 3 and 4 are already posted when the emptiness check runs.
    worker.join();
    EXPECT_TRUE(order.empty()); // never inside the call
    ASSERT_TRUE(waitUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(wrongThread);
}

TEST(MainThread, AStepForADestroyedContextIsDropped)
{
    auto context = std::make_unique<QObject>();
    bool ran = false;
    bool marker = false;
    postToMainThread(context.get(), [&] { ran = true; });
    postToMainThread(nullptr, [&] { ran = true; });
    context.reset();
    // Posts run in order, so once this last one has run, either earlier step would have set ran.
    postToMainThread([&] { marker = true; });
    ASSERT_TRUE(waitUntil([&] { return marker; }));
    EXPECT_FALSE(ran);
}

} // namespace
