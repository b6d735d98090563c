// Earbuds availability polling, status reports and the earbuds texts of the screen model; one case runs
// the real earbuds service on a scripted head-motion source through calibration.
#include "fakes/MonitoringScreenFakes.h"

#include "fakes/ScriptedHeadphoneMotion.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "monitoring/CervicalMonitoringViewModel.h"

#include "localization/Localized.h"

#include <QTest>

#include <numbers>

using namespace Qt::StringLiterals;
using Status = AirPodsMonitoringStatus;
using Connection = AirPodsBluetoothConnectionState;

namespace {
// Puts a screen model on a fake earbuds service, pushes status reports and connection answers into
// it, and reads back the texts, the hint, the session state and the counters of the rig. Two
// inputs matter throughout: the status, which the service reports by itself, and the connection,
// which arrives as the answer to an availability query. An answer counts only while its query is
// open, so several cases request a new query before they answer again. The last case puts the real
// service on scripted motion and Bluetooth sources instead and has to let its pending work finish
// after each step.
const std::array<Connection, 5> allConnections = {Connection::authorizationNotDetermined, Connection::authorizationDenied,
                                                  Connection::authorizationRestricted, Connection::disconnected,
                                                  Connection::connected};

// Compares by position in the enumeration, so it covers whatever is declared from unavailable to
// authorizationRestricted. Moving or inserting a status there changes the texts expected below.
bool isProblem(Status status)
{
    return status >= Status::unavailable && status <= Status::authorizationRestricted;
}
} // namespace

// Crosses the five connection states with every status. The expected texts are spelled out here
// instead of being taken from the model, so a changed wording has to be changed in both places.
TEST(MonitoringAirPods, SidebarAndCalibrationTextsForEveryConnectionAndStatus)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    for (Connection connection : allConnections) {
        for (Status status : Status::allCases()) {
            airPods.reportStatus(status);
            airPods.answer(connection);
            SCOPED_TRACE(enumName(connection) + " / " + enumName(status));
            // Both inputs are asserted before a text is compared; otherwise a report or an answer
            // that did not land would show up as a confusing text mismatch.
            ASSERT_EQ(model.airPodsStatus(), status);
            ASSERT_EQ(model.airPodsBluetoothConnectionState(), connection);

            QString sidebar;
            QString calibration;
            // The connection decides first. The status matters only once the earbuds are
            // connected: authorizationDenied together with active still gives the text for
            // switched-off permission.
            switch (connection) {
            case Connection::authorizationNotDetermined:
                sidebar = u"蓝牙权限尚未授权"_s;
                calibration = u"需要授权蓝牙访问"_s;
                break;
            case Connection::authorizationDenied:
                sidebar = u"蓝牙权限已关闭"_s;
                calibration = u"蓝牙权限已被拒绝，请在桌面环境的设置中开启"_s;
                break;
            case Connection::authorizationRestricted:
                sidebar = u"蓝牙权限受限"_s;
                calibration = u"蓝牙访问受系统限制"_s;
                break;
            case Connection::disconnected:
                sidebar = u"未连接运动传感器"_s;
                calibration = u"请连接支持动态头部追踪的 AirPods"_s;
                break;
            case Connection::connected: {
                // Connected earbuds count as ready in just two statuses. With unavailable, the
                // sidebar says it is waiting for sensor data while the calibration text is the
                // status's own message; with idle, both say they are waiting.
                const bool ready = status == Status::calibrationRequired || status == Status::active;
                sidebar = ready ? u"运动传感器可用"_s : u"等待运动传感器数据"_s;
                calibration = ready ? u"校准时请保持头部稳定"_s
                                    : isProblem(status) ? status.userMessageKey() : u"正在等待 AirPods 运动传感器数据"_s;
                break;
            }
            }
            EXPECT_EQ(model.airPodsStatusText(), sidebar);
            EXPECT_EQ(model.airPodsConnectionMessage(), calibration);
            // Reads the same text through the Qt property system, which also checks that the
            // property exists under this name and converts to a string.
            EXPECT_EQ(model.property("airPodsStatusText").toString(), sidebar);
            // Only the connection decides whether a start is available: connected earbuds with a
            // denied status still count as available here.
            EXPECT_EQ(model.isAirPodsStartAvailable(), connection == Connection::connected);
        }
    }
}

