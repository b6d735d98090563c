// The motion set-up views, the camera picker and the camera preview, loaded offscreen with plain values:
// what they show for their inputs and which signals their clicks send. They change nothing themselves.
#include "fakes/MonitoringScreenFakes.h"

#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "fakes/TestVideo.h"
#include "localization/LocalizationManager.h"
#include "monitoring/CameraPreviewSource.h"
#include "monitoring/MarathonAirPodsCalibrationCopy.h"
#include "shell/AppNavigationModel.h"
#include "shell/AppPalette.h"
#include "shell/ShellSettings.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MotionSetupViews : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    static QQuickItem *item(QmlTestHarness &harness, const QString &name)
    {
        return qobject_cast<QQuickItem *>(harness.find(name));
    }

    static void click(QmlTestHarness &harness, QQuickItem *target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle();
    }

    static QRectF sceneRect(QQuickItem *target)
    {
        return target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    }

    // The items below `root` (itself included) with this objectName, in tree order.
    static QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> found;
        if (root->objectName() == name)
            found << root;
        for (QQuickItem *child : root->childItems())
            found << itemsNamed(child, name);
        return found;
    }

    static QString accessibleText(QQuickItem *target, QAccessible::Text kind)
    {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(target);
        return interface ? interface->text(kind) : QString();
    }
};

QVariantMap sourceTexts()
{
    return {{u"title"_s, u"选择监测方式"_s},         {u"footerText"_s, u"选择后可在监测页面中随时切换"_s},
            {u"cameraTitle"_s, u"摄像头监测"_s},     {u"cameraSubtitle"_s, u"识别颈椎姿态"_s},
            {u"cameraButtonTitle"_s, u"使用摄像头"_s}, {u"airPodsTitle"_s, u"AirPods 监测"_s},
            {u"airPodsSubtitle"_s, u"读取头部运动传感器"_s}, {u"airPodsButtonTitle"_s, u"使用 AirPods"_s}};
}

TEST_F(MotionSetupViews, SourceChoiceArrangesItsCardsByWidthAndReportsEachCard)
{
    // 936 points is exactly wide enough for two 420-point cards at multiplier 1.
    for (const auto &[width, sideBySide] : {std::pair{936, true}, std::pair{935, false}, std::pair{400, false}}) {
        SCOPED_TRACE(width);
        QmlTestHarness harness;
        QObject *view = harness.load(u"monitoring/MarathonControlSourceSetupView.qml"_s, sourceTexts(), {width, 1400});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->property("sideBySide").toBool(), sideBySide);
        EXPECT_EQ(harness.property(u"setupTitle"_s, "text").toString(), u"选择监测方式"_s);
        EXPECT_EQ(harness.property(u"setupFooter"_s, "text").toString(), u"选择后可在监测页面中随时切换"_s);

        QQuickItem *camera = item(harness, u"setupCameraCard"_s);
        QQuickItem *airPods = item(harness, u"setupAirPodsCard"_s);
        ASSERT_TRUE(camera && airPods);
        const QRectF cameraRect = sceneRect(camera);
        const QRectF airPodsRect = sceneRect(airPods);
        const double cardWidth = std::min(420.0, width - 72.0);
        EXPECT_DOUBLE_EQ(cameraRect.width(), cardWidth);
        EXPECT_DOUBLE_EQ(airPodsRect.width(), cardWidth);
        EXPECT_GE(cameraRect.height(), 500);
        if (sideBySide) {
            EXPECT_DOUBLE_EQ(airPodsRect.left() - cameraRect.right(), 24);
            EXPECT_DOUBLE_EQ(cameraRect.left(), 36);
        } else {
            EXPECT_DOUBLE_EQ(cameraRect.left(), airPodsRect.left());
            EXPECT_NEAR(cameraRect.center().x(), width / 2.0, 0.5);
            EXPECT_DOUBLE_EQ(airPodsRect.top() - cameraRect.bottom(), 18);
        }

        // The earbuds card has no illustration of its own: its small picture shows again, large.
        EXPECT_EQ(airPods->findChild<QObject *>(u"cardIllustration"_s)->property("source"),
                  airPods->findChild<QObject *>(u"cardPrimaryImage"_s)->property("source"));
        EXPECT_NE(camera->findChild<QObject *>(u"cardIllustration"_s)->property("source"),
                  camera->findChild<QObject *>(u"cardPrimaryImage"_s)->property("source"));

        if (width == 400)
            continue; // the second card is below the window
        QSignalSpy chooseCamera(view, SIGNAL(chooseCamera()));
        QSignalSpy chooseAirPods(view, SIGNAL(chooseAirPods()));
        click(harness, camera);
        EXPECT_EQ(chooseCamera.size(), 1);
        EXPECT_EQ(chooseAirPods.size(), 0);
        click(harness, airPods->findChild<QQuickItem *>(u"cardSubtitle"_s)); // anywhere on the card
        EXPECT_EQ(chooseCamera.size(), 1);
        EXPECT_EQ(chooseAirPods.size(), 1);
    }
}

