// The main window's views and the floating panel's content on the real model types (the monitoring screen
// model over fake services, the panel's manager with a set presentation): texts in each state,
// the sidebar's rules, opening a game while monitoring runs, and the close question.
#include "MainWindowTesting.h"
#include "fakes/FakeIslandManager.h"
#include "fakes/MonitoringScreenFakes.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/AppDisplayLayout.h"
#include "shell/AppNavigationModel.h"
#include "shell/ShellSettings.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using Posture = CervicalPostureState;

// Common base for the tests of the floating panel and the main window. It resets the shared
// settings and language as the other shell tests do, and adds short ways to read a text or click
// an item by name.
class ShellWindowViews : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing comes before reloading, so the shared settings object picks up the empty store
        // and not the values of the test before.
        TestEnvironment::clearSettings();
        ShellSettings::shared().reload();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    static QQuickItem *item(QmlTestHarness &harness, const QString &name)
    {
        return qobject_cast<QQuickItem *>(harness.find(name));
    }

    static QString text(QmlTestHarness &harness, const QString &name)
    {
        return harness.property(name, "text").toString();
    }

    static void click(QmlTestHarness &harness, QQuickItem *target)
    {
        // A missing item ends only this helper. The failure is recorded, but the calling test runs
        // on, so its later checks may fail as a consequence.
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle();
    }
};

// One row of the table below: a presentation and what the panel must show for it. The texts are
// expected even when the pill hides them, because visibility is checked apart from the content.
struct IslandTexts
{
    const char *state;
    DynamicIslandPresentation presentation;
    bool cardVisible;
    QString title; // empty: no title line
    QString headline;
    QString status;
    QString toggleSymbol;
};

TEST_F(ShellWindowViews, FloatingPanelShowsThePillOrTheCardWithTheTextsOfEachState)
{
    const Posture straight = Posture::lookingStraight(Posture::StraightDirection::center);
    // The flags after the posture say whether monitoring runs and whether the card was opened by
    // hand. The card shows when opened by hand, or by itself when monitoring meets a moderate or
    // severe posture; the last row has monitoring without either and stays a pill. Its title "监测中"
    // is set all the same, but not visible.
    const QList<IslandTexts> cases{
        {"idle pill", {straight, false, false}, false, "", "Zadadur", "点击下方按钮开始", "play.fill"},
        {"idle card by hand", {straight, false, true}, true, "", "Zadadur", "点击下方按钮开始", "play.fill"},
        {"moderate by itself", {Posture::lookingDownSlightly, true, false}, true, "中度低头", "请抬头回正", "保持视线平视前方", "stop.fill"},
        {"severe by itself", {Posture::cervicalSpineEmergency, true, false}, true, "严重低头", "颈椎前倾过大", "立即调整坐姿，放松肩颈", "stop.fill"},
        {"no head, by hand", {Posture::noHeadDetected, true, true}, true, "监测中", "姿态良好", "继续保持", "stop.fill"},
        {"monitoring pill", {Posture::lookingUpLeft, true, false}, false, "监测中", "姿态良好", "继续保持", "stop.fill"},
    };
    FakeIslandManager manager;
    QmlTestHarness harness;
    // The cast makes the variant carry the base class pointer, the type the view's "manager"
    // property is written for, and not that of the fake.
    ASSERT_NE(harness.load("floatingpanel/DynamicIslandView.qml", {{"manager", QVariant::fromValue(static_cast<DynamicIslandManager *>(&manager))}}, {364, 136}),
              nullptr);
    for (const IslandTexts &c : cases) {
        SCOPED_TRACE(c.state);
        manager.set(c.presentation);
        harness.settle();
        auto *card = item(harness, "islandCard");
        auto *pill = item(harness, "islandPill");
        ASSERT_TRUE(card && pill);
        EXPECT_EQ(card->isVisible(), c.cardVisible);
        EXPECT_EQ(pill->isVisible(), !c.cardVisible);
        // The view tells its window how large it wants to be through its implicit size, 364 by 136
        // as a card and 160 by 36 as a pill, so both must change together with the form.
        EXPECT_EQ(harness.root()->property("implicitWidth").toReal(), c.cardVisible ? 364 : 160);
        EXPECT_EQ(harness.root()->property("implicitHeight").toReal(), c.cardVisible ? 136 : 36);
        EXPECT_EQ(text(harness, "islandTitle"), c.title);
        // The title line needs two things: the card must be showing and the title must not be
        // empty. "idle card by hand" covers a card without a title.
        EXPECT_EQ(harness.property("islandTitle", "visible").toBool(), c.cardVisible && !c.title.isEmpty());
        EXPECT_EQ(text(harness, "islandHeadline"), c.headline);
        EXPECT_EQ(text(harness, "islandStatus"), c.status);
        EXPECT_EQ(harness.property("islandToggleButton", "systemName").toString(), c.toggleSymbol);
        const QColor tint = harness.property("islandToggleButton", "tint").value<QColor>();
        // Orange offers to stop, green offers to start. Comparing the 8-bit values avoids
        // mismatches in the finer steps that QColor keeps for fractions such as 0.58.
        EXPECT_EQ(tint.rgba(), c.presentation.isMonitoring ? QColor::fromRgbF(1.0, 0.58, 0.36).rgba()
                                                           : QColor::fromRgbF(0.4, 0.85, 0.55).rgba());
        const QString picture = harness.find("islandPicture")->findChild<QObject *>("postureImage")->property("source").toString();
        // The expected picture is taken from the presentation and not from a literal, so this
        // checks that the view follows displayedPosture(), not which posture that is.
        EXPECT_TRUE(picture.endsWith(c.presentation.displayedPosture().assetName() + ".svg")) << picture.toStdString();
    }
    EXPECT_TRUE(harness.warnings().isEmpty());
}

