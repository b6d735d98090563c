// The health-monitoring screen's views over the real screen model (with fake services): what the live
// column, the side panel, its cards and the permission view show in each phase of monitoring, and that
// their controls only call the model's operations and keep showing what the model publishes. Any QML
// warning fails the test.
#include "fakes/MonitoringScreenFakes.h"

#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "monitoring/MonitoringViewRules.h"
#include "shell/AppDisplayLayout.h"
#include "shell/AppFonts.h"
#include "shell/AppPalette.h"
#include "shell/ShellSettings.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const CervicalPostureState emergency = CervicalPostureState::cervicalSpineEmergency;
const CervicalPostureState upLeft = CervicalPostureState::lookingUpLeft;
const CervicalPostureState straight = CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center);

QColor withOpacity(const QColor &color, double opacity)
{
    return AppPalette::withOpacity(color, opacity);
}

// The screen as the main window shows it, tall enough that every block of the side panel is on screen;
// the camera preparation it schedules has run.
QObject *loadScreen(QmlTestHarness &harness, MonitoringScreenRig &rig, QSize size = {1100, 2200})
{
    QObject *root = harness.load(u"monitoring/MonitoringView.qml"_s,
                                 {{u"viewModel"_s, QVariant::fromValue(rig.model.get())}}, size);
    harness.settle();
    return root;
}

// Clicks at the item's centre, without letting the event loop run afterwards.
void press(QmlTestHarness &harness, QQuickItem *target)
{
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

class MonitoringViewQml : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        ShellSettings::shared().reload();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    QObject *loadView() { return loadScreen(harness, rig); }

    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(harness.find(name)); }
    // On screen: present, in the window and visible with all its ancestors.
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->window() && found->isVisible();
    }
    QString text(const QString &name) const { return harness.property(name, "text").toString(); }
    // Every item with this name in the window, in tree order (delegates of repeaters and loaders too).
    QList<QQuickItem *> all(const QString &name) const
    {
        QList<QQuickItem *> found;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *node) {
            if (node->objectName() == name)
                found << node;
            for (QQuickItem *child : node->childItems())
                visit(child);
        };
        visit(harness.window()->contentItem());
        return found;
    }
    void click(const QString &name)
    {
        press(harness, item(name));
        harness.settle();
    }
    // Lets the model publish a new posture (at most every 0.2 s of its uptime clock).
    void report(const CervicalPostureState &state)
    {
        rig.uptime += 0.3;
        rig.cameraService->report(state);
        harness.settle();
    }
    void stopMonitoring()
    {
        rig.model->stopMonitoring();
        if (rig.capture)
            rig.capture->drain();
        harness.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.settle();
    }

    MonitoringScreenRig rig;
    QmlTestHarness harness;
};

