// Replaying a recording: events reach the delegate and the queue only while the matching updates run,
// the earbuds' connection follows the file, and the environment variable picks the source.
#include "motion/ReplayHeadphoneMotionManager.h"
#include "motion/UnavailableHeadphoneMotionManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <thread>
#include <mutex>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

// Waits for a replay on its own thread to play its last line, up to a bound for a loaded machine.
void waitUntilFinished(const ReplayHeadphoneMotionManager &manager, int boundMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!manager.isFinished() && waited.elapsed() < boundMs)
        QThread::msleep(5);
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
    EXPECT_TRUE(manager.simulatedHeadphones()->connected) << "connected at the start";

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
    waitUntilFinished(manager, 10000);
    ASSERT_TRUE(manager.isFinished());
    manager.stopDeviceMotionUpdates();
    // Playback began with the motion updates, before the connection-status updates were asked for, so the
    // connect at time 0 may or may not have reached the delegate; the motion updates all did.
    std::lock_guard lock(collected->mutex);
    EXPECT_EQ(collected->motionTimes, (std::vector<double> {0.0, 0.01}));
}

// Stepping: a slow consumer gets every update of a recording that spans an hour, in order and with the
// file's times, one at a time; updates wait for device-motion updates to start.
// Nothing plays before the first listener, but earbuds that the recording connects at its start count
// as connected already (a listener only comes once they are); the first listener hears the recording
// from its first line (the shipped recording's earbuds leave at 9.5 s). Earbuds connecting later in the
// recording are not connected before it plays.
TEST(ReplayHeadphoneMotionManager, TheFirstListenerHearsTheRecordingFromItsFirstLine)
{
    ReplayHeadphoneMotionManager manager(recording("name AirPods\nconnect 0\ndisconnect 9.5\n"),
                                         ReplayHeadphoneMotionManager::Pacing::stepping);
    auto delegate = std::make_shared<RecordingDelegate>();
    manager.setDelegate(delegate);
    EXPECT_TRUE(manager.simulatedHeadphones()->connected);
    EXPECT_FALSE(manager.isFinished());
    {
        std::lock_guard lock(delegate->mutex);
        EXPECT_TRUE(delegate->events.empty());
    }
    const ReplayHeadphoneMotionManager later(recording("connect 0.5\n"), ReplayHeadphoneMotionManager::Pacing::stepping);
    EXPECT_FALSE(later.simulatedHeadphones()->connected);
    manager.startConnectionStatusUpdates();
    waitUntilFinished(manager, 20000);
    ASSERT_TRUE(manager.isFinished());
    std::lock_guard lock(delegate->mutex);
    EXPECT_EQ(delegate->events, (std::vector<QString> {QStringLiteral("connect"), QStringLiteral("disconnect")}));
    EXPECT_FALSE(manager.simulatedHeadphones()->connected);
}