// Follows each status through three outputs: the blocking message, which needs no connection, the
// issue message, which also depends on the connection, and the permission button with its action.
TEST(MonitoringAirPods, BlockingIssueAndPermissionTextsByStatus)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.switchSource(CervicalMonitoringSource::airPods);
    for (Status status : Status::allCases()) {
        SCOPED_TRACE(enumName(status));
        airPods.reportStatus(status);
        // Named one by one instead of through isProblem, so this expectation does not depend on
        // the order of the enumeration.
        const bool blocks = status == Status::unavailable || status == Status::bluetoothAuthorizationDenied
                            || status == Status::bluetoothAuthorizationRestricted || status == Status::authorizationDenied
                            || status == Status::authorizationRestricted;
        EXPECT_EQ(model.airPodsBlockingStatusMessage(), blocks ? std::optional(status.userMessageKey()) : std::nullopt);

        airPods.answer(Connection::connected);
        EXPECT_EQ(model.airPodsIssueMessage(), blocks ? std::optional(status.userMessageKey()) : std::nullopt);
        // The answer above used up the open query, so a new one is needed before the connection
        // can change to disconnected.
        model.requestAirPodsStartAvailability();
        airPods.answer(Connection::disconnected);
        // A blocking status wins over the missing connection. With idle and no connection the text
        // asks to connect the earbuds; with unavailable it stays the status's own message.
        EXPECT_EQ(model.airPodsIssueMessage(),
                  blocks ? status.userMessageKey() : u"AirPods 未连接，请连接 AirPods，或者切换到摄像头方式"_s);

        // Unavailable blocks too but belongs to neither permission group, so it has no button
        // title and the action must open nothing.
        const bool bluetooth = status == Status::bluetoothAuthorizationDenied || status == Status::bluetoothAuthorizationRestricted;
        const bool motion = status == Status::authorizationDenied || status == Status::authorizationRestricted;
        EXPECT_EQ(model.airPodsPermissionActionTitle(), bluetooth ? std::optional(localized(u"打开蓝牙设置"_s))
                                                        : motion  ? std::optional(localized(u"打开隐私设置"_s))
                                                                  : std::nullopt);
        // The rig's counters keep growing over the whole loop, so each pass compares the
        // difference: 1 for the matching settings page, 0 for the other.
        const int bluetoothBefore = rig.bluetoothSettingsOpened;
        const int motionBefore = rig.motionSettingsOpened;
        model.performAirPodsPermissionAction();
        EXPECT_EQ(rig.bluetoothSettingsOpened - bluetoothBefore, bluetooth ? 1 : 0);
        EXPECT_EQ(rig.motionSettingsOpened - motionBefore, motion ? 1 : 0);
    }
    EXPECT_EQ(rig.cameraSettingsOpened, 0);

    // No issue with the camera source or while monitoring.
    airPods.reportStatus(Status::unavailable);
    // The status is still unavailable, which gives an issue with the earbuds source, so only the
    // change of source can have removed the message.
    model.switchSource(CervicalMonitoringSource::camera);
    EXPECT_FALSE(model.airPodsIssueMessage());
}

