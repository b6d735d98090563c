// The runner screen over the runner model on fakes, with a plain item as its page: the HUD's tag, cue,
// direction and figures as the run goes; when the game-over card shows; the controls per source and in
// keyboard mode; the permission card; the setup step per stage; the failure overlay over a setup step;
// the narrow HUD; a new page per renderer instance. Then the overlay cards alone.
#include "MarathonModelRig.h"
#include "QmlTestHarness.h"
#include "TabularFigures.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Source = CervicalMonitoringSource;
using Status = AirPodsMonitoringStatus;

// The screen takes its page as a Component, so a bare Item stands in and no page script runs.
// Whatever the page would report, such as the end of the rescue, the tests must therefore send to
// the model themselves.
const QByteArray screenWithPlainPage = R"(
    import QtQuick
    import Zadadur
    MarathonRunnerGameView {
        pageLayer: Component { Item { objectName: "plainPage" } }
    }
)";

// The model, the fake clock `now`, the fake earbuds and the fake camera authorization come from
// the rig base class, while the QML scene is held here. A derived member is destroyed before its
// bases, so the scene goes before the rig even without TearDown().
class MarathonRunnerGameViewTest : public ::testing::Test, public MarathonModelRig
{
protected:
    void SetUp() override
    {
        // Source, preview and mirroring choices could otherwise carry over from an earlier test,
        // and the tests count on the defaults, such as a preview 360 wide. The expected texts
        // below are Chinese, hence the fixed language.
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
    void TearDown() override
    {
        // The scene holds a bare pointer to the model, so it has to go first; the other way round
        // its bindings would outlive what they read.
        harness.reset();
        model.reset();
    }

    void open(QSize size = {1400, 1000})
    {
        // The old scene is dropped before make() sets up the model afresh, for the same reason as
        // in TearDown(). Use open() for a new run and load() to put a screen over a model that has
        // already been played.
        harness.reset();
        make();
        load(size);
    }

    // The screen over the model as it is.
    void load(QSize size = {1400, 1000})
    {
        // Without this reset the new harness would be built while the old one still lived, because
        // the assignment frees the old one only after make_unique has returned.
        harness.reset();
        harness = std::make_unique<QmlTestHarness>();
        // ASSERT_NE returns from the enclosing function, so this helper has to return void. A
        // failed load skips the settling and leaves load() at once.
        ASSERT_NE(harness->loadInline(screenWithPlainPage, {{"viewModel", QVariant::fromValue(model.get())}}, size),
                  nullptr);
        settle();
    }

    void settle()
    {
        pumpEvents();
        harness->settle();
    }

    // Time passes only through `now`, so a run does not depend on the speed of the machine:
    // ticks(10) is one second of model time in steps of 0.1. The scene settles once, after the
    // last tick, and the tests see just that state.
    void ticks(int count, double step = 0.1)
    {
        for (int i = 0; i < count; ++i) {
            now += step;
            model->tick();
        }
        settle();
    }

    // `pressed` stays unset, so the frame says that keys are down but none has just gone down. One
    // frame is enough for the ticks that follow it; the keys need not be sent again before each
    // tick.
    void hold(std::set<GameDebugKey> keys)
    {
        GameKeyboardFrame frame;
        frame.held = std::move(keys);
        model->handleKeyboardFrame(frame);
    }

    // Gives null both for a name that is not found and for an object that is not a visual item.
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(harness->find(name)); }
    // isVisible() takes the parents into account, so an item inside a hidden parent counts as not
    // shown. An item that does not exist counts as not shown too, which suits layers that are
    // created only when needed.
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    QString text(const QString &name) const { return harness->property(name, "text").toString(); }

