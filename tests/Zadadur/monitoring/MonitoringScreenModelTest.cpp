// The screen model's monitoring core: publication of session snapshots at their limited rates, the
// routing of service reports, starting and stopping with either source, the wait for the camera to
// stop and the stop before a training game.
#include "fakes/MonitoringScreenFakes.h"

#include "monitoring/CervicalMonitoringViewModel.h"
#include "monitoring/MonitoringViewRules.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// The tests use this state as the one without a hint: publishing it empties postureHint, while the
// two states below carry hint texts and can be dereferenced.
const CervicalPostureState straight = CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center);
const CervicalPostureState slightlyDown = CervicalPostureState::lookingDownSlightly;
const CervicalPostureState emergency = CervicalPostureState::cervicalSpineEmergency;

// Builds session totals in the order up, straight, less than ten percent down, slightly down,
// emergency. The model's getters group the first two as good, the third as moderate and the last
// two as poor, so stats(1, 2, 3, 4, 5) gives good 3, moderate 3, poor 9 and a total of 15.
CervicalPostureTimeStats stats(double up, double straightTime, double lessTen, double slightly, double severe)
{
    CervicalPostureTimeStats result;
    result.lookingUp.accumulate(up, false);
    result.lookingStraight.accumulate(straightTime, false);
    result.lookingDownLessTenPercent.accumulate(lessTen, false);
    result.lookingDownSlightly.accumulate(slightly, false);
    result.cervicalSpineEmergency.accumulate(severe, false);
    return result;
}
} // namespace

// Pins the state QML sees before the user does anything. The values are read through the getters
// first and then through the property system, because a getter can be right while its property is
// missing or of a type QML cannot name.
TEST(MonitoringScreenModel, StartsIdleWithTheInitialValues)
{
    MonitoringScreenRig rig;
    const MonitoringScreenViewModel &model = *rig.model;
    EXPECT_FALSE(model.isMonitoring());
    EXPECT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::notDetermined);
    EXPECT_EQ(model.currentPostureState(), CervicalPostureState::noHeadDetected);
    EXPECT_EQ(model.postureHint(), QString());
    EXPECT_EQ(model.selectedMonitoringSource(), CervicalMonitoringSource::camera);
    EXPECT_EQ(model.airPodsStatus(), AirPodsMonitoringStatus::idle);
    EXPECT_FALSE(model.isAirPodsStartAvailable());
    EXPECT_EQ(model.airPodsBluetoothConnectionState(), AirPodsBluetoothConnectionState::authorizationNotDetermined);
    EXPECT_FALSE(model.isAirPodsCameraCorrectionEnabled());
    EXPECT_EQ(model.setupStage(), CervicalMonitoringSetupStage::choosingSource);
    EXPECT_EQ(model.totalDuration(), 0);
    EXPECT_TRUE(model.availableCameras().isEmpty());
    EXPECT_FALSE(model.selectedCamera());
    EXPECT_EQ(model.currentCameraName(), u"未选择摄像头"_s);
    EXPECT_FALSE(model.cameraIssueMessage());
    // Nothing is made or started by construction.
    EXPECT_EQ(rig.capturesMade, 0);
    // The camera side is made lazily: the rig counts what its factories were asked for, and both
    // counts stay at zero until a start needs a camera. The earbuds service, in contrast, exists
    // from the beginning and already has the model as its delegate.
    EXPECT_EQ(rig.cameraServicesMade, 0);
    EXPECT_FALSE(model.hasActiveMonitoringService());
    EXPECT_EQ(rig.fakeAirPods().availabilityRequests, 0);
    EXPECT_EQ(rig.airPods->delegate(), rig.model.get());
    // QML names.
    // Q_ENUM values: QML and logs see their names.
    EXPECT_EQ(model.property("setupStage").toString(), u"choosingSource"_s);
    EXPECT_EQ(model.property("currentPostureState").toString(), u"noHeadDetected"_s);
    EXPECT_EQ(model.property("cameraAuthorizationStatus").toString(), u"notDetermined"_s);
    EXPECT_EQ(model.property("selectedMonitoringSource").toString(), u"camera"_s);
    // Reading the same property as its enum type checks that the variant holds the real value,
    // which a matching name alone would not show.
    EXPECT_EQ(model.property("setupStage").value<CervicalMonitoringSetupStage>(), CervicalMonitoringSetupStage::choosingSource);
    EXPECT_EQ(model.property("currentPostureState").value<CervicalPostureState::Value>(), CervicalPostureState::Value::noHeadDetected);
    EXPECT_TRUE(model.property("selectedCamera").toMap().isEmpty());
}

