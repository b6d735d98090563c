// Camera list, selection (remembered across launches), permission and the camera texts of the screen
// model.
#include "fakes/MonitoringScreenFakes.h"

#include "camera/CameraPreferences.h"
#include "system/StandardSettings.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Checks how the screen model chooses, remembers and releases a camera, how it asks for
// permission, and which problem text it shows. The rig supplies the camera list, the authorization
// and the frames, and a test changes these and then calls the model to make it look again. The
// remembered camera is the exception: it lives in the application's settings and is shared by the
// whole process. Camera problems reach the user as monitoring issues only while a camera session
// runs.
const CameraDeviceInfo builtIn = fakeCamera(u"built-in"_s, u"内置摄像头"_s, false, CaptureDevicePosition::front);
const CameraDeviceInfo usb = fakeCamera(u"usb-1"_s, u"USB Camera"_s, true);
// Neither external nor at the front, so it is chosen only when no other rule finds a camera.
const CameraDeviceInfo other = fakeCamera(u"other"_s, u"外置摄像头"_s, false, CaptureDevicePosition::back);

// The remembered camera outlives a rig, so it is cleared on both sides of each test. A leftover id
// would otherwise decide the automatic choice in the next one.
class MonitoringCamera : public testing::Test
{
protected:
    void SetUp() override { CameraPreferences::setPreferredUniqueID(std::nullopt); }
    void TearDown() override { CameraPreferences::setPreferredUniqueID(std::nullopt); }
};
} // namespace

TEST_F(MonitoringCamera, RefreshKeepsTheSelectedCameraUnderItsId)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.cameras = {builtIn, usb};
    model.refreshAvailableCameras();
    // The built-in camera comes first in the list, so this shows that being external counts for
    // more than the position.
    EXPECT_EQ(model.selectedCamera()->id, usb.id) << "the first external camera";
    EXPECT_EQ(model.currentCameraName(), usb.name);
    EXPECT_FALSE(model.cameraIssueMessage());
    EXPECT_EQ(model.property("availableCameras").toList().size(), 2);
    EXPECT_EQ(model.property("selectedCamera").toMap().value(u"id"_s).toString(), usb.id);

    // Same id, new name: kept and renamed, even though another camera is remembered.
    CameraPreferences::setPreferredUniqueID(builtIn.id);
    // A copy with the same id, as when a device reports a new name. The id identifies the camera,
    // and the name is taken from the latest list.
    CameraDeviceInfo renamed = usb;
    renamed.name = u"USB Camera (2)"_s;
    rig.cameras = {builtIn, renamed};
    model.refreshAvailableCameras();
    EXPECT_EQ(model.selectedCamera()->id, usb.id);
    EXPECT_EQ(model.selectedCamera()->name, renamed.name);
    EXPECT_EQ(model.currentCameraName(), renamed.name);
    EXPECT_FALSE(rig.capture) << "a refresh does not touch the capture";
}

