// The capture source: session rebuilds, publisher hand-over, frame flow and its console lines, with the
// file-backed camera and with scripted cameras.
#include "PostedEvents.h"
#include "fakes/CameraTestSupport.h"
#include "fakes/TestVideo.h"
#include "camera/CameraDeviceInfo.h"
#include "camera/VideoCapture.h"
#include "camera/VideoDataOutputPixelFormat.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <set>

using CameraTest::CameraFileEnvironment;
using CameraTest::FakeCaptureDevice;
using CameraTest::spin;
using CameraTest::waitFor;

namespace {

// What one handed-out publisher delivered.
struct Delivery
{
    // Guards the fields below: the handler fills them on the capture thread while the test reads
    // them on its own.
    std::mutex mutex;
    std::vector<double> times;
    // Collects the ids of the delivering threads, to show later that there is just one and that it
    // isn't the test's thread.
    std::set<std::thread::id> threads;
    cv::Size size;
    cv::Vec4b firstPixel;
    // Starts true and is only ever combined with "and", so a single invalid frame leaves it false
    // for good.
    bool allBGRA = true;

    // Takes the mutex itself. A caller that already holds it would deadlock, since std::mutex
    // can't be locked twice by one thread.
    size_t count()
    {
        std::lock_guard lock(mutex);
        return times.size();
    }
};

// Subscribes to each publisher as soon as it is handed over and records what arrives. The three
// vectors grow together, so index n means the nth hand-over in each of them, and comparing indexes
// shows whether a replaced publisher went silent.
class RecordingDelegate : public VideoCaptureDelegate
{
public:
    void videoCapture(VideoCapture &, const FramePublisher &publisher) override
    {
        allOnMainThread = allOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        publishers.push_back(publisher);
        // Shared with the handler, so the record stays valid for a frame that is being handled
        // while the delegate goes away.
        auto delivery = std::make_shared<Delivery>();
        deliveries.push_back(delivery);
        subscriptions.push_back(publisher.sink([delivery](const VideoFrame &frame) {
            std::lock_guard lock(delivery->mutex);
            delivery->times.push_back(frame.presentationTime);
            delivery->threads.insert(std::this_thread::get_id());
            delivery->size = frame.bgra.size();
            delivery->allBGRA = delivery->allBGRA && frame.isValid();
            delivery->firstPixel = frame.bgra.at<cv::Vec4b>(0, 0);
        }));
    }

    size_t calls() const { return publishers.size(); }
    // at() throws for a hand-over that hasn't happened, so callers check calls() first, often in
    // the same waitFor condition.
    Delivery &delivery(size_t index) { return *deliveries.at(index); }