TEST_F(ShellWindowViews, FloatingPanelCardFollowsTheLanguageAndItsButtonsAskTheManager)
{
    FakeIslandManager manager;
    manager.set({Posture::lookingDownSlightly, true, false});
    QmlTestHarness harness;
    ASSERT_NE(harness.load("floatingpanel/DynamicIslandView.qml", {{"manager", QVariant::fromValue(static_cast<DynamicIslandManager *>(&manager))}}, {364, 136}),
              nullptr);
    harness.settle();
    // The panel is already loaded when the language changes, so the texts have to be worked out
    // again in place.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    harness.settle();
    EXPECT_EQ(text(harness, "islandTitle"), "Moderate Neck Bend");
    EXPECT_EQ(text(harness, "islandHeadline"), "Lift your head back up");
    EXPECT_EQ(text(harness, "islandStatus"), "Keep your eyes level");

    // The posture is still a moderate bend, but monitoring is off: the warning gives way to the
    // idle text, and the card stays only because it is open by hand.
    manager.set({Posture::lookingDownSlightly, false, true});
    harness.settle();
    EXPECT_EQ(text(harness, "islandHeadline"), "Zadadur") << "the product name is not translated";

    click(harness, item(harness, "islandToggleButton"));
    click(harness, item(harness, "islandStatisticsButton"));
    click(harness, item(harness, "islandMainWindowButton"));
    // The fake records each request in order, so this catches a button wired to the wrong request
    // as well as one that asks twice.
    EXPECT_EQ(manager.requests, (QStringList{"toggle", "statistics", "reveal"}));
    // A click beside the round button, inside its square, is not the button's.
    auto *button = item(harness, "islandToggleButton");
    // The point (1, 1) is in the corner of the button's square, outside its circle. The list must
    // stay at three entries, which means the hit area is round like the picture.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, button->mapToScene(QPointF(1, 1)).toPoint());
    harness.settle();
    EXPECT_EQ(manager.requests.size(), 3);
}

// Holds the models as members, so they are created before the harness that each test makes in its
// body and destroyed after it. The views can then use them until the end.
class SidebarTest : public ShellWindowViews
{
protected:
    // The main content at a window size that gives the layout's multiplier.
    QObject *loadContent(QmlTestHarness &harness, QSize size)
    {
        QObject *root = harness.load("shell/MainContentView.qml",
                                     {{"navigationModel", QVariant::fromValue<QObject *>(&navigation)},
                                      {"monitoringViewModel", QVariant::fromValue(rig.model.get())}},
                                     size);
        // The root is sized by hand as well as the window. Should the load fail, null is returned,
        // so callers assert on the result before going on.
        if (auto *view = qobject_cast<QQuickItem *>(root))
            view->setSize(size);
        EXPECT_TRUE(harness.waitForRendered());
        return root;
    }

    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    // A reference into the rig, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    MonitoringScreenViewModel &model = *rig.model;
};