TEST_F(MotionSetupViews, CardsFollowTheAppearance)
{
    const QPalette before = QGuiApplication::palette();
    AppPalette palette;
    for (const bool dark : {false, true}) {
        QPalette shown;
        shown.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
        QGuiApplication::setPalette(shown);
        EXPECT_EQ(palette.isDark(), dark);
        EXPECT_EQ(palette.setupCardFill(), dark ? QColor::fromRgbF(1, 1, 1, 0.08f) : QColor(Qt::white));
        EXPECT_EQ(palette.setupCardBorder(), dark ? QColor::fromRgbF(1, 1, 1, 0.16f) : QColor::fromRgbF(0, 0, 0, 0.12f));
    }
    EXPECT_EQ(AppPalette::setupAccentGreen(), QColor::fromRgbF(0.04f, 0.55f, 0.30f));
    QGuiApplication::setPalette(before);
}

TEST_F(MotionSetupViews, SourcePickerShowsTheSourceInUseAndAsksForTheOther)
{
    QmlTestHarness harness;
    QObject *picker = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            property alias selectedSource: picker.selectedSource
            property alias picker: picker
            MotionGameControlSourcePicker { id: picker; objectName: "picker" }
        })", {{u"selectedSource"_s, int(CervicalMonitoringSource::camera)}});
    ASSERT_NE(picker, nullptr);
    auto *button = item(harness, u"picker"_s);
    QSignalSpy select(button, SIGNAL(select(int)));
    const QColor yellow = AppPalette().yellow();

    EXPECT_EQ(harness.property(u"controlSourceLabel"_s, "text").toString(), u"摄像头操控"_s);
    EXPECT_EQ(harness.property(u"cameraSegment"_s, "color").value<QColor>(), yellow);
    EXPECT_EQ(harness.property(u"airPodsSegment"_s, "color").value<QColor>().alpha(), 0);
    EXPECT_EQ(accessibleText(button, QAccessible::Name), u"切换操控方式"_s);
    EXPECT_EQ(accessibleText(button, QAccessible::Description), u"摄像头操控"_s);
    click(harness, button);
    ASSERT_EQ(select.size(), 1);
    EXPECT_EQ(select.takeFirst().at(0).toInt(), int(CervicalMonitoringSource::airPods));
    EXPECT_EQ(button->property("selectedSource").toInt(), int(CervicalMonitoringSource::camera)) << "it never switches itself";

    picker->setProperty("selectedSource", int(CervicalMonitoringSource::airPods));
    harness.settle();
    EXPECT_EQ(harness.property(u"controlSourceLabel"_s, "text").toString(), u"AirPods 操控"_s);
    EXPECT_EQ(harness.property(u"airPodsSegment"_s, "color").value<QColor>(), yellow);
    click(harness, button);
    ASSERT_EQ(select.size(), 1);
    EXPECT_EQ(select.takeFirst().at(0).toInt(), int(CervicalMonitoringSource::camera));
}

// The calibration step's texts as the health-monitoring flow words them.
std::unique_ptr<MarathonAirPodsCalibrationCopy> calibrationCopy(const QStringList &guideTitles)
{
    auto copy = std::make_unique<MarathonAirPodsCalibrationCopy>();
    copy->guideTitles = guideTitles;
    copy->instruction = u"请保持自然姿态，正视前方"_s;
    copy->cameraCorrectionTitle = u"摄像头辅助纠偏"_s;
    copy->cameraCorrectionEnabled = u"已使用视觉正前方校正 AirPods Yaw"_s;
    copy->cameraCorrectionDisabled = u"当前使用纯 AirPods 限速漂移补偿"_s;
    copy->steadyHint = u"校准时请保持头部稳定"_s;
    copy->title = u"校准 AirPods"_s;
    copy->connected = u"AirPods 已连接"_s;
    copy->disconnected = u"AirPods 未连接"_s;
    copy->startCalibration = u"开始校准"_s;
    copy->waitingForSensorData = u"等待运动传感器数据"_s;
    copy->waitingForConnection = u"等待 AirPods 连接"_s;
    return copy;
}

