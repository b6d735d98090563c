// The earbuds monitoring service driven by scripted head-motion streams: start-up and permissions,
// status reports, calibration, posture classes, drift and camera correction through the service,
// connection loss, the availability query, and the system source that has no head motion.
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "TestNumbers.h"

#include "motion/ReplayHeadphoneMotionManager.h"
#include "motion/UnavailableHeadphoneMotionManager.h"

#include "fakes/ScriptedHeadphoneMotion.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Status = AirPodsMonitoringStatus;
using State = CervicalPostureState;
using Direction = CervicalPostureState::StraightDirection;

// Keeps what the service reports and on which thread it came. allOnMainThread can only go from
// true to false, so a single report from a worker thread is remembered until the end of the test.
struct ServiceRecordingDelegate : CervicalMonitoringServiceDelegate
{
    QList<CervicalMonitoringObservation> observations;
    QStringList errors;
    bool allOnMainThread = true;

    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringObservation &observation) override
    {
        allOnMainThread = allOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        observations.append(observation);
    }
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringError &error) override
    {
        allOnMainThread = allOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        errors.append(error.localizedDescription());
    }
};

// Common ground for the service tests: scripted motion and Bluetooth sources, a recording
// delegate, and lists of the statuses and debug samples. A test builds the service with
// makeService(), acts on it or on the sources, calls settle(), and only then looks at the lists.
class AirPodsService : public testing::Test
{
protected:
    // Connected earbuds are the default. Tests that need them absent change this before they call
    // start().
    void SetUp() override { bluetooth->setAirPodsConnected(true); }

    // A null argument selects the scripted source, so most tests pass nothing and only those with
    // another motion manager or Bluetooth access hand one in.
    void makeService(std::shared_ptr<HeadphoneMotionManager> manager = nullptr,
                     std::shared_ptr<BluetoothAccessing> access = nullptr)
    {
        service = std::make_unique<AirPodsCervicalMonitoringService>(
            manager ? manager : motion, AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping(1, -1), 8),
            access ? access : bluetooth);
        // The delegate and both callbacks are attached before start() can be called, so the first
        // status is recorded too.
        service->setDelegate(&delegate);
        service->onStatusChange = [this](Status status) {
            statusesOnMainThread = statusesOnMainThread
                                   && QThread::currentThread() == QCoreApplication::instance()->thread();
            statuses.append(status);
        };
        service->onDebugSample = [this](const AirPodsHeadPoseDebugSample &sample) { debugSamples.append(sample); };
    }

    // Lets the service's workers finish and delivers their reports.
    void settle()
    {
        // The order matters: the workers have to finish first, because their reports are posted to
        // this thread and arrive only when posted events are sent. The other way round, a report
        // posted late would turn up in the checks of a later step.
        service->waitForPendingWork();
        QCoreApplication::sendPostedEvents();
    }

    // One reading, 0.1 s of motion time after the previous one. Angles in degrees.
    void send(double pitch, double yaw = 0, double roll = 0, double rotationRate = 0, double interval = 0.1)
    {
        // Motion time is the test's own clock. Drift is measured on these timestamps, so three
        // seconds of readings take no real waiting.
        motionTime += interval;
        HeadphoneDeviceMotion update;
        // This helper takes pitch, yaw, roll in degrees, while fromEulerAngles() takes pitch,
        // roll, yaw in radians, so the last two change places here.
        update.attitude = HeadphoneAttitude::fromEulerAngles(pitch * kDegree, roll * kDegree, yaw * kDegree);
        update.rotationRate = {rotationRate, 0, 0};
        update.timestamp = motionTime;
        // The source answers false when nobody has asked for motion updates. A reading sent in the
        // wrong phase therefore fails here instead of vanishing unnoticed.
        ASSERT_TRUE(motion->send(update)) << "no device-motion updates requested";
        settle();
    }

    // Brings the service to active with a neutral pose of zero on all axes. The reading must come
    // before calibrateNeutralPose(), which uses the latest reading as neutral and asks for
    // calibration again if there is none. That reading is not observed, so delegate.observations
    // is still empty on return and tests can count from zero.
    void startAndCalibrate()
    {
        makeService();
        service->start();
        settle();
        send(0);
        service->calibrateNeutralPose();
        settle();
        ASSERT_EQ(service->currentStatus(), Status::active);
    }

    // Needs at least one observation: constLast() must not be called on an empty list, so tests
    // check the size first where none may have arrived.
    const CervicalMonitoringObservation &lastObservation() const { return delegate.observations.constLast(); }

    // Shared pointers let the sources outlive the service, so a test can still count calls and
    // send events after releasing it.
    std::shared_ptr<ScriptedHeadphoneMotionManager> motion = std::make_shared<ScriptedHeadphoneMotionManager>();
    std::shared_ptr<ScriptedBluetooth> bluetooth = std::make_shared<ScriptedBluetooth>();
    ServiceRecordingDelegate delegate;
    std::unique_ptr<AirPodsCervicalMonitoringService> service;
    QList<Status> statuses;
    QList<AirPodsHeadPoseDebugSample> debugSamples;
    bool statusesOnMainThread = true;
    double motionTime = 1000;
};

