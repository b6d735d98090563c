// The floating panel as a real window on an X display (Xvfb, no window manager), driven by the real
// monitoring screen model over fake services, and the application delegate's launch paths.
#include "fakes/MonitoringScreenFakes.h"
#include "PostedEvents.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "marathon/MarathonAutoRunController.h"
#include "app/AppDelegate.h"
#include "shell/AppNavigationModel.h"
#include "floatingpanel/DynamicIslandManager.h"
#include "floatingpanel/DynamicIslandPanel.h"
#include "shell/ShellSettings.h"
#include "system/GlobalMouseDownMonitor.h"
#include "system/StandardSettings.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Posture = CervicalPostureState;

// Counts the mouse-button releases a window receives.
struct ReleaseCounter : QObject
{
    explicit ReleaseCounter(int *count) : count(count) {}
    // Returning false lets the event go on to the window, so counting does not change how the
    // click is handled.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++*count;
        return false;
    }
    int *count;
};

// Runs the event loop while it polls, so timers, animations and queued signals go on. The
// condition may be checked many times and must bear that.
bool waitFor(const std::function<bool()> &predicate, int timeout = 15000)
{
    return QTest::qWaitFor(predicate, timeout);
}

// Finds hidden items too and gives null when there is none, so tests can ask whether the card
// exists but is not visible.
QQuickItem *find(QQuickWindow *window, const QString &name)
{
    return window->contentItem()->findChild<QQuickItem *>(name);
}

TEST(AppDelegateLaunch, SoakHarnessOpensAloneWithoutMainWindowOrPanel)
{
    TestEnvironment::clearSettings();
    AppDelegate delegate;
    // The argument with a single dash starts the harness. The next test passes the same word with
    // two dashes and must get the normal launch.
    delegate.finishLaunching({"zadadur", "-MarathonAutoRun"});
    ASSERT_NE(delegate.autoRunController(), nullptr);
    ASSERT_NE(delegate.autoRunController()->window(), nullptr);
    EXPECT_TRUE(delegate.autoRunController()->window()->isVisible());
    EXPECT_EQ(delegate.mainWindow(), nullptr);
    EXPECT_EQ(delegate.islandManager().panel(), nullptr);
}

TEST(AppDelegateLaunch, NormalLaunchOpensTheMainWindowAndThePanelAndKeepsTheWindow)
{
    TestEnvironment::clearSettings();
    {
        // The block destroys the settings object before the reload below, so the stored value is
        // written out by the time it is read again.
        auto defaults = openStandardSettings();
        defaults->setValue("Zadadur.appearance", "dark");
    }
    // The shared settings object outlives single tests and may hold values read earlier, so it has
    // to read the stored appearance again before the launch.
    ShellSettings::shared().reload();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    AppDelegate delegate;
    delegate.finishLaunching({"zadadur", "--MarathonAutoRun"});
    EXPECT_EQ(delegate.autoRunController(), nullptr);
    QQuickWindow *window = delegate.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->isExposed(); }));
    EXPECT_EQ(window->title(), "Zadadur");
    // Lightness runs from 0 to 255, so below 128 means the darker half.
    EXPECT_LT(qGuiApp->palette().window().color().lightness(), 128) << "the stored dark appearance is applied";
    // First launch: the window fills the screen's available area and that frame is saved.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->geometry(), available);
    {
        auto defaults = openStandardSettings();
        EXPECT_EQ(AppDelegate::savedMainWindowFrame(*defaults), available);
    }

    DynamicIslandPanel *panel = delegate.islandManager().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The pill is 160 wide and centred on a screen 1920 wide: (1920 - 160) / 2 = 880. With its top
    // at -6, 30 of its 36 rows are on the screen.
    EXPECT_EQ(panel->contentGeometry(), QRect(880, -6, 160, 36));

    // Hidden by the close question's first answer, the window comes back from the panel and from a
    // second start of the application.
    window->hide();
    delegate.handleReopen();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    delegate.islandManager().revealMainWindow();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    // The two calls before act at once and are checked without waiting. This one asks as a second
    // start would, so the window returns only when the event loop has delivered the request.
    EXPECT_TRUE(AppDelegate::askRunningInstanceToReopen());
    EXPECT_TRUE(waitFor([&] { return window->isVisible(); }));

    // Every About opens another window; closing one leaves the application running.
    delegate.showAboutWindow();
    delegate.showAboutWindow();
    ASSERT_EQ(delegate.aboutWindows().size(), 2);
    QQuickWindow *about = delegate.aboutWindows().first();
    EXPECT_EQ(about->title(), "关于 Zadadur");
    EXPECT_TRUE(about->flags() & Qt::WindowStaysOnTopHint);
    about->close();
    // A closed window leaves the list a little later, through the event loop, so the new size is
    // waited for.
    EXPECT_TRUE(waitFor([&] { return delegate.aboutWindows().size() == 1; }));
    // Were this true, closing the last visible window would end the application although the panel
    // is meant to go on.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    delegate.applicationWillTerminate();
}

