// Replaying a recording: events reach the delegate and the queue only while the matching updates run,
// the earbuds' connection follows the file, and the environment variable picks the source.
#include "motion/ReplayHeadphoneMotionManager.h"
#include "motion/UnavailableHeadphoneMotionManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

struct RecordingDelegate : HeadphoneMotionManagerDelegate
{
    std::mutex mutex;
    std::vector<QString> events;
    void headphoneMotionManagerDidConnect() override
    {
        std::lock_guard lock(mutex);
        events.push_back(QStringLiteral("connect"));
    }
    void headphoneMotionManagerDidDisconnect() override
    {
        std::lock_guard lock(mutex);
        events.push_back(QStringLiteral("disconnect"));
    }
};

// A queue that runs work at once and records what the handler saw.
struct Collected
{
    std::mutex mutex;
    std::vector<double> motionTimes;
    std::vector<QString> errors;
};

HeadphoneMotionRecording recording(const char *text)
{
    QString error;
    auto parsed = HeadphoneMotionRecording::parse(QString::fromUtf8(text), &error);
    EXPECT_TRUE(parsed) << error.toStdString();
    return parsed.value_or(HeadphoneMotionRecording {});
}

void startCollecting(HeadphoneMotionManager &manager, const std::shared_ptr<Collected> &collected)
{
    manager.startDeviceMotionUpdates(
        [](std::function<void()> work) { work(); },
        [collected](const std::optional<HeadphoneDeviceMotion> &motion, const std::optional<HeadphoneMotionError> &error) {
            std::lock_guard lock(collected->mutex);
            if (motion)
                collected->motionTimes.push_back(motion->timestamp);
            if (error)
                collected->errors.push_back(error->message);
        });
}

const char *session = "name Desk Buds\n"
                      "connect 0\n"
                      "motion 0.5 0 0 0 1 0 0 0\n"
                      "motion 1.0 0 0 0 1 0 0 0\n"
                      "error 1.5 lost\n"
                      "disconnect 2\n"
                      "motion 2.5 0 0 0 1 0 0 0\n"
                      "connect 3\n"
                      "motion 3.5 0 0 0 1 0 0 0\n";

TEST(ReplayHeadphoneMotionManager, DeliversOnlyWhileUpdatesRun)
{
    ReplayHeadphoneMotionManager manager(recording(session), ReplayHeadphoneMotionManager::Pacing::manual);
    auto delegate = std::make_shared<RecordingDelegate>();
    auto collected = std::make_shared<Collected>();
    manager.setDelegate(delegate);
    EXPECT_TRUE(manager.isDeviceMotionAvailable());
    EXPECT_EQ(manager.authorizationStatus(), HeadphoneMotionAuthorizationStatus::authorized);
    EXPECT_EQ(manager.simulatedHeadphones()->name, "Desk Buds");
    EXPECT_FALSE(manager.simulatedHeadphones()->connected);

    manager.startConnectionStatusUpdates();
    manager.advanceTo(0.5); // the first motion line finds no motion updates running: dropped
    EXPECT_TRUE(manager.simulatedHeadphones()->connected);
    EXPECT_FALSE(manager.isDeviceMotionActive());

    startCollecting(manager, collected);
    EXPECT_TRUE(manager.isDeviceMotionActive());
    manager.advanceTo(2);
    EXPECT_FALSE(manager.simulatedHeadphones()->connected);

    manager.stopConnectionStatusUpdates();
    manager.advanceTo(3); // disconnected earbuds send no motion; the delegate is not told of the connect
    EXPECT_TRUE(manager.simulatedHeadphones()->connected);

    manager.stopDeviceMotionUpdates();
    EXPECT_FALSE(manager.isDeviceMotionActive());
    manager.advanceTo(10);
    EXPECT_TRUE(manager.isFinished());

    EXPECT_EQ(delegate->events, (std::vector<QString> {"connect", "disconnect"}));
    EXPECT_EQ(collected->motionTimes, (std::vector<double> {1.0}));
    EXPECT_EQ(collected->errors, (std::vector<QString> {"lost"}));
}