// Going from idle to monitoring bypasses both rate limits, for the posture and for the durations.
// Without that, a restart shortly after a stop would show the old session's numbers until the
// limits had passed.
TEST(MonitoringScreenModel, FirstSnapshotOfASessionIsPublishedAtOnce)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    // A publication just before the start must not hold the start's snapshot back.
    model.applySnapshot(CervicalMonitoringSnapshot(straight, stats(1, 2, 3, 4, 5), false));
    QSignalSpy monitoring(&model, &MonitoringScreenViewModel::isMonitoringChanged);
    // Ten milliseconds is well inside the posture limit of 0.2 s and the durations limit of 1 s,
    // so what gets through below does so because of the start.
    rig.uptime += 0.01;
    model.applySnapshot(CervicalMonitoringSnapshot(slightlyDown, stats(2, 3, 4, 5, 6), true));
    EXPECT_TRUE(model.isMonitoring());
    EXPECT_EQ(monitoring.count(), 1);
    EXPECT_EQ(model.currentPostureState(), slightlyDown);
    EXPECT_EQ(model.postureHint(), *slightlyDown.hint());
    // 2 + 3 + 4 + 5 + 6 = 20; a held-back publication would still show the earlier 1 + 2 + 3 + 4 +
    // 5 = 15.
    EXPECT_EQ(model.totalDuration(), 20);
}

// The limit counts from the last publication, not from the last report, so a stream of fast
// reports cannot postpone the next change for ever. A report that comes too early is not shown
// later by itself; a following report has to bring the state in.
TEST(MonitoringScreenModel, NewPostureIsHeldBackForAFifthOfASecond)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    // A round starting time makes the readings below easy to follow: the first report is published
    // at 100, so the next change is due at 100.2.
    rig.uptime = 100;
    rig.startCameraMonitoring();
    // The start's snapshot repeats the shown "no head": the session's first report is shown at once.
    rig.cameraService->report(straight);
    EXPECT_EQ(model.currentPostureState(), straight);

    // The spy is attached after the first publication, so it counts just the changes that follow.
    QSignalSpy postures(&model, &MonitoringScreenViewModel::currentPostureStateChanged);
    rig.uptime = 100.1;
    rig.cameraService->report(slightlyDown);
    EXPECT_EQ(model.currentPostureState(), straight) << "0.1 s after the last publication";
    rig.uptime = 100.15;
    rig.cameraService->report(emergency);
    EXPECT_EQ(model.currentPostureState(), straight) << "0.15 s";
    rig.uptime = 100.2;
    rig.cameraService->report(emergency);
    EXPECT_EQ(model.currentPostureState(), emergency) << "0.2 s: the state the snapshot carries";
    EXPECT_EQ(model.postureHint(), *emergency.hint());
    // Of the three reports since the spy was attached, those at 100.1 and 100.15 were held back,
    // and slightlyDown was skipped entirely rather than shown late.
    EXPECT_EQ(postures.count(), 1);
    rig.uptime = 100.3;
    rig.cameraService->report(straight);
    EXPECT_EQ(model.currentPostureState(), emergency) << "0.1 s after that publication";
}

