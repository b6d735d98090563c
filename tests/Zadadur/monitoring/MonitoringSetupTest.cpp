// The set-up steps of the monitoring flow and the camera-assisted earbuds correction switch.
#include "fakes/MonitoringScreenFakes.h"

#include "monitoring/CervicalMonitoringViewModel.h"

using namespace Qt::StringLiterals;
using Stage = CervicalMonitoringSetupStage;
using Status = AirPodsMonitoringStatus;
using S = CameraAuthorizationStatus;

// Drives the screen model through its set-up flow and checks the step, the permission status and
// the fakes' counters after each move. Tests set the rig's permission and camera list, call the
// model, and then answer the permission question, the earbuds' connection or the capture's pending
// stop by hand, so the state before each answer can be checked too. A step changes directly in a
// model call or through a scheduled sync that takes effect when events are processed. The
// correction tests use the same rig to follow the camera as a helper inside an earbuds session.
TEST(MonitoringSetup, ChoosingTheCameraByPermission)
{
    struct Case {
        S authorization;
        Stage stage;
        size_t accessRequests;
    };
    // Only authorized goes straight to monitoring. The other three stop at the permission step,
    // and of these only notDetermined, where no answer exists yet, sends a request.
    for (const Case &c : {Case{S::authorized, Stage::monitoring, 0}, Case{S::notDetermined, Stage::cameraPermission, 1},
                          Case{S::denied, Stage::cameraPermission, 0}, Case{S::restricted, Stage::cameraPermission, 0}}) {
        SCOPED_TRACE(enumName(c.authorization));
        MonitoringScreenRig rig;
        // Set after the rig is built, so the model has to read the permission when the source is
        // chosen.
        rig.authorization = c.authorization;
        rig.model->chooseSource(CervicalMonitoringSource::camera);
        EXPECT_EQ(rig.model->setupStage(), c.stage);
        EXPECT_EQ(rig.model->cameraAuthorizationStatus(), c.authorization);
        EXPECT_EQ(rig.accessRequests.size(), c.accessRequests);
        EXPECT_EQ(rig.model->availableCameras().size(), 1) << "the list was refreshed";
        EXPECT_FALSE(rig.model->isMonitoring()) << "choosing starts no camera";
    }
}

// The floating panel starts monitoring while the flow still asks how to monitor (or for the camera): the
// flow moves on to the running monitoring screen, as it would on coming on screen.
TEST(MonitoringSetup, MonitoringStartedElsewhereLeavesTheChoiceForTheRunningScreen)
{
    MonitoringScreenRig rig;
    ASSERT_EQ(rig.model->setupStage(), Stage::choosingSource);
    rig.model->toggleMonitoring();
    ASSERT_TRUE(rig.model->isMonitoring());
    EXPECT_EQ(rig.model->setupStage(), Stage::monitoring);

    // For the earbuds a running session is not enough to reach the monitoring step: the flow waits
    // at calibration until the service reports active.
    MonitoringScreenRig earbuds;
    earbuds.startAirPodsMonitoring();
    ASSERT_TRUE(earbuds.model->isMonitoring());
    EXPECT_EQ(earbuds.model->setupStage(), Stage::calibratingAirPods) << "the earbuds are not calibrated yet";
}