// Idle, camera monitoring and earbuds monitoring before and after the earbuds become active: the
// headline, hint, status dot, source line, picture and posture indicator of each.
TEST_F(MonitoringViewQml, LiveColumnFollowsEachPhaseOfMonitoring)
{
    const quint64 generationBefore = rig.model->lifecycleActionGeneration();
    ASSERT_NE(loadView(), nullptr);
    EXPECT_GT(rig.model->lifecycleActionGeneration(), generationBefore) << "camera preparation scheduled";
    ASSERT_EQ(rig.model->currentCameraName(), u"内置摄像头"_s) << "the scheduled preparation has run";

    struct Expected
    {
        QString headline, hint, sourceLine;
        bool glowing;
        // Empty when the badge shows instead of the placeholder.
        QString placeholderSymbol, placeholderText;
        QString badgeLabel;
    };
    const auto check = [&](const char *phase, const Expected &expected) {
        SCOPED_TRACE(phase);
        EXPECT_EQ(text(u"monitoringHeadline"_s), expected.headline);
        EXPECT_EQ(text(u"monitoringHint"_s), expected.hint);
        EXPECT_EQ(text(u"monitoringSourceLine"_s), expected.sourceLine);
        EXPECT_EQ(harness.property(u"monitoringStatusDot"_s, "glowing").toBool(), expected.glowing);
        EXPECT_EQ(harness.property(u"monitoringStatusDot"_s, "color").value<QColor>(),
                  expected.glowing ? AppPalette().green() : withOpacity(AppPalette().secondary(), 0.45));
        // The picture follows the current posture in every phase, also while idle.
        EXPECT_EQ(harness.property(u"monitoringPicture"_s, "assetName").toString(), rig.model->currentPostureState().assetName());
        EXPECT_EQ(shown(u"posturePlaceholder"_s), !expected.placeholderSymbol.isEmpty());
        EXPECT_EQ(shown(u"postureBadge"_s), expected.placeholderSymbol.isEmpty());
        if (!expected.placeholderSymbol.isEmpty()) {
            EXPECT_EQ(harness.property(u"posturePlaceholder"_s, "symbolName").toString(), expected.placeholderSymbol);
            EXPECT_EQ(text(u"posturePlaceholder"_s), expected.placeholderText);
        } else {
            EXPECT_EQ(text(u"postureBadgeLabel"_s), expected.badgeLabel);
        }
    };

    const QString idleHint = u"选择监测方式后即可开始实时监测颈椎姿态"_s;
    check("idle", {u"颈椎健康监测"_s, idleHint, u"内置摄像头"_s, false, u"play.fill"_s, u"准备开始"_s, {}});
    EXPECT_EQ(harness.property(u"monitoringPicture"_s, "assetName").toString(), u"GiraffeStrightCenter"_s);

    rig.startCameraMonitoring();
    harness.settle();
    // Before the first observation the badge shows the model's current posture.
    ASSERT_EQ(rig.model->postureHint(), u"请调整姿势或光线"_s);
    check("camera, started", {u"颈椎姿态识别中"_s, u"请调整姿势或光线"_s, u"内置摄像头"_s, true, {}, {}, u"检测不到头部"_s});
    report(emergency);
    check("camera, severe", {u"颈椎姿态识别中"_s, u"请迅速抬头，避免颈椎受压"_s, u"内置摄像头"_s, true, {}, {}, u"严重低头"_s});
    EXPECT_EQ(harness.property(u"monitoringPicture"_s, "assetName").toString(), u"GiraffeLay"_s);
    report(upLeft);
    check("camera, no hint", {u"颈椎姿态识别中"_s, u"正在根据你的姿态实时更新长颈鹿示意图"_s, u"内置摄像头"_s, true, {}, {}, u"抬头 · 左"_s});
    stopMonitoring();
    check("stopped", {u"颈椎健康监测"_s, idleHint, u"内置摄像头"_s, false, u"play.fill"_s, u"准备开始"_s, {}});

    rig.startAirPodsMonitoring();
    harness.settle();
    ASSERT_TRUE(rig.model->isMonitoring());
    // The earbuds' status message is the posture hint (already looked up).
    ASSERT_FALSE(rig.model->postureHint().isEmpty());
    check("earbuds, waiting", {u"颈椎姿态识别中"_s, rig.model->postureHint(), u"AirPods 运动传感器"_s, true, u"waveform.path.ecg"_s,
                               u"正在建立姿态基线"_s, {}});
    rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::active);
    harness.settle();
    ASSERT_FALSE(rig.model->postureHint().isEmpty());
    check("earbuds, active", {u"颈椎姿态识别中"_s, rig.model->postureHint(), u"AirPods 运动传感器"_s, true, {}, {},
                              MonitoringViewRules::badgeStyle(rig.model->currentPostureState()).labelKey});

    // Leaving the screen drops a camera preparation still queued.
    const quint64 generationShown = rig.model->lifecycleActionGeneration();
    delete harness.root();
    EXPECT_GT(rig.model->lifecycleActionGeneration(), generationShown);
}