// The posture limit concerns changes of state. When the state stays the same, the hint is still
// compared and refreshed, which is how a problem text disappears once snapshots flow again.
TEST(MonitoringScreenModel, SameStateRefreshesOnlyTheHint)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    model.applySnapshot(CervicalMonitoringSnapshot(slightlyDown, {}, true));
    // The snapshot was applied directly, so the model counts as monitoring although no service was
    // started. With no active service, an error from the earbuds service has no session to belong
    // to.
    rig.model->cervicalMonitoringService(*rig.airPods, CervicalMonitoringError(u"x"_s)); // not active: dropped
    EXPECT_EQ(model.postureHint(), *slightlyDown.hint());

    // A problem text is replaced by the posture's hint at the next snapshot of the same state, at any rate.
    rig.model->sharedViewModel().onError(u"保存会话数据失败：disk"_s);
    EXPECT_EQ(model.postureHint(), u"保存会话数据失败：disk"_s);
    QSignalSpy hints(&model, &MonitoringScreenViewModel::postureHintChanged);
    // Only 0.01 s passes, too little for a new posture to be shown, yet the hint below changes
    // because the state is the same.
    rig.uptime += 0.01;
    model.applySnapshot(CervicalMonitoringSnapshot(slightlyDown, {}, true));
    EXPECT_EQ(model.postureHint(), *slightlyDown.hint());
    model.applySnapshot(CervicalMonitoringSnapshot(slightlyDown, {}, true));
    EXPECT_EQ(hints.count(), 1) << "an unchanged hint is not published again";

    // A state without a hint clears it.
    rig.uptime += 1;
    model.applySnapshot(CervicalMonitoringSnapshot(straight, {}, true));
    EXPECT_EQ(model.postureHint(), QString());
}

// The durations have their own limit of one second, apart from the posture's 0.2 s. Snapshots
// inside that second leave every getter at the last published numbers, so the values on screen
// change together.
TEST(MonitoringScreenModel, DurationsAreRepublishedAtMostOncePerSecond)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    model.applySnapshot(CervicalMonitoringSnapshot(straight, stats(1, 2, 3, 4, 5), true));
    QSignalSpy durations(&model, &MonitoringScreenViewModel::durationsChanged);
    // Four steps of 0.2 s reach 0.8 s while the straight time in the snapshots grows through 3, 4,
    // 5 and 6. None of these is published; the getter stays at 2 until the fifth step completes
    // the second and brings 7.
    for (int i = 1; i <= 4; ++i) {
        rig.uptime += 0.2;
        model.applySnapshot(CervicalMonitoringSnapshot(straight, stats(1, 2 + i, 3, 4, 5), true));
    }
    EXPECT_EQ(durations.count(), 0) << "0.8 s after the last publication";
    EXPECT_EQ(model.lookingStraightDuration(), 2);
    rig.uptime += 0.2;
    model.applySnapshot(CervicalMonitoringSnapshot(straight, stats(1, 7, 3, 4, 5), true));
    EXPECT_EQ(durations.count(), 1);
    EXPECT_EQ(model.lookingStraightDuration(), 7);

    // The stop publishes at once.
    rig.uptime += 0.1;
    // The last argument turns monitoring off, and that change overrides the limit, since no later
    // snapshot of the session would bring the final numbers. The fractions are powers of two, so
    // their sums are exact and EXPECT_EQ can compare them.
    model.applySnapshot(CervicalMonitoringSnapshot(straight, stats(0.5, 0.25, 0.125, 2, 4), false));
    EXPECT_EQ(durations.count(), 2);
    EXPECT_EQ(model.totalDuration(), 0.5 + 0.25 + 0.125 + 2 + 4);
    EXPECT_EQ(model.goodDuration(), 0.75);
    EXPECT_EQ(model.moderateDuration(), 0.125);
    EXPECT_EQ(model.poorDuration(), 6);
    EXPECT_EQ(model.lookingUpDuration(), 0.5);
    EXPECT_EQ(model.lookingStraightDuration(), 0.25);
    EXPECT_EQ(model.lookingDownLessTenPercentDuration(), 0.125);
    EXPECT_EQ(model.lookingDownSlightlyDuration(), 2);
    EXPECT_EQ(model.cervicalEmergencyDuration(), 4);
    EXPECT_DOUBLE_EQ(model.goodDuration() + model.moderateDuration() + model.poorDuration(), model.totalDuration());
}

