// The capture session: late pictures let go, stops that stop, and what a connection supports.
#include "fakes/CameraTestSupport.h"
#include "camera/CaptureSession.h"
#include "camera/FramePacer.h"
#include "threading/SerialQueue.h"

#include <gtest/gtest.h>

#include <future>

namespace {

// A camera whose pictures the test hands in one by one.
class ManualDevice : public CaptureDevice
{
public:
    QString uniqueID() const override { return QStringLiteral("manual"); }
    QString localizedName() const override { return QStringLiteral("Manual"); }
    CaptureDeviceType deviceType() const override { return CaptureDeviceType::externalCamera; }
    CaptureDevicePosition position() const override { return CaptureDevicePosition::unspecified; }
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override { return {}; }

    // The source keeps a reference to this device, so the device must outlive every source it
    // makes.
    std::unique_ptr<CaptureSource> makeSource(QString *) override { return std::make_unique<Source>(*this); }

    // Hands one picture stamped `time` to the running session; false when the source is stopped.
    bool capture(double time)
    {
        // The handler is copied under the lock but called after it is released. A delivery can
        // therefore overlap with stop(), which needs the same mutex, without a deadlock.
        CapturedSampleHandler handler;
        {
            std::lock_guard lock(mutex);
            handler = current;
        }
        if (!handler)
            return false;
        const auto sample =
            std::make_shared<CapturedSample>(time, [] { return cv::Mat(2, 2, CV_8UC4, cv::Scalar::all(9)); });
        // Kept weakly so that the test does not prolong the picture's life. Once capture() returns
        // and its local pointer is gone, only the session's side can keep the picture alive.
        lastSample = sample;
        handler(sample);
        return true;
    }

    // The picture handed in last, gone once nothing keeps it any more.
    std::weak_ptr<CapturedSample> lastSample;

private:
    class Source : public CaptureSource
    {
    public:
        explicit Source(ManualDevice &device)
            : m_device(device)
        {
        }
        void start(CapturedSampleHandler handler) override
        {
            std::lock_guard lock(m_device.mutex);
            m_device.current = std::move(handler);
        }
        void stop() override
        {
            std::lock_guard lock(m_device.mutex);
            // From here on capture() finds no handler and returns false, which is how the tests
            // see that the session stopped its input.
            m_device.current = nullptr;
        }

    private:
        ManualDevice &m_device;
    };

    std::mutex mutex;
    CapturedSampleHandler current;
};

// Records presentation times; the first delivery waits until the test opens the gate.
class GatedDelegate : public VideoDataOutputSampleBufferDelegate
{
public:
    // The time is recorded before the test is told of the delivery, so a test that has passed
    // waitUntilBusy() finds it in the list. The count goes up only after the gate, so it stays 0
    // while the first delivery is held.
    void captureOutput(VideoDataOutput &, const VideoFrame &frame, CaptureConnection &) override
    {
        {
            std::lock_guard lock(mutex);
            times.push_back(frame.presentationTime);
        }
        entered.set_value_once();
        gateOpen.wait();
        ++finished;
    }

    // A promise may be set only once and a second set_value() throws, yet every delivery comes
    // through here. The exchange lets just the first one set it. Its future can also be taken only
    // once, so a test calls waitUntilBusy() a single time.
    struct Once
    {
        std::promise<void> promise;
        std::atomic<bool> set = false;
        void set_value_once()
        {
            if (!set.exchange(true))
                promise.set_value();
        }
    } entered;
    std::shared_future<void> gateOpen;
    std::promise<void> gate;
    std::mutex mutex;
    std::vector<double> times;
    std::atomic<int> finished = 0; // deliveries that returned

    // Done in the constructor body because gate is declared after gateOpen and does not exist yet
    // when gateOpen is initialized. The future is shared since each delivery waits on it; once the
    // gate is set, later waits return at once.
    GatedDelegate() { gateOpen = gate.get_future().share(); }
    std::vector<double> received()
    {
        std::lock_guard lock(mutex);
        return times;
    }
};

class CaptureSessionTest : public testing::Test
{
protected:
    // Every test starts with a running session that has one input and one output, and with the
    // gate closed.
    void SetUp() override
    {
        QString error;
        input = CaptureDeviceInput::make(device, &error);
        ASSERT_TRUE(input) << error.toStdString();
        output->setSampleBufferDelegate(delegate, queue);
        session.addInput(input);
        session.addOutput(output);
        session.startRunning();
    }