// Three rigs cover three ways the question can end: refused and then granted outside the
// application, granted by the answer, and answered after the user has left the step.
TEST(MonitoringSetup, CameraPermissionStep)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.authorization = S::notDetermined;
    model.chooseSource(CervicalMonitoringSource::camera);
    ASSERT_EQ(model.setupStage(), Stage::cameraPermission);
    // Choosing the camera has already sent the request, so the two calls below find it open and
    // the count stays at 1.
    EXPECT_TRUE(model.isSetupCameraPermissionRequestInFlight());
    // Repeated taps while the question is open ask nothing more.
    model.requestCameraPermissionForSetup();
    model.requestCameraPermissionForSetup();
    EXPECT_EQ(rig.accessRequests.size(), 1u);

    // Refused: the step stays, with the denied status.
    rig.answerAccess(false);
    EXPECT_EQ(model.setupStage(), Stage::cameraPermission);
    EXPECT_EQ(model.cameraAuthorizationStatus(), S::denied);
    EXPECT_FALSE(model.isSetupCameraPermissionRequestInFlight());

    // Granted later in the desktop's settings: back in the application the step moves on.
    rig.authorization = S::authorized;
    model.resumeSetupAfterActivation();
    EXPECT_EQ(model.setupStage(), Stage::monitoring);

    // Granted by the answer.
    MonitoringScreenRig granted;
    granted.authorization = S::notDetermined;
    granted.model->chooseSource(CervicalMonitoringSource::camera);
    // The list changes while the question is open, so finding "usb" selected below proves that it
    // was read again after the answer.
    granted.cameras = {fakeCamera(u"usb"_s, u"USB Camera"_s, true)};
    granted.answerAccess(true);
    EXPECT_EQ(granted.model->setupStage(), Stage::monitoring);
    EXPECT_EQ(granted.model->selectedCamera()->id, u"usb"_s) << "the list was refreshed";

    // An answer after the user went back to the choice does not move the step.
    MonitoringScreenRig back;
    back.authorization = S::notDetermined;
    back.model->chooseSource(CervicalMonitoringSource::camera);
    // Going back clears the in-flight flag although the request itself is still unanswered.
    back.model->returnToSourceChoice();
    EXPECT_EQ(back.model->setupStage(), Stage::choosingSource);
    EXPECT_FALSE(back.model->isSetupCameraPermissionRequestInFlight());
    // A late answer still updates the permission status; it is the step that must not follow it.
    back.answerAccess(true);
    EXPECT_EQ(back.model->setupStage(), Stage::choosingSource);
    EXPECT_EQ(back.model->cameraAuthorizationStatus(), S::authorized);
}

// Follows one earbuds session from the choice through calibration and live monitoring to its stop.
TEST(MonitoringSetup, ChoosingTheEarbudsStartsACalibrationSession)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    // Compared with its value before the choice: choosing the earbuds advances it by one even
    // though no camera was running.
    const quint64 shutdown = model.cameraShutdownGeneration();
    model.chooseSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model.selectedMonitoringSource(), CervicalMonitoringSource::airPods);
    EXPECT_EQ(model.setupStage(), Stage::calibratingAirPods);
    EXPECT_TRUE(model.isMonitoring()) << "without the start checks";
    EXPECT_EQ(airPods.starts, 1);
    EXPECT_EQ(model.activeMonitoringService(), rig.airPods);
    EXPECT_EQ(model.cameraShutdownGeneration(), shutdown + 1);
    EXPECT_TRUE(model.isAirPodsAvailabilityTimerActive());

    // Active moves on to the monitoring step.
    airPods.reportStatus(Status::active);
    EXPECT_EQ(model.setupStage(), Stage::monitoring);

    // Leaving the flow during live monitoring keeps it running; coming back stays on monitoring.
    model.leaveSetupFlow();
    EXPECT_TRUE(model.isMonitoring());
    EXPECT_EQ(model.setupStage(), Stage::monitoring);
    // The sync is only queued here, so the step is checked after processEvents().
    model.scheduleSetupStageSync();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.setupStage(), Stage::monitoring);

    // A source chosen while monitoring: the monitoring step.
    model.chooseSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(model.selectedMonitoringSource(), CervicalMonitoringSource::airPods);
    EXPECT_EQ(model.setupStage(), Stage::monitoring);

    // Stopped elsewhere (the floating panel): the flow shows the choice again.
    model.toggleMonitoring();
    ASSERT_FALSE(model.isMonitoring());
    model.scheduleSetupStageSync();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.setupStage(), Stage::choosingSource);
}

// The counterpart of leaving during live monitoring: a session that is still calibrating is
// stopped, and the flow starts over.
TEST(MonitoringSetup, LeavingTheFlowWhileCalibratingStopsTheSession)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    model.chooseSource(CervicalMonitoringSource::airPods);
    model.scheduleSetupStageSync();
    model.leaveSetupFlow(); // drops the pending sync
    EXPECT_FALSE(model.isMonitoring());
    EXPECT_EQ(rig.fakeAirPods().stops, 1);
    EXPECT_EQ(model.setupStage(), Stage::choosingSource);
    // Runs whatever is still queued, to show that nothing moves the step after the flow was left.
    QCoreApplication::processEvents();
    EXPECT_EQ(model.setupStage(), Stage::choosingSource);

    // Leaving from the permission step goes back to the choice too.
    MonitoringScreenRig denied;
    denied.authorization = S::denied;
    denied.model->chooseSource(CervicalMonitoringSource::camera);
    ASSERT_EQ(denied.model->setupStage(), Stage::cameraPermission);
    denied.model->leaveSetupFlow();
    EXPECT_EQ(denied.model->setupStage(), Stage::choosingSource);

    // Shown again while a calibration session runs that is not active yet.
    model.chooseSource(CervicalMonitoringSource::airPods);
    model.scheduleSetupStageSync();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.setupStage(), Stage::calibratingAirPods);
}