// Covers the life of a query: opened by the start of status monitoring or by the timer, closed by
// its answer, and dropped when polling stops.
TEST(MonitoringAirPods, OneQueryAtATimeAndStaleAnswersAreIgnored)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.startAppStatusMonitoring();
    EXPECT_EQ(airPods.availabilityRequests, 1);
    EXPECT_TRUE(model.isAirPodsAvailabilityTimerActive());
    EXPECT_TRUE(model.isAirPodsAvailabilityRequestInFlight());

    model.airPodsAvailabilityTimerFired();
    model.airPodsAvailabilityTimerFired();
    EXPECT_EQ(airPods.availabilityRequests, 1) << "two firings while unanswered";
    airPods.answer(Connection::connected);
    EXPECT_TRUE(model.isAirPodsStartAvailable());
    EXPECT_FALSE(model.isAirPodsAvailabilityRequestInFlight());
    model.airPodsAvailabilityTimerFired();
    EXPECT_EQ(airPods.availabilityRequests, 2);
    // Each pass answers the open query and then opens the next, so one is still open after the
    // loop for the disconnected answer below.
    for (Connection connection : allConnections) {
        airPods.answer(connection);
        EXPECT_EQ(model.isAirPodsStartAvailable(), connection == Connection::connected);
        model.requestAirPodsStartAvailability();
    }

    // The real timer asks again by itself.
    airPods.answer(Connection::disconnected);
    // Counted after the query was answered and with no further request from the test, so a higher
    // number can only come from the running timer. The wait gives up after 3000 ms.
    const int before = airPods.availabilityRequests;
    EXPECT_TRUE(QTest::qWaitFor([&] { return airPods.availabilityRequests > before; }, 3000));

    // Termination: an answer on its way is ignored, and only the app-status request brings polling back.
    model.stopAirPodsAvailabilityTimer();
    EXPECT_FALSE(model.isAirPodsAvailabilityTimerActive());
    airPods.answer(Connection::connected);
    EXPECT_FALSE(model.isAirPodsStartAvailable());
    model.startAirPodsAvailabilityTimer();
    EXPECT_TRUE(model.isAirPodsAvailabilityTimerActive());
}

// Nothing asked for status monitoring on this rig, so a refresh must neither send a query nor
// start the timer.
TEST(MonitoringAirPods, RefreshOnlyWhenStatusMonitoringWasAskedFor)
{
    MonitoringScreenRig rig;
    rig.model->refreshAirPodsAvailability();
    EXPECT_EQ(rig.fakeAirPods().availabilityRequests, 0);
    EXPECT_FALSE(rig.model->isAirPodsAvailabilityTimerActive());
}

// The bare service cannot be asked for its connection, so the state stays at
// authorizationNotDetermined. A start is then refused before the service is reached, and the hint
// says why.
TEST(MonitoringAirPods, WithoutTheAvailabilityQueryTheEarbudsCannotStart)
{
    auto bare = std::make_shared<BareAirPodsService>();
    MonitoringScreenRig rig(bare);
    MonitoringScreenViewModel &model = *rig.model;
    model.startAppStatusMonitoring();
    EXPECT_FALSE(model.isAirPodsStartAvailable());
    EXPECT_EQ(model.airPodsBluetoothConnectionState(), Connection::authorizationNotDetermined);
    model.switchSource(CervicalMonitoringSource::airPods);
    model.toggleMonitoring();
    EXPECT_FALSE(model.isMonitoring());
    EXPECT_EQ(bare->starts, 0);
    EXPECT_EQ(model.postureHint(), u"AirPods 未连接，请连接 AirPods，或者切换到摄像头方式"_s);
    // No calibration or correction capability: both do nothing.
    model.calibrateAirPods();
    model.setAirPodsCameraCorrectionEnabled(true);
    EXPECT_FALSE(model.isAirPodsCameraCorrectionEnabled());
}