    // The layers above the HUD that are shown, bottom to top.
    QStringList layers() const
    {
        QStringList shownLayers;
        // The order of the result is the order of this list and is not read from the scene. The
        // list holds the overlay names from the lowest to the highest.
        for (const char *layer : {"marathonGameOverOverlay", "marathonPermissionOverlay", "marathonSourceChooser",
                                  "marathonAirPodsCalibration", "marathonFailureOverlay"}) {
            // The first 8 letters are the shared prefix "marathon": "marathonGameOverOverlay"
            // becomes "GameOverOverlay".
            if (shown(layer))
                shownLayers << QString(layer).mid(8);
        }
        return shownLayers;
    }

    // The control column as buttons (title | symbol, marked when selected or disabled) and rows.
    QStringList controls() const
    {
        QStringList lines;
        if (!shown("marathonControlColumn"))
            return lines;
        for (const char *name : {"marathonCameraCorrectionButton", "marathonCalibrateAirPodsButton",
                                 "marathonCorrectionCameraRow", "marathonSwapDirectionButton",
                                 "marathonCameraPreviewButton", "marathonSourcePicker"}) {
            QQuickItem *control = item(name);
            if (!control || !control->isVisible())
                continue;
            QString line = QString(name).mid(8);
            // Only the buttons have a `symbol` property. A row or the picker gives an invalid
            // value here and is listed by its name alone, as in "SourcePicker".
            if (control->property("symbol").isValid())
                line += " | " + control->property("text").toString() + " | " + control->property("symbol").toString();
            // A control without a `selected` property reads as an invalid value, which converts to
            // false, so no check for the property is needed.
            if (control->property("selected").toBool())
                line += " | selected";
            // isEnabled() also takes the parents into account, so a button in a disabled group is
            // marked as well.
            if (!control->isEnabled())
                line += " | disabled";
            lines << line;
        }
        return lines;
    }

    QStringList metrics() const
    {
        QStringList lines;
        for (const char *name : {"marathonDistanceMetric", "marathonSpeedMetric", "marathonScoreMetric",
                                 "marathonObstaclesMetric"}) {
            QObject *metric = harness->find(name);
            // `accessibleValue` carries the unit, as in "0 m" or "0.0 m/s"; the tile's `value` is
            // the bare figure, which the HUD test compares separately.
            lines << metric->property("title").toString() + " " + metric->property("symbol").toString() + " = "
                         + metric->property("accessibleValue").toString();
        }
        return lines;
    }

    std::unique_ptr<QmlTestHarness> harness;
};

TEST_F(MarathonRunnerGameViewTest, TheHudFollowsTheRun)
{
    open();
    // Keyboard mode starts a run without choosing a source, so no setup step covers the HUD.
    model->startKeyboardDebug();
    settle();
    EXPECT_EQ(text("marathonRunStateTag"), "RUN");
    EXPECT_EQ(text("marathonCueHint"), "原地摆臂、抬膝开始跑步 · 左右倾斜变道") << "standing still";
    EXPECT_EQ(text("marathonDirectionLabel"), "站立");
    EXPECT_EQ(text("marathonDetectionStatus"), model->detectionStatus());
    EXPECT_TRUE(shown("marathonStatusMessage"));
    EXPECT_EQ(metrics(), QStringList({"距离 road.lanes = 0 m", "速度 speedometer = 0.0 m/s", "得分 star.fill = 0",
                                      "通过障碍 flag.checkered = 0"}));
    // Digits of one width, so that the counting figures do not jitter.
    EXPECT_EQ(expectTabularFigures({item("marathonMetrics")}).size(), 4);

    // Running: the hint names what lies ahead (turns only by the tile's arrow), the figures follow.
    hold({GameDebugKey::up});
    ticks(10);
    const MarathonRunSnapshot &run = model->engine().snapshot();
    // The expectations below hold for a moving runner. Were the runner still standing, the hint
    // would be the one checked above, and the failure would point at the wrong thing.
    ASSERT_GE(run.speed, 0.1);
    const QString cue = model->upcomingTrackCueName();
    // Which cue lies ahead after one second depends on the course, so each possible cue name has
    // its expected hint and symbol here, the empty name meaning no cue. A name missing from the
    // map makes at() throw, which fails the test.
    const std::map<QString, std::pair<QString, QString>> byCue{
        {"", {"保持节奏", "figure.run"}},         {"turnLeft", {"保持节奏", "arrow.left"}},
        {"turnRight", {"保持节奏", "arrow.right"}}, {"jump", {"前方：跳跃", "arrow.up"}},
        {"crouch", {"前方：下蹲", "arrow.down"}},
    };
    EXPECT_EQ(text("marathonCueHint"), byCue.at(cue).first) << cue.toStdString();
    EXPECT_EQ(harness->property("marathonCueSymbol", "name").toString(), byCue.at(cue).second);
    // The distance is rounded to whole metres and the speed to one decimal: 3.6 m reads "4" and
    // 2.34 m/s reads "2.3".
    EXPECT_EQ(harness->find("marathonDistanceMetric")->property("value").toString(),
              QString::asprintf("%.0f", run.distanceMeters));
    EXPECT_EQ(harness->find("marathonSpeedMetric")->property("value").toString(), QString::asprintf("%.1f", run.speed));

    // A pause of the player's own wins over the running phase.
    model->togglePause();
    settle();
    EXPECT_EQ(text("marathonRunStateTag"), "PAUSE");
    // The player's pause is kept apart from the engine's phase, which stays `running`. The tag
    // therefore has to ask for the pause before the phase.
    EXPECT_EQ(model->engine().snapshot().phase, MarathonRunPhase::running);
}