const QStringList fourGuideTitles{u"不要向左转头"_s, u"不要向右转头"_s, u"不要低头"_s, u"不要抬头"_s};

TEST_F(MotionSetupViews, CalibrationShowsTheConnectionButtonAndStatusLineForItsState)
{
    auto copy = calibrationCopy(fourGuideTitles);
    QmlTestHarness harness;
    QObject *view = harness.load(u"monitoring/MarathonAirPodsCalibrationSetupView.qml"_s,
                                 {{u"copy"_s, QVariant::fromValue(copy.get())},
                                  {u"status"_s, int(AirPodsMonitoringStatus::calibrationRequired)}},
                                 {1200, 1400});
    ASSERT_NE(view, nullptr);
    QSignalSpy calibrate(view, SIGNAL(calibrate()));
    const auto shows = [&](const char *name) { return harness.property(QString::fromLatin1(name), "text").toString(); };
    const auto visible = [&](const char *name) { return item(harness, QString::fromLatin1(name))->isVisible(); };
    EXPECT_EQ(shows("calibrationTitle"), u"校准 AirPods"_s);
    EXPECT_EQ(shows("calibrationInstruction"), u"请保持自然姿态，正视前方"_s);

    // No connection state reported: a status that needs calibration means connected.
    EXPECT_EQ(shows("connectionText"), u"AirPods 已连接"_s);
    EXPECT_EQ(harness.property(u"connectionDot"_s, "color").value<QColor>(), AppPalette().green());
    EXPECT_EQ(shows("calibrateButtonTitle"), u"等待运动传感器数据"_s);
    EXPECT_TRUE(visible("calibrationProgress"));
    EXPECT_EQ(shows("calibrationStatusLine"), u"请保持自然平视，然后点击校准 AirPods"_s) << "the status's own message";
    click(harness, item(harness, u"calibrateButton"_s));
    EXPECT_EQ(calibrate.size(), 0) << "disabled while calibration cannot start";

    // A reported "not connected" wins over an active status.
    view->setProperty("status", int(AirPodsMonitoringStatus::active));
    view->setProperty("connectionState", false);
    view->setProperty("statusMessage", u"请连接支持动态头部追踪的 AirPods"_s);
    harness.settle();
    EXPECT_EQ(shows("connectionText"), u"AirPods 未连接"_s);
    EXPECT_EQ(harness.property(u"connectionDot"_s, "color").value<QColor>(), AppPalette().orange());
    EXPECT_EQ(shows("calibrateButtonTitle"), u"等待 AirPods 连接"_s);
    EXPECT_EQ(shows("calibrationStatusLine"), u"请连接支持动态头部追踪的 AirPods"_s);

    // Ready: no indicator, the steady hint whatever the message says, and the button calls.
    view->setProperty("connectionState", QVariant());
    view->setProperty("canCalibrate", true);
    harness.settle();
    EXPECT_EQ(shows("connectionText"), u"AirPods 已连接"_s);
    EXPECT_EQ(shows("calibrateButtonTitle"), u"开始校准"_s);
    EXPECT_FALSE(visible("calibrationProgress"));
    EXPECT_EQ(shows("calibrationStatusLine"), u"校准时请保持头部稳定"_s);
    click(harness, item(harness, u"calibrateButton"_s));
    EXPECT_EQ(calibrate.size(), 1);

    // The texts come from the copy as it is now, in the language chosen now.
    copy->startCalibration = u"校准"_s;
    emit copy->changed();
    harness.settle();
    EXPECT_EQ(shows("calibrateButtonTitle"), u"校准"_s);
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    harness.settle();
    EXPECT_EQ(shows("calibrationStatusLine"), u"Keep your head still while calibrating"_s);
}

TEST_F(MotionSetupViews, CalibrationShowsAsManyGuidesAsTitlesUpToFour)
{
    for (const int count : {3, 4, 5}) {
        SCOPED_TRACE(count);
        QStringList titles = fourGuideTitles;
        if (count == 5)
            titles << u"不要晃头"_s;
        titles = titles.mid(0, count);
        auto copy = calibrationCopy(titles);
        QmlTestHarness harness;
        ASSERT_NE(harness.load(u"monitoring/MarathonAirPodsCalibrationSetupView.qml"_s,
                               {{u"copy"_s, QVariant::fromValue(copy.get())}}, {1200, 1400}),
                  nullptr);
        QStringList shown;
        for (const char *pose : {"Left", "Right", "Down", "Up"}) {
            if (QQuickItem *guide = item(harness, u"poseGuide_MarathonAirPodsPose"_s + QString::fromLatin1(pose)))
                shown << guide->findChild<QObject *>(u"guideTitle"_s)->property("text").toString();
        }
        EXPECT_EQ(shown, fourGuideTitles.mid(0, std::min(count, 4)));
        // Four equal columns whatever the number of guides.
        const QQuickItem *left = item(harness, u"poseGuide_MarathonAirPodsPoseLeft"_s);
        EXPECT_NEAR(left->width(), (item(harness, u"calibrationGuides"_s)->width() - 3 * 14) / 4, 0.5);
    }
}