    bool allOnMainThread = true;
    std::vector<FramePublisher> publishers;
    std::vector<std::shared_ptr<Delivery>> deliveries;
    // Holding the subscriptions keeps them active; they end with the delegate. Declared last, they
    // are destroyed before the records above.
    std::vector<FrameSubscription> subscriptions;
};

class VideoCaptureTest : public testing::Test
{
protected:
    // Waits until every session step queued so far has run, and the main-thread steps they queued.
    void settle(VideoCapture &capture)
    {
        // A plain bool is enough, because the action runs on the main thread, the same one that
        // waits here. drainPosted then runs the hand-overs that the session steps posted back.
        bool done = false;
        capture.performAfterPendingSessionOperations([&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        drainPosted(3);
    }

    // The output lines printed while `work` runs and the session settles.
    std::vector<std::string> linesPrintedBy(VideoCapture &capture, const std::function<void()> &work)
    {
        // The session prints from its queued steps and not inside the setters, so the capture has
        // to stay open until everything has settled.
        testing::internal::CaptureStdout();
        work();
        settle(capture);
        const std::string text = testing::internal::GetCapturedStdout();
        std::vector<std::string> lines;
        size_t start = 0;
        // Cuts the text at each line break, so "a\nb\n" gives "a" and "b". Text after the last
        // break would be dropped.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // The file name is fixed because the expected console lines and camera names contain
    // "clip.avi". The size is always 64 by 48, which the delivery test checks again on the frames.
    QString writeVideo(double frameRate, int frames = 8)
    {
        const QString path = TestVideo::write(m_dir.filePath(QStringLiteral("clip.avi")), 64, 48, frameRate, frames);
        EXPECT_FALSE(path.isEmpty());
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(VideoCaptureTest, FileCameraDeliversIncreasingFramesAfterTheRebuildAndStopsForReal)
{
    // Five frames at 25 per second: slower than the 30 asked for below, which forces the clamped
    // line, and short enough that the file has to loop.
    const QString path = writeVideo(25, 5);
    CameraFileEnvironment environment(path);
    const QList<CameraDeviceInfo> cameras = getAllVideoDevices();
    const auto fileCamera = std::find_if(cameras.begin(), cameras.end(),
                                         [](const CameraDeviceInfo &c) { return c.id.startsWith(QLatin1String("file:")); });
    ASSERT_NE(fileCamera, cameras.end());

    const auto capture = VideoCapture::create(30, true);
    RecordingDelegate delegate;
    // Each setter queues a rebuild of its own. Both run inside the capture, so the lines of both
    // are collected.
    const auto lines = linesPrintedBy(*capture, [&] {
        capture->setPreferredCameraDevice(fileCamera->device);
        capture->setDelegate(&delegate);
    });
    // Each of the two rebuilds negotiates the rate.
    const std::string clamped = "[Camera] Requested 30.0fps, clamped to 25.0fps for 'File Camera (clip.avi)' (range: 1.0-25.0)";
    EXPECT_EQ(lines, (std::vector<std::string>{clamped, clamped}));

    // Two triggers, two rebuilds: the second publisher is the live one.
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 2; }));
    EXPECT_TRUE(delegate.allOnMainThread);
    EXPECT_FALSE(delegate.publishers[0] == delegate.publishers[1]);
    ASSERT_TRUE(waitFor([&] { return delegate.delivery(1).count() >= 12; })); // more than the file holds: it loops

    Delivery &live = delegate.delivery(1);
    {
        std::lock_guard lock(live.mutex);
        // adjacent_find looks for a pair in which the earlier time is greater than or equal to the
        // later one. Reaching the end means that there is none; two equal times in a row would
        // already fail.
        EXPECT_EQ(std::adjacent_find(live.times.begin(), live.times.end(), std::greater_equal<double>()), live.times.end())
            << "presentation times must strictly increase";
        // Twelve frames at 25 per second span about 0.44 s, which makes roughly 27 per second by
        // this count, well below the limit of 60.
        const double span = live.times.back() - live.times.front();
        EXPECT_GT(span, 0.0);
        // Paced at the file's rate, not as fast as it can be read (generous bounds).
        EXPECT_LT(live.times.size() / span, 60.0);
        EXPECT_EQ(live.threads.size(), 1u);
        EXPECT_EQ(live.threads.count(std::this_thread::get_id()), 0u) << "frames arrive on the video queue";
        EXPECT_EQ(live.size, cv::Size(64, 48));
        EXPECT_TRUE(live.allBGRA);
        // The fourth channel of a BGRA pixel is alpha, expected to be fully opaque.
        EXPECT_EQ(live.firstPixel[3], 255);
    }
    // Read before the stop and compared at the end, so it covers the rest of the test.
    const size_t replaced = delegate.delivery(0).count();

    // Disabling stops the session: once the queued stop has run, no frame arrives any more.
    bool stoppedWhenActionRan = false;
    bool actionRan = false;
    // The order matters: the stop is queued first and the action after it, so the action sees the
    // session as the stop left it.
    capture->setEnabled(false);
    capture->performAfterPendingSessionOperations([&] {
        actionRan = true;
        stoppedWhenActionRan = !capture->captureSession()->isRunning();
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    });
    ASSERT_TRUE(waitFor([&] { return actionRan; }));
    EXPECT_TRUE(stoppedWhenActionRan);
    // Counted only after the stop has run, since frames may still arrive up to then. At 25 frames
    // per second, 300 ms would bring about seven more if the session were still going.
    const size_t frozen = live.count();
    spin(300);
    EXPECT_EQ(live.count(), frozen);
    EXPECT_EQ(delegate.delivery(0).count(), replaced) << "a replaced publisher stays silent";
    EXPECT_EQ(delegate.calls(), 2u);
}

// Being enabled from the start is not a trigger. Until a delegate, a camera or another setting is
// assigned, the session has no input and doesn't run.
TEST_F(VideoCaptureTest, NeverStartsWithoutATrigger)
{
    const auto capture = VideoCapture::create(30, true);
    settle(*capture);
    EXPECT_FALSE(capture->captureSession()->isRunning());
    EXPECT_TRUE(capture->captureSession()->inputs().empty());
}

TEST_F(VideoCaptureTest, EveryDelegateAssignmentRebuildsAndOnlyTheNewestPublisherReceives)
{
    auto camera = std::make_shared<FakeCaptureDevice>(QStringLiteral("cam-1"), QStringLiteral("Desk Camera"));
    const auto capture = VideoCapture::create(30, true);
    RecordingDelegate delegate;
    // Assigned before the delegate, so this rebuild has nobody to inform and the count of
    // hand-overs stays at zero.
    capture->setPreferredCameraDevice(camera);
    settle(*capture);
    EXPECT_EQ(delegate.calls(), 0u);

    capture->setDelegate(&delegate);
    // calls() is checked before delivery(0), which throws as long as there is no first hand-over.
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 1 && delegate.delivery(0).count() > 3; }));