TEST_F(MarathonRunnerGameViewTest, AFailedRunShowsItsCardOnlyAfterTheRescueAFinishedOneAtOnce)
{
    open();
    model->startKeyboardDebug();
    model->handleGameOver();
    settle();
    ASSERT_TRUE(model->isGameOver());
    EXPECT_EQ(layers(), QStringList()) << "the page still plays its rescue";
    // Restarting by wrist waits for the rescue just as the card does, so that a gesture cannot
    // restart a run whose ending is still playing.
    EXPECT_FALSE(harness->property("marathonWristRestart", "isPresented").toBool());

    // The plain page plays no rescue, so the test sends the message that ends it. Only then may
    // the card and the wrist restart appear.
    model->handlePageInteraction("rescueEnd");
    settle();
    EXPECT_EQ(layers(), QStringList({"GameOverOverlay"}));
    EXPECT_TRUE(harness->property("marathonWristRestart", "isPresented").toBool());
    EXPECT_EQ(text("gameOverTitle"), "RUN FAILED");
    EXPECT_EQ(text("gameOverReason"), model->gameOverText());
    EXPECT_EQ(harness->find("gameOverDistance")->property("value").toString(),
              QString::asprintf("%.0f m", model->engine().snapshot().distanceMeters));
    EXPECT_EQ(harness->find("gameOverObstacles")->property("value").toString(), model->obstacleCountText());
    EXPECT_FALSE(shown("marathonCameraPreview"));

    QQuickItem *restart = item("gameOverRestartButton");
    ASSERT_NE(restart, nullptr);
    // Emitting the signal runs the button's handler directly, without a mouse event. It shows what
    // the button does, not that a pointer can reach it.
    QMetaObject::invokeMethod(restart, "clicked");
    settle();
    EXPECT_FALSE(model->isGameOver());
    EXPECT_EQ(layers(), QStringList());

    // The whole course at inspection speed, turning where the track turns: the finished marathon shows
    // its card at once.
    harness.reset();
    // The second run is played with no scene loaded, so its thousands of steps do not each have to
    // update a screen.
    make();
    model->startKeyboardDebug();
    // The limit ends the loop even if the run never does: 40000 steps of 0.02 are 800 seconds of
    // model time. The assertion after the loop then fails instead of the test hanging.
    for (int i = 0; i < 40000 && !model->isGameOver(); ++i) {
        GameKeyboardFrame frame;
        frame.held = {GameDebugKey::up, GameDebugKey::boost};
        const std::optional<MarathonRunnerAction> cue = model->upcomingTrackCue();
        // A turn is pressed only while none is queued, so that a cue which stays ahead for many
        // steps is answered once. Jump and crouch cues are left unanswered, and the run must still
        // reach its end.
        if (cue && isTurn(*cue) && !model->engine().snapshot().queuedTurn)
            frame.pressed = *cue == MarathonRunnerAction::turnLeft ? GameDebugKey::left : GameDebugKey::right;
        // A key that has just gone down is also held in that frame, so it goes into both fields.
        if (frame.pressed)
            frame.held.insert(*frame.pressed);
        model->handleKeyboardFrame(frame);
        now += 0.02;
        model->tick();
    }
    ASSERT_TRUE(model->isGameOver());
    // isGameOver() is true for a failed run too; this tells a finish from a failure, and the
    // streamed text gives the cause if it failed.
    ASSERT_TRUE(model->isRunCompleted()) << model->gameOverText().toStdString();
    // load() and not open(), which would make a new model and lose the finished run.
    load();
    // No rescue has been reported, and still the card is up: a completed run does not wait for it.
    EXPECT_FALSE(model->isRescuePresentationComplete());
    EXPECT_EQ(layers(), QStringList({"GameOverOverlay"}));
    EXPECT_EQ(text("gameOverTitle"), "MARATHON FINISHED");
    EXPECT_TRUE(harness->property("marathonWristRestart", "isPresented").toBool());
}