// The picker shows the model's source and only asks the model to switch, on the next turn: a switch
// the model refuses leaves it showing the source in effect, it is disabled while monitoring runs, and
// it stays bound to the model after every click. The panel's blocks follow the source.
TEST_F(MonitoringViewQml, SourcePickerShowsTheModelAndOnlyAsksItToSwitch)
{
    ASSERT_NE(loadView(), nullptr);
    const auto expectSource = [&](const char *step, bool airPods) {
        SCOPED_TRACE(step);
        EXPECT_EQ(rig.model->selectedMonitoringSource() == CervicalMonitoringSource::airPods, airPods);
        EXPECT_EQ(harness.property(u"sourceOptionCamera"_s, "checked").toBool(), !airPods);
        EXPECT_EQ(harness.property(u"sourceOptionAirPods"_s, "checked").toBool(), airPods);
        EXPECT_EQ(text(u"sourceDescription"_s), airPods ? u"使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。"_s
                                                      : u"基于摄像头在本机识别头部姿态，不上传视频。"_s);
        EXPECT_EQ(shown(u"cameraCard"_s), !airPods);
        EXPECT_EQ(shown(u"airPodsCard"_s), airPods);
        EXPECT_EQ(shown(u"cameraPermissionPanel"_s), false) << "authorized";
    };
    expectSource("idle", false);
    EXPECT_TRUE(harness.property(u"sourcePicker"_s, "enabled").toBool());

    click(u"sourceOptionAirPods"_s);
    expectSource("switched", true);

    // Refused: monitoring starts after the click and before the model gets to the switch (here started
    // by the click itself, as another control could).
    rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
    QObject *cameraOption = harness.find(u"sourceOptionCamera"_s);
    const QMetaObject *buttonMeta = cameraOption->metaObject();
    const QMetaObject *modelMeta = rig.model->metaObject();
    const QMetaObject::Connection startOnClick =
        QObject::connect(cameraOption, buttonMeta->method(buttonMeta->indexOfSignal("clicked()")), rig.model.get(),
                         modelMeta->method(modelMeta->indexOfMethod("toggleMonitoring()")));
    click(u"sourceOptionCamera"_s);
    QObject::disconnect(startOnClick);
    ASSERT_TRUE(rig.model->isMonitoring());
    expectSource("refused while monitoring", true);
    EXPECT_FALSE(harness.property(u"sourcePicker"_s, "enabled").toBool());
    click(u"sourceOptionCamera"_s);
    expectSource("disabled while monitoring", true);

    stopMonitoring();
    EXPECT_TRUE(harness.property(u"sourcePicker"_s, "enabled").toBool());
    // Still bound: a switch made elsewhere shows.
    rig.model->switchSource(CervicalMonitoringSource::camera);
    harness.settle();
    expectSource("switched by the model", false);
}