TEST_F(AirPodsService, GoesFromIdleThroughConnectedAndCalibrationRequiredToActive)
{
    makeService();
    // The idle state before start() can be read but is not reported: the first status the callback
    // sees is connected.
    EXPECT_EQ(service->currentStatus(), Status::idle);
    EXPECT_FALSE(service->isRunning());

    service->start();
    settle();
    EXPECT_TRUE(service->isRunning());
    EXPECT_EQ(statuses, (QList<Status> {Status::connected}));
    EXPECT_EQ(motion->count(motion->connectionStarts), 1);
    EXPECT_EQ(motion->count(motion->motionStarts), 1);

    // Without a neutral pose readings only ask for calibration, once.
    send(3);
    send(-2);
    EXPECT_EQ(statuses, (QList<Status> {Status::connected, Status::calibrationRequired}));
    EXPECT_TRUE(delegate.observations.isEmpty());

    // Calibration takes the latest reading, pitch -2°, and not the earlier 3°.
    service->calibrateNeutralPose();
    settle();
    send(0); // the head kept where it was calibrated (pitch −2°)
    send(-2);
    EXPECT_EQ(statuses, (QList<Status> {Status::connected, Status::calibrationRequired, Status::active}));
    ASSERT_EQ(delegate.observations.size(), 2);
    const auto &still = lastObservation();
    EXPECT_EQ(still.state(), State::lookingStraight(Direction::center));
    ASSERT_TRUE(still.airPodsHeadPose());
    EXPECT_NEAR(still.airPodsHeadPose()->pitch(), 0, 1e-9);
    EXPECT_NEAR(still.airPodsHeadPose()->yaw(), 0, 1e-9);
    EXPECT_NEAR(still.airPodsHeadPose()->roll(), 0, 1e-9);
    EXPECT_EQ(still.timestamp(), still.airPodsHeadPose()->timestamp());
    // The first of the two was 2° above the neutral pose: a slight look up.
    EXPECT_NEAR(delegate.observations[0].airPodsHeadPose()->pitch(), -2 * kDegree, 1e-9);

    // All four readings give a debug sample, including the two before calibration, while only the
    // two after it became observations.
    EXPECT_EQ(debugSamples.size(), 4);
    // The raw value has its sign turned, so the -2° sent reads as 2, but the neutral pose is not
    // taken off; otherwise this would be 0.
    EXPECT_NEAR(debugSamples.last().rawPitchDegrees(), 2, 1e-9);
    EXPECT_TRUE(delegate.allOnMainThread);
    EXPECT_TRUE(statusesOnMainThread);
}

// Angles are changes from the neutral pose. A positive tilt is forward and down, a negative one is
// up, and a positive turn is to the left.
struct PostureCase
{
    const char *name;
    double forwardTiltDegrees;
    double turnLeftDegrees;
    State expected;
};

class AirPodsPostures : public AirPodsService, public testing::WithParamInterface<PostureCase>
{ };

TEST_P(AirPodsPostures, FollowTheCalibratedNeutralPose)
{
    const PostureCase &c = GetParam();
    makeService();
    service->start();
    settle();
    // The neutral pose is not level: what counts is the change from it.
    send(-6);
    service->calibrateNeutralPose();
    settle();
    // Tilting forward lowers the pitch that is sent. For FifteenDegreesDown that is -6 - 15 = -21,
    // and for a tilt of -15 it is -6 + 15 = 9; each lies 15° from the neutral -6.
    send(-6 - c.forwardTiltDegrees, c.turnLeftDegrees);
    // Exactly one: the reading used for calibration was not observed, so the result can only come
    // from the tilted one.
    ASSERT_EQ(delegate.observations.size(), 1);
    EXPECT_EQ(lastObservation().state(), c.expected) << lastObservation().state().description().toStdString();
}