// Reports are accepted by sender: the model compares the reporting service with the active one.
// Both services share the model as delegate, so without this check an idle source could write into
// the running session.
TEST(MonitoringScreenModel, OnlyTheActiveServiceFeedsTheSession)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.startCameraMonitoring();
    ASSERT_TRUE(model.isMonitoring());
    ASSERT_EQ(model.activeMonitoringService(), rig.cameraService);

    // The earbuds service is not active: its reports and failures are dropped.
    rig.fakeAirPods().report(emergency);
    EXPECT_EQ(model.currentPostureState(), CervicalPostureState::noHeadDetected);
    rig.cameraService->report(emergency);
    EXPECT_EQ(model.currentPostureState(), emergency);
    EXPECT_EQ(model.sharedViewModel().currentSnapshotState(), emergency);

    // A failure of the active service becomes the hint; monitoring goes on.
    rig.cameraService->fail(u"无法读取摄像头画面"_s);
    EXPECT_EQ(model.postureHint(), u"无法读取摄像头画面"_s);
    EXPECT_TRUE(model.isMonitoring());

    // After the stop the camera's late report reaches nothing.
    model.stopMonitoring();
    // Five seconds puts the report past both rate limits, so it is the missing active service that
    // keeps it out, not the timing. The shared view model is checked because it holds the
    // session's state before any limit applies.
    rig.uptime += 5;
    rig.cameraService->report(straight);
    EXPECT_EQ(model.sharedViewModel().currentSnapshotState(), CervicalPostureState::noHeadDetected);
}

// Services may report from their own threads. The model passes such a report to the main thread
// through the event queue, so it takes effect when that thread next processes events.
TEST(MonitoringScreenModel, ReportsFromAnotherThreadArriveOnTheMainThread)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.startCameraMonitoring();
    std::thread worker([&] { rig.cameraService->report(emergency); });
    // Joining first makes sure the report has been made before the check below; otherwise the
    // unchanged state could just mean that the worker had not run yet.
    worker.join();
    EXPECT_EQ(model.currentPostureState(), CervicalPostureState::noHeadDetected) << "not applied on the worker";
    QCoreApplication::processEvents();
    EXPECT_EQ(model.currentPostureState(), emergency);

    // A report queued from a worker that arrives after a switch to the other source is dropped.
    std::thread late([&] { rig.cameraService->report(straight); });
    // The report is queued while the camera is still the active service and delivered when the
    // earbuds are. The sender therefore has to be compared on arrival; a check made only when
    // queueing would let it through.
    late.join();
    model.stopMonitoring();
    rig.startAirPodsMonitoring();
    ASSERT_EQ(model.activeMonitoringService(), rig.airPods);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.sharedViewModel().currentSnapshotState(), CervicalPostureState::noHeadDetected);
}

// toggleMonitoring() is the user's action and explains a refusal in the hint, while
// startMonitoring() refuses silently. In both refused cases no camera service is made.
TEST(MonitoringScreenModel, CameraStartNeedsPermissionAndACamera)
{
    {
        MonitoringScreenRig rig;
        rig.authorization = CameraAuthorizationStatus::denied;
        rig.model->toggleMonitoring();
        EXPECT_FALSE(rig.model->isMonitoring());
        EXPECT_EQ(rig.model->postureHint(), MonitoringScreenViewModel::cameraPermissionMessage(CameraAuthorizationStatus::denied));
        // startMonitoring() itself says nothing new.
        rig.authorization = CameraAuthorizationStatus::restricted;
        // The authorization was changed to restricted beforehand, so a hint that still carries the
        // text for denied shows that this call left it alone.
        rig.model->startMonitoring();
        EXPECT_EQ(rig.model->postureHint(), MonitoringScreenViewModel::cameraPermissionMessage(CameraAuthorizationStatus::denied));
        EXPECT_FALSE(rig.model->hasActiveMonitoringService());
        EXPECT_EQ(rig.cameraServicesMade, 0);
    }
    {
        MonitoringScreenRig rig;
        rig.cameras.clear();
        rig.model->toggleMonitoring();
        EXPECT_FALSE(rig.model->isMonitoring());
        EXPECT_EQ(rig.model->postureHint(), u"未检测到可用摄像头"_s);
        EXPECT_EQ(rig.model->currentCameraName(), u"无摄像头"_s);
        EXPECT_EQ(rig.cameraServicesMade, 0);
    }
    {
        MonitoringScreenRig rig;
        rig.model->toggleMonitoring();
        EXPECT_TRUE(rig.model->isMonitoring());
        EXPECT_EQ(rig.cameraService->starts, 1);
        EXPECT_EQ(rig.capture->preferredDevices.size(), 1u);
        EXPECT_EQ(rig.model->currentCameraName(), u"内置摄像头"_s);
        EXPECT_EQ(rig.model->cameraShutdownGeneration(), 1u);
        EXPECT_EQ(rig.cameraService->delegate(), rig.model.get());
        // The second toggle stops. The service's stop is requested within the call, without
        // waiting for the capture to drain.
        rig.model->toggleMonitoring();
        EXPECT_FALSE(rig.model->isMonitoring());
        EXPECT_EQ(rig.cameraService->stops, 1);
    }
}