// The result of a sync depends on the current step as well as on the permission and the session,
// so the order of the calls in this test matters.
TEST(MonitoringSetup, SyncKeepsThePermissionStepUntilGranted)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.authorization = S::denied;
    model.chooseSource(CervicalMonitoringSource::camera);
    // With the permission denied, the sync must not treat the idle permission step as a reason to
    // go back to the choice.
    model.scheduleSetupStageSync();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.setupStage(), Stage::cameraPermission);
    rig.authorization = S::authorized;
    // Called directly, the sync takes effect at once and needs no event processing.
    model.syncSetupStage();
    EXPECT_EQ(model.setupStage(), Stage::monitoring);
    // Idle on any other step: back to the choice; a camera session shows the monitoring step.
    model.syncSetupStage();
    EXPECT_EQ(model.setupStage(), Stage::choosingSource);
    rig.startCameraMonitoring();
    model.syncSetupStage();
    EXPECT_EQ(model.setupStage(), Stage::monitoring);
}

// Goes through all statuses, so one added later is tested too and is expected not to retry unless
// it is named in the list below.
TEST(MonitoringSetup, ReturningAfterAnEarbudsPermissionProblemRetries)
{
    for (Status status : Status::allCases()) {
        SCOPED_TRACE(enumName(status));
        MonitoringScreenRig rig;
        MonitoringScreenViewModel &model = *rig.model;
        model.chooseSource(CervicalMonitoringSource::airPods);
        rig.fakeAirPods().reportStatus(status);
        // A terminal status ends the session by itself, but the flow stays on the calibration
        // step.
        if (status.isTerminal()) {
            EXPECT_FALSE(model.isMonitoring());
            EXPECT_EQ(model.setupStage(), Stage::calibratingAirPods) << "the step stays to explain";
        }
        // Every case must be idle before the resume; a session still running would look like a
        // retry.
        if (model.isMonitoring())
            model.stopMonitoring();
        model.resumeSetupAfterActivation();
        // The permission statuses are the ones that start a new session. With
        // bluetoothAuthorizationDenied the starts go from 1 to 2; with active the session stopped
        // above stays stopped and the count remains 1.
        const bool retries = status == Status::bluetoothAuthorizationNotDetermined || status == Status::bluetoothAuthorizationDenied
                             || status == Status::bluetoothAuthorizationRestricted || status == Status::authorizationDenied
                             || status == Status::authorizationRestricted;
        EXPECT_EQ(model.isMonitoring(), retries);
        EXPECT_EQ(rig.fakeAirPods().starts, retries ? 2 : 1);
    }
}

// Unlike chooseSource(), switchSource() changes the source without moving the step or starting a
// session.
TEST(MonitoringSetup, SwitchingSources)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.switchSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model.setupStage(), Stage::choosingSource) << "a switch leaves the step alone";
    EXPECT_EQ(airPods.availabilityRequests, 1);
    EXPECT_TRUE(model.isAirPodsAvailabilityTimerActive());
    // The availability request has not been answered yet, and until then the hint treats the
    // earbuds as not connected.
    EXPECT_EQ(model.postureHint(), u"AirPods 未连接，请连接 AirPods，或者切换到摄像头方式"_s);
    // After this answer the source is switched away and back, so the hint is worked out again with
    // the earbuds connected.
    airPods.answer(AirPodsBluetoothConnectionState::connected);
    model.switchSource(CervicalMonitoringSource::camera);
    model.switchSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model.postureHint(), Status(Status::idle).userMessageKey()) << "no issue: the status's message";

    // Not while monitoring.
    rig.startAirPodsMonitoring();
    model.switchSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(model.selectedMonitoringSource(), CervicalMonitoringSource::airPods);

    // As QML calls it: by the enumeration's value.
    model.stopMonitoring();
    // The argument is the nested Value enumeration, not the class around it, because invokeMethod
    // matches the parameter type. If the call were not matched, the source would stay on the
    // earbuds and the next check would fail.
    QMetaObject::invokeMethod(&model, "switchSource", Q_ARG(CervicalMonitoringSource::Value, CervicalMonitoringSource::camera));
    EXPECT_EQ(model.property("selectedMonitoringSource").value<CervicalMonitoringSource::Value>(), CervicalMonitoringSource::camera);
}