TEST(AppDelegateLaunch, AStoredFrameOffEveryScreenOrLargerThanItOpensFittedOntoTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Stored frame and the frame it must open with. The first is too small and far outside: it
    // grows to the minimum size at the top left. The second keeps its size and its y but moves
    // left: right() is the last column inside, so on a width of 1920 starting at 0 its x is 1919 +
    // 1 - 1300 = 620. The third shrinks to the available area.
    const QList<std::pair<QRect, QRect>> storedAndShown{
        {QRect(-5000, -5000, 10, 10), QRect(available.topLeft(), AppDelegate::minimumMainWindowSize)},
        {QRect(available.right() + 4000, 200, 1300, 800), QRect(available.right() + 1 - 1300, 200, 1300, 800)},
        {QRect(0, 0, 60000, 60000), available},
    };
    for (const auto &[stored, shown] : storedAndShown) {
        SCOPED_TRACE(QDebug::toString(stored).toStdString());
        // Each case begins without settings, so the frame saved at the end of the previous one
        // cannot stand in for the frame under test.
        TestEnvironment::clearSettings();
        {
            auto defaults = openStandardSettings();
            defaults->setValue(AppDelegate::mainWindowAutosaveName, stored);
        }
        // Made only after the frame is stored, and destroyed at the end of each round, so each
        // case is a launch of its own.
        AppDelegate delegate;
        delegate.finishLaunching({"zadadur"});
        QQuickWindow *window = delegate.mainWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(waitFor([&] { return window->isExposed(); }));
        EXPECT_EQ(window->geometry(), shown) << QDebug::toString(window->geometry()).toStdString();
        delegate.applicationWillTerminate();
        auto defaults = openStandardSettings();
        EXPECT_EQ(AppDelegate::savedMainWindowFrame(*defaults), shown) << "the fitted frame is what is stored at quit";
    }
}

// Gives each test a manager with its panel shown and faded in, fed by a real screen model over
// fake services. Tests drive it from two ends: clicks on the panel's items, and postures reported
// by the fake camera service.
class FloatingPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The reveal callback only counts, so tests can see that the main window was asked for
        // without having one.
        manager.setUp(rig.model.get(), &navigation, [this] { ++reveals; }, &engine);
        ASSERT_NE(manager.panel(), nullptr);
        ASSERT_TRUE(waitFor([&] { return manager.panel()->isExposed(); }));
        // Clicks and geometry checks start from a settled panel; a test that began during the fade
        // could meet it half shown.
        ASSERT_TRUE(waitFor([&] { return manager.panel()->opacity() == 1.0; })) << "the panel fades in";
    }

    // Drains the posted events after the click, so follow-up work that is queued has run when the
    // test checks its result.
    void clickPanel(QPoint position)
    {
        QTest::mouseClick(manager.panel(), Qt::LeftButton, {}, position);
        drainPosted(3);
    }
    // A click on the item with this objectName, at its centre.
    void clickItem(const QString &name)
    {
        QQuickItem *target = find(manager.panel(), name);
        // In a helper a failed ASSERT ends only the helper. The test itself goes on, with the
        // failure recorded and no click made.
        ASSERT_NE(target, nullptr) << name.toStdString();
        clickPanel(centreOf(name));
    }

    // A camera session reporting `posture` (published at once: the uptime moves on past the hold-back).
    void setMonitoring(bool monitoring, const Posture &posture)
    {
        // Starts the camera only when it is not running, so a repeated call merely reports another
        // posture.
        if (monitoring && !rig.model->isMonitoring())
            rig.startCameraMonitoring();
        if (monitoring) {
            setPosture(posture);
        } else {
            // The posture passed in is not used when stopping. Draining the fake capture lets the
            // stop run to its end before the test continues.
            rig.model->stopMonitoring();
            rig.capture->drain();
        }
    }
    void setPosture(const Posture &posture)
    {
        // The clock moves on before the report, so the report already comes at the later time.
        rig.uptime += 1;
        rig.cameraService->report(posture);
    }

    // A missing item gives (0, 0), which is a valid point in the panel, so clickItem asserts that
    // the item exists before it uses this.
    QPoint centreOf(const QString &name)
    {
        QQuickItem *target = find(manager.panel(), name);
        return target ? target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint() : QPoint();
    }

    // The order matters at the end of a test: members are destroyed from last to first, so the
    // manager goes before the navigation model, the rig and the engine it was given pointers to.
    QQmlApplicationEngine engine;
    MonitoringScreenRig rig;
    AppNavigationModel navigation;
    int reveals = 0;
    DynamicIslandManager manager;
};