TEST(MonitoringAirPods, StatusReportsWithTheCameraSourceTouchNeitherHintNorSession)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.startCameraMonitoring();
    // Taken while the camera session runs. The status reported next would end an earbuds session,
    // but here it is only stored.
    const QString hint = model.postureHint();
    rig.fakeAirPods().reportStatus(Status::unavailable);
    EXPECT_EQ(model.airPodsStatus(), Status::unavailable);
    EXPECT_EQ(rig.fakeAirPods().availabilityRequests, 1);
    EXPECT_EQ(model.postureHint(), hint);
    EXPECT_TRUE(model.isMonitoring());
    EXPECT_EQ(model.activeMonitoringService(), rig.cameraService);
}

// Runs one earbuds session from start to forced end. The steps build on each other: the correction
// switch set at the start is the one the terminal status must clear.
TEST(MonitoringAirPods, StatusReportsWithTheEarbudsSource)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.setAirPodsCameraCorrectionEnabled(true); // with the camera source: nothing
    EXPECT_FALSE(model.isAirPodsCameraCorrectionEnabled());
    rig.startAirPodsMonitoring();
    model.setAirPodsCameraCorrectionEnabled(true);
    // Asserted so that the false expected after the session has ended means the switch was
    // cleared, not that it was never on.
    ASSERT_TRUE(model.isAirPodsCameraCorrectionEnabled());

    // Disconnection: the message, monitoring goes on.
    airPods.reportStatus(Status::disconnected);
    EXPECT_EQ(model.postureHint(), Status(Status::disconnected).userMessageKey());
    EXPECT_TRUE(model.isMonitoring());

    // Other statuses: their message.
    for (Status status : {Status::idle, Status::authorizationNotDetermined, Status::waitingForCompatibleHeadphones,
                          Status::connected, Status::calibrationRequired}) {
        airPods.reportStatus(status);
        EXPECT_EQ(model.postureHint(), status.userMessageKey());
    }

    // Active: no new hint; the calibration step moves on.
    model.chooseSource(CervicalMonitoringSource::airPods); // while monitoring: the monitoring step
    EXPECT_EQ(model.setupStage(), CervicalMonitoringSetupStage::monitoring);
    // Read after chooseSource, so that only the active report lies between the two readings of the
    // hint.
    const QString hint = model.postureHint();
    airPods.reportStatus(Status::active);
    EXPECT_EQ(model.postureHint(), hint);

    // A terminal status ends the session (which stores its summary) and clears the correction switch.
    rig.sessionClock->advance(2);
    airPods.report(CervicalPostureState::lookingUpLeft);
    airPods.reportStatus(Status::authorizationDenied);
    EXPECT_FALSE(model.isMonitoring());
    EXPECT_FALSE(model.hasActiveMonitoringService());
    EXPECT_FALSE(model.isAirPodsCameraCorrectionEnabled());
    EXPECT_FALSE(model.isAirPodsCameraCorrectionRunning());
    EXPECT_EQ(model.postureHint(), Status(Status::authorizationDenied).userMessageKey());
    EXPECT_EQ(rig.repository->upserts.size(), 1u);
    EXPECT_EQ(airPods.stops, 0) << "the service's stop is not called";
    EXPECT_EQ(model.setupStage(), CervicalMonitoringSetupStage::monitoring);
}

// Calibration needs three things at once: a running session, a ready status and connected earbuds.
// Each is missing in turn before the one call that must get through.
TEST(MonitoringAirPods, CalibrationNeedsARunningReadySession)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.calibrateAirPods();
    EXPECT_EQ(airPods.calibrations, 0);
    for (Status status : Status::allCases()) {
        // Terminal statuses end the session, so a later pass has to start it again. Idle is
        // reported first to replace the terminal status that is still standing.
        if (!model.isMonitoring()) {
            airPods.reportStatus(Status::idle);
            rig.startAirPodsMonitoring();
            ASSERT_TRUE(model.isMonitoring());
        }
        airPods.reportStatus(status);
        const bool ready = status == Status::calibrationRequired || status == Status::active;
        EXPECT_EQ(model.isAirPodsCalibrationReady(), ready) << enumName(status);
    }
    // Nothing restarts the session after the loop, so the last status in allCases() must be one
    // that leaves it running.
    airPods.reportStatus(Status::calibrationRequired);
    // The status alone would allow calibration; losing the connection is enough to withdraw it.
    airPods.answer(Connection::disconnected);
    EXPECT_FALSE(model.isAirPodsCalibrationReady());
    model.calibrateAirPods();
    EXPECT_EQ(airPods.calibrations, 0);
    model.requestAirPodsStartAvailability();
    airPods.answer(Connection::connected);
    model.calibrateAirPods();
    EXPECT_EQ(airPods.calibrations, 1);
}