TEST_F(MotionSetupViews, CalibrationPermissionButtonNeedsBothATitleAndAnAction)
{
    auto copy = calibrationCopy(fourGuideTitles);
    struct Case
    {
        QString title;
        bool hasAction;
        bool shown;
    };
    for (const Case &c : {Case{u"前往设置"_s, false, false}, Case{{}, true, false}, Case{u"前往设置"_s, true, true}}) {
        SCOPED_TRACE(c.title.toStdString() + (c.hasAction ? " with action" : " without action"));
        QmlTestHarness harness;
        QObject *view = harness.load(u"monitoring/MarathonAirPodsCalibrationSetupView.qml"_s,
                                     {{u"copy"_s, QVariant::fromValue(copy.get())},
                                      {u"permissionActionTitle"_s, c.title},
                                      {u"hasPermissionAction"_s, c.hasAction}},
                                     {1200, 1400});
        ASSERT_NE(view, nullptr);
        QQuickItem *button = item(harness, u"permissionButton"_s);
        EXPECT_EQ(button->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(button->property("text").toString(), c.title);
            QSignalSpy action(view, SIGNAL(permissionAction()));
            click(harness, button);
            EXPECT_EQ(action.size(), 1);
        }
    }
}

TEST_F(MotionSetupViews, CorrectionSwitchOnlyAsksAndKeepsShowingTheCallersValue)
{
    auto copy = calibrationCopy(fourGuideTitles);
    QmlTestHarness harness;
    QObject *view = harness.load(u"monitoring/MarathonAirPodsCalibrationSetupView.qml"_s,
                                 {{u"copy"_s, QVariant::fromValue(copy.get())}}, {1200, 1400});
    ASSERT_NE(view, nullptr);
    QSignalSpy toggle(view, SIGNAL(toggleCameraCorrection()));
    QQuickItem *toggleSwitch = item(harness, u"cameraCorrectionSwitch"_s);
    ASSERT_NE(toggleSwitch, nullptr);
    EXPECT_EQ(harness.property(u"cameraCorrectionDetail"_s, "text").toString(), u"当前使用纯 AirPods 限速漂移补偿"_s);

    // A caller that does not agree: one request, and the switch still shows "off".
    click(harness, toggleSwitch);
    EXPECT_EQ(toggle.size(), 1);
    EXPECT_FALSE(toggleSwitch->property("checked").toBool());
    // The binding survived the click: the caller's value still drives the switch.
    view->setProperty("isCameraCorrectionEnabled", true);
    harness.settle();
    EXPECT_TRUE(toggleSwitch->property("checked").toBool());
    EXPECT_EQ(harness.property(u"cameraCorrectionDetail"_s, "text").toString(), u"已使用视觉正前方校正 AirPods Yaw"_s);

    // Hidden: nothing to flip.
    view->setProperty("showsCameraCorrection", false);
    harness.settle();
    EXPECT_FALSE(item(harness, u"cameraCorrection"_s)->isVisible());
}

TEST_F(MotionSetupViews, CorrectionSwitchFollowsACallerThatAgrees)
{
    auto copy = calibrationCopy(fourGuideTitles);
    QmlTestHarness harness;
    QObject *caller = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            id: caller
            required property MarathonAirPodsCalibrationCopy copy
            property bool correction: false
            property int requests: 0
            MarathonAirPodsCalibrationSetupView {
                anchors.fill: parent
                copy: caller.copy
                isCameraCorrectionEnabled: caller.correction
                onToggleCameraCorrection: { caller.requests += 1; caller.correction = !caller.correction }
            }
        })", {{u"copy"_s, QVariant::fromValue(copy.get())}}, {1200, 1400});
    ASSERT_NE(caller, nullptr);
    QQuickItem *toggleSwitch = item(harness, u"cameraCorrectionSwitch"_s);
    for (const bool expected : {true, false, true}) {
        click(harness, toggleSwitch);
        EXPECT_EQ(caller->property("correction").toBool(), expected);
        EXPECT_EQ(toggleSwitch->property("checked").toBool(), expected);
    }
    EXPECT_EQ(caller->property("requests").toInt(), 3) << "one request per flip";
}