// An earbuds start needs two things at once: a connected answer and a status that does not block.
// Each is taken away in turn, then both are given.
TEST(MonitoringScreenModel, AirPodsStartNeedsConnectedEarbudsWithoutABlockingStatus)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.switchSource(CervicalMonitoringSource::airPods);
    airPods.answer(AirPodsBluetoothConnectionState::disconnected);

    model.toggleMonitoring();
    EXPECT_FALSE(model.isMonitoring());
    EXPECT_EQ(model.postureHint(), u"AirPods 未连接，请连接 AirPods，或者切换到摄像头方式"_s);
    // The refusal happens in the model, before the service is asked to start.
    EXPECT_EQ(airPods.starts, 0);

    airPods.answer(AirPodsBluetoothConnectionState::connected);
    airPods.reportStatus(AirPodsMonitoringStatus::authorizationDenied);
    airPods.answer(AirPodsBluetoothConnectionState::connected);
    // The earbuds are connected here, but authorizationDenied still blocks the start, and the hint
    // then comes from the status instead of the connection.
    EXPECT_FALSE(model.canStartMonitoring());
    model.toggleMonitoring();
    EXPECT_EQ(model.postureHint(), AirPodsMonitoringStatus(AirPodsMonitoringStatus::authorizationDenied).userMessageKey());

    airPods.reportStatus(AirPodsMonitoringStatus::idle);
    airPods.answer(AirPodsBluetoothConnectionState::connected);
    ASSERT_TRUE(model.canStartMonitoring());
    model.toggleMonitoring();
    EXPECT_TRUE(model.isMonitoring());
    EXPECT_EQ(airPods.starts, 1);
    EXPECT_EQ(model.activeMonitoringService(), rig.airPods);
    EXPECT_TRUE(model.isAirPodsAvailabilityTimerActive());
    EXPECT_EQ(rig.capturesMade, 0) << "no camera without the correction switch";

    // The session takes the posture in as soon as the service reports it, while
    // displayedPostureState() stays empty until the status is active, and is empty again after the
    // stop.
    airPods.report(slightlyDown);
    EXPECT_EQ(model.currentPostureState(), slightlyDown);
    EXPECT_FALSE(model.displayedPostureState()) << "not shown before the earbuds are active";
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    EXPECT_EQ(model.displayedPostureState(), slightlyDown);

    model.toggleMonitoring();
    EXPECT_FALSE(model.isMonitoring());
    EXPECT_EQ(airPods.stops, 1);
    EXPECT_FALSE(model.displayedPostureState());
}

// Stopping a camera session has two phases. Monitoring ends within the call; the completion, the
// availability request and the polling timer wait until the capture has drained.
TEST(MonitoringScreenModel, CameraStopResumesPollingOnlyAfterTheCaptureHasStopped)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.startAppStatusMonitoring();
    airPods.answer(AirPodsBluetoothConnectionState::disconnected);
    rig.startCameraMonitoring();
    rig.cameraService->report(straight);
    // The timer is switched off by hand so that finding it running at the end can be put down to
    // the finished stop.
    model.stopAirPodsAvailabilityTimer();
    ASSERT_FALSE(model.isAirPodsAvailabilityTimerActive());
    const int requestsBefore = airPods.availabilityRequests;

    int completions = 0;
    model.stopMonitoring([&] { ++completions; });
    EXPECT_FALSE(model.isMonitoring());
    EXPECT_EQ(completions, 0) << "the capture has not stopped yet";
    EXPECT_EQ(airPods.availabilityRequests, requestsBefore);
    EXPECT_FALSE(model.isAirPodsAvailabilityTimerActive());

    rig.capture->drain();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(airPods.availabilityRequests, requestsBefore + 1);
    EXPECT_TRUE(model.isAirPodsAvailabilityTimerActive());
}