TEST_F(MarathonRunnerGameViewTest, TheControlsFollowTheSourceAndGoInKeyboardMode)
{
    open();
    model->chooseControlSource(Source(Source::camera));
    settle();
    // The preview button's text names what a click will do, while its symbol shows the present
    // state: "hide" with a plain camera now, "show" with a struck-out camera after the toggle
    // below.
    EXPECT_EQ(controls(), QStringList({"SwapDirectionButton | 交换方向 | arrow.left.and.right",
                                       "CameraPreviewButton | 隐藏摄像头预览 | video.fill", "SourcePicker"}));
    EXPECT_TRUE(shown("marathonCameraPreview"));
    EXPECT_EQ(harness->property("marathonBodyPreview", "previewWidth").toDouble(), 360);
    model->toggleBodyControlMirroring();
    model->toggleCameraPreview();
    settle();
    EXPECT_EQ(controls(), QStringList({"SwapDirectionButton | 交换方向 | arrow.left.and.right | selected",
                                       "CameraPreviewButton | 显示摄像头预览 | video.slash.fill", "SourcePicker"}));
    EXPECT_FALSE(shown("marathonCameraPreview"));

    // Earbuds: the correction camera row only while the correction is on; calibration only when allowed.
    model->switchControlSourceValue(Source::airPods);
    earbuds->reportStatus(Status::active);
    settle();
    ASSERT_EQ(model->selectedControlSourceName(), "airPods");
    QStringList expected{"CameraCorrectionButton | 开启摄像头辅助纠偏 | video.fill",
                         "CalibrateAirPodsButton | 校准 AirPods | scope", "SourcePicker"};
    // Whether calibration is allowed is the model's decision, so the expected line is built from
    // it. The test checks that the button agrees with the model in either case.
    if (!model->canCalibrateAirPods())
        expected[1] += " | disabled";
    EXPECT_EQ(controls(), expected);
    EXPECT_EQ(harness->property("marathonSourcePicker", "selectedSource").toInt(), int(Source::airPods));

    // Keyboard mode: no controls and no preview, whatever the preview switch says.
    model->startKeyboardDebug();
    // The switch is turned on after keyboard mode has started, so a hidden preview can only be the
    // work of the mode and not of the switch left off above.
    model->setShowCameraPreview(true);
    settle();
    EXPECT_EQ(controls(), QStringList());
    EXPECT_FALSE(shown("marathonCameraPreview"));
    EXPECT_EQ(layers(), QStringList());
}

