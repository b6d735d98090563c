// The screen model as QML screens see it: typed from the application's module, its properties bound
// and followed, its operations called from QML.
#include "fakes/MonitoringScreenFakes.h"

#include "QmlTestHarness.h"

using namespace Qt::StringLiterals;

TEST(MonitoringScreenQml, BindingsFollowTheModelAndOperationsRunFromQml)
{
    MonitoringScreenRig rig;
    rig.cameras = {fakeCamera(u"usb"_s, u"USB Camera"_s, true), fakeCamera(u"cam"_s, u"内置摄像头"_s)};
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            id: root
            required property MonitoringScreenViewModel model
            property int stage: model.setupStage
            property string cameraName: model.selectedCamera.name ?? ""
            property int cameraCount: model.availableCameras.length
            property bool monitoring: model.isMonitoring
            property var posture: model.displayedPostureState
            property string sidebar: model.airPodsStatusText
            property bool navigated: false
            function choose(source) { model.chooseSource(source) }
            function pick() { model.selectCamera("cam") }
            function toggle() { model.toggleMonitoring() }
            function leave() { model.stopForNavigation(function() { root.navigated = true }) }
        }
    )", {{u"model"_s, QVariant::fromValue(static_cast<QObject *>(rig.model.get()))}});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->property("stage").toInt(), int(CervicalMonitoringSetupStage::choosingSource));
    EXPECT_EQ(root->property("sidebar").toString(), u"蓝牙权限尚未授权"_s);

    QMetaObject::invokeMethod(root, "choose", Q_ARG(QVariant, int(CervicalMonitoringSource::camera)));
    EXPECT_EQ(root->property("stage").toInt(), int(CervicalMonitoringSetupStage::monitoring));
    EXPECT_EQ(root->property("cameraCount").toInt(), 2);
    EXPECT_EQ(root->property("cameraName").toString(), u"USB Camera"_s);
    QMetaObject::invokeMethod(root, "pick");
    EXPECT_EQ(root->property("cameraName").toString(), u"内置摄像头"_s);

    QMetaObject::invokeMethod(root, "toggle");
    EXPECT_TRUE(root->property("monitoring").toBool());
    EXPECT_EQ(root->property("posture").toInt(), int(CervicalPostureState::Value::noHeadDetected));

    QMetaObject::invokeMethod(root, "leave");
    EXPECT_FALSE(root->property("monitoring").toBool());
    EXPECT_FALSE(root->property("navigated").toBool()) << "the camera has not stopped yet";
    rig.capture->drain();
    EXPECT_TRUE(root->property("navigated").toBool());
    EXPECT_FALSE(root->property("posture").isValid()) << "undefined while no posture is shown";
}