    capture->setDelegate(&delegate); // the same delegate again: a full rebuild
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 2 && delegate.delivery(1).count() > 3; }));
    // Taken after the second publisher is known to deliver. Waiting for more than three further
    // frames there gives the old one time to show a stray frame.
    const size_t oldCount = delegate.delivery(0).count();
    // While the new publisher gets more frames, the old one gets none.
    const size_t newCount = delegate.delivery(1).count();
    ASSERT_TRUE(waitFor([&] { return delegate.delivery(1).count() > newCount + 3; }));
    EXPECT_EQ(delegate.delivery(0).count(), oldCount);
    EXPECT_EQ(camera->sourcesMade, 3); // the camera choice rebuilt too, with nobody to hand a publisher to
}

TEST_F(VideoCaptureTest, PreferredCameraChangesOnlyWithAnotherIdentifier)
{
    const QString path = writeVideo(30);
    CameraFileEnvironment environment(path); // the default camera when none is preferred

    auto camera = std::make_shared<FakeCaptureDevice>(QStringLiteral("cam-1"), QStringLiteral("Desk Camera"));
    const auto capture = VideoCapture::create(30, true);
    RecordingDelegate delegate;
    capture->setDelegate(&delegate);
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 1; }));
    // The file camera's identifier starts with "file:", so the first five characters show that the
    // default camera is in use.
    EXPECT_EQ(capture->captureSession()->currentDevice()->uniqueID().left(5), QStringLiteral("file:"));

    capture->setPreferredCameraDevice(nullptr); // none while none: nothing
    capture->setPreferredCameraDevice(camera);
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 2; }));
    EXPECT_EQ(capture->captureSession()->currentDevice(), camera);

    // Another object with the same identifier counts as the same camera: no rebuild follows, and
    // the object stored first is kept.
    auto twin = std::make_shared<FakeCaptureDevice>(QStringLiteral("cam-1"), QStringLiteral("Same Camera Again"));
    capture->setPreferredCameraDevice(twin);
    settle(*capture);
    EXPECT_EQ(delegate.calls(), 2u);
    EXPECT_EQ(capture->preferredCameraDevice(), camera) << "the stored device object is kept";

    capture->setPreferredCameraDevice(nullptr); // back to the default camera
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 3; }));
    EXPECT_EQ(capture->captureSession()->currentDevice()->uniqueID().left(5), QStringLiteral("file:"));
    // One source for the one switch to this camera; neither the twin nor the return to the default
    // made another.
    EXPECT_EQ(camera->sourcesMade, 1);
}