// Starting again makes the earlier stop's follow-up outdated. Its completion still runs, because a
// caller is waiting for it, but it must not resume polling during the new camera session.
TEST(MonitoringScreenModel, LateDrainOfAnEarlierStopRunsOnlyItsCompletion)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    FakeAirPodsService &airPods = rig.fakeAirPods();
    model.startAppStatusMonitoring();
    airPods.answer(AirPodsBluetoothConnectionState::disconnected);
    model.stopAirPodsAvailabilityTimer();
    rig.startCameraMonitoring();

    int completions = 0;
    model.stopMonitoring([&] { ++completions; });
    rig.startCameraMonitoring(); // a new start before the capture finished draining
    const int requestsBefore = airPods.availabilityRequests;
    rig.capture->drain();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(airPods.availabilityRequests, requestsBefore) << "stale camera-shutdown generation";
    EXPECT_FALSE(model.isAirPodsAvailabilityTimerActive());
    EXPECT_TRUE(model.isMonitoring());
}

// With no capture made there is nothing to drain, so the request, the timer and the completion all
// follow within the call itself.
TEST(MonitoringScreenModel, StopWithoutACameraRefreshesAvailabilityAndCompletesAtOnce)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.startAirPodsMonitoring();
    model.startAppStatusMonitoring();
    model.stopAirPodsAvailabilityTimer();
    const int requestsBefore = rig.fakeAirPods().availabilityRequests;
    int completions = 0;
    model.stopMonitoring([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rig.fakeAirPods().availabilityRequests, requestsBefore + 1);
    EXPECT_TRUE(model.isAirPodsAvailabilityTimerActive());
    EXPECT_EQ(rig.capturesMade, 0);
}

TEST(MonitoringScreenModel, StopForNavigation)
{
    {
        // Idle, no capture: the game opens at once and a queued camera preparation is dropped.
        MonitoringScreenRig rig;
        rig.model->scheduleCameraPreparation();
        int completions = 0;
        rig.model->stopForNavigation([&] { ++completions; });
        EXPECT_EQ(completions, 1);
        // This turn of the event loop is when the queued preparation would have run. It would have
        // moved the authorization on to authorized, so notDetermined shows it was dropped.
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.model->cameraAuthorizationStatus(), CameraAuthorizationStatus::notDetermined);
        EXPECT_EQ(rig.capturesMade, 0);
    }
    {
        // Camera monitoring: the game opens once the camera is released.
        MonitoringScreenRig rig;
        rig.startCameraMonitoring();
        int completions = 0;
        rig.model->stopForNavigation([&] { ++completions; });
        EXPECT_FALSE(rig.model->isMonitoring());
        EXPECT_EQ(completions, 0);
        rig.capture->drain();
        EXPECT_EQ(completions, 1);
    }
}

// Time since the start or the previous report is credited to the posture now reported: 1 s, then 2
// s, makes 3 s straight. Session time comes from its own clock, apart from the uptime used for the
// rate limits, and storing does not wait for the capture to drain.
TEST(MonitoringScreenModel, StopStoresTheSession)
{
    MonitoringScreenRig rig;
    rig.startCameraMonitoring();
    rig.sessionClock->advance(1);
    rig.cameraService->report(straight);
    rig.sessionClock->advance(2);
    rig.cameraService->report(straight);
    rig.model->stopMonitoring();
    ASSERT_EQ(rig.repository->upserts.size(), 1u);
    EXPECT_DOUBLE_EQ(rig.repository->upserts[0].stats.lookingStraight.total(), 3);
}