// Each row takes away what the row before relied on, which fixes the order of the policy:
// remembered, first external, first front, first in the list, none.
TEST_F(MonitoringCamera, UnpluggingTheSelectedCameraFallsBackByTheChoicePolicy)
{
    struct Case {
        const char *name;
        QList<CameraDeviceInfo> remaining;
        std::optional<QString> remembered;
        std::optional<QString> expected;
    };
    // Has its own id, so it cannot pass for the unplugged camera and is found only because it is
    // external.
    const CameraDeviceInfo usb2 = fakeCamera(u"usb-2"_s, u"USB Camera 2"_s, true);
    // In the second row the remembered id is not in the list, so the choice falls to usb2 although
    // it stands last. In the third no external camera is left, and the front one wins over the one
    // listed first.
    const std::vector<Case> cases = {
        {"remembered camera", {builtIn, usb2}, builtIn.id, builtIn.id},
        {"first external", {other, builtIn, usb2}, u"missing"_s, usb2.id},
        {"first front", {other, builtIn}, std::nullopt, builtIn.id},
        {"first", {other}, std::nullopt, other.id},
        {"none", {}, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MonitoringScreenRig rig;
        // With only this camera listed it is selected whatever id the previous row left behind as
        // remembered.
        rig.cameras = {usb};
        rig.model->refreshAvailableCameras();
        ASSERT_EQ(rig.model->selectedCamera()->id, usb.id);
        // Set after the first selection, so that it can only affect the choice made once the
        // camera is gone.
        CameraPreferences::setPreferredUniqueID(c.remembered);
        rig.cameras = c.remaining;
        rig.model->refreshAvailableCameras();
        EXPECT_EQ(rig.model->selectedCamera() ? std::optional(rig.model->selectedCamera()->id) : std::nullopt, c.expected);
        if (c.expected) {
            EXPECT_FALSE(rig.model->cameraIssueMessage());
        } else {
            EXPECT_EQ(rig.model->currentCameraName(), u"无摄像头"_s);
            EXPECT_EQ(rig.model->cameraIssueMessage(), u"未检测到摄像头"_s);
        }
        // Automatic choices are not remembered.
        EXPECT_EQ(CameraPreferences::preferredUniqueID(), c.remembered);
    }
}

// The inner block stands for one launch of the application. Its rig is destroyed before the next
// one is made, so only the stored setting can carry the choice over.
TEST_F(MonitoringCamera, SelectionIsRememberedAndHandedToTheCapture)
{
    {
        MonitoringScreenRig rig;
        rig.cameras = {builtIn, usb};
        rig.model->refreshAvailableCameras();
        rig.model->selectCamera(u"built-in"_s);
        EXPECT_EQ(rig.model->selectedCamera()->id, builtIn.id);
        EXPECT_EQ(rig.model->currentCameraName(), builtIn.name);
        // Choosing a camera is what creates the capture here; a refresh alone does not.
        ASSERT_TRUE(rig.capture);
        EXPECT_EQ(rig.capture->preferredDevices.size(), 1u);
        EXPECT_EQ(CameraPreferences::preferredUniqueID(), builtIn.id);
        // Reads the stored value by its key, without CameraPreferences. Renaming the key would
        // lose the choice users have already stored, and this line would show it.
        auto settings = openStandardSettings();
        EXPECT_EQ(settings->value(u"preferredCameraUniqueID"_s).toString(), builtIn.id);

        // An id that is not in the current list leaves the selection as it was.
        rig.model->selectCamera(u"not listed"_s);
        EXPECT_EQ(rig.model->selectedCamera()->id, builtIn.id);
    }
    // The next launch picks the remembered camera over the external one.
    MonitoringScreenRig next;
    next.cameras = {builtIn, usb};
    next.model->refreshAvailableCameras();
    EXPECT_EQ(next.model->selectedCamera()->id, builtIn.id);
}

TEST_F(MonitoringCamera, PreparationOnlyWithTheCameraSource)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    // With the earbuds chosen, both calls below must leave the camera state untouched: no
    // authorization is read and no list is loaded.
    model.switchSource(CervicalMonitoringSource::airPods);
    model.prepareCameraSource();
    model.refreshCameraAuthorization();
    EXPECT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::notDetermined);
    EXPECT_TRUE(model.availableCameras().isEmpty());
    // Switching back prepares the camera by itself; the authorization and the single camera come
    // from the rig's defaults.
    model.switchSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::authorized);
    EXPECT_EQ(model.availableCameras().size(), 1);
}

TEST_F(MonitoringCamera, AccessIsAskedOnceThenTheSettingsOpen)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.authorization = CameraAuthorizationStatus::notDetermined;
    model.prepareCameraSource();
    model.requestCameraAccessOrOpenSettings();
    ASSERT_EQ(rig.accessRequests.size(), 1u);
    // The answer comes from another thread and is applied on the main thread.
    std::thread answerer([&] { rig.accessRequests[0](false); });
    answerer.join();
    // The answering thread has finished, but its result still waits in the event queue. The status
    // may change only when the main thread processes events.
    EXPECT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::notDetermined);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::denied);
    // Emptied so that a second request to the system would be noticed. Once access is denied, the
    // same call has to open the settings instead.
    rig.accessRequests.clear();

    model.requestCameraAccessOrOpenSettings();
    EXPECT_TRUE(rig.accessRequests.empty());
    EXPECT_EQ(rig.cameraSettingsOpened, 1);

    // An answer after the model is gone is ignored.
    auto gone = std::make_unique<MonitoringScreenRig>();
    gone->authorization = CameraAuthorizationStatus::notDetermined;
    gone->model->prepareCameraSource();
    gone->model->requestCameraAccessOrOpenSettings();
    // Copied out so that it can still be called after the model has been destroyed.
    auto completion = gone->accessRequests.front();
    gone->model.reset();
    // Nothing is expected afterwards: the test passes if neither the call nor the event processing
    // touches the destroyed model.
    completion(true);
    QCoreApplication::processEvents();
}