TEST(ReplayHeadphoneMotionManager, SteppingPlaysEveryUpdateOnceAtItsConsumersPace)
{
    std::string text = "connect 0\n";
    for (int i = 1; i <= 20; ++i)
        text += "motion " + std::to_string(i * 180) + " 0 0 0 1 0 0 0\n";
    text += "error 3700 lost\n";
    ReplayHeadphoneMotionManager manager(recording(text.c_str()), ReplayHeadphoneMotionManager::Pacing::stepping);
    manager.startConnectionStatusUpdates();
    // Nothing that the earbuds measure is lost before anyone asks for it.
    QThread::msleep(50);

    struct Worker
    {
        std::mutex mutex;
        std::condition_variable wake;
        std::vector<std::function<void()>> queued;
        int mostQueued = 0;
        bool stopping = false;
    };
    auto worker = std::make_shared<Worker>();
    std::thread consumer([worker] {
        std::unique_lock lock(worker->mutex);
        while (!worker->stopping || !worker->queued.empty()) {
            if (worker->queued.empty()) {
                worker->wake.wait(lock);
                continue;
            }
            auto work = std::move(worker->queued.front());
            worker->queued.erase(worker->queued.begin());
            lock.unlock();
            QThread::msleep(5);
            work();
            work = nullptr;
            lock.lock();
        }
    });
    auto collected = std::make_shared<Collected>();
    manager.startDeviceMotionUpdates(
        [worker](std::function<void()> work) {
            std::lock_guard lock(worker->mutex);
            worker->queued.push_back(std::move(work));
            worker->mostQueued = std::max(worker->mostQueued, int(worker->queued.size()));
            worker->wake.notify_all();
        },
        [collected](const std::optional<HeadphoneDeviceMotion> &motion, const std::optional<HeadphoneMotionError> &error) {
            std::lock_guard lock(collected->mutex);
            if (motion)
                collected->motionTimes.push_back(motion->timestamp);
            if (error)
                collected->errors.push_back(error->message);
        });
    waitUntilFinished(manager, 20000);
    {
        std::lock_guard lock(worker->mutex);
        worker->stopping = true;
        worker->wake.notify_all();
    }
    consumer.join();
    ASSERT_TRUE(manager.isFinished());
    std::lock_guard lock(collected->mutex);
    ASSERT_EQ(collected->motionTimes.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_DOUBLE_EQ(collected->motionTimes[std::size_t(i)], (i + 1) * 180.0);
    EXPECT_EQ(collected->errors, std::vector<QString> {QStringLiteral("lost")});
    EXPECT_EQ(worker->mostQueued, 1) << "the next update waits until the last one is processed";
}

TEST(ReplayHeadphoneMotionManager, DestroyingMidPlaybackStopsTheThread)
{
    auto manager = std::make_unique<ReplayHeadphoneMotionManager>(recording("connect 0\ndisconnect 3600\n"));
    auto delegate = std::make_shared<RecordingDelegate>();
    manager->setDelegate(delegate);
    manager->startConnectionStatusUpdates();
    const std::vector<QString> connected {"connect"};
    const auto told = [&] {
        std::lock_guard lock(delegate->mutex);
        return delegate->events;
    };
    for (QDeadlineTimer deadline(10000); told().empty() && !deadline.hasExpired();)
        QThread::msleep(5);
    ASSERT_EQ(told(), connected); // the thread now waits for the disconnect
    QElapsedTimer destroying;
    destroying.start();
    manager.reset();
    EXPECT_LT(destroying.elapsed(), 60000) << "the destructor waited for the recording's next event";
    EXPECT_EQ(told(), connected);
}

// 9223372036 s fits the clock's 2^63 ns, but not once added to the time playback began: it must wait
// (for ever, in effect) rather than wrap round and play at once.
TEST(ReplayHeadphoneMotionManager, AnEventBeyondTheClocksEndNeverComes)
{
    ReplayHeadphoneMotionManager manager(recording("connect 0\ndisconnect 9223372036\n"));
    auto delegate = std::make_shared<RecordingDelegate>();
    manager.setDelegate(delegate);
    manager.startConnectionStatusUpdates();
    auto events = [&] {
        std::lock_guard lock(delegate->mutex);
        return delegate->events;
    };
    QElapsedTimer waited;
    waited.start();
    while (events().empty() && waited.elapsed() < 10000)
        QThread::msleep(5);
    QThread::msleep(100); // a wrapped time would have played the disconnect by now
    EXPECT_EQ(events(), (std::vector<QString> {"connect"}));
    EXPECT_FALSE(manager.isFinished());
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

    qunsetenv(headphoneMotionFileVariable);
    EXPECT_FALSE(createHeadphoneMotionManager()->isDeviceMotionAvailable());

    QString error;
    qputenv(headphoneMotionFileVariable, good.toUtf8());
    auto replay = std::dynamic_pointer_cast<ReplayHeadphoneMotionManager>(createHeadphoneMotionManager());
    ASSERT_TRUE(replay);
    EXPECT_TRUE(replay->waitForRecording(&error)) << error.toStdString();
    EXPECT_TRUE(replay->isDeviceMotionAvailable());

    EXPECT_EQ(replay->pacing(), ReplayHeadphoneMotionManager::Pacing::realTime);
    for (const auto &[name, pacing] : {std::pair {"stepping", ReplayHeadphoneMotionManager::Pacing::stepping},
                                       std::pair {"manual", ReplayHeadphoneMotionManager::Pacing::manual}}) {
        qputenv(headphoneMotionPacingVariable, name);
        replay = std::dynamic_pointer_cast<ReplayHeadphoneMotionManager>(createHeadphoneMotionManager());
        qunsetenv(headphoneMotionPacingVariable);
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->pacing(), pacing) << name;
    }

    qputenv(headphoneMotionFileVariable, bad.toUtf8());
    replay = std::dynamic_pointer_cast<ReplayHeadphoneMotionManager>(createHeadphoneMotionManager());
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->waitForRecording(&error));
    EXPECT_EQ(error, bad + QStringLiteral(": line 2: unknown keyword \"nod\""));
    EXPECT_FALSE(replay->isDeviceMotionAvailable());
    qunsetenv(headphoneMotionFileVariable);
}