// Checks the link between sidebar and model in both directions: a click on a row must change the
// model, and a change of the model must move the highlight and swap the page.
TEST_F(SidebarTest, RowsSelectSectionsAndFollowTheModel)
{
    QmlTestHarness harness;
    ASSERT_NE(loadContent(harness, {1280, 800}), nullptr);
    const QStringList titles{"健康监测", "训练", "统计分析", "设置"};
    const QStringList ids{"healthMonitoring", "training", "statistics", "settings"};
    for (int i = 0; i < ids.size(); ++i) {
        auto *row = item(harness, "sidebarRow_" + ids[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->findChild<QObject *>("sidebarRowTitle")->property("text").toString(), titles[i]);
    }
    EXPECT_TRUE(harness.find("sidebarRow_healthMonitoring")->property("highlighted").toBool());
    EXPECT_NE(harness.find("healthMonitoringView"), nullptr);

    click(harness, item(harness, "sidebarRow_statistics"));
    // Reads the model first, since the page and the highlight are derived from it.
    EXPECT_EQ(navigation.selectedSectionRawValue(), "statistics");
    EXPECT_NE(harness.find("statisticsView"), nullptr);
    EXPECT_TRUE(harness.find("sidebarRow_statistics")->property("highlighted").toBool());

    // Another owner of the navigation model (the floating panel) changes the section.
    navigation.setSelectedSection(AppSection::settings);
    harness.settle();
    EXPECT_TRUE(harness.find("sidebarRow_settings")->property("highlighted").toBool());
    EXPECT_NE(harness.find("settingsView"), nullptr);
    EXPECT_TRUE(harness.warnings().isEmpty());
}

TEST_F(SidebarTest, AirPodsStatusLinesByConnectionState)
{
    QmlTestHarness harness;
    ASSERT_NE(loadContent(harness, {1280, 800}), nullptr);
    using S = AirPodsBluetoothConnectionState;
    const QList<std::pair<S, QString>> table{{S::authorizationNotDetermined, "AirPods 状态未知"},
                                             {S::authorizationDenied, "AirPods 状态不可用"},
                                             {S::authorizationRestricted, "AirPods 状态不可用"},
                                             {S::disconnected, "AirPods 未连接"}};
    // Status monitoring is started before any state is fed in, so that the model is listening when
    // the fake answers.
    model.startAppStatusMonitoring();
    for (const auto &[state, expected] : table) {
        // The fake is given its state first and the request follows, so each round ends with the
        // text for its own state. Denied and restricted share one text on purpose of the table:
        // the user sees "unavailable" for both.
        rig.fakeAirPods().answer(state);
        model.requestAirPodsStartAvailability();
        harness.settle();
        EXPECT_EQ(text(harness, "airPodsConnectionText"), expected);
    }
    // The last state of the table is "disconnected", so the battery picture is dimmed here; it
    // must return to full strength once connected.
    EXPECT_DOUBLE_EQ(harness.property("batteryImage", "opacity").toReal(), 0.35);
    // The monitoring status is reported before the connection. A sensor that still needs
    // calibration already counts as available, which is the text expected below.
    rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::calibrationRequired);
    rig.fakeAirPods().answer(S::connected);
    harness.settle();
    EXPECT_EQ(text(harness, "airPodsConnectionText"), "AirPods 已连接");
    EXPECT_DOUBLE_EQ(harness.property("batteryImage", "opacity").toReal(), 1.0);
    EXPECT_EQ(text(harness, "airPodsStatusText"), "运动传感器可用");
    // Pictures keep their sizes whatever the multiplier.
    EXPECT_EQ(item(harness, "airPodsImage")->width(), 44);
    EXPECT_EQ(item(harness, "batteryImage")->width(), 40);
    EXPECT_EQ(item(harness, "batteryImage")->height(), 22);

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    harness.settle();
    EXPECT_EQ(text(harness, "airPodsConnectionText"), "AirPods connected");
}