QVariantMap cameraEntry(const QString &id, const QString &name, bool isExternal)
{
    return {{u"id"_s, id}, {u"name"_s, name}, {u"isExternal"_s, isExternal}};
}

TEST_F(MotionSetupViews, CameraMenuListsTheCamerasAndMarksOnlyTheSelectedOne)
{
    QmlTestHarness harness;
    QObject *menuButton = harness.load(u"monitoring/CameraSelectorMenu.qml"_s, {}, {44, 44});
    ASSERT_NE(menuButton, nullptr);
    auto *button = qobject_cast<QQuickItem *>(menuButton);
    QSignalSpy select(menuButton, SIGNAL(select(QString)));
    QSignalSpy refresh(menuButton, SIGNAL(refresh()));
    harness.window()->resize(600, 400);
    auto *menu = menuButton->property("menu").value<QObject *>();
    ASSERT_NE(menu, nullptr);
    const auto menuItems = [&] {
        QList<QQuickItem *> items;
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
            items << entry;
        }
        return items;
    };

    // No camera: only the divider and the refresh entry; nothing selected.
    EXPECT_EQ(accessibleText(button, QAccessible::Name), u"选择摄像头"_s);
    EXPECT_EQ(accessibleText(button, QAccessible::Description), u"未选择摄像头"_s);
    click(harness, button);
    ASSERT_TRUE(menu->property("visible").toBool());
    QList<QQuickItem *> entries = menuItems();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->objectName(), u"cameraMenuDivider"_s);
    EXPECT_EQ(entries[1]->objectName(), u"cameraMenuRefresh"_s);
    EXPECT_EQ(entries[1]->property("text").toString(), u"刷新摄像头列表"_s);
    click(harness, entries[1]);
    EXPECT_EQ(refresh.size(), 1);

    // Two cameras of one name (names as they come, never looked up); only the selected id is checked.
    const QString markup = u"<b>USB</b> Camera"_s;
    menuButton->setProperty("availableCameras", QVariantList{cameraEntry(u"usb-1"_s, markup, true),
                                                              cameraEntry(u"usb-2"_s, markup, true),
                                                              cameraEntry(u"built-in"_s, u"选择摄像头"_s, false)});
    menuButton->setProperty("selectedCamera", cameraEntry(u"usb-2"_s, markup, true));
    harness.settle();
    EXPECT_EQ(accessibleText(button, QAccessible::Description), markup);
    click(harness, button);
    entries = menuItems();
    ASSERT_EQ(entries.size(), 5);
    QStringList checked;
    QStringList symbols;
    for (QQuickItem *entry : entries.mid(0, 3)) {
        EXPECT_EQ(entry->objectName(), u"cameraMenuEntry"_s);
        const auto *name = entry->findChild<QObject *>(u"cameraEntryName"_s);
        EXPECT_EQ(name->property("textFormat").toInt(), int(Qt::PlainText));
        if (entry->findChild<QQuickItem *>(u"cameraEntryCheckmark"_s)->isVisible())
            checked << entry->property("cameraID").toString();
        symbols << entry->findChild<QObject *>(u"cameraEntrySymbol"_s)->property("name").toString();
    }
    EXPECT_EQ(entries[0]->property("text").toString(), markup);
    EXPECT_EQ(entries[2]->property("text").toString(), u"选择摄像头"_s) << "a camera name is not a key";
    EXPECT_EQ(checked, QStringList{u"usb-2"_s});
    EXPECT_EQ(symbols, QStringList({u"camera.viewfinder"_s, u"camera.viewfinder"_s, u"camera.fill"_s}));
    EXPECT_EQ(entries[3]->objectName(), u"cameraMenuDivider"_s);
    click(harness, entries[0]);
    ASSERT_EQ(select.size(), 1);
    EXPECT_EQ(select.takeFirst().at(0).toString(), u"usb-1"_s);

    // The selection goes: no check mark anywhere.
    menuButton->setProperty("selectedCamera", QVariantMap());
    harness.settle();
    EXPECT_EQ(accessibleText(button, QAccessible::Description), u"未选择摄像头"_s);
    for (QQuickItem *entry : menuItems().mid(0, 3))
        EXPECT_FALSE(entry->findChild<QQuickItem *>(u"cameraEntryCheckmark"_s)->isVisible());
}