TEST_F(FloatingPanel, ShowsThePillAtTheTopCentreAsAFramelessNoFocusToolWindow)
{
    DynamicIslandPanel *panel = manager.panel();
    const Qt::WindowFlags flags = panel->flags();
    // Qt::Tool consists of several bits, and testFlag is true only if all of them are set, so a
    // window of another type that shares some of them does not pass.
    for (Qt::WindowType flag : {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_DOUBLE_EQ(panel->opacity(), 1.0) << "faded in";
    EXPECT_EQ(manager.targetScreen(), QGuiApplication::primaryScreen());
    EXPECT_EQ(panel->contentGeometry(), QRect(880, -6, 160, 36)) << "its top edge 6 points above the screen";
    EXPECT_FALSE(manager.isExpanded());
    // The monitor for clicks outside exists only while the card is open; the pill has nothing to
    // close.
    EXPECT_FALSE(manager.hasOutsideClickMonitor());
    EXPECT_FALSE(find(panel, "islandCard")->isVisible());

    // A second set-up changes nothing.
    AppNavigationModel other;
    // Null arguments would do visible harm if they were taken over, and the navigation model still
    // being the first one shows that the call was ignored.
    manager.setUp(nullptr, &other, {}, nullptr);
    EXPECT_EQ(manager.navigationModel(), &navigation);
}

TEST_F(FloatingPanel, AClickOnThePillOpensTheCardAndAnOutsideClickClosesIt)
{
    DynamicIslandPanel *panel = manager.panel();
    clickItem("islandPill");
    EXPECT_TRUE(manager.isExpanded());
    EXPECT_TRUE(manager.isManuallyExpanded());
    EXPECT_TRUE(manager.hasOutsideClickMonitor());
    // The card is 364 wide and centred like the pill: (1920 - 364) / 2 = 778. The size is waited
    // for because the panel changes it after the manager has already reported itself expanded.
    ASSERT_TRUE(waitFor([&] { return panel->contentGeometry() == QRect(778, -4, 364, 136); }))
        << "the card hangs 4 points above the screen";
    ASSERT_TRUE(QmlTestHarness::waitForRendered(panel));
    QQuickItem *card = find(panel, "islandCard");
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(find(panel, "islandHeadline")->property("text").toString(), "Zadadur");
    EXPECT_EQ(find(panel, "islandStatus")->property("text").toString(), "点击下方按钮开始");
    const QImage shot = panel->grabWindow();
    shot.save(QStringLiteral(SCREENSHOT_DIR "/floating-panel-card.png"));
    // Reads one pixel in the middle, 20 rows above the bottom edge, away from the rounded corners.
    // Grey runs from 0 to 255, so below 60 is clearly dark.
    EXPECT_LT(qGray(shot.pixel(shot.width() / 2, shot.height() - 20)), 60) << "the island is dark";

    // Clicks inside the card go to its buttons and keep it open.
    clickItem("islandToggleButton");
    EXPECT_TRUE(rig.model->isMonitoring()) << "the model's toggle started monitoring";
    clickItem("islandStatisticsButton");
    // This button does two things: it selects the section and asks for the main window, which
    // makes the first reveal. The main window button below adds the second.
    EXPECT_EQ(navigation.selectedSectionRawValue(), "statistics");
    EXPECT_EQ(reveals, 1);
    clickItem("islandMainWindowButton");
    EXPECT_EQ(reveals, 2);
    EXPECT_TRUE(manager.isExpanded());

    // Calls the handler directly instead of clicking on the display; the way from a real click to
    // this handler has a test of its own further down.
    manager.handleOutsideClick();
    EXPECT_FALSE(manager.isExpanded());
    EXPECT_FALSE(manager.hasOutsideClickMonitor());
    EXPECT_TRUE(waitFor([&] { return panel->contentGeometry() == QRect(880, -6, 160, 36); }));
}

TEST_F(FloatingPanel, AnAlertingPostureOpensTheCardUntilThePostureChanges)
{
    QSignalSpy changes(&manager, &DynamicIslandManager::presentationChanged);
    // Looking straight ahead is no reason to open the card, so monitoring alone leaves the pill as
    // it is.
    setMonitoring(true, Posture::lookingStraight(Posture::StraightDirection::center));
    ASSERT_TRUE(waitFor([&] { return manager.isMonitoring(); }));
    EXPECT_FALSE(manager.isExpanded());

    setPosture(Posture::lookingDownSlightly);
    ASSERT_TRUE(waitFor([&] { return manager.isExpanded(); }));
    // Opened by the posture, not by hand. The two reasons are kept apart, because an outside click
    // may take back only the manual one.
    EXPECT_FALSE(manager.isManuallyExpanded());
    EXPECT_TRUE(manager.hasOutsideClickMonitor());
    manager.handleOutsideClick();
    EXPECT_TRUE(manager.isExpanded()) << "a card opened by the posture stays open";

    // Counted from here, since starting to monitor and opening the card have already emitted
    // changes.
    const qsizetype before = changes.size();
    setPosture(Posture::lookingDownSlightly);
    drainPosted(3); // reports reach the panel on the main thread
    EXPECT_EQ(changes.size(), before) << "the same posture again changes nothing";

    // Straight to the left is not an alerting posture either, so the reason for the card is gone
    // and it closes by itself.
    setPosture(Posture::lookingStraight(Posture::StraightDirection::left));
    ASSERT_TRUE(waitFor([&] { return !manager.isExpanded(); }));
    EXPECT_FALSE(manager.hasOutsideClickMonitor());
    EXPECT_TRUE(waitFor([&] { return manager.panel()->contentGeometry().size() == QSize(160, 36); }));
}

TEST_F(FloatingPanel, AManualCardStaysOpenThroughPostureAndMonitoringChanges)
{
    clickItem("islandPill");
    ASSERT_TRUE(manager.isManuallyExpanded());
    // Now two reasons hold the card open: the click above and the severe posture.
    setMonitoring(true, Posture::cervicalSpineEmergency);
    ASSERT_TRUE(waitFor([&] { return manager.isMonitoring(); }));
    EXPECT_EQ(find(manager.panel(), "islandTitle")->property("text").toString(), "严重低头");
    // The outside click removes the manual reason only. The card closes further down, when
    // stopping the monitoring removes the other one too.
    manager.handleOutsideClick();
    EXPECT_FALSE(manager.isManuallyExpanded());
    EXPECT_TRUE(manager.isExpanded()) << "the severe posture keeps it open";
    setMonitoring(false, Posture::cervicalSpineEmergency);
    ASSERT_TRUE(waitFor([&] { return !manager.isExpanded(); }));
}

// Real clicks through the X server (xdotool's test extension), as another application would receive them.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // False as well when the program cannot be started or takes longer than 5 seconds. True means
    // only that the click was handed to the X server; the application handles it when its event
    // loop runs next, so callers still have to wait.
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST_F(FloatingPanel, AClickInAnotherApplicationClosesTheCardAndAClickOnTheCardDoesNot)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is missing: run scripts/setup";
    clickItem("islandPill");
    ASSERT_TRUE(manager.isExpanded());
    // The position of the click is worked out from the card's items, so the card must first have
    // its final place and have been drawn.
    ASSERT_TRUE(waitFor([&] { return manager.panel()->contentGeometry() == QRect(778, -4, 364, 136); }));
    ASSERT_TRUE(QmlTestHarness::waitForRendered(manager.panel()));

    // On the card: the application's own window takes the click, the card stays open. The click has been
    // handled once the panel has its release and a monitor of the test's own its press.
    int releases = 0;
    ReleaseCounter counter(&releases);
    manager.panel()->installEventFilter(&counter);
    int pressesSeen = 0;
    // A second monitor, independent of the manager's, shows when the global press has been
    // reported. Without it the test could not tell a press that was ignored from one that had not
    // arrived yet.
    GlobalMouseDownMonitor seen([&] { ++pressesSeen; });
    ASSERT_TRUE(seen.isAvailable());
    // xdotool moves the pointer in screen coordinates, so the point inside the panel has to be
    // mapped to them.
    const QPoint onCard = manager.panel()->mapToGlobal(centreOf("islandPicture"));
    ASSERT_TRUE(xdotool({"mousemove", QString::number(onCard.x()), QString::number(onCard.y()), "click", "1"}));
    ASSERT_TRUE(waitFor([&] { return releases == 1 && pressesSeen == 1; }));
    // The manager's own monitor may queue its work after both counters have moved. Handling what
    // is still pending gives a wrong closing the chance to happen before the card is checked.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    manager.panel()->removeEventFilter(&counter);
    EXPECT_TRUE(manager.isExpanded());

    // On the desktop, away from every window of the application.
    ASSERT_TRUE(xdotool({"mousemove", "300", "700", "click", "1"}));
    EXPECT_TRUE(waitFor([&] { return !manager.isExpanded(); }));
    EXPECT_FALSE(manager.hasOutsideClickMonitor());
}

// Where the desktop composites, the panel draws its shadow in a transparent margin at its sides and below;
// the content keeps the frame the manager gives it, and a click in the margin reaches what lies under
// the panel, not the panel.
TEST_F(FloatingPanel, ItsShadowLiesInAMarginThatClicksPassThrough)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is missing: run scripts/setup";
    // A second panel made with the margin switched on. It shares the fixture's engine and manager
    // but has a tap callback of its own, so its clicks are counted apart from those of the
    // manager's panel.
    DynamicIslandPanel shadowed(&engine, true);
    const int margin = shadowed.shadowMargin();
    ASSERT_GT(margin, 0);
    int pillTaps = 0;
    shadowed.onPillTap = [&] { ++pillTaps; };
    // Has to come before setSource: initial properties are handed to the root item when it is
    // created, and that item needs the manager and the margin from the start.
    shadowed.setInitialProperties({{QStringLiteral("manager"), QVariant::fromValue(&manager)},
                                   {QStringLiteral("shadowMargin"), margin}});
    shadowed.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/floatingpanel/DynamicIslandView.qml")));
    shadowed.setContentGeometry(QRect(200, 300, 160, 36));
    shadowed.show();
    ASSERT_TRUE(waitFor([&] { return shadowed.isExposed(); }));
    ASSERT_TRUE(QmlTestHarness::waitForRendered(&shadowed));
    // The window is larger than its content at the left, the right and below, but not above. With
    // a margin of 20 the content at (200, 300, 160, 36) would give a window at (180, 300, 200,
    // 56), with the content at (20, 0) inside it.
    EXPECT_EQ(shadowed.geometry(), QRect(200 - margin, 300, 160 + 2 * margin, 36 + margin));
    EXPECT_EQ(shadowed.contentGeometry(), QRect(200, 300, 160, 36));
    EXPECT_EQ(shadowed.contentRect(), QRect(margin, 0, 160, 36));

    const QImage shot = shadowed.grabWindow();
    // Half of the pill's width of 160 gives its middle column, and row 40 is 4 rows below its
    // lower edge, where only the shadow can make a pixel opaque.
    EXPECT_GT(qAlpha(shot.pixel(margin + 80, 36 + 4)), 20) << "shadow under the pill";
    EXPECT_EQ(qAlpha(shot.pixel(1, shot.height() - 1)), 0) << "nothing in the margin's far corner";

    int presses = 0;
    // Counts presses and passes them on. The pointer to the count is set before the filter is
    // installed, so no event finds it unset.
    struct PressCounter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &presses;
    shadowed.installEventFilter(&counter);
    // Half the margin from the left edge and at row 30: beside the pill, not under it, and inside
    // the window's rectangle. A window without the pass-through would receive this press.
    const QPoint inMargin = shadowed.mapToGlobal(QPoint(margin / 2, 30));
    ASSERT_TRUE(xdotool({"mousemove", QString::number(inMargin.x()), QString::number(inMargin.y()), "click", "1"}));
    // The centre of the pill: the margin plus half of 160 across, half of 36 down.
    const QPoint onPill = shadowed.mapToGlobal(QPoint(margin + 80, 18));
    ASSERT_TRUE(xdotool({"mousemove", QString::number(onPill.x()), QString::number(onPill.y()), "click", "1"}));
    EXPECT_TRUE(waitFor([&] { return pillTaps == 1; }));
    // The server delivers a window's input in order: a press in the margin would have come before the pill's.
    EXPECT_EQ(presses, 1) << "the margin lets the click through";
    shadowed.removeEventFilter(&counter);
}

TEST(GlobalMouseDown, AvailableOnAnXDisplayWithTheInputExtension)
{
    // Support is asked of the class before anything is made, availability of one monitor that has
    // been set up. The tests with real clicks depend on both.
    EXPECT_TRUE(GlobalMouseDownMonitor::isSupported());
    GlobalMouseDownMonitor monitor([] {});
    EXPECT_TRUE(monitor.isAvailable());
}

} // namespace