// Goes from the first availability query to the stored summary with the real service. Motion
// samples are sent by hand, so each status change can be tied to the step that caused it.
TEST(MonitoringAirPods, RealEarbudsServiceCalibratesIntoTheMonitoringStep)
{
    auto motion = std::make_shared<ScriptedHeadphoneMotionManager>();
    auto bluetooth = std::make_shared<ScriptedBluetooth>();
    bluetooth->setAirPodsConnected(true);
    auto service = std::make_shared<AirPodsCervicalMonitoringService>(
        motion, AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping(1, -1), 8), bluetooth);
    MonitoringScreenRig rig(service);
    MonitoringScreenViewModel &model = *rig.model;
    // The order matters: the service first finishes its pending work, then the events this has
    // posted to the main thread are delivered. Checking the model without this could still show
    // the state before the step.
    const auto settle = [&] {
        service->waitForPendingWork();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    double motionTime = 1000;
    // Moves the timestamp on by 0.1 for every sample, so no two are equal and time never runs
    // backwards. Degrees become radians: 90 would give pi/2.
    const auto send = [&](double pitchDegrees) {
        motionTime += 0.1;
        HeadphoneDeviceMotion update;
        update.attitude = HeadphoneAttitude::fromEulerAngles(pitchDegrees * std::numbers::pi / 180, 0, 0);
        update.timestamp = motionTime;
        // A failed ASSERT leaves only this lambda, not the test, so settle is skipped and the
        // checks after the call still run.
        ASSERT_TRUE(motion->send(update));
        settle();
    };

    model.startAppStatusMonitoring();
    settle();
    EXPECT_TRUE(model.isAirPodsStartAvailable());
    // Connected over Bluetooth, but no motion sample has arrived yet, hence the waiting text.
    EXPECT_EQ(model.airPodsStatusText(), u"等待运动传感器数据"_s);

    model.chooseSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model.setupStage(), CervicalMonitoringSetupStage::calibratingAirPods);
    EXPECT_TRUE(model.isMonitoring());
    settle();
    // The first sample takes the service from waiting to calibrationRequired.
    send(0);
    EXPECT_EQ(model.airPodsStatus(), Status::calibrationRequired);
    EXPECT_TRUE(model.isAirPodsCalibrationReady());
    EXPECT_EQ(model.airPodsStatusText(), u"运动传感器可用"_s);
    EXPECT_EQ(model.airPodsConnectionMessage(), u"校准时请保持头部稳定"_s);

    model.calibrateAirPods();
    settle();
    EXPECT_EQ(model.airPodsStatus(), Status::active);
    EXPECT_EQ(model.setupStage(), CervicalMonitoringSetupStage::monitoring);
    // The rig keeps the session clock and the uptime apart, so both are moved before the next
    // sample.
    rig.sessionClock->advance(1);
    rig.uptime += 1;
    // The same attitude as the one used for calibration, so it must be classified as looking
    // straight.
    send(0);
    EXPECT_EQ(model.sharedViewModel().currentSnapshotState().kind(), CervicalPostureState::Case::lookingStraight);
    EXPECT_EQ(model.displayedPostureState(), model.currentPostureState());

    model.stopMonitoring();
    settle();
    EXPECT_FALSE(service->isRunning());
    EXPECT_EQ(rig.repository->upserts.size(), 1u);
}