// The pointer on the picker while its screen leaves the window (as when the window is torn down with
// the camera menu open): the menu closes, and no tool tip opens, there being no window to open it in.
TEST_F(MotionSetupViews, CameraMenuOpensNoToolTipOutsideAWindow)
{
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import QtQuick.Controls
        import Zadadur
        Item {
            CameraSelectorMenu { objectName: "picker"; ToolTip.delay: 0 }
        })",
                                       {}, {200, 200});
    ASSERT_NE(root, nullptr);
    QQuickItem *picker = item(harness, u"picker"_s);
    ASSERT_NE(picker, nullptr);
    auto *menu = picker->property("menu").value<QObject *>();
    click(harness, picker);
    ASSERT_TRUE(menu->property("visible").toBool());
    ASSERT_TRUE(picker->property("hovered").toBool());

    picker->setParentItem(nullptr);
    QMetaObject::invokeMethod(menu, "close");
    ASSERT_TRUE(harness.waitFor([&] { return !menu->property("visible").toBool(); }));
    harness.settle();
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// The main window with a game screen that puts the camera picker into the toolbar, and a plain screen to
// cover it with.
constexpr const char *toolbarGameWindow = R"(
        import QtQuick
        import QtQuick.Controls
        import Zadadur
        MainWindow {
            id: window
            property int refreshes: 0
            property var cameras: [{ id: "a", name: "Camera A", isExternal: true }]
            property var selected: ({})
            readonly property StackView stack: window.content.detail.stack
            function pushGame(immediate) {
                stack.push(game.createObject(null), {}, immediate ? StackView.Immediate : StackView.PushTransition)
            }
            function pushPlain() { stack.push(plain.createObject(null)) }
            function popScreen() { stack.pop() }

            Component {
                id: game
                Item {
                    id: gameScreen
                    objectName: "fixtureGame"
                    StackView.onRemoved: destroy()
                    property Component toolbarContent: Component {
                        CameraSelectorToolbarItem {
                            screen: gameScreen
                            availableCameras: window.cameras
                            selectedCamera: window.selected
                            onRefresh: window.refreshes += 1
                        }
                    }
                }
            }
            Component {
                id: plain
                Item {
                    objectName: "fixturePlain"
                    StackView.onRemoved: destroy()
                }
            }
        })";

QObject *loadToolbarGameWindow(QmlTestHarness &harness, AppNavigationModel &navigation, MonitoringScreenRig &rig,
                               QSize size)
{
    return harness.loadInline(toolbarGameWindow,
                              {{u"navigationModel"_s, QVariant::fromValue<QObject *>(&navigation)},
                               {u"monitoringViewModel"_s, QVariant::fromValue(rig.model.get())}},
                              size);
}

// A game screen's toolbar picker asks for a fresh camera list once per time its screen comes on top of
// the main window's detail stack, not when the screen redraws or its bindings change.
TEST_F(MotionSetupViews, ToolbarCameraPickerRefreshesOncePerActivation)
{
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    QObject *window = loadToolbarGameWindow(harness, navigation, rig, {1280, 800});
    ASSERT_NE(window, nullptr);
    auto *stack = window->property("stack").value<QObject *>();
    const auto settled = [&] { return harness.waitFor([&] { return !stack->property("busy").toBool(); }); };
    const auto slotItem = [&] { return harness.property(u"toolbarSlot"_s, "item").value<QQuickItem *>(); };
    const auto refreshes = [&] { return window->property("refreshes").toInt(); };
    EXPECT_EQ(slotItem(), nullptr) << "the section's root declares no toolbar content";

    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "pushed at once" : "pushed with a transition");
        window->setProperty("refreshes", 0);
        QMetaObject::invokeMethod(window, "pushGame", Q_ARG(QVariant, immediate));
        ASSERT_TRUE(settled());
        harness.waitFor([&] { return slotItem() != nullptr && refreshes() >= 1; });
        QQuickItem *picker = slotItem();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->objectName(), u"game-camera-selector"_s);
        EXPECT_TRUE(picker->property("isToolbarItem").toBool());
        EXPECT_EQ(accessibleText(picker, QAccessible::Name), u"选择摄像头"_s);
        EXPECT_EQ(refreshes(), 1);

        // Redraws and binding updates ask for nothing.
        window->setProperty("cameras", QVariantList{cameraEntry(u"a"_s, u"Camera A"_s, true),
                                                     cameraEntry(u"b"_s, u"Camera B"_s, false)});
        harness.grab();
        EXPECT_TRUE(harness.waitFor([&] { return picker->property("availableCameras").toList().size() == 2; }));
        EXPECT_EQ(refreshes(), 1);

        // Covered by a screen without toolbar content, then shown again: one more refresh.
        QMetaObject::invokeMethod(window, "pushPlain");
        ASSERT_TRUE(settled());
        EXPECT_EQ(slotItem(), nullptr);
        QMetaObject::invokeMethod(window, "popScreen");
        ASSERT_TRUE(settled());
        harness.waitFor([&] { return slotItem() != nullptr && refreshes() >= 2; });
        ASSERT_NE(slotItem(), nullptr);
        EXPECT_EQ(slotItem()->objectName(), u"game-camera-selector"_s);
        EXPECT_EQ(refreshes(), 2);

        QMetaObject::invokeMethod(window, "popScreen");
        ASSERT_TRUE(settled());
        EXPECT_EQ(slotItem(), nullptr);
        EXPECT_EQ(refreshes(), 2);
    }
}