// The start button is enabled only when the model can start (or to stop), green to start and red to
// stop, and runs toggleMonitoring.
TEST_F(MonitoringViewQml, StartButtonNeedsACameraAndPermission)
{
    struct Row
    {
        const char *name;
        QList<CameraDeviceInfo> cameras;
        CameraAuthorizationStatus authorization;
        bool enabled;
    };
    const Row rows[] = {
        {"no camera", {}, CameraAuthorizationStatus::authorized, false},
        {"not determined", {fakeCamera(u"cam"_s, u"内置摄像头"_s)}, CameraAuthorizationStatus::notDetermined, false},
        {"denied", {fakeCamera(u"cam"_s, u"内置摄像头"_s)}, CameraAuthorizationStatus::denied, false},
        {"ready", {fakeCamera(u"cam"_s, u"内置摄像头"_s)}, CameraAuthorizationStatus::authorized, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MonitoringScreenRig rig;
        rig.cameras = row.cameras;
        rig.authorization = row.authorization;
        QmlTestHarness harness;
        ASSERT_NE(loadScreen(harness, rig), nullptr);
        EXPECT_EQ(harness.property(u"monitoringToggle"_s, "enabled").toBool(), row.enabled);
        EXPECT_EQ(harness.property(u"monitoringToggle"_s, "text").toString(), u"开始监测"_s);
        EXPECT_EQ(harness.property(u"monitoringToggle"_s, "symbolName").toString(), u"play.fill"_s);
        EXPECT_EQ(harness.property(u"monitoringToggle"_s, "tint").value<QColor>(), AppPalette().green());
        EXPECT_EQ(harness.property(u"monitoringToggle"_s, "kind").toString(), u"prominent"_s);
        if (!row.enabled)
            continue;
        auto *toggle = qobject_cast<QQuickItem *>(harness.find(u"monitoringToggle"_s));
        const auto clickToggle = [&] {
            press(harness, toggle);
            harness.settle();
        };
        clickToggle();
        EXPECT_TRUE(rig.model->isMonitoring());
        EXPECT_TRUE(toggle->isEnabled());
        EXPECT_EQ(toggle->property("text").toString(), u"停止监测"_s);
        EXPECT_EQ(toggle->property("symbolName").toString(), u"stop.fill"_s);
        EXPECT_EQ(toggle->property("tint").value<QColor>(), AppPalette().red());
        clickToggle();
        EXPECT_FALSE(rig.model->isMonitoring());
        rig.capture->drain();
    }
}

// The camera-permission panel by status, its button's kind and what the button does (ask, or open the
// privacy settings); no panel once authorized.
TEST_F(MonitoringViewQml, CameraPermissionPanelByStatus)
{
    struct Row
    {
        CameraAuthorizationStatus status;
        QString message, action, kind;
        int accessRequests, settingsOpened;
    };
    const Row rows[] = {
        {CameraAuthorizationStatus::notDetermined, u"该功能需要使用相机识别姿态，请授权使用相机的权限。"_s, u"授权使用相机"_s, u"bordered"_s, 1, 0},
        {CameraAuthorizationStatus::restricted, u"受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。"_s, u"查看设置"_s, u"bordered"_s, 0, 1},
        {CameraAuthorizationStatus::denied, u"相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。"_s,
         u"前往设置"_s, u"bordered"_s, 0, 1},
        {CameraAuthorizationStatus::authorized, {}, {}, {}, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(enumName(row.status));
        MonitoringScreenRig rig;
        rig.authorization = row.status;
        QmlTestHarness harness;
        ASSERT_NE(loadScreen(harness, rig), nullptr);
        ASSERT_EQ(rig.model->cameraAuthorizationStatus(), row.status);
        auto *panel = qobject_cast<QQuickItem *>(harness.find(u"cameraPermissionPanel"_s));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isVisible(), !row.message.isEmpty());
        if (row.message.isEmpty())
            continue;
        EXPECT_EQ(harness.property(u"cameraPermissionMessage"_s, "text").toString(), row.message);
        auto *button = qobject_cast<QQuickItem *>(harness.find(u"cameraPermissionButton"_s));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->property("text").toString(), row.action);
        EXPECT_EQ(button->property("kind").toString(), row.kind);
        press(harness, button);
        harness.settle();
        EXPECT_EQ(int(rig.accessRequests.size()), row.accessRequests);
        EXPECT_EQ(rig.cameraSettingsOpened, row.settingsOpened);
    }
}

// The reusable permission page by status name: the prominent button asks, the bordered one opens the
// settings, an authorized or unknown status has none.
TEST_F(MonitoringViewQml, PermissionViewByStatusName)
{
    struct Row
    {
        QString statusName, message;
        QString kind; // empty: no button
        int asks, opens; // the signals a click emits
    };
    const Row rows[] = {
        {u"notDetermined"_s, u"该功能需要使用相机识别姿态，请授权使用相机的权限。"_s, u"prominent"_s, 1, 0},
        {u"denied"_s, u"相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。"_s, u"bordered"_s, 0, 1},
        {u"authorized"_s, u"已获授权，可开始监测。"_s, {}, 0, 0},
        {u"someFutureStatus"_s, u"相机权限状态未知"_s, {}, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.statusName.toStdString());
        const CameraPermissionPresentation texts = MonitoringViewRules::cameraPermission(row.statusName);
        QmlTestHarness page;
        QObject *root = page.load(u"monitoring/PermissionView.qml"_s, {{u"statusName"_s, row.statusName},
                                                                       {u"message"_s, texts.messageKey},
                                                                       {u"actionTitle"_s, texts.actionTitleKey}});
        ASSERT_NE(root, nullptr);
        QSignalSpy asked(root, SIGNAL(requestPermission()));
        QSignalSpy opened(root, SIGNAL(openSettings()));
        EXPECT_EQ(page.property(u"permissionTitle"_s, "text").toString(), u"需要相机权限"_s);
        EXPECT_EQ(page.property(u"permissionMessage"_s, "text").toString(), row.message);
        auto *button = qobject_cast<QQuickItem *>(page.find(u"permissionButton"_s));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), !row.kind.isEmpty());
        if (row.kind.isEmpty())
            continue;
        EXPECT_EQ(button->property("kind").toString(), row.kind);
        press(page, button);
        page.settle();
        EXPECT_EQ(asked.count(), row.asks);
        EXPECT_EQ(opened.count(), row.opens);
    }
}