// A test reaches the replays the program made for itself while they are in use, and plays a manual one
// as far as it likes.
TEST(CreateHeadphoneMotionManager, ListsTheReplaysStillInUse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("buds.motion"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("connect 0\nmotion 1 0 0 0 1 0 0 0\nmotion 2 0 0 0 1 0 0 0\n");
    file.close();
    const auto isListed = [](const std::shared_ptr<HeadphoneMotionManager> &source) {
        const auto replays = createdHeadphoneReplays();
        return std::find(replays.begin(), replays.end(), source) != replays.end();
    };

    qunsetenv(headphoneMotionFileVariable);
    const std::shared_ptr<HeadphoneMotionManager> system = createHeadphoneMotionManager();
    EXPECT_FALSE(isListed(system));
    qputenv(headphoneMotionFileVariable, path.toUtf8());
    qputenv(headphoneMotionPacingVariable, "manual");
    std::shared_ptr<HeadphoneMotionManager> first = createHeadphoneMotionManager();
    const std::shared_ptr<HeadphoneMotionManager> second = createHeadphoneMotionManager();
    qunsetenv(headphoneMotionPacingVariable);
    qunsetenv(headphoneMotionFileVariable);
    ASSERT_TRUE(isListed(first));
    ASSERT_TRUE(isListed(second));
    EXPECT_EQ(createdHeadphoneReplays().back(), second) << "the newest last";

    const std::shared_ptr<ReplayHeadphoneMotionManager> replay = createdHeadphoneReplays().back();
    auto collected = std::make_shared<Collected>();
    replay->startConnectionStatusUpdates();
    startCollecting(*replay, collected);
    EXPECT_TRUE(collected->motionTimes.empty()) << "nothing plays by itself";
    replay->advanceTo(1);
    EXPECT_TRUE(replay->simulatedHeadphones()->connected);
    EXPECT_EQ(collected->motionTimes, std::vector<double> {1});
    EXPECT_FALSE(replay->isFinished());

    const std::weak_ptr<HeadphoneMotionManager> gone = first;
    first.reset();
    EXPECT_TRUE(gone.expired()) << "the list keeps no replay alive";
    EXPECT_TRUE(isListed(second));
}

// Made from a path, the replay reads the file in the background: not connected until it is read, then
// playing as usual; a refused file leaves it as the system source.
TEST(ReplayHeadphoneMotionManager, ReadsItsFileInTheBackground)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("buds.motion"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name Desk AirPods\nconnect 0\n");
    file.close();

    ReplayHeadphoneMotionManager manager(path, ReplayHeadphoneMotionManager::Pacing::manual);
    EXPECT_TRUE(manager.isDeviceMotionAvailable());
    EXPECT_FALSE(manager.simulatedHeadphones()->connected);
    EXPECT_TRUE(manager.waitForRecording());
    manager.advanceTo(0);
    EXPECT_EQ(manager.simulatedHeadphones()->name, "Desk AirPods");
    EXPECT_TRUE(manager.simulatedHeadphones()->connected);
    EXPECT_TRUE(manager.isFinished());

    ReplayHeadphoneMotionManager refused(dir.filePath(QStringLiteral("absent.motion")));
    auto collected = std::make_shared<Collected>();
    refused.startConnectionStatusUpdates();
    startCollecting(refused, collected);
    QString error;
    EXPECT_FALSE(refused.waitForRecording(&error));
    EXPECT_TRUE(error.startsWith(dir.filePath(QStringLiteral("absent.motion: ")))) << error.toStdString();
    EXPECT_FALSE(refused.isDeviceMotionAvailable());
    EXPECT_FALSE(refused.isDeviceMotionActive());
    EXPECT_FALSE(refused.simulatedHeadphones());
    EXPECT_TRUE(refused.isFinished());
}

// In a death-test child with a deadline, so that a start that blocks fails instead of hanging the test.
[[noreturn]] void createBounded()
{
    alarm(20);
    createHeadphoneMotionManager();
    std::_Exit(0);
}

// A FIFO with no writer blocks whoever opens it for reading: the start must not wait for it, and the
// file is then refused.
TEST(CreateHeadphoneMotionManager, AFifoNeitherHoldsUpTheStartNorPlays)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("head.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    qputenv(headphoneMotionFileVariable, fifo.toUtf8());
    EXPECT_EXIT(createBounded(), testing::ExitedWithCode(0), "");

    auto replay = std::dynamic_pointer_cast<ReplayHeadphoneMotionManager>(createHeadphoneMotionManager());
    qunsetenv(headphoneMotionFileVariable);
    ASSERT_TRUE(replay);
    QString error;
    EXPECT_FALSE(replay->waitForRecording(&error));
    EXPECT_EQ(error, fifo + QStringLiteral(": not a regular file"));
    EXPECT_FALSE(replay->isDeviceMotionAvailable());
    EXPECT_FALSE(replay->simulatedHeadphones());
}

} // namespace