// The toolbar picker stands beside the window's content, not in it, yet grows with the chosen display
// size as the window's text and the content's picker do: its button and symbol from their 1× size, its
// menu's text at the window's size with its symbols beside it. Reading from the right, it stands at the
// toolbar's left end and its menu reads from the right too: the camera's symbol first, the check mark last.
TEST_F(MotionSetupViews, ToolbarCameraPickerGrowsWithTheDisplaySizeAndMirrors)
{
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    QObject *window = loadToolbarGameWindow(harness, navigation, rig, {1920, 1080});
    ASSERT_NE(window, nullptr);
    window->setProperty("cameras", QVariantList{cameraEntry(u"a"_s, u"Camera A"_s, true),
                                                 cameraEntry(u"b"_s, u"Camera B"_s, false)});
    window->setProperty("selected", cameraEntry(u"b"_s, u"Camera B"_s, false));
    QMetaObject::invokeMethod(window, "pushGame", Q_ARG(QVariant, true));
    const auto picker = [&] { return harness.property(u"toolbarSlot"_s, "item").value<QQuickItem *>(); };
    ASSERT_TRUE(harness.waitFor([&] { return picker() != nullptr; }));
    auto *toolbar = item(harness, u"MainToolbar"_s);
    ASSERT_NE(toolbar, nullptr);

    const struct {
        AppDisplayMode mode;
        AppLanguage language;
        QSize button;
        int symbol;
    } cases[] = {{AppDisplayMode::automatic, AppLanguage::english, {40, 32}, 22},
                 {AppDisplayMode::television, AppLanguage::english, {80, 64}, 44},
                 {AppDisplayMode::automatic, AppLanguage::arabic, {40, 32}, 22},
                 {AppDisplayMode::television, AppLanguage::arabic, {80, 64}, 44}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode.rawValue().toStdString() + ' ' + c.language.id().toStdString());
        ShellSettings::shared().setDisplayMode(c.mode);
        LocalizationManager::shared().setLanguage(c.language);
        harness.settle();
        QQuickItem *button = picker();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(QSizeF(button->width(), button->height()), QSizeF(c.button));
        EXPECT_EQ(item(harness, u"cameraSelectorSymbol"_s)->width(), c.symbol);
        const QRectF inBar = button->mapRectToItem(toolbar, QRectF(0, 0, button->width(), button->height()));
        EXPECT_TRUE(QRectF(0, 0, toolbar->width(), toolbar->height()).contains(inBar)) << "the bar holds the button";
        const bool mirrored = c.language == AppLanguage::arabic;
        EXPECT_EQ(sceneRect(button).center().x() < 960, mirrored) << "at the toolbar's trailing end";

        auto *menu = button->property("menu").value<QObject *>();
        click(harness, button);
        ASSERT_TRUE(harness.waitFor([&] { return menu->property("opened").toBool(); }));
        const qreal m = harness.property(u"mainContent"_s, "pointMultiplier").toReal();
        EXPECT_EQ(menu->property("font").value<QFont>().pixelSize(), window->property("font").value<QFont>().pixelSize())
            << "the window's text size";
        const QList<QQuickItem *> entries = itemsNamed(harness.window()->contentItem(), u"cameraMenuEntry"_s);
        ASSERT_EQ(entries.size(), 2);
        QQuickItem *entry = entries[1];
        auto *symbol = entry->findChild<QQuickItem *>(u"cameraEntrySymbol"_s);
        auto *name = entry->findChild<QQuickItem *>(u"cameraEntryName"_s);
        auto *checkmark = entry->findChild<QQuickItem *>(u"cameraEntryCheckmark"_s);
        ASSERT_TRUE(symbol && name && checkmark && checkmark->isVisible());
        // Beside the 17-point text, the symbols of 18 and 16 points.
        EXPECT_EQ(symbol->width(), std::round(18 * m));
        EXPECT_EQ(checkmark->width(), std::round(16 * m));
        const qreal symbolX = sceneRect(symbol).center().x();
        const qreal nameX = sceneRect(name).center().x();
        const qreal checkX = sceneRect(checkmark).center().x();
        EXPECT_EQ(symbolX > nameX && nameX > checkX, mirrored) << symbolX << ' ' << nameX << ' ' << checkX;
        EXPECT_EQ(symbolX < nameX && nameX < checkX, !mirrored) << symbolX << ' ' << nameX << ' ' << checkX;
        // The menu opens towards the window's inside, from the button's outer edge.
        const QRectF menuRect = sceneRect(menu->property("contentItem").value<QQuickItem *>()->parentItem());
        EXPECT_NEAR(mirrored ? menuRect.left() : menuRect.right(),
                    mirrored ? sceneRect(button).left() : sceneRect(button).right(), 1.5);
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(harness.waitFor([&] { return !menu->property("visible").toBool(); }));
    }
    ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
}