// Four degrees down still counts as straight, 7 as slight and 15 as moderate. The emergency row
// uses 20.001 so that rounding in the angle conversions cannot decide a value lying exactly on the
// limit. Looking up always has a side, and 3° of turn is enough to choose it, while the level rows
// use 12° to be counted as left or right.
INSTANTIATE_TEST_SUITE_P(
    Table, AirPodsPostures,
    testing::Values(PostureCase {"Level", 0, 0, State::lookingStraight(Direction::center)},
                    PostureCase {"FourDegreesDown", 4, 0, State::lookingStraight(Direction::center)},
                    PostureCase {"SevenDegreesDown", 7, 0, State::lookingDownLessTenPercent},
                    PostureCase {"FifteenDegreesDown", 15, 0, State::lookingDownSlightly},
                    PostureCase {"TwentyDegreesDown", 20.001, 0, State::cervicalSpineEmergency},
                    PostureCase {"ThirtyDegreesDown", 30, 0, State::cervicalSpineEmergency},
                    PostureCase {"FifteenDegreesUpTurnedRight", -15, -3, State::lookingUpRight},
                    PostureCase {"FifteenDegreesUpTurnedLeft", -15, 3, State::lookingUpLeft},
                    PostureCase {"TurnedLeft", 0, 12, State::lookingStraight(Direction::left)},
                    PostureCase {"TurnedRight", 0, -12, State::lookingStraight(Direction::right)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AirPodsService, ACalibratedTwentyDegreeForwardTiltIsAnEmergency)
{
    startAndCalibrate();
    // 20.5° and 19.5° lie on the two sides of the 20° limit. The posture follows with the very
    // next reading, so a drop of one degree is enough to leave the emergency class.
    send(-20.5);
    ASSERT_EQ(delegate.observations.size(), 1);
    EXPECT_EQ(lastObservation().state(), State::cervicalSpineEmergency);
    // Observed pitch is positive for a forward tilt, the opposite sign of the pitch that was sent.
    EXPECT_NEAR(lastObservation().airPodsHeadPose()->pitch(), 20.5 * kDegree, 1e-9);
    send(-19.5);
    EXPECT_EQ(lastObservation().state(), State::lookingDownSlightly);
}

// A small turn held still is treated as sensor drift: the zero slowly follows the head, so the
// observed yaw shrinks although the same angle keeps arriving. A larger turn counts as a real one
// and is left as it is.
TEST_F(AirPodsService, AHeldTurnDriftsBackByAtMostOneDegreePerSecond)
{
    startAndCalibrate();
    // 10° to one side, still, for 3 s of readings 0.1 s apart.
    for (int i = 0; i < 30; ++i)
        send(0, 10);
    // The first observation comes before any pull and shows the full 10°; the difference to the
    // last one is the correction gathered over the 30 readings.
    const double first = delegate.observations.first().airPodsHeadPose()->yaw();
    const double last = lastObservation().airPodsHeadPose()->yaw();
    EXPECT_NEAR(std::abs(first), 10 * kDegree, 1e-9);
    // Pulled from 1.5 s on, 0.1° per reading: about 1.5° by 3 s.
    EXPECT_NEAR(std::abs(first) - std::abs(last), 1.5 * kDegree, 0.15 * kDegree);

    // 20° is never pulled.
    send(0);
    // Sets a fresh zero at yaw 0. Without it the pull gathered in the first half could still be
    // part of the 20° readings.
    service->calibrateNeutralPose();
    settle();
    for (int i = 0; i < 30; ++i)
        send(0, 20);
    EXPECT_NEAR(std::abs(lastObservation().airPodsHeadPose()->yaw()), 20 * kDegree, 1e-9);
}

// One camera reading and its effect on an earbuds yaw that stays at 5°. An empty camera yaw is
// passed on as no reading, as when no face is seen.
struct CorrectionCase
{
    const char *name;
    bool enabled;
    std::optional<double> cameraYawDegrees;
    double expectedYawDegrees; // magnitude of the next observed yaw for an earbuds yaw of 5°
};

class AirPodsCameraCorrection : public AirPodsService, public testing::WithParamInterface<CorrectionCase>
{ };

// When the camera sees the head almost straight ahead, the current earbuds yaw is taken as the new
// zero. With 0.2° from the camera, the 5° from the earbuds drop to 0. With 0.5° the camera reading
// is too far off center, so the 5° stay.
TEST_P(AirPodsCameraCorrection, RecentresOnTheCameraStraightAheadReading)
{
    const CorrectionCase &c = GetParam();
    startAndCalibrate();
    service->setCameraYawCorrectionEnabled(c.enabled);
    send(0, 5);
    EXPECT_NEAR(std::abs(lastObservation().airPodsHeadPose()->yaw()), 5 * kDegree, 1e-9);
    // updateCameraYaw() takes radians. It gives no observation itself; the effect shows in the
    // earbuds readings that follow.
    service->updateCameraYaw(c.cameraYawDegrees ? std::optional(*c.cameraYawDegrees * kDegree) : std::nullopt);
    send(0, 5);
    send(0, 5);
    EXPECT_NEAR(std::abs(lastObservation().airPodsHeadPose()->yaw()), c.expectedYawDegrees * kDegree, 1e-9);
    EXPECT_EQ(service->isCameraYawCorrectionEnabled(), c.enabled);
}

// Only the first row fulfils both conditions, correction switched on and a camera yaw close enough
// to zero. Each other row fails one of them and must leave the 5° untouched.
INSTANTIATE_TEST_SUITE_P(Table, AirPodsCameraCorrection,
                         testing::Values(CorrectionCase {"PointTwoDegrees", true, 0.2, 0},
                                         CorrectionCase {"PointFiveDegrees", true, 0.5, 5},
                                         CorrectionCase {"CorrectionOff", false, 0.2, 5},
                                         CorrectionCase {"NoFace", true, std::nullopt, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AirPodsService, SwitchingCorrectionOffDropsTheReference)
{
    startAndCalibrate();
    service->setCameraYawCorrectionEnabled(true);
    send(0, 5);
    // A camera yaw of exactly 0 is straight ahead, so the next 5° from the earbuds must be
    // observed as 0.
    service->updateCameraYaw(0.0);
    send(0, 5);
    EXPECT_NEAR(lastObservation().airPodsHeadPose()->yaw(), 0, 1e-9);
    // The same 5° reading shows as 5° again afterwards. The correction is thus an offset beside
    // the neutral pose, and dropping it needs no new calibration.
    service->setCameraYawCorrectionEnabled(false);
    send(0, 5);
    EXPECT_NEAR(std::abs(lastObservation().airPodsHeadPose()->yaw()), 5 * kDegree, 1e-9);
}

TEST_F(AirPodsService, ADisconnectWhileActiveReportsNoHeadOnceAndNeedsANewCalibration)
{
    startAndCalibrate();
    send(0);
    const qsizetype before = delegate.observations.size();
    // Emptied so that the list below holds only what the disconnect causes, without the statuses
    // from start-up.
    statuses.clear();

    motion->disconnect();
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::disconnected}));
    // The loss gives one extra observation with no head and no pose. Without it the delegate would
    // go on showing the last posture.
    ASSERT_EQ(delegate.observations.size(), before + 1);
    EXPECT_EQ(lastObservation().state(), State::noHeadDetected);
    EXPECT_FALSE(lastObservation().airPodsHeadPose());
    // The session stays on and only the motion updates end. The service keeps listening for
    // connection events, which is what lets the connect further down bring it back.
    EXPECT_TRUE(service->isRunning());
    EXPECT_FALSE(motion->isDeviceMotionActive());

    // A second disconnect event finds nothing to undo.
    motion->disconnect();
    settle();
    EXPECT_EQ(delegate.observations.size(), before + 1);

    // The neutral pose and the last reading are gone.
    service->calibrateNeutralPose();
    settle();
    // Calibrating now finds no reading to use, so the service asks for calibration instead of
    // becoming active.
    EXPECT_EQ(statuses.last(), Status::calibrationRequired);

    motion->connect();
    settle();
    EXPECT_EQ(statuses.last(), Status::connected);
    // The first request for motion updates came from start(), the second from this connect event.
    EXPECT_EQ(motion->count(motion->motionStarts), 2);
    send(0);
    // The first reading after the reconnect must not be measured against the old neutral pose: it
    // asks for calibration, and no observation is added.
    EXPECT_EQ(statuses.last(), Status::calibrationRequired);
    EXPECT_EQ(delegate.observations.size(), before + 1);
}

TEST_F(AirPodsService, ReadingsStillQueuedAtADisconnectOrStopAreDropped)
{
    startAndCalibrate();
    const qsizetype before = delegate.observations.size();
    HeadphoneDeviceMotion update;
    // At -30° this would be an emergency if it got through, so a late reading would be plain to
    // see as a further observation.
    update.attitude = HeadphoneAttitude::fromEulerAngles(-30 * kDegree, 0, 0);
    update.timestamp = motionTime + 0.1;
    // hold() keeps the reading back until releaseHeld(), which puts its delivery after the
    // disconnect, as with a callback that was already under way in the source.
    motion->hold(update);
    motion->disconnect();
    motion->releaseHeld();
    settle();
    // Only the disconnection is reported; the late reading neither observes nor asks for calibration.
    EXPECT_EQ(statuses.last(), Status::disconnected);
    ASSERT_EQ(delegate.observations.size(), before + 1);
    EXPECT_EQ(lastObservation().state(), State::noHeadDetected);
    service->calibrateNeutralPose();
    settle();
    EXPECT_EQ(statuses.last(), Status::calibrationRequired); // no reading to calibrate on

    motion->connect();
    settle();
    send(0);
    service->calibrateNeutralPose();
    settle();
    // The same late delivery, now around stop(). The service has been calibrated again just
    // before, so the reading would be classified if it were let through.
    motion->hold(update);
    service->stop();
    motion->releaseHeld();
    settle();
    EXPECT_EQ(statuses.last(), Status::idle);
    // Still one more than at the start, the no-head report of the disconnect: neither held reading
    // was observed, and stop() adds no observation.
    EXPECT_EQ(delegate.observations.size(), before + 1);
}

TEST_F(AirPodsService, ConnectionEventsWithoutConfirmedAirPods)
{
    // Overrides the fixture's default. Motion support is there, but without confirmed earbuds
    // start() only leads to waiting.
    bluetooth->setAirPodsConnected(false);
    makeService();
    service->start();
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::waitingForCompatibleHeadphones}));

    // Waiting and unconfirmed: a disconnect changes nothing.
    motion->disconnect();
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::waitingForCompatibleHeadphones}));
    EXPECT_TRUE(delegate.observations.isEmpty());

    // A connect counts only when Bluetooth shows the earbuds.
    motion->connect();
    settle();
    // The list has not grown: the connect event made the service ask Bluetooth again, and the
    // answer was still no.
    EXPECT_EQ(statuses.size(), 1);
    bluetooth->setAirPodsConnected(true);
    // Two connects in a row must count as one: a single connected status and a single request for
    // motion updates. The count of 1 at the end also shows that none was requested while waiting.
    motion->connect();
    motion->connect();
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::waitingForCompatibleHeadphones, Status::connected}));
    EXPECT_EQ(motion->count(motion->motionStarts), 1);
}