// One row per camera, names as the system gives them, the check mark on the model's marked camera; a
// click selects; with no camera only the text and the refresh button.
TEST_F(MonitoringViewQml, CameraCardListsTheCamerasAndMarksTheModelsChoice)
{
    rig.cameras = {fakeCamera(u"usb"_s, u"<b>USB</b> Camera"_s, true), fakeCamera(u"cam"_s, u"内置摄像头"_s)};
    ASSERT_NE(loadView(), nullptr);
    const auto expectRows = [&](const char *step, const QStringList &ids, const QString &marked) {
        SCOPED_TRACE(step);
        ASSERT_EQ(rig.model->property("markedCameraID").toString(), marked);
        const QList<QQuickItem *> rows = all(u"cameraRow"_s);
        ASSERT_EQ(rows.size(), ids.size());
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->property("cameraID").toString(), ids[i]);
            EXPECT_EQ(rows[i]->property("marked").toBool(), ids[i] == marked);
            EXPECT_EQ(rows[i]->findChild<QQuickItem *>(u"cameraRowCheckmark"_s)->isVisible(), ids[i] == marked);
        }
        EXPECT_EQ(shown(u"noCameraText"_s), ids.isEmpty());
        EXPECT_TRUE(shown(u"cameraRefreshButton"_s));
    };
    // No camera chosen yet: the external one is marked by the model's choice policy.
    expectRows("listed", {u"usb"_s, u"cam"_s}, u"usb"_s);
    auto *name = all(u"cameraRowName"_s).first();
    EXPECT_EQ(name->property("text").toString(), u"<b>USB</b> Camera"_s);
    EXPECT_EQ(name->property("textFormat").toInt(), int(Qt::PlainText));

    press(harness, all(u"cameraRow"_s).at(1));
    harness.settle();
    EXPECT_EQ(rig.model->selectedCamera()->id, u"cam"_s);
    expectRows("selected", {u"usb"_s, u"cam"_s}, u"cam"_s);

    rig.cameras = {};
    click(u"cameraRefreshButton"_s);
    expectRows("none left", {}, QString());
    EXPECT_EQ(text(u"noCameraText"_s), u"未检测到摄像头"_s);
}

// The recognition card shows only while camera monitoring runs and the model has an issue (no head).
TEST_F(MonitoringViewQml, RecognitionIssueOnlyWhileCameraMonitoringHasOne)
{
    ASSERT_NE(loadView(), nullptr);
    EXPECT_FALSE(shown(u"recognitionIssueCard"_s)) << "idle";

    rig.startCameraMonitoring();
    harness.settle();
    EXPECT_TRUE(shown(u"recognitionIssueCard"_s)) << "no head yet";
    EXPECT_EQ(text(u"recognitionIssueCard"_s), u"未检测到头部，请调整坐姿、距离或光线。"_s);
    report(straight);
    EXPECT_FALSE(shown(u"recognitionIssueCard"_s)) << "a head";
    report(CervicalPostureState::noHeadDetected);
    EXPECT_TRUE(shown(u"recognitionIssueCard"_s));
    stopMonitoring();
    EXPECT_FALSE(shown(u"recognitionIssueCard"_s)) << "stopped";

    rig.startAirPodsMonitoring();
    harness.settle();
    ASSERT_TRUE(rig.model->isMonitoring());
    EXPECT_FALSE(shown(u"recognitionIssueCard"_s)) << "earbuds";
}

