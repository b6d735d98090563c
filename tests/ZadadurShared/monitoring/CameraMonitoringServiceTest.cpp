// The camera monitoring service on scripted parts: frames sent by the test through a frame publisher,
// a scripted face detector, a scripted media clock and thermal state, and a capture source that only
// records what the service asks of it.
#include "monitoring/CervicalMonitoringService.h"
#include "system/ThermalState.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace {

using Direction = CervicalPostureState::StraightDirection;

// Records what the service asks of its capture; the capture itself never starts.
class RecordingCapture : public VideoCapture
{
public:
    RecordingCapture()
        : VideoCapture(30, false)
    {
    }
    // Counts the call, then passes it to the base class so that delegate() returns what the
    // service set. The tests compare both the count and the pointer.
    void setDelegate(VideoCaptureDelegate *delegate) override
    {
        ++delegateAssignments;
        VideoCapture::setDelegate(delegate); // stays disabled: the rebuild does nothing
    }
    // Deliberately doesn't call the base class, so the capture stays off and no real camera is
    // touched. The list keeps the order of the calls: a start followed by a stop reads {true,
    // false}.
    void setEnabled(bool enabled) override { enabledCalls.push_back(enabled); }
    ImagePropertyOrientation visionImageOrientation() const override { return orientation; }
    bool visionInputIsMirrored() const override { return mirrored; }

    int delegateAssignments = 0;
    std::vector<bool> enabledCalls;
    ImagePropertyOrientation orientation = ImagePropertyOrientation::up;
    bool mirrored = false;
};

// A camera that has a position but can't deliver pictures: makeSource() writes a text through
// `error`, which must not be null, and returns no source. The id also serves as the name shown.
class PositionedCamera : public CaptureDevice
{
public:
    PositionedCamera(QString id, CaptureDevicePosition position)
        : m_id(std::move(id))
        , m_position(position)
    {
    }
    QString uniqueID() const override { return m_id; }
    QString localizedName() const override { return m_id; }
    CaptureDeviceType deviceType() const override { return CaptureDeviceType::externalCamera; }
    CaptureDevicePosition position() const override { return m_position; }
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override { return {makeFrameRateRange(1, 30)}; }
    std::unique_ptr<CaptureSource> makeSource(QString *error) override
    {
        *error = QStringLiteral("not a real camera");
        return nullptr;
    }

private:
    QString m_id;
    CaptureDevicePosition m_position;
};

class ScriptedThermalState : public ThermalStateProviding
{
public:
    ThermalState thermalState() const override { return state; }
    // Atomic because a test changes the state between frames while the service may read it from
    // another thread.
    std::atomic<ThermalState> state = ThermalState::nominal;
};

// What the scripted detector answers and saw; shared with the processing thread.
struct DetectorScript
{
    // Guards the fields below while a request may be running. Tests that touch a field without it
    // do so when no frame is under way: before the first one is sent, or after settle().
    std::mutex mutex;
    std::vector<FaceObservation> faces;
    // When set, a request throws this text as a VisionRequestError instead of returning `faces`.
    // The picture has been recorded by then, so seenMarks grows for a failed request too.
    std::optional<std::string> failure;
    std::vector<int> seenMarks; // blue value of each picture's first pixel
    std::vector<int> seenOrientations;
    // While set, a request waits until `release` is called.
    bool holdRequests = false;
    // True from the moment a request enters the detector until it passes the hold. Without
    // holdRequests that span is too short to observe, so set the hold before sending the frame you
    // want to catch.
    bool requestWaiting = false;
    std::condition_variable changed;

    void setFaces(std::vector<FaceObservation> list)
    {
        std::lock_guard lock(mutex);
        faces = std::move(list);
    }
    void release()
    {
        std::lock_guard lock(mutex);
        holdRequests = false;
        changed.notify_all();
    }
    // Returns false after five seconds, so a frame that never reaches the detector fails the test
    // instead of hanging it. A request that is already waiting satisfies the predicate at once, so
    // no notification can be missed.
    bool waitUntilRequestWaiting()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [this] { return requestWaiting; });
    }
    std::vector<int> marks()
    {
        std::lock_guard lock(mutex);
        return seenMarks;
    }
};