// The same button does two things: it asks for permission while the status is not determined, and
// opens the settings once access is denied or restricted, when asking again would bring no system
// prompt.
TEST_F(MarathonRunnerGameViewTest, TheCameraPermissionCardByStatus)
{
    struct Case
    {
        CameraAuthorizationStatus status;
        QString button;
    };
    for (const Case &c : {Case{CameraAuthorizationStatus::notDetermined, "授权使用相机"},
                          Case{CameraAuthorizationStatus::denied, "前往设置"},
                          Case{CameraAuthorizationStatus::restricted, "前往设置"}}) {
        SCOPED_TRACE(int(c.status));
        // Set before open(), so that the new model and screen start with this status.
        authorization->status = c.status;
        open();
        model->chooseControlSource(Source(Source::camera));
        settle();
        ASSERT_TRUE(model->showsCameraPermissionPrompt());
        EXPECT_EQ(layers(), QStringList({"PermissionOverlay"}));
        EXPECT_EQ(text("permissionMessage"), MarathonRunnerGameViewModel::cameraPermissionText(c.status));
        EXPECT_EQ(text("permissionPrimaryButton"), c.button);
        // The count is taken just before the click and compared as a difference, so requests made
        // earlier, in this pass or a previous one, do not matter.
        const int requests = authorization->requests;
        QMetaObject::invokeMethod(item("permissionPrimaryButton"), "clicked");
        settle();
        if (c.status == CameraAuthorizationStatus::notDetermined)
            EXPECT_EQ(authorization->requests, requests + 1);
        else
            EXPECT_EQ(openedSettings.size(), 1);
        // Emptied after each pass, so that a size of 1 means one opening by this click. The screen
        // of the last pass, with the restricted status, stays loaded for the steps after the loop.
        openedSettings.clear();
    }

    // The earbuds button switches the source; keyboard mode never shows the card.
    QMetaObject::invokeMethod(item("permissionAirPodsButton"), "clicked");
    settle();
    EXPECT_EQ(model->selectedControlSourceName(), "airPods");
    EXPECT_FALSE(shown("marathonPermissionOverlay"));
    model->startKeyboardDebug();
    settle();
    EXPECT_FALSE(shown("marathonPermissionOverlay"));
}

TEST_F(MarathonRunnerGameViewTest, TheSetupStepFollowsTheStageAndAFailureCoversIt)
{
    open();
    EXPECT_EQ(model->setupStageName(), "choosingControlSource");
    EXPECT_EQ(layers(), QStringList({"SourceChooser"}));
    EXPECT_FALSE(shown("marathonHudColumn")) << "the step hides the HUD beneath it";
    EXPECT_EQ(harness->property("marathonSourceChooser", "cameraSubtitle").toString(),
              "左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停");
    // The choice covers the screen's own exit: it brings a way back of its own.
    const QList<QQuickItem *> backs = harness->visibleItems("setupBackButton");
    // Both setup steps have a button of this name, so it is looked up among the visible items.
    // Exactly one may be visible, or the player would see two ways back.
    ASSERT_EQ(backs.size(), 1);
    QQuickItem *back = backs[0];
    // dismissRequested is looked up by name because the screen is a QML type and its signal has no
    // C++ member to point at.
    QSignalSpy dismissed(harness->root(), SIGNAL(dismissRequested()));
    QMetaObject::invokeMethod(back, "clicked");
    EXPECT_EQ(dismissed.count(), 1);

    // A page failure during the choice lies over it.
    model->handleWebRendererFailure("Web render process terminated");
    settle();
    EXPECT_EQ(layers(), QStringList({"SourceChooser", "FailureOverlay"}));
    // The message passed to the model is technical and in English. The player gets a general,
    // translated text in its place.
    EXPECT_EQ(harness->property("failureReason", "text").toString(), "游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。")
        << "the reason is the log's";
    EXPECT_EQ(harness->property("failureTitle", "text").toString(), "跑酷场景加载失败");

    // Retry: the failure goes and the page is made anew.
    harness->property("marathonPageLayer", "item").value<QObject *>()->setProperty("replaced", false);
    QMetaObject::invokeMethod(harness->find("failureRetryButton"), "clicked");
    settle();
    EXPECT_FALSE(model->hasWebRendererFailure());
    QObject *secondPage = harness->property("marathonPageLayer", "item").value<QObject *>();
    ASSERT_NE(secondPage, nullptr);
    // The mark was put on the old page as a dynamic property, which a plain Item does not have, so
    // its absence proves a new object. Comparing pointers would not be enough, as a new page could
    // be given the address of the old one.
    EXPECT_FALSE(secondPage->property("replaced").isValid()) << "a new page";

    // Earbuds: the calibration step while waiting and calibrating, nothing once playing.
    model->chooseControlSource(Source(Source::airPods));
    settle();
    // Either stage is accepted, because both show the same calibration step.
    ASSERT_TRUE(model->setupStageName() == "waitingForAirPods" || model->setupStageName() == "calibratingAirPods")
        << model->setupStageName().toStdString();
    EXPECT_EQ(layers(), QStringList({"AirPodsCalibration"}));
    EXPECT_EQ(harness->visibleItems("setupBackButton").size(), 1) << "the earbuds step has its way back too";
    EXPECT_FALSE(shown("marathonHudColumn"));
    // An active status from the earbuds is enough to reach `playing` here; the test makes no
    // calibration gesture.
    earbuds->reportStatus(Status::active);
    settle();
    EXPECT_EQ(model->setupStageName(), "playing");
    EXPECT_EQ(layers(), QStringList());
    EXPECT_TRUE(shown("marathonHudColumn"));
}