// The name is matched in any case and anywhere within it, but a matching name is not enough: the
// device must also be connected at that moment. An empty or different name leaves the service
// waiting.
TEST_F(AirPodsService, TheConnectedAirPodsTestNeedsAConnectedDeviceNamedAirPods)
{
    const struct
    {
        const char *name;
        bool connected;
        bool passes;
    } cases[] = {
        {"airpods max", true, true}, {"Ana's AIRPODS", true, true}, {"", true, false},
        {"Ana's AirPods", false, false}, {"Headphones", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bluetooth->setDevices({BluetoothDeviceInfo {QStringLiteral("AA"), QString::fromUtf8(c.name), {}, {}, true,
                                                    c.connected}});
        statuses.clear();
        makeService();
        service->start();
        settle();
        EXPECT_EQ(statuses, (QList<Status> {c.passes ? Status::connected : Status::waitingForCompatibleHeadphones}));
        // The old service is released at the end of its case, so it is gone before the next case
        // changes the devices and empties the status list.
        service.reset();
    }
}

// The scripted permissions and how far start() must get with them.
struct PermissionCase
{
    const char *name;
    // Answers given out in turn: {notDetermined, denied} is undecided when first asked and denied
    // after that. With an empty list start() gets past the Bluetooth step, as the motion rows
    // show.
    std::deque<BluetoothAuthorization> bluetooth;
    HeadphoneMotionAuthorizationStatus motion;
    bool available;
    QList<Status> statuses;
    bool running;
    // Can be 0 although the service runs: without device motion it waits and requests no updates.
    int motionStarts;
};

class AirPodsPermissions : public AirPodsService, public testing::WithParamInterface<PermissionCase>
{ };

TEST_P(AirPodsPermissions, DecideHowFarStartGoes)
{
    const PermissionCase &c = GetParam();
    // Scripted before start(), since that is where the permissions are asked for.
    bluetooth->setAuthorizations(c.bluetooth);
    motion->authorization = c.motion;
    motion->available = c.available;
    makeService();
    service->start();
    settle();
    EXPECT_EQ(statuses, c.statuses);
    EXPECT_EQ(service->isRunning(), c.running);
    EXPECT_EQ(motion->count(motion->motionStarts), c.motionStarts);
    // A running service listens for connection events even when it could not request motion
    // updates, so that it can notice earbuds that turn up later. A refused start must leave no
    // subscription behind.
    EXPECT_EQ(motion->count(motion->connectionStarts), c.running ? 1 : 0);
    // isTerminal() has to agree with isRunning(): the status that ends a refused start is
    // terminal, and those passed on the way to a running service are not.
    for (const Status status : c.statuses)
        EXPECT_EQ(status.isTerminal(), !c.running);
}

using BT = BluetoothAuthorization;
using Motion = HeadphoneMotionAuthorizationStatus;

// The two permissions differ while undecided. Bluetooth that stays undecided ends the start, but
// an undecided motion permission is only reported: the service sends authorizationNotDetermined
// and goes on to connected. Without device motion the service runs but waits, and no updates are
// requested.
INSTANTIATE_TEST_SUITE_P(
    Table, AirPodsPermissions,
    testing::Values(
        PermissionCase {"BluetoothDenied", {BT::denied}, Motion::authorized, true,
                        {Status::bluetoothAuthorizationDenied}, false, 0},
        PermissionCase {"BluetoothRestricted", {BT::restricted}, Motion::authorized, true,
                        {Status::bluetoothAuthorizationRestricted}, false, 0},
        PermissionCase {"BluetoothStillUndecided", {BT::notDetermined}, Motion::authorized, true,
                        {Status::bluetoothAuthorizationNotDetermined}, false, 0},
        PermissionCase {"BluetoothDecidedDenied", {BT::notDetermined, BT::denied}, Motion::authorized, true,
                        {Status::bluetoothAuthorizationDenied}, false, 0},
        PermissionCase {"BluetoothDecidedAllowed", {BT::notDetermined, BT::allowedAlways}, Motion::authorized, true,
                        {Status::connected}, true, 1},
        PermissionCase {"MotionDenied", {}, Motion::denied, true, {Status::authorizationDenied}, false, 0},
        PermissionCase {"MotionRestricted", {}, Motion::restricted, true, {Status::authorizationRestricted}, false, 0},
        PermissionCase {"MotionUndecidedGoesOn", {}, Motion::notDetermined, true,
                        {Status::authorizationNotDetermined, Status::connected}, true, 1},
        PermissionCase {"NoDeviceMotion", {}, Motion::authorized, false, {Status::waitingForCompatibleHeadphones}, true,
                        0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AirPodsService, ADeniedPermissionIsAskedAgainAtTheNextStart)
{
    // The first answer serves the first start(), the second the next one. A refused start leaves
    // isRunning() false, so the second call is a real start and is not ignored as a repeat.
    bluetooth->setAuthorizations({BT::denied, BT::allowedAlways});
    makeService();
    service->start();
    settle();
    EXPECT_FALSE(service->isRunning());
    service->start();
    settle();
    EXPECT_TRUE(service->isRunning());
    EXPECT_EQ(statuses, (QList<Status> {Status::bluetoothAuthorizationDenied, Status::connected}));
}

TEST_F(AirPodsService, StartingTwiceResetsNothing)
{
    startAndCalibrate();
    // A second start() on a running service must do nothing. Starting over would send the status
    // back to connected and request motion updates again.
    service->start();
    settle();
    EXPECT_EQ(service->currentStatus(), Status::active);
    EXPECT_EQ(motion->count(motion->motionStarts), 1);
    // The 25° are measured from the neutral pose set before the second start(), so an emergency
    // here shows that the calibration survived it.
    send(-25);
    ASSERT_FALSE(delegate.observations.isEmpty());
    EXPECT_EQ(lastObservation().state(), State::cervicalSpineEmergency);
}

TEST_F(AirPodsService, StopWithoutStartTouchesNoUpdatesAndStillReportsIdle)
{
    makeService();
    service->stop();
    settle();
    // idle is reported although the service never left it, so a caller of stop() can count on one
    // status. The source gets no stop calls, because nothing was started on it.
    EXPECT_EQ(statuses, (QList<Status> {Status::idle}));
    EXPECT_EQ(motion->count(motion->motionStops), 0);
    EXPECT_EQ(motion->count(motion->connectionStops), 0);
}

TEST_F(AirPodsService, StopEndsUpdatesAndForgetsCalibrationAndCorrection)
{
    startAndCalibrate();
    // Switched on first so that the check below can show stop() switching it off.
    service->setCameraYawCorrectionEnabled(true);
    service->stop();
    settle();
    EXPECT_EQ(statuses.last(), Status::idle);
    EXPECT_FALSE(service->isRunning());
    EXPECT_FALSE(service->isCameraYawCorrectionEnabled());
    // Each subscription made by start() is ended exactly once.
    EXPECT_EQ(motion->count(motion->motionStops), 1);
    EXPECT_EQ(motion->count(motion->connectionStops), 1);

    // Calibrating after stop does nothing.
    statuses.clear();
    service->calibrateNeutralPose();
    settle();
    EXPECT_TRUE(statuses.isEmpty());

    // A fresh start needs a new calibration.
    service->start();
    settle();
    send(0);
    EXPECT_EQ(statuses, (QList<Status> {Status::connected, Status::calibrationRequired}));
}

TEST_F(AirPodsService, AReadingErrorGoesToTheDelegateAndChangesNothingElse)
{
    startAndCalibrate();
    // The source accepts an error only while motion updates are requested, hence the ASSERT. The
    // text then reaches the delegate unchanged, and the session stays active and calibrated.
    ASSERT_TRUE(motion->sendError(QStringLiteral("sensor stalled")));
    settle();
    EXPECT_EQ(delegate.errors, QStringList {QStringLiteral("sensor stalled")});
    EXPECT_EQ(service->currentStatus(), Status::active);
    EXPECT_TRUE(service->isRunning());
    EXPECT_TRUE(delegate.allOnMainThread);
}

TEST_F(AirPodsService, AnswersTheStartAvailabilityQuery)
{
    makeService();
    // The earbuds are connected in the three rows without permission, yet the answer names the
    // permission: authorization is settled before the connection counts.
    const struct
    {
        std::deque<BluetoothAuthorization> authorization;
        bool airPodsConnected;
        AirPodsBluetoothConnectionState answer;
    } cases[] = {
        {{BT::notDetermined}, true, AirPodsBluetoothConnectionState::authorizationNotDetermined},
        {{BT::denied}, true, AirPodsBluetoothConnectionState::authorizationDenied},
        {{BT::restricted}, true, AirPodsBluetoothConnectionState::authorizationRestricted},
        {{BT::allowedAlways}, false, AirPodsBluetoothConnectionState::disconnected},
        {{BT::allowedAlways}, true, AirPodsBluetoothConnectionState::connected},
    };
    for (const auto &c : cases) {
        bluetooth->setAuthorizations(c.authorization);
        bluetooth->setAirPodsConnected(c.airPodsConnected);
        std::optional<AirPodsBluetoothConnectionState> answer;
        bool onMainThread = false;
        // The callback holds references to two locals of this loop turn. The settle() right after
        // it delivers the answer while they still exist.
        service->requestAirPodsMonitoringStartAvailability([&](AirPodsBluetoothConnectionState state) {
            answer = state;
            onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        settle();
        EXPECT_EQ(answer, c.answer);
        EXPECT_TRUE(onMainThread);
    }
    // Not running: the answers drive nothing.
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_TRUE(delegate.observations.isEmpty());
}

TEST_F(AirPodsService, WhileRunningTheAvailabilityAnswerDrivesTheConnection)
{
    startAndCalibrate();
    statuses.clear();
    bluetooth->setAirPodsConnected(false);
    // No connection event is sent here. The query alone makes the running service notice that the
    // earbuds are gone and report it like a disconnect.
    service->requestAirPodsMonitoringStartAvailability([](AirPodsBluetoothConnectionState) { });
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::disconnected}));
    // startAndCalibrate() leaves the list empty, so the single entry is the no-head report.
    ASSERT_EQ(delegate.observations.size(), 1);
    EXPECT_EQ(lastObservation().state(), State::noHeadDetected);

    bluetooth->setAirPodsConnected(true);
    service->requestAirPodsMonitoringStartAvailability([](AirPodsBluetoothConnectionState) { });
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::disconnected, Status::connected}));
    // The answer also requested motion updates again, so readings can arrive without waiting for a
    // connect event.
    EXPECT_TRUE(motion->isDeviceMotionActive());
}