class ScriptedDetector : public FaceRectanglesDetecting
{
public:
    // Shares the script instead of owning its own, because the service makes its detector through
    // a factory and the test must still reach the answers and records.
    explicit ScriptedDetector(std::shared_ptr<DetectorScript> script)
        : m_script(std::move(script))
    {
    }
    std::vector<FaceObservation> detectFaces(const VisionImage &image) override
    {
        // Held for the whole request, except while the wait below releases it. That release is
        // what lets release(), marks() and waitUntilRequestWaiting() take the mutex while a
        // request is held.
        std::unique_lock lock(m_script->mutex);
        // Recorded before the hold, so marks() already lists a picture whose analysis hasn't
        // finished.
        m_script->seenMarks.push_back(image.bgra.at<cv::Vec4b>(0, 0)[0]);
        m_script->seenOrientations.push_back(image.orientation);
        m_script->requestWaiting = true;
        m_script->changed.notify_all();
        // Returns at once when holdRequests is false; otherwise the calling thread stays here
        // until release() clears the flag and notifies.
        m_script->changed.wait(lock, [this] { return !m_script->holdRequests; });
        m_script->requestWaiting = false;
        if (m_script->failure)
            throw VisionRequestError(*m_script->failure);
        return m_script->faces;
    }

private:
    std::shared_ptr<DetectorScript> m_script;
};

// A single face in the middle half of the picture, with the angles in radians. An empty `yaw`
// means the detector gave none; roll is not set.
FaceObservation centredFace(double pitch, std::optional<double> yaw)
{
    FaceObservation f;
    f.boundingBox = QRectF(0.25, 0.25, 0.5, 0.5);
    f.confidence = 0.9f;
    f.pitch = pitch;
    f.yaw = yaw;
    return f;
}

// Everything the service reported, in order, with the thread each report came on.
class RecordingReceiver : public CervicalMonitoringServiceDelegate
{
public:
    struct Report
    {
        // Tells which of the fields below are filled: yawSample for yaw, state and timestamp for
        // observation, errorText for error. A yaw report may still hold an empty sample, which is
        // how the service says that no face was found.
        enum Kind { yaw, observation, error } kind;
        std::optional<CameraHeadYawSample> yawSample;
        std::optional<CervicalPostureState> state;
        QDateTime timestamp;
        QString errorText;
    };

    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringObservation &observation) override
    {
        note();
        reports.push_back({Report::observation, std::nullopt, observation.state(), observation.timestamp(), {}});
    }
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringError &error) override
    {
        note();
        reports.push_back({Report::error, std::nullopt, std::nullopt, {}, error.localizedDescription()});
    }
    // The callback captures this receiver, so the receiver must outlive the service that holds the
    // callback. It appends to the same list as the delegate methods, which lets tests check the
    // order of the two kinds of report.
    CameraHeadYawProviding::Callback yawCallback()
    {
        return [this](const std::optional<CameraHeadYawSample> &sample) {
            note();
            reports.push_back({Report::yaw, sample, std::nullopt, {}, {}});
        };
    }

    std::vector<CervicalPostureState> states() const
    {
        std::vector<CervicalPostureState> out;
        for (const Report &r : reports)
            if (r.kind == Report::observation)
                out.push_back(*r.state);
        return out;
    }
    // Empty samples stay in the list, so its length is the number of yaw reports and not the
    // number of faces found.
    std::vector<std::optional<CameraHeadYawSample>> yawSamples() const
    {
        std::vector<std::optional<CameraHeadYawSample>> out;
        for (const Report &r : reports)
            if (r.kind == Report::yaw)
                out.push_back(r.yawSample);
        return out;
    }

    // Has no lock: it relies on reports arriving on the main thread, which is also where the tests
    // read it.
    std::vector<Report> reports;
    bool allOnMainThread = true;