// The longest English texts (the first section's title, the status line without earbuds) are shown
// whole at the default size, on two lines where one is too short.
TEST_F(SidebarTest, EnglishTextsAreShownWholeAtTheDefaultSize)
{
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    QmlTestHarness harness;
    ASSERT_NE(loadContent(harness, {1280, 800}), nullptr);
    model.startAppStatusMonitoring();
    rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::disconnected);
    harness.settle();
    QList<QQuickItem *> texts{item(harness, "airPodsConnectionText"), item(harness, "airPodsStatusText")};
    // Adds the titles of all four rows to the two status lines, so one loop can check them all.
    // The loop variable is a QString so that it can be joined to the row's prefix.
    for (const QString id : {"healthMonitoring", "training", "statistics", "settings"})
        texts << item(harness, "sidebarRow_" + id)->findChild<QQuickItem *>("sidebarRowTitle");
    for (QQuickItem *text : texts) {
        ASSERT_NE(text, nullptr);
        // A text element sets "truncated" when it had to cut its text, so this finds a cut that
        // comparing the "text" property would miss.
        EXPECT_FALSE(text->property("truncated").toBool()) << text->property("text").toString().toStdString();
    }
    EXPECT_EQ(text(harness, "airPodsStatusText"), "No motion sensor connected");
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

// The rule is 220 points times the multiplier, but at most 520. A multiplier of 1.5 would give
// 330; one of 3 would give 660 and is held at 520. The cap sets in at about 2.36.
TEST_F(SidebarTest, SidebarWidthFollowsTheMultiplierUpToItsCap)
{
    for (const QString &mode : {QStringLiteral("automatic"), QStringLiteral("television")}) {
        SCOPED_TRACE(mode.toStdString());
        // Stored before the content is loaded, so the layout starts with this mode in each round.
        ShellSettings::shared().setDisplayModeRawValue(mode);
        QmlTestHarness harness;
        QObject *root = loadContent(harness, {1600, 1000});
        ASSERT_NE(root, nullptr);
        // Read from the loaded root, so the test ties the width to whatever multiplier is in force
        // and does not depend on the exact value for this window size.
        const qreal m = root->property("pointMultiplier").toReal();
        auto *sidebar = item(harness, "sidebar");
        EXPECT_NEAR(sidebar->width(), std::min(220 * m, 520.0), 0.5) << "multiplier " << m;
    }
}

// Tests for what happens between asking for a game and seeing its screen. The helpers read the two
// things that tell the stages apart: the depth of the stack and the id of the feature that is
// waiting.
class OpeningAGame : public SidebarTest
{
protected:
    void open(QmlTestHarness &harness, const QString &featureId)
    {
        QObject *detail = harness.find("detail");
        QVariantMap feature{{"id", featureId}};
        // Calls the function of the detail area directly and not through a card. A second request
        // can thus be made even while the cards are disabled. The map is wrapped in a QVariant
        // because that is the parameter type of a QML function.
        QMetaObject::invokeMethod(detail, "openTrainingFeature", Q_ARG(QVariant, QVariant(feature)));
        harness.settle();
    }
    // A depth of 1 is the page of the section alone; 2 means that a game screen lies on top of it.
    static int depth(QmlTestHarness &harness) { return harness.property("detailStack", "depth").toInt(); }
    static QString pending(QmlTestHarness &harness)
    {
        return harness.property("detail", "pendingTrainingFeatureID").toString();
    }
};

TEST_F(OpeningAGame, WithoutMonitoringTheScreenIsPushedAtOnce)
{
    navigation.setSelectedSection(AppSection::training);
    QmlTestHarness harness;
    ASSERT_NE(loadContent(harness, {1280, 800}), nullptr);
    open(harness, "headGame");
    EXPECT_EQ(depth(harness), 2);
    EXPECT_EQ(pending(harness), "");
    EXPECT_FALSE(model.hasLiveVideoCapture()) << "nothing to stop";
    // The counter moves even though no camera was running, so a set-up step begun earlier is out
    // of date by the time the game opens.
    EXPECT_EQ(model.lifecycleActionGeneration(), 1u) << "pending set-up steps are cancelled";

    // Another section shows that section's root: the game leaves the stack and is torn down at once.
    ASSERT_TRUE(harness.waitFor([&] { return !harness.property("detailStack", "busy").toBool(); }));
    QPointer<QObject> game = harness.property("detailStack", "currentItem").value<QObject *>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->objectName(), "headGameOnboardingView");
    navigation.setSelectedSection(AppSection::statistics);
    harness.settle();
    EXPECT_EQ(depth(harness), 1);
    // One delivery of the deferred deletions is enough here, with no waiting: after a section
    // change the screen leaves without a transition to sit out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(game.isNull());
    EXPECT_NE(harness.find("statisticsView"), nullptr);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

