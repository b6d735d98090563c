// The health-monitoring flow over the real screen model (with fake services): one screen per set-up
// stage, the cards and buttons only call the model, and the three hooks (shown, left, application
// active again) reach it. Any QML warning fails the test.
#include "fakes/MonitoringScreenFakes.h"

#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "monitoring/CervicalMonitoringViewModel.h"

#include <QQuickItem>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;

namespace {

using Stage = CervicalMonitoringSetupStage;

class MonitoringFlowQml : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    QObject *loadFlow(QmlTestHarness &harness, MonitoringScreenRig &rig)
    {
        QObject *root = harness.load(u"monitoring/CervicalMonitoringFlowView.qml"_s,
                                     {{u"viewModel"_s, QVariant::fromValue(rig.model.get())}}, {1200, 1000});
        harness.settle();
        return root;
    }

    // The screen the flow shows: the objectName of the stage loader's item.
    static QString shownScreen(QmlTestHarness &harness)
    {
        auto *loader = qobject_cast<QQuickItem *>(harness.find(u"setupStageLoader"_s));
        QObject *item = loader ? loader->property("item").value<QObject *>() : nullptr;
        return item ? item->objectName() : QString();
    }

    static void click(QmlTestHarness &harness, const QString &name)
    {
        auto *target = qobject_cast<QQuickItem *>(harness.find(name));
        ASSERT_NE(target, nullptr) << name.toStdString();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle();
    }

    // The user comes back to the application (from the desktop's settings, say).
    static void becomeActive(QmlTestHarness &harness)
    {
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
        harness.settle();
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
        harness.settle();
    }
};

TEST_F(MonitoringFlowQml, ShowsOneScreenPerStageAndTheCardsChooseTheSource)
{
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_TRUE(loadFlow(harness, rig));
    EXPECT_EQ(rig.model->setupStage(), Stage::choosingSource);
    EXPECT_EQ(shownScreen(harness), u"setupSourceChoice"_s);
    EXPECT_EQ(harness.property(u"setupTitle"_s, "text").toString(), u"选择监测方式"_s);

    // Access already granted: straight to the live screen.
    click(harness, u"setupCameraCard"_s);
    EXPECT_EQ(rig.model->setupStage(), Stage::monitoring);
    EXPECT_EQ(rig.model->selectedMonitoringSource(), CervicalMonitoringSource::camera);
    EXPECT_EQ(shownScreen(harness), u"setupMonitoringView"_s);

    rig.model->returnToSourceChoice();
    harness.settle();
    EXPECT_EQ(shownScreen(harness), u"setupSourceChoice"_s);
    click(harness, u"setupAirPodsCard"_s);
    EXPECT_EQ(rig.model->setupStage(), Stage::calibratingAirPods);
    EXPECT_EQ(rig.model->selectedMonitoringSource(), CervicalMonitoringSource::airPods);
    EXPECT_EQ(shownScreen(harness), u"setupCalibration"_s);
    EXPECT_EQ(harness.property(u"calibrationTitle"_s, "text").toString(), u"校准 AirPods"_s);
    EXPECT_EQ(harness.find(u"poseGuide_MarathonAirPodsPoseUp"_s) != nullptr, true);

    // Calibrating once the earbuds report data reaches the live screen.
    rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
    rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::calibrationRequired);
    harness.settle();
    ASSERT_TRUE(harness.property(u"calibrateButton"_s, "enabled").toBool());
    click(harness, u"calibrateButton"_s);
    EXPECT_EQ(rig.fakeAirPods().calibrations, 1);
    rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::active);
    harness.settle();
    EXPECT_EQ(rig.model->setupStage(), Stage::monitoring);
    EXPECT_EQ(shownScreen(harness), u"setupMonitoringView"_s);
    EXPECT_TRUE(harness.warnings().isEmpty());
}