TEST(ReplayHeadphoneMotionManager, AReleasedDelegateIsNotCalled)
{
    ReplayHeadphoneMotionManager manager(recording("connect 0\ndisconnect 1\n"),
                                         ReplayHeadphoneMotionManager::Pacing::manual);
    {
        auto delegate = std::make_shared<RecordingDelegate>();
        manager.setDelegate(delegate);
    }
    manager.startConnectionStatusUpdates();
    manager.advanceTo(1);
    EXPECT_TRUE(manager.isFinished());
}

TEST(ReplayHeadphoneMotionManager, RealTimePacingPlaysOnItsOwnThread)
{
    ReplayHeadphoneMotionManager manager(recording("connect 0\nmotion 0 0 0 0 1 0 0 0\nmotion 0.01 0 0 0 1 0 0 0\n"));
    auto delegate = std::make_shared<RecordingDelegate>();
    auto collected = std::make_shared<Collected>();
    manager.setDelegate(delegate);
    startCollecting(manager, collected);
    manager.startConnectionStatusUpdates();
    QElapsedTimer waited;
    waited.start();
    while (!manager.isFinished() && waited.elapsed() < 10000)
        QThread::msleep(5);
    ASSERT_TRUE(manager.isFinished());
    manager.stopDeviceMotionUpdates();
    // Playback began with the motion updates, before the connection-status updates were asked for, so the
    // connect at time 0 may or may not have reached the delegate; the motion updates all did.
    std::lock_guard lock(collected->mutex);
    EXPECT_EQ(collected->motionTimes, (std::vector<double> {0.0, 0.01}));
}

TEST(ReplayHeadphoneMotionManager, DestroyingMidPlaybackStopsTheThread)
{
    auto manager = std::make_unique<ReplayHeadphoneMotionManager>(recording("connect 0\ndisconnect 3600\n"));
    manager->startConnectionStatusUpdates();
    manager.reset(); // must not wait for the hour
    SUCCEED();
}

TEST(UnavailableHeadphoneMotionManager, ReportsNoMotionAndDeliversNothing)
{
    UnavailableHeadphoneMotionManager manager;
    auto collected = std::make_shared<Collected>();
    EXPECT_FALSE(manager.isDeviceMotionAvailable());
    EXPECT_EQ(manager.authorizationStatus(), HeadphoneMotionAuthorizationStatus::authorized);
    manager.startConnectionStatusUpdates();
    startCollecting(manager, collected);
    EXPECT_FALSE(manager.isDeviceMotionActive());
    EXPECT_FALSE(manager.simulatedHeadphones());
    EXPECT_TRUE(collected->motionTimes.empty());
}

TEST(CreateHeadphoneMotionManager, FollowsTheEnvironmentVariable)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.motion"));
    const QString bad = dir.filePath(QStringLiteral("bad.motion"));
    for (const auto &[path, text] : {std::pair {good, "connect 0\n"}, std::pair {bad, "connect 0\nnod 1\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString error;
    qunsetenv(headphoneMotionFileVariable);
    EXPECT_FALSE(createHeadphoneMotionManager(&error)->isDeviceMotionAvailable());
    EXPECT_TRUE(error.isEmpty());

    qputenv(headphoneMotionFileVariable, good.toUtf8());
    EXPECT_TRUE(createHeadphoneMotionManager(&error)->isDeviceMotionAvailable());
    EXPECT_TRUE(error.isEmpty());

    qputenv(headphoneMotionFileVariable, bad.toUtf8());
    EXPECT_FALSE(createHeadphoneMotionManager(&error)->isDeviceMotionAvailable());
    EXPECT_EQ(error, bad + QStringLiteral(": line 2: unknown keyword \"nod\""));
    qunsetenv(headphoneMotionFileVariable);
}

} // namespace