// Under the camera preview where the window is tall enough, else beside it on its leading side (the
// layout test checks the mirror image), the preview narrowing where the controls need the room: the
// controls stay whole in sight, clear of the preview.
TEST_F(MarathonRunnerGameViewTest, TheControlsStandUnderThePreviewOrBesideIt)
{
    // Corners are mapped to scene coordinates, so that items with different parents can be
    // compared. The item must exist, as it is not checked here.
    const auto rect = [&](const char *name) {
        QQuickItem *found = item(name);
        return found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
    };
    struct Case
    {
        QSize window;
        bool beside;
        bool narrowed;
    };
    // A tall window puts the controls under the preview. At 640 high they go beside it: a width of
    // 1000 leaves the preview its full 360, while 600 makes it narrower.
    for (const Case &at : {Case{{1400, 1000}, false, false}, Case{{1000, 640}, true, false}, Case{{600, 640}, true, true}}) {
        SCOPED_TRACE(testing::Message() << at.window.width() << "x" << at.window.height());
        open(at.window);
        model->chooseControlSource(Source(Source::camera));
        settle();
        ASSERT_TRUE(shown("marathonCameraPreview"));
        EXPECT_EQ(harness->property("marathonHudColumn", "controlsBesidePreview").toBool(), at.beside);
        const QRectF preview = rect("marathonCameraPreview");
        const QRectF controls = rect("marathonControls");
        EXPECT_EQ(preview.width() < 360, at.narrowed) << preview.width();
        // Narrowing changes only the width drawn. The chosen width stays 360, so the preview can
        // grow back in a larger window.
        EXPECT_EQ(harness->property("marathonBodyPreview", "previewWidth").toDouble(), 360) << "the player's choice stays";
        EXPECT_FALSE(controls.intersects(preview));
        EXPECT_TRUE(rect("marathonHudColumn").contains(controls));
        // Content no higher than its viewport means that nothing has to be scrolled to. The half
        // pixel here and below allows for rounding in the layout.
        EXPECT_LE(harness->property("marathonControls", "contentHeight").toDouble(), controls.height() + 0.5)
            << "every control in sight";
        const QRectF picker = rect("marathonSourcePicker");
        EXPECT_TRUE(controls.contains(picker)) << "the picker whole";
        // Checked as an equality, so it fails both for a bar with nothing to scroll and for
        // scrolling without a bar.
        EXPECT_EQ(shown("marathonRunInfoScrollBar"), harness->property("marathonRunInfoScroll", "interactive").toBool())
            << "a bar only where the run information scrolls";
        // The language here reads from left to right, so the leading side is the left one and the
        // controls must end before the preview begins.
        if (at.beside)
            EXPECT_LT(controls.right(), preview.left());
        else
            EXPECT_GE(controls.top(), preview.bottom());
    }

    // With the preview hidden the controls keep their room under the panel, its button to show the preview
    // again in sight: the run information scrolls instead, keeping its first row in sight (a window lower
    // than that scrolls).
    open({1000, 520});
    model->chooseControlSource(Source(Source::camera));
    model->toggleCameraPreview();
    settle();
    ASSERT_FALSE(shown("marathonCameraPreview"));
    EXPECT_LE(harness->property("marathonControls", "contentHeight").toDouble(), rect("marathonControls").height() + 0.5);
    EXPECT_TRUE(harness->property("marathonRunInfoScroll", "interactive").toBool());
    // The first row is the status group: the scrolling area must stay at least as high as it.
    EXPECT_GE(rect("marathonRunInfoScroll").height() + 0.5, rect("marathonStatusGroup").height());
    // Its bar shows that it scrolls, in the gap between it and the close button.
    ASSERT_TRUE(shown("marathonRunInfoScrollBar"));
    const QRectF bar = rect("marathonRunInfoScrollBar");
    EXPECT_GE(bar.left() + 0.5, rect("marathonRunInfoScroll").right());
    EXPECT_LE(bar.right(), rect("marathonCloseButton").left() + 0.5);
    EXPECT_TRUE(rect("marathonHudPanel").contains(bar));
}