TEST_F(MonitoringCamera, PermissionMessages)
{
    using S = CameraAuthorizationStatus;
    EXPECT_EQ(MonitoringScreenViewModel::cameraPermissionMessage(S::notDetermined), u"该功能需要使用相机识别姿态，请授权使用相机的权限。"_s);
    EXPECT_EQ(MonitoringScreenViewModel::cameraPermissionMessage(S::restricted), u"受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。"_s);
    EXPECT_EQ(MonitoringScreenViewModel::cameraPermissionMessage(S::denied),
              u"相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。"_s);
    EXPECT_EQ(MonitoringScreenViewModel::cameraPermissionMessage(S::authorized), u"已获授权，可开始监测。"_s);
    // A value outside the enumeration must still give a text instead of falling through.
    EXPECT_EQ(MonitoringScreenViewModel::cameraPermissionMessage(static_cast<S>(42)), u"相机权限状态未知"_s);
}

// Walks through the order of the texts: nothing when idle, no head until a posture arrives,
// nothing once a head is seen, and the missing camera above all of these.
TEST_F(MonitoringCamera, MonitoringIssueTextOnlyWhileCameraMonitoringRuns)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    rig.cameras.clear();
    model.refreshAvailableCameras();
    ASSERT_TRUE(model.cameraIssueMessage());
    EXPECT_FALSE(model.monitoringIssueText()) << "idle, even with a camera problem";

    rig.cameras = {builtIn};
    rig.startCameraMonitoring();
    ASSERT_TRUE(model.isMonitoring());
    EXPECT_EQ(model.monitoringIssueText(), u"未检测到头部，请调整坐姿、距离或光线。"_s);
    rig.uptime += 1;
    rig.cameraService->report(CervicalPostureState::lookingUpLeft);
    EXPECT_FALSE(model.monitoringIssueText());
    // The last posture still shows a head, so the text below comes from the empty camera list
    // alone.
    rig.cameras.clear();
    model.refreshAvailableCameras();
    EXPECT_EQ(model.monitoringIssueText(), u"未检测到摄像头"_s);
    EXPECT_EQ(model.property("monitoringIssueText").toString(), u"未检测到摄像头"_s);
}

// A camera that cannot be opened or read sends nothing: the missing frames make it a camera issue,
// until a frame is analysed (a frame without a head included).
TEST_F(MonitoringCamera, ACameraWithoutFramesIsACameraIssueUntilAFrameIsAnalysed)
{
    const QString noPicture = u"摄像头没有画面，请检查摄像头或视频文件能否使用。"_s;
    const QString noHead = u"未检测到头部，请调整坐姿、距离或光线。"_s;
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    model.cameraFrameWatchdogFired();
    EXPECT_FALSE(model.isCameraGivingNoPicture()) << "nothing runs";

    rig.startCameraMonitoring();
    ASSERT_TRUE(model.isMonitoring());
    EXPECT_TRUE(model.isCameraFrameWatchdogActive());
    EXPECT_EQ(model.monitoringIssueText(), noHead);
    QSignalSpy changes(&model, &MonitoringScreenViewModel::stateChanged);
    // Fired by hand, so the test does not have to wait for the real interval. No frame has arrived
    // since the start, and the text changes from no head to no picture.
    model.cameraFrameWatchdogFired();
    EXPECT_EQ(model.monitoringIssueText(), noPicture);
    EXPECT_EQ(model.property("monitoringIssueText").toString(), noPicture);
    EXPECT_EQ(model.postureHint(), noPicture) << "the key, looked up where it is shown";
    EXPECT_GE(changes.count(), 1);
    EXPECT_TRUE(model.isCameraFrameWatchdogActive()) << "watching for the first frame";

    rig.uptime += 1;
    // A frame without a head is still an analysed frame: it proves that the camera delivers, so
    // the text goes back to no head.
    rig.cameraService->report(CervicalPostureState::noHeadDetected);
    EXPECT_EQ(model.monitoringIssueText(), noHead);
    // The watchdog keeps running after the first frame, so a camera that fails in the middle of a
    // session is noticed as well.
    model.cameraFrameWatchdogFired();
    EXPECT_EQ(model.monitoringIssueText(), noPicture) << "the frames stopped again";

    // Stopping ends the watchdog and also clears the no-picture state, which would otherwise be
    // carried into the next session.
    model.stopMonitoring();
    EXPECT_FALSE(model.isCameraFrameWatchdogActive());
    EXPECT_FALSE(model.isCameraGivingNoPicture());
    // The earbuds deliver no camera frames: the watchdog does not run for them.
    rig.startAirPodsMonitoring();
    ASSERT_TRUE(model.isMonitoring());
    EXPECT_FALSE(model.isCameraFrameWatchdogActive());
    model.cameraFrameWatchdogFired();
    EXPECT_FALSE(model.isCameraGivingNoPicture());
}