TEST_F(AirPodsService, TheSystemSourceWithoutHeadMotionWaitsAndNeverObserves)
{
    auto system = std::make_shared<UnavailableHeadphoneMotionManager>();
    BluetoothState noBus;
    noBus.availability = BluetoothState::Availability::noSystemBus;
    // The Bluetooth state comes from a function, here one with a fixed result, so the outcome does
    // not depend on the machine's own adapter.
    auto access = std::make_shared<SystemBluetoothAccess>(system, [noBus] { return noBus; });
    makeService(system, access);

    service->start();
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::waitingForCompatibleHeadphones}));
    EXPECT_TRUE(service->isRunning());

    // Asked several times, as a caller that polls would do. The repeated answer must stay
    // disconnected and add no observation.
    for (int poll = 0; poll < 3; ++poll) {
        std::optional<AirPodsBluetoothConnectionState> answer;
        service->requestAirPodsMonitoringStartAvailability([&](AirPodsBluetoothConnectionState state) { answer = state; });
        settle();
        EXPECT_EQ(answer, AirPodsBluetoothConnectionState::disconnected);
    }
    service->calibrateNeutralPose();
    settle();
    // The request is answered even while the service waits: with no reading to calibrate on, it
    // asks for calibration.
    EXPECT_EQ(statuses.last(), Status::calibrationRequired);
    service->stop();
    settle();
    EXPECT_EQ(statuses.last(), Status::idle);
    EXPECT_TRUE(delegate.observations.isEmpty());
    EXPECT_TRUE(debugSamples.isEmpty());
}