// ---- Camera-assisted earbuds correction ----

TEST(MonitoringCorrection, SwitchOnWhileIdleStartsTheCameraWithTheNextEarbudsSession)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.switchSource(CervicalMonitoringSource::airPods);
    model.setAirPodsCameraCorrectionEnabled(true);
    EXPECT_TRUE(model.isAirPodsCameraCorrectionEnabled());
    EXPECT_FALSE(model.isAirPodsCameraCorrectionRunning());
    // The camera service exists as soon as the switch is on, but it is not started until an
    // earbuds session runs.
    ASSERT_TRUE(rig.cameraService);
    EXPECT_EQ(rig.cameraService->starts, 0);

    // The earbuds are reported connected first, because startMonitoring() goes through the start
    // checks that choosing a source skips.
    airPods.answer(AirPodsBluetoothConnectionState::connected);
    model.startMonitoring();
    EXPECT_TRUE(model.isAirPodsCameraCorrectionRunning());
    EXPECT_EQ(rig.cameraService->starts, 1);
    // The earbuds service is told exactly once that the correction has begun.
    EXPECT_EQ(airPods.correctionSwitches, std::vector<bool>{true});
    EXPECT_EQ(rig.capture->preferredDevices.size(), 1u);
    EXPECT_EQ(model.activeMonitoringService(), rig.airPods) << "the camera only feeds yaw";

    // Samples reach the earbuds service; no face is a missing yaw.
    rig.cameraService->sendYaw(CameraHeadYawSample(0.25, QDateTime::currentDateTimeUtc()));
    rig.cameraService->sendYaw(std::nullopt);
    EXPECT_EQ(airPods.yaws, (std::vector<std::optional<double>>{0.25, std::nullopt}));
    // The camera's own observations and failures are dropped.
    rig.cameraService->report(CervicalPostureState::cervicalSpineEmergency);
    rig.cameraService->fail(u"camera failed"_s);
    EXPECT_EQ(model.sharedViewModel().currentSnapshotState(), CervicalPostureState::noHeadDetected);
    EXPECT_NE(model.postureHint(), u"camera failed"_s);

    // Stopping keeps the switch, stops the camera and waits for it.
    int completions = 0;
    // The callback is held back until the capture has finished: the count is 0 after the stop and
    // 1 after drain().
    model.stopMonitoring([&] { ++completions; });
    EXPECT_TRUE(model.isAirPodsCameraCorrectionEnabled());
    EXPECT_FALSE(model.isAirPodsCameraCorrectionRunning());
    EXPECT_EQ(rig.cameraService->stops, 1);
    // The yaw handler is taken off the service, so a late sample from the camera has no way to the
    // earbuds.
    EXPECT_FALSE(rig.cameraService->onCameraHeadYaw());
    EXPECT_EQ(airPods.correctionSwitches.back(), false);
    EXPECT_EQ(completions, 0);
    rig.capture->drain();
    EXPECT_EQ(completions, 1);

    // Switching to the camera turns it off.
    model.switchSource(CervicalMonitoringSource::camera);
    EXPECT_FALSE(model.isAirPodsCameraCorrectionEnabled());
    // With the camera as the source the setter refuses to turn on, so the switch and the source
    // cannot contradict each other.
    model.setAirPodsCameraCorrectionEnabled(true);
    EXPECT_FALSE(model.isAirPodsCameraCorrectionEnabled()) << "not with the camera source";
}

TEST(MonitoringCorrection, SwitchOnDuringCalibrationStartsTheCameraAtOnce)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    model.chooseSource(CervicalMonitoringSource::airPods);
    // Read after the choice, because choosing the earbuds has already advanced the counter once;
    // turning the correction on must advance it by one more.
    const quint64 shutdown = model.cameraShutdownGeneration();
    model.setAirPodsCameraCorrectionEnabled(true);
    EXPECT_TRUE(model.isAirPodsCameraCorrectionRunning());
    EXPECT_EQ(rig.cameraService->starts, 1);
    EXPECT_EQ(model.cameraShutdownGeneration(), shutdown + 1);
    // Off by the user: camera stopped, switch cleared.
    model.setAirPodsCameraCorrectionEnabled(false);
    EXPECT_FALSE(model.isAirPodsCameraCorrectionEnabled());
    EXPECT_FALSE(model.isAirPodsCameraCorrectionRunning());
    EXPECT_EQ(rig.cameraService->stops, 1);
    // Turning the correction off ends the camera's part alone; the earbuds session goes on.
    EXPECT_TRUE(model.isMonitoring());
}