// Stops a capture and waits until its session has let go of the camera.
void stopCapture(QmlTestHarness &harness, const std::shared_ptr<VideoCapture> &capture)
{
    bool stopped = false;
    capture->setEnabled(false);
    capture->performAfterPendingSessionOperations([&] { stopped = true; });
    EXPECT_TRUE(harness.waitFor([&] { return stopped; }, 10000));
}

std::shared_ptr<VideoCapture> fileCapture(const QString &path)
{
    auto capture = VideoCapture::create(30, true);
    capture->setPreferredCameraDevice(std::make_shared<FileCaptureDevice>(path));
    return capture;
}

TEST_F(MotionSetupViews, CameraPreviewShowsTheCurrentCaptureAndANewOneAtOnce)
{
    QTemporaryDir dir;
    const QString first = TestVideo::write(dir.filePath(u"first.avi"_s), 64, 48, 30, 6);
    const QString second = TestVideo::write(dir.filePath(u"second.avi"_s), 32, 24, 30, 6);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    CameraPreviewSource source;
    const std::shared_ptr<VideoCapture> firstCapture = fileCapture(first);
    source.setCapture(firstCapture);
    ASSERT_NE(source.layer(), nullptr);
    EXPECT_EQ(source.layer()->session(), firstCapture->captureSession());
    EXPECT_EQ(source.layer()->aspectRatioMode(), Qt::KeepAspectRatioByExpanding);

    QmlTestHarness harness;
    ASSERT_NE(harness.load(u"monitoring/CameraPreviewView.qml"_s,
                           {{u"previewSource"_s, QVariant::fromValue(&source)}}, {160, 90}),
              nullptr);
    EXPECT_EQ(harness.property(u"cameraPreviewOutput"_s, "fillMode").toInt(), 2); // PreserveAspectCrop
    ASSERT_NE(source.videoSink(), nullptr);
    EXPECT_EQ(source.layer()->videoSink(), source.videoSink());
    // The software renderer of the test run draws no video: the output's source size tells whose
    // pictures it took.
    const auto shownWidth = [&] { return harness.property(u"cameraPreviewOutput"_s, "sourceRect").toRectF().width(); };
    EXPECT_TRUE(harness.waitFor([&] { return shownWidth() == 64; }));

    // Another capture: a layer on its session at once, the old one gone.
    const QPointer<VideoPreviewLayer> oldLayer = source.layer();
    QSignalSpy captureChanged(&source, &CameraPreviewSource::captureChanged);
    const std::shared_ptr<VideoCapture> secondCapture = fileCapture(second);
    source.setCapture(secondCapture);
    EXPECT_EQ(captureChanged.size(), 1);
    EXPECT_TRUE(oldLayer.isNull());
    ASSERT_NE(source.layer(), nullptr);
    EXPECT_EQ(source.layer()->session(), secondCapture->captureSession());
    EXPECT_EQ(source.layer()->videoSink(), source.videoSink());
    EXPECT_TRUE(harness.waitFor([&] { return shownWidth() == 32; }));
    source.setCapture(secondCapture);
    EXPECT_EQ(captureChanged.size(), 1) << "the same capture changes nothing";

    source.setCapture(nullptr);
    EXPECT_FALSE(source.hasCapture());
    EXPECT_EQ(source.layer(), nullptr);
    stopCapture(harness, firstCapture);
    stopCapture(harness, secondCapture);
}

} // namespace