TEST_F(AirPodsService, ARecordedSessionPlaysThroughEveryStageOnAMachineWithoutBluetooth)
{
    QString error;
    auto recording =
        HeadphoneMotionRecording::readFile(QStringLiteral(HEADPHONE_MOTION_DATA_DIR "/nod-and-turn.motion"), &error);
    // The recording is moved out of the optional below, so the test must end here if it could not
    // be read; error then holds the reason.
    ASSERT_TRUE(recording) << error.toStdString();
    // With manual pacing nothing plays until advanceTo() is called, so each stage can be checked
    // at an exact point of the recording.
    auto replay = std::make_shared<ReplayHeadphoneMotionManager>(std::move(*recording),
                                                                 ReplayHeadphoneMotionManager::Pacing::manual);
    BluetoothState noBus;
    noBus.availability = BluetoothState::Availability::noSystemBus;
    makeService(replay, std::make_shared<SystemBluetoothAccess>(replay, [noBus] { return noBus; }));

    // Plays the recording up to t seconds, then lets the service catch up. Times must only go
    // forward from call to call.
    auto playTo = [&](double t) {
        replay->advanceTo(t);
        settle();
    };
    // The recording's earbuds are in the ears before it plays: Start is offered, and starting plays it.
    std::optional<AirPodsBluetoothConnectionState> answer;
    service->requestAirPodsMonitoringStartAvailability([&](AirPodsBluetoothConnectionState state) { answer = state; });
    settle();
    // The answer is connected although the Bluetooth state reports no system bus. Compared with
    // the test above only the motion manager differs, so it is the replay that vouches for the
    // earbuds.
    EXPECT_EQ(answer, AirPodsBluetoothConnectionState::connected);
    service->start();
    settle();
    EXPECT_EQ(statuses, (QList<Status> {Status::connected}));
    playTo(0); // the earbuds connect, as they already were
    EXPECT_EQ(statuses, (QList<Status> {Status::connected}));
    playTo(1);
    EXPECT_EQ(statuses.last(), Status::calibrationRequired);
    // Requested before the readings up to 3 s are played; the settle() inside playTo() then
    // finishes both. Calibrating any later would leave those readings without observations.
    service->calibrateNeutralPose();
    playTo(3);
    EXPECT_EQ(statuses.last(), Status::active);
    ASSERT_FALSE(delegate.observations.isEmpty());
    EXPECT_EQ(lastObservation().state(), State::lookingStraight(Direction::center));
    playTo(5); // nodding forward
    EXPECT_EQ(lastObservation().state(), State::cervicalSpineEmergency);
    playTo(8); // turned to the left
    EXPECT_EQ(lastObservation().state(), State::lookingStraight(Direction::left));
    playTo(10); // the earbuds are taken off
    EXPECT_EQ(lastObservation().state(), State::noHeadDetected);
    EXPECT_EQ(statuses, (QList<Status> {Status::connected, Status::calibrationRequired, Status::active,
                                        Status::disconnected}));
    EXPECT_TRUE(replay->isFinished());
}

TEST_F(AirPodsService, ReleasingARunningServiceStopsTheSourceAndDropsPendingReports)
{
    startAndCalibrate();
    // Not settled on purpose: the reading may still be in work, or its report waiting, when the
    // service is released on the next line.
    motion->send(HeadphoneDeviceMotion {});
    service.reset();
    EXPECT_FALSE(motion->isDeviceMotionActive());
    EXPECT_EQ(motion->count(motion->connectionStops), 1);
    // Counted after the release and compared after posted events are sent, so a report that
    // outlived the service would show up as one more observation.
    const qsizetype before = delegate.observations.size();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(delegate.observations.size(), before);
    // The source no longer reaches the service.
    motion->connect();
    motion->disconnect();
    // false means that nobody is receiving motion updates any more. The connect and disconnect
    // just before must not reach the released service either.
    EXPECT_FALSE(motion->send(HeadphoneDeviceMotion {}));
}

} // namespace