// A hint the model sets while monitoring (the camera gives no picture; the earbuds went away) stands
// under the headline in whichever language is chosen afterwards, at once, without waiting for the
// next report; the camera's also on the recognition card.
TEST_F(MonitoringViewQml, HintsFollowALanguageSwitch)
{
    const struct {
        const char *name;
        std::function<void()> raise;
        QString key;
        bool onRecognitionCard;
    } cases[] = {
        {"camera without picture",
         [&] {
             rig.startCameraMonitoring();
             harness.settle();
             rig.model->cameraFrameWatchdogFired();
         },
         u"摄像头没有画面，请检查摄像头或视频文件能否使用。"_s, true},
        {"earbuds disconnected",
         [&] {
             rig.startAirPodsMonitoring();
             harness.settle();
             rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::disconnected);
         },
         AirPodsMonitoringStatus(AirPodsMonitoringStatus::disconnected).userMessageKey(), false},
    };
    ASSERT_NE(loadView(), nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Set while another language than the keys' is chosen.
        LocalizationManager::shared().setLanguage(AppLanguage::french);
        c.raise();
        harness.settle();
        ASSERT_EQ(text(u"monitoringHint"_s).toStdString(), localized(c.key).toStdString());
        for (const AppLanguage language : {AppLanguage::english, AppLanguage::german, AppLanguage::arabic,
                                           AppLanguage::simplifiedChinese, AppLanguage::french}) {
            LocalizationManager::shared().setLanguage(language);
            harness.settle();
            const std::string expected = localized(c.key).toStdString();
            if (language != AppLanguage::simplifiedChinese)
                ASSERT_NE(expected, c.key.toStdString()) << language.id().toStdString();
            EXPECT_EQ(text(u"monitoringHint"_s).toStdString(), expected) << language.id().toStdString();
            if (c.onRecognitionCard)
                EXPECT_EQ(text(u"recognitionIssueCard"_s).toStdString(), expected) << language.id().toStdString();
        }
        stopMonitoring();
    }
}

// The earbuds card: connection title and sensor line from the model, the calibrate button only while
// monitoring, and a correction switch that shows what the model publishes.
TEST_F(MonitoringViewQml, EarbudsCardFollowsTheModelAndOnlyRequestsChanges)
{
    rig.authorization = CameraAuthorizationStatus::denied;
    ASSERT_NE(loadView(), nullptr);
    rig.model->switchSource(CervicalMonitoringSource::airPods);
    harness.settle();
    EXPECT_EQ(text(u"airPodsCardTitle"_s), u"AirPods 状态未知"_s);
    EXPECT_EQ(text(u"airPodsSensorText"_s), u"未连接运动传感器"_s);
    EXPECT_EQ(harness.property(u"airPodsCard"_s, "strokeColor").value<QColor>(), withOpacity(AppPalette().orange(), 0.45));
    rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
    harness.settle();
    EXPECT_EQ(text(u"airPodsCardTitle"_s), u"AirPods 已连接"_s);
    EXPECT_EQ(text(u"airPodsSensorText"_s), u"运动传感器可用"_s);
    EXPECT_EQ(harness.property(u"airPodsCard"_s, "strokeColor").value<QColor>(), withOpacity(AppPalette().green(), 0.45));
    EXPECT_FALSE(shown(u"airPodsCalibrateButton"_s)) << "idle";

    // The correction switch: refused (camera access denied), then pending until access is granted.
    const auto expectCorrection = [&](const char *step, bool on) {
        SCOPED_TRACE(step);
        EXPECT_EQ(rig.model->isAirPodsCameraCorrectionEnabled(), on);
        EXPECT_EQ(harness.property(u"cameraCorrectionSwitch"_s, "checked").toBool(), on);
        EXPECT_EQ(text(u"cameraCorrectionText"_s), on ? u"摄像头辅助纠偏已开启"_s : u"纯 AirPods 漂移补偿已开启"_s);
    };
    expectCorrection("initially", false);
    click(u"cameraCorrectionSwitch"_s);
    expectCorrection("refused", false);
    rig.authorization = CameraAuthorizationStatus::notDetermined;
    click(u"cameraCorrectionSwitch"_s);
    ASSERT_EQ(rig.accessRequests.size(), 1u);
    expectCorrection("waiting for camera access", false);
    rig.answerAccess(true);
    harness.settle();
    expectCorrection("granted", true);
    click(u"cameraCorrectionSwitch"_s);
    expectCorrection("turned off", false);

    rig.model->startMonitoring();
    rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::calibrationRequired);
    harness.settle();
    ASSERT_TRUE(rig.model->isMonitoring());
    EXPECT_TRUE(shown(u"airPodsCalibrateButton"_s));
    EXPECT_TRUE(harness.property(u"airPodsCalibrateButton"_s, "enabled").toBool());
    EXPECT_EQ(text(u"airPodsCalibrateButton"_s), u"校准 AirPods"_s);
    click(u"airPodsCalibrateButton"_s);
    EXPECT_EQ(rig.fakeAirPods().calibrations, 1);
    rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::active);
    harness.settle();
    EXPECT_EQ(text(u"airPodsCalibrateButton"_s), u"重新校准"_s);
    EXPECT_EQ(text(u"airPodsSensorText"_s), u"运动传感器监测中"_s);
}