// The cards are loaded from their own QML files with plain property values and no model, so this
// shows that they depend only on what is passed in and report back only by signals.
TEST(MarathonRunnerOverlays, TheCardsShowTheirValuesAndCallBack)
{
    // These tests have no fixture to set the language, so each sets the one its expected texts
    // need.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QmlTestHarness harness;
    QObject *gameOver = harness.load("marathon/MarathonRunnerGameOverOverlay.qml",
                                     {{"score", "120"}, {"distance", "12 m"}, {"reason", "撞上低栏"},
                                      {"clearedObstacles", "障碍 3"}, {"completed", false}});
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(harness.property("gameOverTitle", "text").toString(), "RUN FAILED");
    QStringList boxes;
    for (const char *box : {"gameOverScore", "gameOverDistance", "gameOverObstacles"})
        boxes << harness.property(box, "value").toString() + " " + harness.property(box, "caption").toString();
    EXPECT_EQ(boxes, QStringList({"120 得分", "12 m 距离", "障碍 3 通过"}));
    EXPECT_EQ(expectTabularFigures({qobject_cast<QQuickItem *>(harness.find("gameOverResults"))}).size(), 3);
    // The card is already loaded when the property changes, so the title has to follow it through
    // a binding and not be fixed at creation.
    gameOver->setProperty("completed", true);
    EXPECT_EQ(harness.property("gameOverTitle", "text").toString(), "MARATHON FINISHED");
    QSignalSpy restart(gameOver, SIGNAL(restart()));
    QSignalSpy exit(gameOver, SIGNAL(exit()));
    QMetaObject::invokeMethod(harness.find("gameOverRestartButton"), "clicked");
    QMetaObject::invokeMethod(harness.find("gameOverExitButton"), "clicked");
    EXPECT_EQ(restart.count(), 1);
    EXPECT_EQ(exit.count(), 1);

    // The permission card asks only while the status is not determined.
    QmlTestHarness permissionHarness;
    QObject *permission = permissionHarness.load("marathon/MarathonRunnerPermissionOverlay.qml",
                                                 {{"status", "authorized"}, {"message", "已授权"}});
    ASSERT_NE(permission, nullptr);
    QSignalSpy request(permission, SIGNAL(requestPermission()));
    QSignalSpy settings(permission, SIGNAL(openSettings()));
    // The undetermined status comes last on purpose: the button's text is read after the loop and
    // must then be the one that asks for permission. The three statuses before it each lead to the
    // settings.
    for (const char *status : {"authorized", "denied", "restricted", "notDetermined"}) {
        permission->setProperty("status", status);
        QMetaObject::invokeMethod(permissionHarness.find("permissionPrimaryButton"), "clicked");
    }
    EXPECT_EQ(settings.count(), 3);
    EXPECT_EQ(request.count(), 1);
    EXPECT_EQ(permissionHarness.property("permissionPrimaryButton", "text").toString(), "授权使用相机");
}