private:
    void note()
    {
        // Once a report has come on another thread the flag stays false, so one check at the end
        // of a test covers all the reports before it.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            allOnMainThread = false;
    }
};

// A picture 8 wide and 6 high whose blue channel carries the mark that ScriptedDetector reads
// back. The channel has 8 bits, so marks must stay within 0 to 255 to be told apart.
VideoFrame frameMarked(int mark)
{
    return VideoFrame{cv::Mat(6, 8, CV_8UC4, cv::Scalar(mark, 0, 0, 255)), 0};
}

class CameraMonitoringService : public testing::Test
{
protected:
    CameraMonitoringService()
    {
        // By default the detector finds one face looking straight ahead, so an analysed frame
        // gives an observation without further setup.
        script->setFaces({centredFace(0.0, 0.0)});
    }

    std::unique_ptr<CervicalMonitoringService> makeService(double rate = CervicalMonitoringService::healthMonitoringCameraYawFrameRate)
    {
        CervicalMonitoringService::Environment environment;
        // The copied pointer keeps the script alive for as long as the factory or a detector
        // exists. The clock below captures the fixture itself, so a service must not outlive its
        // test.
        environment.makeFaceDetector = [script = script] { return std::make_unique<ScriptedDetector>(script); };
        environment.thermalState = thermal;
        environment.mediaClock = [this] { return now.load(); };
        auto service = std::make_unique<CervicalMonitoringService>(capture, rate, environment);
        service->setDelegate(&receiver);
        return service;
    }

    // Starts the service and hands it a publisher of the test's own.
    void startWithPublisher(CervicalMonitoringService &service)
    {
        service.start();
        // The recording capture never starts and so never offers a publisher. The test makes that
        // delegate call itself, and frames sent through `subject` then reach the service.
        service.videoCapture(*capture, subject->eraseToAnyPublisher());
    }

    // Sends one frame at media time `at` and waits until its reports are delivered.
    void sendAt(CervicalMonitoringService &service, double at, int mark = 1)
    {
        // The clock is set before the frame is sent, and settle() ends the analysis before the
        // next call can move it. Otherwise a frame could be measured against the time of a later
        // one.
        now = at;
        subject->send(frameMarked(mark));
        settle(service);
    }

