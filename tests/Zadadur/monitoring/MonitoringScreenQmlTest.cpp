// The screen model as QML screens see it: typed from the application's module, its properties bound
// and followed, its operations called from QML; and the views that show its texts.
#include "fakes/MonitoringScreenFakes.h"

#include "fakes/FakeIslandManager.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "QmlTestHarness.h"
#include "statistics/CervicalDataStore.h"

using namespace Qt::StringLiterals;

// Drives the screen model through loaded QML and reads the outcome back as properties of the QML
// items. The first test binds an inline item to the model and calls the model through that item's
// functions, so values and calls both cross the QML engine. The second puts two application views
// over one model: the monitoring view gets the model itself, the floating card gets snapshots
// through a fake manager, and a save is made to fail and then to succeed. Camera reports, the
// session clock and the camera's delayed stop are moved by hand, so each state in between can be
// checked.
TEST(MonitoringScreenQml, BindingsFollowTheModelAndOperationsRunFromQml)
{
    MonitoringScreenRig rig;
    // The list is filled before a source is chosen, because choosing refreshes it. The USB entry
    // is expected to be selected first, so picking "cam" later is a visible change.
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

    // The QML function's parameter is untyped, so invokeMethod sees it as a QVariant; an argument
    // of another type would not match the function.
    QMetaObject::invokeMethod(root, "choose", Q_ARG(QVariant, int(CervicalMonitoringSource::camera)));
    EXPECT_EQ(root->property("stage").toInt(), int(CervicalMonitoringSetupStage::monitoring));
    EXPECT_EQ(root->property("cameraCount").toInt(), 2);
    EXPECT_EQ(root->property("cameraName").toString(), u"USB Camera"_s);
    QMetaObject::invokeMethod(root, "pick");
    EXPECT_EQ(root->property("cameraName").toString(), u"内置摄像头"_s);

    QMetaObject::invokeMethod(root, "toggle");
    EXPECT_TRUE(root->property("monitoring").toBool());
    // Monitoring runs but no frame has been reported, so the posture is "no head" and not
    // undefined.
    EXPECT_EQ(root->property("posture").toInt(), int(CervicalPostureState::Value::noHeadDetected));

    // Leaving ends monitoring at once, but the callback waits for the capture's pending work:
    // navigated stays false until drain().
    QMetaObject::invokeMethod(root, "leave");
    EXPECT_FALSE(root->property("monitoring").toBool());
    EXPECT_FALSE(root->property("navigated").toBool()) << "the camera has not stopped yet";
    rig.capture->drain();
    EXPECT_TRUE(root->property("navigated").toBool());
    EXPECT_FALSE(root->property("posture").isValid()) << "undefined while no posture is shown";
}

// Why sessions are not being stored shows on the monitoring view and on the floating card, and goes
// with the first save that succeeds.
// Below this, the card's first line runs into the panel's edge at the top of the screen.
constexpr double kCardTopClearance = 7;

TEST(MonitoringScreenQml, TheStorageIssueShowsOnTheMonitoringViewAndTheFloatingCard)
{
    MonitoringScreenRig rig;
    // While this is set, saves throw. Its text is looked for in the shown issue, which proves that
    // the cause reaches the user.
    rig.repository->failure = [] {
        throw CervicalDataStoreError(CervicalDataStoreError::persistentStoreLoadFailed, u"unable to open database file"_s);
    };
    QmlTestHarness screen;
    ASSERT_TRUE(screen.load(u"monitoring/MonitoringView.qml"_s,
                            {{u"viewModel"_s, QVariant::fromValue(rig.model.get())}}, {1100, 900}));
    FakeIslandManager manager;
    QmlTestHarness panel;
    ASSERT_TRUE(panel.load(u"floatingpanel/DynamicIslandView.qml"_s,
                           {{u"manager"_s, QVariant::fromValue(static_cast<DynamicIslandManager *>(&manager))}}, {364, 136}));
    // The card as the manager shows it for the model: opened by hand while a session runs.
    const auto showCard = [&] {
        // The card is a copy of the model's state, not a binding to it, so it has to be shown
        // again after each change. Both windows then settle before their properties are read.
        DynamicIslandPresentation card{rig.model->currentPostureState(), rig.model->isMonitoring(), true, {}};
        card.sessionStorageIssueText = rig.model->sessionStorageIssueText();
        manager.set(card);
        screen.settle();
        panel.settle();
    };
    showCard();
    EXPECT_FALSE(screen.property(u"monitoringStorageIssue"_s, "visible").toBool());
    EXPECT_FALSE(panel.property(u"islandStorageIssue"_s, "visible").toBool());

    rig.startCameraMonitoring();
    rig.sessionClock->advance(3);
    rig.cameraService->report(CervicalPostureState::lookingUpLeft);
    // The card copies the issue before any window settles, so the outcome of the save must be in
    // the model when this call returns.
    rig.model->sharedViewModel().saveSessionNow();
    showCard();
    const QString issue = rig.model->sessionStorageIssueText();
    EXPECT_TRUE(issue.contains(u"unable to open database file"_s)) << issue.toStdString();
    for (QmlTestHarness *view : {&screen, &panel}) {
        const QString name = view == &screen ? u"monitoringStorageIssue"_s : u"islandStorageIssue"_s;
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(view->property(name, "visible").toBool());
        EXPECT_EQ(view->property(name, "text").toString(), issue);
    }
    // The card grows for the reason, shows it whole and keeps its padding above the title.
    EXPECT_FALSE(panel.property(u"islandStorageIssue"_s, "truncated").toBool());
    // The body is expected 30 higher than the 136 the panel was loaded with. The card must then
    // lie between 7 and 166 - 7 = 159.
    EXPECT_EQ(panel.property(u"islandBody"_s, "height").toDouble(), 166);
    const double cardTop = panel.property(u"islandCard"_s, "y").toDouble();
    EXPECT_GE(cardTop, kCardTopClearance) << cardTop;
    EXPECT_LE(cardTop + panel.property(u"islandCard"_s, "height").toDouble(), 166 - kCardTopClearance);

    // Removing the cause does not clear the issue by itself: a save has to succeed, and the card
    // has to be shown again.
    rig.repository->failure = nullptr;
    rig.model->sharedViewModel().saveSessionNow();
    showCard();
    EXPECT_FALSE(screen.property(u"monitoringStorageIssue"_s, "visible").toBool());
    EXPECT_FALSE(panel.property(u"islandStorageIssue"_s, "visible").toBool());
    EXPECT_TRUE(screen.warnings().isEmpty());
    EXPECT_TRUE(panel.warnings().isEmpty());
}