TEST_F(MonitoringFlowQml, PermissionStepShowsTheStatusAndLeadsBackToTheChoice)
{
    const struct { CameraAuthorizationStatus status; const char *actionTitle; bool hasButton; } cases[] = {
        {CameraAuthorizationStatus::denied, "前往设置", true},
        {CameraAuthorizationStatus::restricted, "查看设置", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.actionTitle);
        MonitoringScreenRig rig;
        rig.authorization = c.status;
        QmlTestHarness harness;
        ASSERT_TRUE(loadFlow(harness, rig));
        click(harness, u"setupCameraCard"_s);
        ASSERT_EQ(rig.model->setupStage(), Stage::cameraPermission);
        EXPECT_EQ(shownScreen(harness), u"setupCameraPermission"_s);
        EXPECT_EQ(harness.property(u"setupPermissionView"_s, "message").toString(),
                  MonitoringScreenViewModel::cameraPermissionMessage(c.status));
        EXPECT_EQ(harness.property(u"setupPermissionView"_s, "actionTitle").toString(), QString::fromUtf8(c.actionTitle));
        click(harness, u"permissionButton"_s);
        EXPECT_EQ(rig.cameraSettingsOpened, 1) << "opens the desktop's camera settings, asks nothing";
        EXPECT_TRUE(rig.accessRequests.empty());

        click(harness, u"setupBackToSourceChoice"_s);
        EXPECT_EQ(rig.model->setupStage(), Stage::choosingSource);
        EXPECT_EQ(shownScreen(harness), u"setupSourceChoice"_s);
        EXPECT_TRUE(harness.warnings().isEmpty());
    }

    // Not asked yet (not on this desktop, but the model allows it): the question goes out at once.
    MonitoringScreenRig rig;
    rig.authorization = CameraAuthorizationStatus::notDetermined;
    QmlTestHarness harness;
    ASSERT_TRUE(loadFlow(harness, rig));
    click(harness, u"setupCameraCard"_s);
    EXPECT_EQ(shownScreen(harness), u"setupCameraPermission"_s);
    EXPECT_EQ(rig.accessRequests.size(), 1u);
    rig.answerAccess(true);
    harness.settle();
    EXPECT_EQ(shownScreen(harness), u"setupMonitoringView"_s);
}

TEST_F(MonitoringFlowQml, HooksReachTheModelWhenShownLeftAndActiveAgain)
{
    MonitoringScreenRig rig;
    rig.authorization = CameraAuthorizationStatus::denied;
    {
        QmlTestHarness harness;
        ASSERT_TRUE(loadFlow(harness, rig));
        click(harness, u"setupCameraCard"_s);
        ASSERT_EQ(shownScreen(harness), u"setupCameraPermission"_s);
        // Access granted in the desktop's settings: coming back moves on without a click.
        rig.authorization = CameraAuthorizationStatus::authorized;
        becomeActive(harness);
        EXPECT_EQ(rig.model->setupStage(), Stage::monitoring);
        EXPECT_EQ(shownScreen(harness), u"setupMonitoringView"_s);
    }
    // Left while idle on the live screen: shown again, the flow starts at the choice.
    {
        QmlTestHarness harness;
        ASSERT_TRUE(loadFlow(harness, rig));
        EXPECT_EQ(shownScreen(harness), u"setupSourceChoice"_s);
        // Leaving during the earbuds calibration ends that session.
        click(harness, u"setupAirPodsCard"_s);
        ASSERT_TRUE(rig.model->isMonitoring());
    }
    EXPECT_FALSE(rig.model->isMonitoring());
    EXPECT_EQ(rig.model->setupStage(), Stage::choosingSource);

    // Shown while monitoring runs (started elsewhere): the live screen.
    rig.model->switchSource(CervicalMonitoringSource::camera);
    rig.startCameraMonitoring();
    QmlTestHarness harness;
    ASSERT_TRUE(loadFlow(harness, rig));
    EXPECT_EQ(shownScreen(harness), u"setupMonitoringView"_s);
}

} // namespace