// Every pushed screen leaves by its back control and by Escape, and is torn down when it leaves.
TEST_F(OpeningAGame, EveryPushedScreenLeavesByItsBackControlAndByEscape)
{
    // Names for one game: the feature that opens it, the object name of the screen expected on the
    // stack, and the control that leads back.
    struct Case
    {
        const char *feature;
        const char *screen;
        const char *backControl;
    };
    const Case cases[] = {
        {"headGame", "headGameOnboardingView", "backButton"},
        {"zodiac2048", "headGame2048OnboardingView", "backButton"},
    };
    navigation.setSelectedSection(AppSection::training);
    QmlTestHarness harness;
    ASSERT_NE(loadContent(harness, {1280, 800}), nullptr);
    harness.window()->requestActivate();
    // Escape is sent as a key press and needs the focus, so the loop starts only once the window
    // really has it.
    ASSERT_TRUE(harness.waitFor([&] { return QGuiApplication::focusWindow() == harness.window(); }));
    for (const Case &c : cases) {
        // Both ways out run on the same harness, one after the other, so each round also shows
        // that the one before left the stack fit for another push.
        for (const bool byEscape : {false, true}) {
            SCOPED_TRACE(std::string(c.feature) + (byEscape ? " by Escape" : " by its back control"));
            open(harness, c.feature);
            ASSERT_TRUE(harness.waitFor([&] {
                return depth(harness) == 2 && !harness.property("detailStack", "busy").toBool();
            }));
            // Taken before leaving, since the pointer has to watch this very screen; it turns null
            // when the screen is destroyed.
            QPointer<QObject> screen = harness.property("detailStack", "currentItem").value<QObject *>();
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->objectName(), c.screen);
            if (byEscape) {
                QTest::keyClick(harness.window(), Qt::Key_Escape);
            } else {
                auto *back = screen->findChild<QQuickItem *>(c.backControl);
                ASSERT_NE(back, nullptr);
                click(harness, back);
            }
            EXPECT_TRUE(harness.waitFor([&] {
                // Delivering the deletions inside the wait lets the screen go as soon as the stack
                // gives it up after its transition.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return depth(harness) == 1 && screen.isNull();
            }));
            EXPECT_NE(harness.find("trainingSection"), nullptr);
        }
    }
    // With nothing pushed, Escape does nothing.
    QTest::keyClick(harness.window(), Qt::Key_Escape);
    harness.settle();
    EXPECT_EQ(depth(harness), 1);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

// Opening a game goes in two steps while the camera is in use: the stop is asked for at once and
// the id is kept as pending, and the push follows when the release is reported. The game can then
// have the camera to itself.
TEST_F(OpeningAGame, WhileMonitoringRunsTheScreenWaitsForTheCameraRelease)
{
    navigation.setSelectedSection(AppSection::training);
    rig.startCameraMonitoring();
    ASSERT_TRUE(model.isMonitoring());
    QmlTestHarness harness;
    ASSERT_NE(loadContent(harness, {1280, 800}), nullptr);
    open(harness, "headGame");
    // The stop has been requested, but the release is still queued in the fake capture until
    // drain() is called.
    EXPECT_EQ(rig.cameraService->stops, 1);
    EXPECT_EQ(depth(harness), 1) << "nothing is pushed before the camera is released";
    EXPECT_EQ(pending(harness), "headGame");
    // The id also reaches the grid, which uses it to disable its cards and mark the one that is
    // waiting.
    EXPECT_EQ(harness.property("trainingSection", "pendingFeatureID").toString(), "headGame");

    // The second request is dropped, not queued: after the release the depth is 2 and not 3.
    open(harness, "skiGame");
    EXPECT_EQ(rig.cameraService->stops, 1) << "one opening at a time";
    EXPECT_EQ(pending(harness), "headGame");

    rig.capture->drain(); // the camera has been released
    harness.settle();
    EXPECT_EQ(depth(harness), 2);
    EXPECT_EQ(pending(harness), "");
}

// The user moves to another section while the camera is being released. The late release must then
// neither push the game onto the new section nor leave its id pending, which would keep the cards
// disabled.
TEST_F(OpeningAGame, ASectionChangeDuringTheStopPushesNothing)
{
    navigation.setSelectedSection(AppSection::training);
    rig.startAirPodsMonitoring();
    // AirPods monitoring gets a camera only through the correction, so it is switched on to give
    // the opening something to stop.
    model.setAirPodsCameraCorrectionEnabled(true);
    ASSERT_TRUE(model.isAirPodsCameraCorrectionRunning());
    QmlTestHarness harness;
    ASSERT_NE(loadContent(harness, {1280, 800}), nullptr);
    open(harness, "marathonRunner");
    EXPECT_EQ(rig.cameraService->stops, 1) << "the correction camera counts as monitoring";
    EXPECT_EQ(depth(harness), 1);
    // The change comes before drain(), so it falls between the request to stop and the release.
    navigation.setSelectedSection(AppSection::statistics);
    harness.settle();
    rig.capture->drain();
    harness.settle();
    EXPECT_EQ(depth(harness), 1);
    EXPECT_EQ(pending(harness), "") << "the cards are enabled again";
}