// Termination stores the time so far, 1 + 3 = 4 s, without going through a stop. It also ends
// polling and moves the shutdown generation on, which makes follow-ups of earlier camera stops
// outdated.
TEST(MonitoringScreenModel, TerminationSavesTheRunningSessionAndIgnoresLateAnswers)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    model.startAppStatusMonitoring();
    rig.startCameraMonitoring();
    rig.sessionClock->advance(1);
    rig.cameraService->report(straight);
    rig.sessionClock->advance(3);
    rig.cameraService->report(straight);
    const quint64 shutdown = model.cameraShutdownGeneration();

    model.prepareForTermination();
    ASSERT_EQ(rig.repository->upserts.size(), 1u);
    EXPECT_DOUBLE_EQ(rig.repository->upserts[0].stats.lookingStraight.total(), 4);
    EXPECT_TRUE(model.isMonitoring()) << "the session is not stopped";
    EXPECT_FALSE(model.isAirPodsAvailabilityTimerActive());
    EXPECT_FALSE(model.isAirPodsAvailabilityRequestInFlight());
    EXPECT_EQ(model.cameraShutdownGeneration(), shutdown + 1);
    EXPECT_FALSE(model.isAppStatusMonitoringRequested());

    rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
    EXPECT_FALSE(model.isAirPodsStartAvailable()) << "an answer after termination began changes nothing";
}

// Scheduling defers the work to the event loop, so a view that is shown and removed within one
// turn costs no camera access.
TEST(MonitoringScreenModel, ScheduledActionsRunOnTheNextTurnUnlessCancelled)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    model.scheduleCameraPreparation();
    EXPECT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::notDetermined);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::authorized);
    EXPECT_EQ(model.selectedCamera()->id, u"cam-1"_s);

    // Shown and taken away within one turn: nothing runs.
    MonitoringScreenRig other;
    other.model->scheduleCameraPreparation();
    other.model->cancelScheduledCameraPreparation();
    QCoreApplication::processEvents();
    EXPECT_EQ(other.model->cameraAuthorizationStatus(), CameraAuthorizationStatus::notDetermined);

    // A second schedule replaces the first: one preparation.
    MonitoringScreenRig twice;
    int lists = 0;
    twice.model->scheduleCameraPreparation();
    twice.model->scheduleCameraPreparation();
    // Connecting after both schedules misses nothing, since neither has run yet. One list change
    // then means one preparation.
    QObject::connect(twice.model.get(), &MonitoringScreenViewModel::availableCamerasChanged, [&] { ++lists; });
    QCoreApplication::processEvents();
    EXPECT_EQ(lists, 1);

    // A model destroyed before the turn runs nothing.
    auto gone = std::make_unique<MonitoringScreenRig>();
    gone->model->scheduleCameraPreparation();
    // There is nothing to compare afterwards: the turn below must simply not call into the
    // destroyed model.
    gone.reset();
    QCoreApplication::processEvents();
}

// The side panel's picker reads the sources by name: one option per source in the order of allCases,
// each carrying the value the model publishes for it.
TEST(MonitoringScreenModel, SourceOptionsNameEachSourceInPickerOrder)
{
    MonitoringScreenRig rig;
    const QVariantList options = MonitoringViewRules::monitoringSourceOptions();
    // The size is asserted because the loop below indexes the options; a shorter list would be
    // read past its end.
    ASSERT_EQ(options.size(), 2);
    const struct
    {
        CervicalMonitoringSource::Value source;
        QString name, title, symbol, description;
    } expected[] = {
        {CervicalMonitoringSource::camera, u"camera"_s, u"摄像头"_s, u"camera.fill"_s, u"基于摄像头在本机识别头部姿态，不上传视频。"_s},
        {CervicalMonitoringSource::airPods, u"airPods"_s, u"AirPods"_s, u"airpodspro"_s,
         u"使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。"_s},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap option = options[i].toMap();
        // The list entry must equal the single lookup for that source, so the picker and other
        // users of the lookup see the same texts.
        EXPECT_EQ(option, MonitoringViewRules::monitoringSource(expected[i].source));
        EXPECT_EQ(option[u"name"_s].toString(), expected[i].name);
        EXPECT_EQ(option[u"titleKey"_s].toString(), expected[i].title);
        EXPECT_EQ(option[u"symbolName"_s].toString(), expected[i].symbol);
        EXPECT_EQ(option[u"descriptionKey"_s].toString(), expected[i].description);
        // A plain number, equal to what the model publishes once it has switched to the source.
        EXPECT_EQ(option[u"source"_s].typeId(), QMetaType::Int);
        // The camera is already selected in the first round; the second, to the earbuds, is the
        // one that really changes the published value.
        rig.model->switchSource(expected[i].source);
        EXPECT_EQ(option[u"source"_s].toInt(), rig.model->property("selectedMonitoringSource").toInt());
    }
}