// The usage notes leave while monitoring runs and come back collapsed, whatever they were before.
TEST_F(MonitoringViewQml, NotesLeaveWhileMonitoringAndComeBackCollapsed)
{
    ASSERT_NE(loadView(), nullptr);
    ASSERT_TRUE(shown(u"notesDisclosure"_s));
    EXPECT_FALSE(harness.property(u"notesDisclosure"_s, "expanded").toBool());
    EXPECT_FALSE(shown(u"usageNote"_s));
    click(u"notesDisclosureHeader"_s);
    EXPECT_TRUE(harness.property(u"notesDisclosure"_s, "expanded").toBool());
    const QList<QQuickItem *> notes = all(u"usageNote"_s);
    ASSERT_EQ(notes.size(), 4);
    EXPECT_TRUE(notes.first()->isVisible());
    EXPECT_EQ(notes.first()->property("text").toString(), MonitoringViewRules::usageNoteKeys().first());

    rig.startCameraMonitoring();
    harness.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown(u"notesDisclosure"_s));
    stopMonitoring();
    ASSERT_TRUE(shown(u"notesDisclosure"_s));
    EXPECT_FALSE(harness.property(u"notesDisclosure"_s, "expanded").toBool());
    EXPECT_FALSE(shown(u"usageNote"_s));
}

// The references: four entries with three dividers between them, titles in their own wording in every
// language, summaries and labels looked up, links that carry the entries' addresses.
TEST_F(MonitoringViewQml, ReferencesKeepTheirTitlesInEveryLanguage)
{
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    ASSERT_NE(loadView(), nullptr);
    EXPECT_FALSE(shown(u"referenceTitle"_s)) << "collapsed";
    click(u"referencesDisclosureHeader"_s);
    EXPECT_TRUE(harness.property(u"referencesDisclosure"_s, "expanded").toBool());
    EXPECT_EQ(harness.property(u"referencesDisclosure"_s, "title").toString(), u"References"_s);

    const QList<MonitoringReference> &references = MonitoringViewRules::references();
    const QList<QQuickItem *> titles = all(u"referenceTitle"_s);
    const QList<QQuickItem *> summaries = all(u"referenceSummary"_s);
    const QList<QQuickItem *> links = all(u"referenceLink"_s);
    ASSERT_EQ(titles.size(), references.size());
    ASSERT_EQ(summaries.size(), references.size());
    ASSERT_EQ(links.size(), references.size());
    EXPECT_EQ(all(u"referenceDivider"_s).size(), references.size() - 1);
    for (int i = 0; i < references.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(titles[i]->isVisible());
        EXPECT_EQ(titles[i]->property("text").toString(), references[i].title);
        const QString summary = summaries[i]->property("text").toString();
        EXPECT_FALSE(summary.isEmpty());
        EXPECT_NE(summary, references[i].summary) << "looked up";
        EXPECT_EQ(links[i]->property("url").toUrl(), references[i].url);
        EXPECT_EQ(links[i]->property("text").toString(), u"Read the original"_s);
    }
}

// The metrics card: the header's total and one row per posture; an empty session shows 0% and empty bars,
// a session spent looking up fills that row alone.
TEST_F(MonitoringViewQml, MetricsCardShowsTheSessionsShares)
{
    ASSERT_NE(loadView(), nullptr);
    const auto expectRows = [&](const char *step, const QString &total, const QStringList &percents) {
        SCOPED_TRACE(step);
        EXPECT_EQ(text(u"metricsTotal"_s), total);
        const QList<QQuickItem *> rows = all(u"metricItem"_s);
        ASSERT_EQ(rows.size(), 5);
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i]->property("percentText").toString(), percents[i]);
            const double fill = rows[i]->property("fillWidth").toDouble();
            if (percents[i] == u"0%"_s)
                EXPECT_EQ(fill, 0);
            else
                EXPECT_GT(fill, 4);
        }
    };
    expectRows("empty", u"0:00"_s, {u"0%"_s, u"0%"_s, u"0%"_s, u"0%"_s, u"0%"_s});
    EXPECT_EQ(all(u"metricItem"_s).at(0)->property("value").toString(), u"0:00"_s);

    // 65 s spent looking up, reported every second.
    rig.startCameraMonitoring();
    for (int second = 0; second <= 65; ++second) {
        rig.cameraService->report(upLeft);
        rig.sessionClock->advance(1);
        rig.uptime += 1;
    }
    harness.settle();
    ASSERT_GE(rig.model->totalDuration(), 64);
    expectRows("looking up", MonitoringViewRules::formatDuration(rig.model->totalDuration()),
               {u"100%"_s, u"0%"_s, u"0%"_s, u"0%"_s, u"0%"_s});
}