    // Waits until the delegate is inside its first delivery.
    void waitUntilBusy() { delegate->entered.promise.get_future().wait(); }

    std::shared_ptr<ManualDevice> device = std::make_shared<ManualDevice>();
    std::shared_ptr<CaptureDeviceInput> input;
    std::shared_ptr<VideoDataOutput> output = VideoDataOutput::make();
    std::shared_ptr<GatedDelegate> delegate = std::make_shared<GatedDelegate>();
    std::shared_ptr<SerialQueue> queue = std::make_shared<SerialQueue>(QStringLiteral("test video queue"));
    // Declared last, so it is destroyed first, while the device, output, delegate and queue it
    // works with still exist.
    CaptureSession session;
};

TEST_F(CaptureSessionTest, ABusyConsumerGetsTheNewestPictureNotABacklog)
{
    ASSERT_TRUE(device->capture(1));
    waitUntilBusy();
    // Picture 1 is held in the delegate, so 2 to 10 arrive while it is busy. Each newer one takes
    // the place of the one waiting, and only 10 is left when the gate opens.
    for (int time = 2; time <= 10; ++time)
        device->capture(time);
    delegate->gate.set_value();
    // The queue runs its work in order, so this empty block returns only after the deliveries
    // queued before it; the list is complete when it is read.
    queue->sync([] {});
    EXPECT_EQ(delegate->received(), (std::vector<double>{1, 10}));
}

TEST_F(CaptureSessionTest, KeepsEveryPictureWhenAskedNotToDiscard)
{
    // Set before the first picture, so that 2, 3 and 4 line up behind the held delivery instead of
    // replacing each other.
    output->setAlwaysDiscardsLateVideoFrames(false);
    ASSERT_TRUE(device->capture(1));
    waitUntilBusy();
    for (int time = 2; time <= 4; ++time)
        device->capture(time);
    delegate->gate.set_value();
    queue->sync([] {});
    EXPECT_EQ(delegate->received(), (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(CaptureSessionTest, StopWaitsForTheDeliveryInProgressAndDropsWhatWaits)
{
    ASSERT_TRUE(device->capture(1));
    waitUntilBusy();
    device->capture(2);
    // Only the output's waiting list keeps the second picture: it is gone once the stop has dropped it.
    const std::weak_ptr<CapturedSample> waiting = device->lastSample;
    std::atomic<bool> returnedDuringDelivery = false;
    // The stop needs a thread of its own: it waits for the held delivery, and only this thread
    // opens the gate. Called from here, it would never return.
    std::thread stopper([&] {
        session.stopRunning();
        // Read right after the stop returns: a count still at 0 would mean that it did not wait
        // for the first delivery.
        returnedDuringDelivery = delegate->finished == 0;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!waiting.expired() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Not an ASSERT: returning here would leave the gate closed and destroy a thread that was not
    // joined, which ends the program.
    EXPECT_TRUE(waiting.expired()) << "stop kept the waiting picture";
    delegate->gate.set_value();
    stopper.join();
    EXPECT_FALSE(returnedDuringDelivery) << "stop returned while the delegate was still running";
    EXPECT_FALSE(session.isRunning());
    EXPECT_FALSE(device->capture(3));
    queue->sync([] {});
    EXPECT_EQ(delegate->received(), (std::vector<double>{1}));
}

TEST_F(CaptureSessionTest, ConnectsOutputsToTheInputUprightAndUnmirrored)
{
    const std::shared_ptr<CaptureConnection> connection = output->connection();
    ASSERT_TRUE(connection);
    EXPECT_TRUE(connection->isVideoRotationAngleSupported(0));
    for (double angle : {90.0, 180.0, 270.0})
        EXPECT_FALSE(connection->isVideoRotationAngleSupported(angle));
    // An unsupported angle is ignored rather than stored, so the connection still reports 0;
    // mirroring behaves the same way.
    connection->setVideoRotationAngle(90);
    EXPECT_EQ(connection->videoRotationAngle(), 0);
    EXPECT_FALSE(connection->isVideoMirroringSupported());
    connection->setVideoMirrored(true);
    EXPECT_FALSE(connection->isVideoMirrored());

    session.removeInput(input);
    EXPECT_FALSE(output->connection());
    EXPECT_FALSE(device->capture(1)) << "a removed input is stopped";
}

TEST_F(CaptureSessionTest, TakesOneInputAndNothingThatBelongsToAnotherSession)
{
    QString error;
    // This input has a device of its own, so it is refused only because the session already has an
    // input. The empty session below accepts it.
    const auto secondInput = CaptureDeviceInput::make(std::make_shared<ManualDevice>(), &error);
    EXPECT_FALSE(session.canAddInput(secondInput));
    EXPECT_FALSE(session.canAddInput(nullptr));
    EXPECT_FALSE(session.canAddOutput(output));

    CaptureSession other;
    EXPECT_FALSE(other.canAddInput(input));
    EXPECT_FALSE(other.canAddOutput(output));
    EXPECT_TRUE(other.canAddInput(secondInput));
    EXPECT_TRUE(other.canAddOutput(VideoDataOutput::make()));

    // Removing the output ends its tie to the first session, and another one may then take it.
    session.removeOutput(output);
    EXPECT_TRUE(other.canAddOutput(output));
    EXPECT_EQ(session.outputs().size(), 0u);
}

TEST(VideoDataOutput, OffersBGRAOnly)
{
    const auto output = VideoDataOutput::make();
    EXPECT_EQ(output->availableVideoPixelFormatTypes(), std::vector<uint32_t>{0x42475241});
    EXPECT_EQ(output->videoPixelFormat(), VideoDataOutput::pixelFormat32BGRA);
    EXPECT_FALSE(output->setVideoPixelFormat(0x34323076)); // '420v'
    EXPECT_TRUE(output->setVideoPixelFormat(VideoDataOutput::pixelFormat32BGRA));
    EXPECT_TRUE(output->alwaysDiscardsLateVideoFrames());
    EXPECT_FALSE(output->connection());
}

TEST(CaptureDeviceInput, ReportsWhyADeviceCannotBeOpened)
{
    auto camera = std::make_shared<CameraTest::FakeCaptureDevice>(QStringLiteral("x"), QStringLiteral("X"));
    // The fake refuses to open with this text, which make() must pass on unchanged along with a
    // null result.
    camera->openError = QStringLiteral("Permission denied");
    QString error;
    EXPECT_FALSE(CaptureDeviceInput::make(camera, &error));
    EXPECT_EQ(error, QStringLiteral("Permission denied"));
    EXPECT_FALSE(CaptureDeviceInput::make(nullptr, &error));
}

} // namespace

namespace {

// Arrival times in milliseconds and which of them a pacer lets through.
std::vector<int> admitted(double intervalMs, const std::vector<double> &arrivalsMs)
{
    // The pacer counts in seconds. One pacer sees all the arrivals, so each answer depends on the
    // ones before it.
    FramePacer pacer(intervalMs / 1000.0);
    std::vector<int> through;
    for (double at : arrivalsMs)
        through.push_back(pacer.admit(at / 1000.0) ? 1 : 0);
    return through;
}

// The cases show a schedule with some tolerance, not a minimum gap. At 33.333 ms the times due are
// 0, 33.3, 66.7 and 100, so an arrival at 64 passes although it is 2.7 ms early and only 26 ms
// after the one at 38. After the gap the schedule restarts at 500: 510 is held, and 533.4 passes
// because the next time due is 533.3.
TEST(FramePacer, HoldsAFasterCameraToTheAskedRate)
{
    // 60 pictures a second held to 30: every other one.
    EXPECT_EQ(admitted(33.333, {0, 16.7, 33.3, 50, 66.7, 83.3, 100}), (std::vector<int>{1, 0, 1, 0, 1, 0, 1}));
    // Arrivals at the asked rate with jitter all pass.
    EXPECT_EQ(admitted(33.333, {0, 38, 64, 101, 130, 168}), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    // After a gap a new schedule starts instead of a burst.
    EXPECT_EQ(admitted(33.333, {0, 500, 510, 533.4}), (std::vector<int>{1, 1, 0, 1}));
    // No interval: everything.
    EXPECT_EQ(admitted(0, {0, 1, 2}), (std::vector<int>{1, 1, 1}));
}

} // namespace