// A result wider than the room the card has shrinks with the other results to one size, no smaller than
// the captions, then wraps; the results stand under each other, inside the card with their captions.
TEST(MarathonRunnerOverlays, TheEndCardHoldsALongResultInItsRoom)
{
    LocalizationManager::shared().setLanguage(AppLanguage::russian);
    QmlTestHarness harness;
    // A window 250 wide together with long Russian texts leaves too little room for the results at
    // full size, which forces the shrinking and wrapping.
    ASSERT_NE(harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            MarathonRunnerGameOverOverlay {
                score: "1 240"; distance: "5 000 m"; reason: "Забег окончен"
                clearedObstacles: "Препятствия 526"; completed: true
            }
        }
    )", {}, {250, 700}),
              nullptr);
    // value(0) gives null for an empty list, so a card that is not visible is caught by the
    // assertion instead of reading past the end.
    const QQuickItem *card = harness.visibleItems(QStringLiteral("marathonGameOverOverlay")).value(0);
    ASSERT_NE(card, nullptr);
    // Sizes and positions are read only after a frame has been drawn, when the fitting of the
    // texts has been done.
    ASSERT_TRUE(harness.waitForRendered());
    // The card's rectangle is grown by half a pixel on each side, so that a text exactly on its
    // edge does not fail through rounding.
    const QRectF inCard = card->mapRectToScene(card->boundingRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    // A margin of 16 on each side leaves 250 - 32 = 218 for the card.
    EXPECT_LE(card->width(), 250 - 2 * 16 + 0.5);
    QSet<int> valueSizes;
    for (const QString &name : {QStringLiteral("gameOverResultValue"), QStringLiteral("gameOverResultCaption")}) {
        const QList<QQuickItem *> texts = harness.visibleItems(name);
        ASSERT_EQ(texts.size(), 3) << name.toStdString();
        // A set keeps each font size once, so three texts drawn alike leave a single entry. Values
        // and captions are checked separately, as the two groups may differ.
        QSet<int> sizes;
        for (const QQuickItem *text : texts) {
            const std::string shown = text->property("text").toString().toStdString();
            EXPECT_TRUE(inCard.contains(text->mapRectToScene(text->boundingRect()))) << shown;
            // A text that was neither shrunk nor wrapped enough would have content wider than its
            // item, even where the item itself lies inside the card.
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5) << shown;
            sizes << text->property("font").value<QFont>().pixelSize();
        }
        EXPECT_EQ(sizes.size(), 1) << name.toStdString() << " drawn at one size";
        if (name == QStringLiteral("gameOverResultValue"))
            valueSizes = sizes;
    }
    // Together with the next check this allows pixel sizes from 20 to 23. The set cannot be empty
    // here, because three values were asserted above.
    EXPECT_LT(*valueSizes.begin(), 24) << "the values shrank";
    EXPECT_GE(*valueSizes.begin(), 20) << "no smaller than their captions";
    // Under each other, centred alike.
    const QList<QQuickItem *> values = harness.visibleItems(QStringLiteral("gameOverResultValue"));
    for (const QQuickItem *value : values)
        EXPECT_NEAR(value->mapRectToScene(value->boundingRect()).center().x(),
                    values.first()->mapRectToScene(values.first()->boundingRect()).center().x(), 0.5);
}

} // namespace