// Two kinds of refusal: a missing permission, and a permission without any camera to use. In both
// the switch stays off and the hint gives the reason.
TEST(MonitoringCorrection, SwitchStaysOffWithoutPermissionOrCamera)
{
    for (S authorization : {S::denied, S::restricted}) {
        MonitoringScreenRig rig;
        rig.authorization = authorization;
        rig.model->switchSource(CervicalMonitoringSource::airPods);
        rig.model->setAirPodsCameraCorrectionEnabled(true);
        EXPECT_FALSE(rig.model->isAirPodsCameraCorrectionEnabled());
        EXPECT_EQ(rig.model->postureHint(), MonitoringScreenViewModel::cameraPermissionMessage(authorization));
        // The permission is checked before a camera service is made, so a refusal leaves nothing
        // to stop or clean up.
        EXPECT_EQ(rig.cameraServicesMade, 0);
    }
    {
        MonitoringScreenRig rig;
        // The rig starts with one camera and permission granted, so emptying the list leaves the
        // missing camera as the reason for the refusal.
        rig.cameras.clear();
        rig.model->switchSource(CervicalMonitoringSource::airPods);
        rig.model->setAirPodsCameraCorrectionEnabled(true);
        EXPECT_FALSE(rig.model->isAirPodsCameraCorrectionEnabled());
        EXPECT_EQ(rig.model->cameraIssueMessage(), u"未检测到可用摄像头"_s);
        EXPECT_EQ(rig.model->postureHint(), u"未检测到可用摄像头"_s);
    }
}

// Each block asks for the correction while the permission is undecided. What follows depends on
// the answer and on the source selected when it arrives.
TEST(MonitoringCorrection, PermissionAnswers)
{
    {
        // Granted while still on the earbuds: the switch turns on.
        MonitoringScreenRig rig;
        rig.authorization = S::notDetermined;
        rig.model->switchSource(CervicalMonitoringSource::airPods);
        rig.model->setAirPodsCameraCorrectionEnabled(true);
        // The request alone does not turn the switch on; it stays off until the answer comes.
        EXPECT_FALSE(rig.model->isAirPodsCameraCorrectionEnabled());
        rig.answerAccess(true);
        EXPECT_EQ(rig.model->cameraAuthorizationStatus(), S::authorized);
        EXPECT_TRUE(rig.model->isAirPodsCameraCorrectionEnabled());
    }
    {
        // Refused: the denied text.
        MonitoringScreenRig rig;
        rig.authorization = S::notDetermined;
        rig.model->switchSource(CervicalMonitoringSource::airPods);
        rig.model->setAirPodsCameraCorrectionEnabled(true);
        rig.answerAccess(false);
        EXPECT_FALSE(rig.model->isAirPodsCameraCorrectionEnabled());
        EXPECT_EQ(rig.model->postureHint(), MonitoringScreenViewModel::cameraPermissionMessage(S::denied));
    }
    {
        // Granted after a switch to the camera: the granted text, the switch stays off.
        MonitoringScreenRig rig;
        rig.authorization = S::notDetermined;
        rig.model->switchSource(CervicalMonitoringSource::airPods);
        rig.model->setAirPodsCameraCorrectionEnabled(true);
        // The source changes while the question is open. The grant below is still recorded and
        // announced, but it must not turn on a correction that belongs to the earbuds.
        rig.model->switchSource(CervicalMonitoringSource::camera);
        rig.answerAccess(true);
        EXPECT_FALSE(rig.model->isAirPodsCameraCorrectionEnabled());
        EXPECT_EQ(rig.model->postureHint(), u"已获授权，可开始监测。"_s);
    }
}

TEST(MonitoringCorrection, ServicesWithoutTheCapabilitiesLeaveTheSwitchOff)
{
    // This service lacks what the correction needs, so the switch stays off although permission
    // and camera are available.
    auto bare = std::make_shared<BareAirPodsService>();
    MonitoringScreenRig rig(bare);
    rig.model->switchSource(CervicalMonitoringSource::airPods);
    rig.model->setAirPodsCameraCorrectionEnabled(true);
    EXPECT_FALSE(rig.model->isAirPodsCameraCorrectionEnabled());
    // The refusal writes no text of its own: the hint is still the one about the connection.
    EXPECT_EQ(rig.model->postureHint(), u"AirPods 未连接，请连接 AirPods，或者切换到摄像头方式"_s);
}