    // Must run on the main thread. The order matters: waiting first lets the analysis finish and
    // queue its reports on the main thread, and handling the events then delivers them. The other
    // way round, a report could still be queued on return.
    static void settle(CervicalMonitoringService &service)
    {
        service.waitForPendingWork();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    std::shared_ptr<RecordingCapture> capture = std::make_shared<RecordingCapture>();
    std::shared_ptr<DetectorScript> script = std::make_shared<DetectorScript>();
    std::shared_ptr<ScriptedThermalState> thermal = std::make_shared<ScriptedThermalState>();
    std::shared_ptr<FrameSubject> subject = FrameSubject::make();
    std::atomic<double> now = 1000.0;
    RecordingReceiver receiver;
};

TEST_F(CameraMonitoringService, ClampsTheRequestedRateAndNamesItsQueue)
{
    // Requested rate, rate kept and resulting interval: 0 is raised to 1, 120 is lowered to 60,
    // and 5 is kept, giving 1 / 5 = 0.2 s. NaN can't be clamped by comparison and becomes the
    // default of 15.
    const std::vector<std::tuple<double, double, double>> cases = {
        {0, 1, 1.0}, {120, 60, 1.0 / 60}, {std::numeric_limits<double>::quiet_NaN(), 15, 1.0 / 15}, {5, 5, 0.2}};
    for (const auto &[requested, rate, interval] : cases) {
        const auto service = makeService(requested);
        EXPECT_EQ(service->cameraYawFrameRate(), rate) << requested;
        EXPECT_DOUBLE_EQ(service->cameraYawFrameInterval(), interval) << requested;
    }
    EXPECT_EQ(CervicalMonitoringService::defaultCameraYawFrameRate, 15);
    EXPECT_EQ(CervicalMonitoringService::healthMonitoringCameraYawFrameRate, 5);
    EXPECT_EQ(CervicalMonitoringService::processingQueueLabel, "org.zadadur.cervical.processing");
}

TEST_F(CameraMonitoringService, StartBecomesTheDelegateAndEnablesStopDisablesAndStaysDelegate)
{
    const auto service = makeService();
    service->start();
    EXPECT_EQ(capture->delegateAssignments, 1);
    EXPECT_EQ(capture->delegate(), service.get());
    EXPECT_EQ(capture->enabledCalls, std::vector<bool>{true});
    service->stop();
    EXPECT_EQ(capture->enabledCalls, (std::vector<bool>{true, false}));
    // Stopping switches the capture off but leaves the delegate in place; the count below shows
    // that it isn't assigned a second time either.
    EXPECT_EQ(capture->delegate(), service.get());
    EXPECT_EQ(capture->delegateAssignments, 1);
}

TEST_F(CameraMonitoringService, WithoutAYawConsumerFramesATenthApartGiveOneObservationEveryThreeTenths)
{
    const auto service = makeService(CervicalMonitoringService::defaultCameraYawFrameRate);
    startWithPublisher(*service);
    for (int i = 0; i < 20; ++i)
        sendAt(*service, 1000.0 + i * 0.1000001, i);
    // Frames 0, 3, 6, 9, 12, 15, 18 pass; the requested 15 per second does not count without a consumer.
    EXPECT_EQ(script->marks(), (std::vector<int>{0, 3, 6, 9, 12, 15, 18}));
    EXPECT_EQ(receiver.states().size(), 7u);
    EXPECT_TRUE(receiver.allOnMainThread);
}

TEST_F(CameraMonitoringService, TheThermalStateIsReadForEveryFrame)
{
    const auto service = makeService();
    startWithPublisher(*service);
    thermal->state = ThermalState::serious;
    for (int i = 0; i < 11; ++i)
        sendAt(*service, 1000.0 + i * 0.1000001, i);
    EXPECT_EQ(script->marks(), (std::vector<int>{0, 5, 10})); // every 0.5 s when hot
    thermal->state = ThermalState::fair;
    // The numbering and the clock run on from the first loop, where frame 10 was the last one
    // analysed. Frame 13 comes 0.3 s after it and is dropped; frame 14 comes 0.4 s after it and
    // passes, as does frame 18 after that.
    for (int i = 11; i < 22; ++i)
        sendAt(*service, 1000.0 + i * 0.1000001, i);
    EXPECT_EQ(script->marks(), (std::vector<int>{0, 5, 10, 14, 18})); // every 0.35 s when warm
}

TEST_F(CameraMonitoringService, WithAYawConsumerTheRateGovernsDownToTheFloorOfAHotMachine)
{
    const auto service = makeService(CervicalMonitoringService::defaultCameraYawFrameRate);
    service->setOnCameraHeadYaw(receiver.yawCallback());
    startWithPublisher(*service);
    for (int i = 0; i < 12; ++i)
        sendAt(*service, 1000.0 + i * (1.0 / 30 + 1e-7), i);
    EXPECT_EQ(script->marks(), (std::vector<int>{0, 2, 4, 6, 8, 10})); // 15 per second at nominal

    thermal->state = ThermalState::serious;
    script->seenMarks.clear();
    for (int i = 12; i < 42; ++i)
        sendAt(*service, 1000.0 + i * (1.0 / 30 + 1e-7), i);
    const std::vector<int> marks = script->marks();
    // Keeps the loop below from passing on an almost empty list. Thirty frames with one in six
    // analysed give about five marks.
    ASSERT_GE(marks.size(), 4u);
    for (size_t k = 1; k < marks.size(); ++k)
        EXPECT_GE(marks[k] - marks[k - 1], 6) << "at most every 0.2 s";

    // Detaching the consumer brings back the 0.3 s of plain monitoring (0.5 s when hot).
    service->setOnCameraHeadYaw({});
    EXPECT_FALSE(service->onCameraHeadYaw());
}

TEST_F(CameraMonitoringService, AsksTheCaptureForJustTheFramesItAnalyses)
{
    const auto service = makeService();
    EXPECT_EQ(capture->modelFrameRate(), 30) << "untouched before the start";
    startWithPublisher(*service);
    // The requested rate is 5 per second, but without a yaw consumer the 0.3 s interval of plain
    // monitoring sets the pace, about 3.33 frames per second.
    EXPECT_DOUBLE_EQ(capture->modelFrameRate(), 1.0 / 0.3);
    EXPECT_DOUBLE_EQ(service->captureFrameRate(), 1.0 / 0.3);

    // A consumer of the yaw while running: its rate (5 per second here).
    service->setOnCameraHeadYaw(receiver.yawCallback());
    EXPECT_DOUBLE_EQ(capture->modelFrameRate(), 5);
    service->setOnCameraHeadYaw({});
    EXPECT_DOUBLE_EQ(capture->modelFrameRate(), 1.0 / 0.3);

    // A hot machine seen while analysing: one frame every 0.5 s.
    thermal->state = ThermalState::serious;
    // Changing the thermal state doesn't alter the capture's rate by itself; the service reads it
    // when this frame arrives and then asks for 1 / 0.5 = 2 per second.
    sendAt(*service, 1000.0, 0);
    EXPECT_DOUBLE_EQ(capture->modelFrameRate(), 2);
    thermal->state = ThermalState::nominal;

    // Frames of a capture paced to 0.3 s come a little early or late; a few milliseconds early still
    // counts, a frame well inside the interval does not.
    sendAt(*service, 1000.5, 1);
    sendAt(*service, 1000.79, 2);  // 0.29 s later: analysed
    // A dropped frame doesn't restart the interval: the next one is measured from 1000.79, not
    // from 1001.06, where it would be just 0.03 s late and dropped too.
    sendAt(*service, 1001.06, 3);  // 0.27 s later: dropped
    sendAt(*service, 1001.09, 4);  // 0.30 s later: analysed
    EXPECT_EQ(script->marks(), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_DOUBLE_EQ(capture->modelFrameRate(), 1.0 / 0.3);

    // Stopped, the service asks nothing more of the capture.
    service->stop();
    service->setOnCameraHeadYaw(receiver.yawCallback());
    // Had the stopped service still passed its rate on, the new consumer would have raised this to
    // 5.
    EXPECT_DOUBLE_EQ(capture->modelFrameRate(), 1.0 / 0.3);
}

TEST_F(CameraMonitoringService, ReportsTheSmoothedYawFirstThenTheObservationAndNoHeadWithoutAFace)
{
    capture->setPreferredCameraDevice(std::make_shared<PositionedCamera>("back", CaptureDevicePosition::back));
    const auto service = makeService();
    service->setOnCameraHeadYaw(receiver.yawCallback());
    startWithPublisher(*service);

    // Observations are stamped with the wall clock, not with the scripted media clock, so the test
    // can only bracket their timestamps between two readings.
    const QDateTime before = QDateTime::currentDateTime();
    script->setFaces({centredFace(0.0, 0.2)});
    sendAt(*service, 1000.0);
    script->setFaces({centredFace(0.0, 0.4)});
    sendAt(*service, 1001.0);
    script->setFaces({});
    sendAt(*service, 1002.0);
    script->setFaces({centredFace(0.25, -0.3)});
    sendAt(*service, 1003.0);
    const QDateTime after = QDateTime::currentDateTime();

    using Report = RecordingReceiver::Report;
    const std::vector<Report> &r = receiver.reports;
    // Four frames a second apart all pass the throttle, and each gives two reports: the yaw at an
    // even index and its observation right after it.
    ASSERT_EQ(r.size(), 8u);
    for (size_t i = 0; i < r.size(); i += 2) {
        EXPECT_EQ(r[i].kind, Report::yaw) << i;
        EXPECT_EQ(r[i + 1].kind, Report::observation) << i;
        EXPECT_GE(r[i + 1].timestamp, before);
        EXPECT_LE(r[i + 1].timestamp, after);
    }
    // The yaw sample carries the observation's moment.
    EXPECT_EQ(r[0].yawSample->timestamp(), r[1].timestamp);

    ASSERT_TRUE(r[0].yawSample && r[2].yawSample);
    EXPECT_DOUBLE_EQ(r[0].yawSample->yawRadians(), 0.2);
    // A new reading moves the smoothed yaw 0.28 of the way towards it: 0.2 + 0.28 × (0.4 − 0.2) =
    // 0.256.
    EXPECT_DOUBLE_EQ(r[2].yawSample->yawRadians(), 0.2 + 0.28 * 0.2);
    EXPECT_FALSE(r[4].yawSample); // no face: no sample, smoothing dropped
    ASSERT_TRUE(r[6].yawSample);
    EXPECT_DOUBLE_EQ(r[6].yawSample->yawRadians(), -0.3); // the next face starts afresh

    // A positive pitch is a bend down. In the last frame the pitch of 0.25 decides the class,
    // although the head is also turned by -0.3.
    EXPECT_EQ(receiver.states(), (std::vector<CervicalPostureState>{
                                     CervicalPostureState::lookingStraight(Direction::left),
                                     CervicalPostureState::lookingStraight(Direction::left),
                                     CervicalPostureState::noHeadDetected,
                                     CervicalPostureState::lookingDownSlightly}));
    EXPECT_TRUE(receiver.allOnMainThread);
}

TEST_F(CameraMonitoringService, OnlyAMirroredPictureFlipsTheYawWhereverTheCameraFaces)
{
    struct Case
    {
        const char *name;
        std::shared_ptr<CaptureDevice> preferred;
        bool mirrored;
        double expectedYaw;
        Direction expectedSide;
    };
    // Unmirrored, the face turned towards the picture's right is the user's turn to their own left.
    const std::vector<Case> cases = {
        {"default camera (front)", nullptr, false, 0.2, Direction::left},
        {"front", std::make_shared<PositionedCamera>("front", CaptureDevicePosition::front), false, 0.2, Direction::left},
        {"unspecified", std::make_shared<PositionedCamera>("unspecified", CaptureDevicePosition::unspecified), false,
         0.2, Direction::left},
        {"back", std::make_shared<PositionedCamera>("back", CaptureDevicePosition::back), false, 0.2, Direction::left},
        {"front, mirrored", std::make_shared<PositionedCamera>("front", CaptureDevicePosition::front), true, -0.2,
         Direction::right},
        {"back, mirrored", std::make_shared<PositionedCamera>("back", CaptureDevicePosition::back), true, -0.2,
         Direction::right},
    };
    script->setFaces({centredFace(0.0, 0.2)});
    for (const Case &c : cases) {
        capture->setPreferredCameraDevice(c.preferred);
        capture->mirrored = c.mirrored;
        // A new service for each case starts with a fresh throttle and smoothing. The one before
        // is destroyed at the end of its turn and leaves `subject`; otherwise it would answer the
        // next frame as well and there would be more than two reports.
        const auto service = makeService();
        service->setOnCameraHeadYaw(receiver.yawCallback());
        startWithPublisher(*service);
        receiver.reports.clear();
        sendAt(*service, now + 1.0);
        ASSERT_EQ(receiver.reports.size(), 2u) << c.name;
        ASSERT_TRUE(receiver.reports[0].yawSample) << c.name;
        EXPECT_DOUBLE_EQ(receiver.reports[0].yawSample->yawRadians(), c.expectedYaw) << c.name;
        EXPECT_EQ(receiver.states(), std::vector{CervicalPostureState::lookingStraight(c.expectedSide)}) << c.name;
    }
}

TEST_F(CameraMonitoringService, PassesTheCapturesOrientationAndReportsAFailedRequestAsNoHead)
{
    capture->orientation = ImagePropertyOrientation::leftMirrored;
    const auto service = makeService();
    service->setOnCameraHeadYaw(receiver.yawCallback());
    startWithPublisher(*service);
    script->failure = "out of memory";
    // The service prints a line for a failed request. Capturing it keeps it out of the test log
    // and lets the exact text be checked.
    testing::internal::CaptureStdout();
    sendAt(*service, 1000.0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "[CervicalPostureInference] face rectangles request failed: out of memory\n");
    // leftMirrored has the value 5 in the EXIF numbering of orientations, and the detector
    // receives that number.
    EXPECT_EQ(script->seenOrientations, std::vector<int>{5});
    EXPECT_EQ(receiver.states(), std::vector<CervicalPostureState>{CervicalPostureState::noHeadDetected});
    ASSERT_EQ(receiver.yawSamples().size(), 1u);
    // The consumer is still called after a failure, with an empty sample, just as when no face is
    // found.
    EXPECT_FALSE(receiver.yawSamples()[0]);
}

TEST_F(CameraMonitoringService, AFrameWithoutPicturesGivesAnErrorAndNothingElse)
{
    const auto service = makeService();
    service->setOnCameraHeadYaw(receiver.yawCallback());
    startWithPublisher(*service);
    now = 1000.0;
    // A frame with an empty picture. It is turned away before the detector is asked, so even the
    // attached yaw consumer hears nothing and the error is the sole report.
    subject->send(VideoFrame{});
    settle(*service);
    ASSERT_EQ(receiver.reports.size(), 1u);
    EXPECT_EQ(receiver.reports[0].kind, RecordingReceiver::Report::error);
    EXPECT_EQ(receiver.reports[0].errorText,
              CervicalMonitoringService::localizedDescription(CervicalMonitoringService::ServiceError::sampleBufferConversionFailed));
    EXPECT_TRUE(script->marks().empty());
    EXPECT_TRUE(receiver.allOnMainThread);
}

TEST_F(CameraMonitoringService, AReportQueuedBeforeStopStillArrivesButFramesAfterStopAreNotAnalysed)
{
    const auto service = makeService();
    startWithPublisher(*service);
    now = 1000.0;
    subject->send(frameMarked(1));
    service->waitForPendingWork(); // analysed; its report waits in the main thread's queue
    service->stop();
    // The report was posted before stop(), which doesn't withdraw it, so it is delivered here.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(receiver.states().size(), 1u);

    // Ten seconds later the throttle would let a frame through, so a missing mark can only come
    // from the ended subscription.
    sendAt(*service, 1010.0, 2); // the subscription has ended
    EXPECT_EQ(script->marks(), std::vector<int>{1});
    EXPECT_EQ(receiver.states().size(), 1u);
}

TEST_F(CameraMonitoringService, StartAgainBeginsWithAFreshThrottleAndSmoothing)
{
    capture->setPreferredCameraDevice(std::make_shared<PositionedCamera>("back", CaptureDevicePosition::back));
    const auto service = makeService();
    service->setOnCameraHeadYaw(receiver.yawCallback());
    startWithPublisher(*service);
    script->setFaces({centredFace(0.0, 0.5)});
    sendAt(*service, 1000.0);
    service->stop();
    // stop() ended the subscription, so the publisher has to be handed over again as well.
    startWithPublisher(*service);
    script->setFaces({centredFace(0.0, -0.1)});
    sendAt(*service, 1000.05); // within 0.3 s of the last analysis: passes all the same
    const auto samples = receiver.yawSamples();
    ASSERT_EQ(samples.size(), 2u);
    ASSERT_TRUE(samples[1]);
    // Had the smoothing survived the restart, this would be 0.5 + 0.28 × (−0.1 − 0.5) = 0.332.
    EXPECT_DOUBLE_EQ(samples[1]->yawRadians(), -0.1);
}

TEST_F(CameraMonitoringService, ANewPublisherReplacesTheOldSubscription)
{
    const auto service = makeService();
    startWithPublisher(*service);
    const std::shared_ptr<FrameSubject> next = FrameSubject::make();
    service->videoCapture(*capture, next->eraseToAnyPublisher());
    EXPECT_FALSE(subject->hasSubscribers());
    now = 1000.0;
    // Sent first and at the same media time, so if the old subscription were still alive, mark 1
    // would turn up in the list.
    subject->send(frameMarked(1));
    next->send(frameMarked(2));
    settle(*service);
    EXPECT_EQ(script->marks(), std::vector<int>{2});
}

TEST_F(CameraMonitoringService, WhileAFrameIsAnalysedOnlyTheNewestWaits)
{
    // With a consumer attached, 60 per second makes the throttle interval about 0.017 s, far below
    // the one-second step used here, so the throttle doesn't hide what the test is about.
    const auto service = makeService(60);
    service->setOnCameraHeadYaw(receiver.yawCallback());
    startWithPublisher(*service);
    {
        std::lock_guard lock(script->mutex);
        script->holdRequests = true;
    }
    now = 1000.0;
    subject->send(frameMarked(1));
    // Frame 1 must be inside the detector before more are sent; if it were still waiting, a newer
    // frame could take its place.
    ASSERT_TRUE(script->waitUntilRequestWaiting());
    now = 1001.0;
    // These five share one media time. If they were queued in order, mark 2 would be analysed and
    // the throttle would drop the others; mark 6 shows that a newer frame replaces the waiting
    // one.
    for (int mark = 2; mark <= 6; ++mark)
        subject->send(frameMarked(mark));
    script->release();
    settle(*service);
    EXPECT_EQ(script->marks(), (std::vector<int>{1, 6}));
    EXPECT_EQ(receiver.states().size(), 2u);
}

TEST_F(CameraMonitoringService, DestroyingTheServiceDuringAnAnalysisReportsNothing)
{
    auto service = makeService();
    startWithPublisher(*service);
    {
        std::lock_guard lock(script->mutex);
        script->holdRequests = true;
    }
    subject->send(frameMarked(1));
    ASSERT_TRUE(script->waitUntilRequestWaiting());
    // reset() blocks this thread until the held request ends, so the release has to come from
    // another one. The pause gives reset() time to begin waiting first.
    std::thread releaser([this] {
        QThread::msleep(50);
        script->release();
    });
    service.reset(); // waits for the analysis in progress
    // A std::thread must be joined before it is destroyed, or the program terminates.
    releaser.join();
    // Runs whatever is still queued for the main thread, so a report posted during the destruction
    // would show up in the check below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.reports.empty());
    EXPECT_FALSE(subject->hasSubscribers());
}

TEST_F(CameraMonitoringService, ADestroyedDelegateIsNoLongerCalled)
{
    const auto service = makeService();
    startWithPublisher(*service);
    {
        RecordingReceiver shortLived;
        service->setDelegate(&shortLived);
        sendAt(*service, 1000.0);
        EXPECT_EQ(shortLived.states().size(), 1u);
        EXPECT_EQ(service->delegate(), &shortLived);
    }
    // The service is never told that the receiver has gone; it must notice the destruction itself
    // and give null here, not a dangling pointer.
    EXPECT_EQ(service->delegate(), nullptr);
    sendAt(*service, 1001.0); // nobody to call: nothing happens
    // Analysis goes on without a delegate: both frames reached the detector, and just the report
    // of the second had nowhere to go.
    EXPECT_EQ(script->marks().size(), 2u);
}

} // namespace