TEST_F(VideoCaptureTest, AnotherModelFrameRateRebuildsWhileEnabledAndTheCameraIsAskedForIt)
{
    auto camera = std::make_shared<FakeCaptureDevice>(QStringLiteral("cam-1"), QStringLiteral("Desk Camera"));
    // Created disabled, so the camera, delegate and rate assigned below are only stored. The
    // camera isn't opened until setEnabled(true).
    const auto capture = VideoCapture::create(30, false);
    capture->setPreferredCameraDevice(camera);
    RecordingDelegate delegate;
    capture->setDelegate(&delegate);
    capture->setModelFrameRate(5); // disabled: kept for the start
    settle(*capture);
    EXPECT_EQ(camera->sourcesMade, 0);
    capture->setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 1; }));
    // The camera was asked for 5 and not for the 30 given at creation, so the rate stored while
    // disabled was used.
    EXPECT_EQ(camera->activeVideoMinFrameDuration(), frameDurationForRate(5));

    capture->setModelFrameRate(5); // the same rate: nothing
    settle(*capture);
    EXPECT_EQ(delegate.calls(), 1u);
    capture->setModelFrameRate(10);
    ASSERT_TRUE(waitFor([&] { return delegate.calls() == 2; }));
    EXPECT_EQ(capture->modelFrameRate(), 10);
    EXPECT_EQ(camera->activeVideoMinFrameDuration(), frameDurationForRate(10));
    // One source for enabling and one for the change to 10; setting 5 again made none.
    EXPECT_EQ(camera->sourcesMade, 2);
    // Stops the session and waits for it while the delegate and the camera still exist.
    capture->setEnabled(false);
    settle(*capture);
}

TEST_F(VideoCaptureTest, EnablingRebuildsOnceAndDisabledRebuildsOnlyStop)
{
    auto camera = std::make_shared<FakeCaptureDevice>(QStringLiteral("cam-1"), QStringLiteral("Desk Camera"));
    const auto capture = VideoCapture::create(30, false);
    RecordingDelegate delegate;
    capture->setPreferredCameraDevice(camera);
    capture->setDelegate(&delegate);
    settle(*capture);
    EXPECT_EQ(delegate.calls(), 0u) << "a disabled rebuild hands out nothing";
    EXPECT_FALSE(capture->captureSession()->isRunning());

    // The second call changes nothing, so there is one rebuild and one hand-over, not two.
    capture->setEnabled(true);
    capture->setEnabled(true);
    settle(*capture);
    EXPECT_EQ(delegate.calls(), 1u);
    ASSERT_TRUE(waitFor([&] { return delegate.delivery(0).count() > 2; }));

    capture->setEnabled(false);
    capture->setEnabled(false);
    // A delegate assignment normally rebuilds and hands over a publisher. While disabled it does
    // neither, so the counts below stay at one.
    capture->setDelegate(&delegate); // rebuild while disabled: stop only
    settle(*capture);
    EXPECT_EQ(delegate.calls(), 1u);
    EXPECT_FALSE(capture->captureSession()->isRunning());
    const size_t silent = delegate.delivery(0).count();
    spin(100);
    EXPECT_EQ(delegate.delivery(0).count(), silent);
    EXPECT_EQ(camera->sourcesMade, 1);
}

TEST_F(VideoCaptureTest, ARebuildThatSucceededBeforeDisablingStillHandsOverItsPublisher)
{
    auto camera = std::make_shared<FakeCaptureDevice>(QStringLiteral("cam-1"), QStringLiteral("Desk Camera"));
    const auto capture = VideoCapture::create(30, true);
    RecordingDelegate delegate;
    capture->setPreferredCameraDevice(camera);
    capture->setDelegate(&delegate);
    // Wait for the second rebuild to start the session, without letting the main thread hand over yet.
    QDeadlineTimer deadline(20000);
    // Sleeps instead of calling waitFor, which would run main-thread events and let the hand-overs
    // through. Two sources and a running session mean that the second rebuild has got that far;
    // the deadline keeps a failure from hanging the test.
    while (camera->sourcesMade < 2 || !capture->captureSession()->isRunning()) {
        ASSERT_FALSE(deadline.hasExpired());
        QThread::msleep(1);
    }
    capture->setEnabled(false);
    settle(*capture);
    // Both hand-overs were pending when the capture was disabled. They still reach the delegate,
    // although the session has stopped by then.
    EXPECT_EQ(delegate.calls(), 2u);
    EXPECT_FALSE(capture->captureSession()->isRunning());
}