// Closing is turned into a question: the window refuses to close, opens a dialog, and then stays
// or hides according to the answer. The quit button is checked only for its text and is not
// clicked.
TEST_F(ShellWindowViews, ClosingTheMainWindowAsksAndHidesOrStays)
{
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    auto *window = qobject_cast<QQuickWindow *>(
        harness.load("shell/MainWindow.qml",
                     {{"navigationModel", QVariant::fromValue<QObject *>(&navigation)},
                      {"monitoringViewModel", QVariant::fromValue(rig.model.get())}},
                     {1280, 800}));
    ASSERT_NE(window, nullptr);
    window->show();
    harness.settle();
    EXPECT_EQ(window->title(), "Zadadur");
    EXPECT_EQ(window->minimumSize(), QSize(1120, 700));
    EXPECT_NE(harness.find("MainToolbar"), nullptr);

    window->close();
    // "opened" turns true only after the dialog's opening transition, so the buttons are in place
    // before they are clicked.
    EXPECT_TRUE(harness.waitFor([&] { return harness.property("closeDialog", "opened").toBool(); }));
    EXPECT_TRUE(window->isVisible()) << "the window is never closed";
    EXPECT_EQ(text(harness, "closeDialogMessage"), "关闭 Zadadur？");
    EXPECT_EQ(text(harness, "closeDialogInformative"), "你可以保留灵动岛在后台继续运行，或者完全退出应用。");
    EXPECT_EQ(text(harness, "keepPanelButton"), "保留灵动岛");
    EXPECT_EQ(text(harness, "quitButton"), "完全退出");
    EXPECT_EQ(text(harness, "cancelButton"), "取消");

    click(harness, item(harness, "cancelButton"));
    // Waits for "visible" to turn false, which covers the closing transition too, so the dialog is
    // gone before it is asked for again.
    EXPECT_TRUE(harness.waitFor([&] { return !harness.property("closeDialog", "visible").toBool(); }));
    EXPECT_TRUE(window->isVisible());

    // The second close shows that cancelling leaves the question ready to be asked again.
    window->close();
    ASSERT_TRUE(harness.waitFor([&] { return harness.property("closeDialog", "opened").toBool(); }));
    click(harness, item(harness, "keepPanelButton"));
    EXPECT_TRUE(harness.waitFor([&] { return !window->isVisible(); })) << "keeping the panel hides the window";

    // The window is hidden by now, yet its dialog must still follow the language, since the same
    // window may be shown again.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    harness.settle();
    EXPECT_EQ(text(harness, "keepPanelButton"), "Keep Floating Panel");
}

// The toolbar names the section the detail area shows, in the chosen language.
TEST(MainWindowToolbar, NamesTheShownSection)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1280, 800}), nullptr);
    QObject *title = harness.find("toolbarTitle");
    ASSERT_NE(title, nullptr);
    // Each row gives a section with its Chinese and English name. For the statistics the toolbar
    // says "姿态统计" where the sidebar row says "统计分析", so the two titles must not be merged into
    // one.
    for (const auto &[section, chinese, english] :
         {std::tuple{"healthMonitoring", "健康监测", "Health Monitoring"}, std::tuple{"training", "训练", "Training"},
          std::tuple{"statistics", "姿态统计", "Posture Statistics"}, std::tuple{"settings", "设置", "Settings"}}) {
        // The round before ended in English, so Chinese is set again before the section changes.
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        navigation.setSelectedSectionRawValue(QString::fromUtf8(section));
        harness.settle();
        EXPECT_EQ(title->property("text").toString(), QString::fromUtf8(chinese)) << section;
        // The section stays the same here, so only the change of language can renew the title.
        LocalizationManager::shared().setLanguage(AppLanguage::english);
        harness.settle();
        EXPECT_EQ(title->property("text").toString(), QString::fromUtf8(english)) << section;
    }
    // Leaves the shared language as it was at the start, for tests that do not set it themselves.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
}

} // namespace