// Figures that count up every second keep their width: on a desktop whose face has digits of unequal
// width (Noto Serif CJK's are), the card's durations and shares are drawn in a face whose digits are
// all of one width.
TEST(MetricsCardDigits, KeepOneWidthWhateverTheDesktopFace)
{
    const QString proportional = u"Noto Serif CJK SC"_s;
    if (!QFontDatabase::hasFamily(proportional) || AppFonts::hasTabularDigits(proportional))
        GTEST_SKIP() << "no installed face with digits of unequal width";
    const QFont desktopFace = QGuiApplication::font();
    QGuiApplication::setFont(QFont(proportional, 13));
    {
        QmlTestHarness harness;
        QObject *card = harness.load(u"monitoring/MetricsCard.qml"_s,
                                     {{u"totalDuration"_s, 671.0}, {u"lookingUpDuration"_s, 111.0},
                                      {u"lookingStraightDuration"_s, 480.0}, {u"lookingDownSlightlyDuration"_s, 80.0}});
        ASSERT_NE(card, nullptr);
        QList<QQuickItem *> figures = harness.visibleItems(u"metricPercent"_s) + harness.visibleItems(u"metricValue"_s);
        figures << qobject_cast<QQuickItem *>(harness.find(u"metricsTotal"_s));
        ASSERT_EQ(figures.size(), 11);
        for (QQuickItem *figure : figures) {
            const QFont font = figure->property("font").value<QFont>();
            EXPECT_NE(QFontInfo(font).family(), proportional) << figure->objectName().toStdString();
            const QFontMetricsF metrics(font);
            for (const QString &text : {u"11:11"_s, u"88%"_s, u"40:04"_s})
                EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(text), metrics.horizontalAdvance(QString(text).replace(QRegularExpression(u"\\d"_s), u"0"_s)))
                    << figure->objectName().toStdString() << " " << text.toStdString();
        }
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
    }
    QGuiApplication::setFont(desktopFace);
}

// With a display multiplier of 2 the badge's texts and symbol double and its circle grows with the symbol,
// keeping the symbol's margin inside it; the cards' paddings stay as they are.
TEST_F(MonitoringViewQml, DisplayMultiplierScalesTheBadgeNotThePaddings)
{
    QObject *root = loadView();
    ASSERT_NE(root, nullptr);
    rig.startCameraMonitoring();
    harness.settle();
    const auto measure = [&] {
        return std::tuple{harness.property(u"postureBadgeLabel"_s, "font").value<QFont>().pixelSize(),
                          harness.property(u"postureBadgeSymbol"_s, "width").toDouble(),
                          harness.property(u"postureBadgeCircle"_s, "width").toDouble(),
                          harness.property(u"postureBadgeCircle"_s, "height").toDouble(),
                          harness.property(u"metricsCard"_s, "leftPadding").toDouble()};
    };
    EXPECT_EQ(measure(), std::tuple(20, 28.0, 56.0, 56.0, 16.0)) << "outside any display layout";

    // A layout of 2560 × 1600 gives the automatic multiplier its cap of 2.
    auto *view = qobject_cast<QQuickItem *>(root);
    auto *layout = new AppDisplayLayout(harness.window()->contentItem());
    layout->setMode(u"automatic"_s);
    layout->setSize({2560, 1600});
    ASSERT_DOUBLE_EQ(layout->pointMultiplier(), 2.0);
    view->setParentItem(layout);
    view->setSize({2560, 1600});
    harness.window()->resize(2560, 1600);
    harness.settle();
    EXPECT_EQ(measure(), std::tuple(40, 56.0, 84.0, 84.0, 16.0));
}