TEST_F(VideoCaptureTest, WithoutACameraPrintsTheTwoFailureLinesAndNothingElseHappens)
{
    CameraFileEnvironment none{QString()};
    if (!getAllVideoDevices().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    const auto capture = VideoCapture::create();
    RecordingDelegate delegate;
    // A single trigger, so the two lines appear once. The first tells that no input could be made
    // for the default camera, the second that the session as a whole failed because of it.
    const auto lines = linesPrintedBy(*capture, [&] { capture->setDelegate(&delegate); });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[VideoCapture] configureCaptureConnection failed (input: false, device: position-based)",
                         "[VideoCapture] configureCaptureSession failed — no frames will be produced (device: none)"}));
    EXPECT_EQ(delegate.calls(), 0u);
    EXPECT_FALSE(capture->captureSession()->isRunning());
}

TEST_F(VideoCaptureTest, FailuresOfAPreferredCameraArePrintedAndProduceNoFrames)
{
    // lockError and openError are copied to the fake camera; an empty optional leaves that step
    // working. lines holds what one rebuild prints, and delivers tells whether frames are expected
    // in spite of the failure.
    struct Case
    {
        const char *label;
        CaptureDeviceType type;
        std::optional<QString> lockError;
        std::optional<QString> openError;
        std::vector<std::string> lines;
        bool delivers;
    };
    // The first two rows fail at the same step and differ only in the camera's type. A built-in
    // camera that can't be locked ends the configuration, while an external one goes on at its own
    // rate. Failing to open the device is fatal even for an external camera.
    const std::vector<Case> cases{
        {"built-in camera that cannot be locked", CaptureDeviceType::builtInWideAngleCamera, QStringLiteral("busy"), {},
         {"[Camera] Could not lock 'Cam X' for configuration: busy", "[Camera] Frame rate configuration failed for 'Cam X'",
          "[VideoCapture] configureCaptureConnection failed (input: false, device: Cam X)",
          "[VideoCapture] configureCaptureSession failed — no frames will be produced (device: Cam X)"},
         false},
        {"external camera that cannot be locked goes on at its own rate", CaptureDeviceType::externalCamera,
         QStringLiteral("busy"), {},
         {"[Camera] Could not lock 'Cam X' for configuration: busy",
          "[Camera] Frame rate configuration failed for external camera 'Cam X' — proceeding with device defaults"},
         true},
        {"camera that cannot be opened", CaptureDeviceType::externalCamera, {}, QStringLiteral("Permission denied"),
         {"[Camera] Unable to create an input from the camera 'Cam X': Permission denied",
          "[VideoCapture] configureCaptureConnection failed (input: false, device: Cam X)",
          "[VideoCapture] configureCaptureSession failed — no frames will be produced (device: Cam X)"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new camera and a new capture for each row, so no lines or counts carry over from the
        // row before.
        auto camera = std::make_shared<FakeCaptureDevice>(QStringLiteral("x"), QStringLiteral("Cam X"), c.type);
        camera->lockError = c.lockError;
        camera->openError = c.openError;
        const auto capture = VideoCapture::create(30, true);
        RecordingDelegate delegate;
        const auto lines = linesPrintedBy(*capture, [&] {
            capture->setPreferredCameraDevice(camera);
            capture->setDelegate(&delegate);
        });
        // Two rebuilds ran (camera, then delegate); each printed the same lines.
        std::vector<std::string> twice = c.lines;
        // Appends a second copy of the row's lines, so a row with two lines expects four, in the
        // order of the rebuilds.
        twice.insert(twice.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lines, twice);
        EXPECT_EQ(capture->captureSession()->isRunning(), c.delivers);
        // Two hand-overs when frames flow, one for each rebuild; a failed rebuild gives the
        // delegate no publisher.
        EXPECT_EQ(delegate.calls(), c.delivers ? 2u : 0u);
        if (c.delivers) {
            // Waits on the second publisher, since the first was replaced by the rebuild for the
            // delegate.
            EXPECT_TRUE(waitFor([&] { return delegate.delivery(1).count() > 0; }));
        }
    }
}

TEST_F(VideoCaptureTest, FramesArriveUprightAndUnmirroredWhateverTheCamera)
{
    // Pins the defaults of create(): 30 frames per second, enabled, front position.
    const auto capture = VideoCapture::create();
    EXPECT_EQ(capture->modelFrameRate(), 30);
    EXPECT_TRUE(capture->isEnabled());
    EXPECT_EQ(capture->cameraPosition(), CaptureDevicePosition::front);
    EXPECT_EQ(capture->visionImageOrientation(), ImagePropertyOrientation::up);
    EXPECT_FALSE(capture->visionInputIsMirrored());
    EXPECT_TRUE(capture->usesFrontCamera()) << "the default camera faces the user";

    // usesFrontCamera() is read straight after the setter, without settling, so it has to follow
    // the preferred camera and not the session's progress. Orientation and mirroring stay the same
    // for either camera.
    capture->setPreferredCameraDevice(std::make_shared<FakeCaptureDevice>(QStringLiteral("a"), QStringLiteral("A")));
    EXPECT_FALSE(capture->usesFrontCamera());
    capture->setPreferredCameraDevice(std::make_shared<FakeCaptureDevice>(
        QStringLiteral("b"), QStringLiteral("B"), CaptureDeviceType::builtInWideAngleCamera, CaptureDevicePosition::front));
    EXPECT_TRUE(capture->usesFrontCamera());
    EXPECT_EQ(capture->visionImageOrientation(), ImagePropertyOrientation::up);
    EXPECT_FALSE(capture->visionInputIsMirrored());
    // The setters above queued rebuilds; they are left to finish before the capture goes out of
    // scope.
    settle(*capture);
}

TEST_F(VideoCaptureTest, APendingStopKeepsTheSourceAliveAndAGoneDelegateIsNotCalled)
{
    auto camera = std::make_shared<FakeCaptureDevice>(QStringLiteral("cam-1"), QStringLiteral("Desk Camera"));
    auto capture = VideoCapture::create(30, true);
    auto delegate = std::make_unique<RecordingDelegate>();
    capture->setPreferredCameraDevice(camera);
    capture->setDelegate(delegate.get());
    ASSERT_TRUE(waitFor([&] { return delegate->calls() == 2 && delegate->delivery(1).count() > 0; }));
    // A handle of its own, because the session has to be observed after the capture is released.
    const std::shared_ptr<CaptureSession> session = capture->captureSession();

    // Queues one more rebuild. The main thread handles no events from here until the delegate is
    // gone, so the hand-over can't come before that.
    capture->setDelegate(delegate.get());
    delegate.reset(); // gone before its hand-over runs
    capture->stopSession();
    // Gives up the test's handle while the stop is still queued. The session must stop all the
    // same, which the wait below checks.
    capture.reset();
    ASSERT_TRUE(waitFor([&] { return !session->isRunning(); }));
    drainPosted(3); // the hand-over finds no delegate
}

} // namespace

namespace {

TEST(VideoDataOutputPixelFormat, MakesABGRAOutputAndStopsOnAWrongConstant)
{
    const auto output = makeVideoDataOutput(VideoDataOutput::pixelFormat32BGRA);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->videoPixelFormat(), VideoDataOutput::pixelFormat32BGRA);

    // The refused type is printed in decimal as given, the supported ones in hexadecimal with
    // their index. The text is checked directly here because the call that prints it ends the
    // process.
    EXPECT_EQ(unsupportedPixelFormatMessage(875704438, {0x42475241, 0x34323066}).toStdString(),
              "[Camera] VideoDataOutput doesn't support pixel format type: 875704438\n"
              "Please use one of these instead:\n"
              " availableVideoPixelFormatTypes[0] (0x42475241)\n"
              " availableVideoPixelFormatTypes[1] (0x34323066)\n");
    // This style runs the test program anew for the child process instead of only forking, which
    // matters when earlier tests may have left threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The call runs in a child process, so its death doesn't end the test run; the text is matched
    // against what the child wrote to stderr.
    EXPECT_DEATH(makeVideoDataOutput(875704438), "doesn't support pixel format type: 875704438");
}

} // namespace
