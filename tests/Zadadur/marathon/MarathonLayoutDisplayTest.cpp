// The runner screen in every language of the picker, where the main window shows it, at every display
// size (at 1920×1080 and at its minimum size): the control choice, the earbuds step, play by camera and
// by earbuds, the camera permission card, the end of a failed and of a finished run, and the page
// failure, each with its scrolling views paged to their end, and the camera menu opened. Over the model
// on fakes, with a plain item as the page (the check does not walk pages). The model computes its texts
// when its state changes, so each language opens the screen anew, and steps it through the states that
// follow one another. The end-of-run card opens in sight. Opened in English, each state at rest right to
// left is the mirror image of itself left to right.
#include "LayoutCheck.h"
#include "LayoutDisplaySizes.h"
#include "MarathonModelRig.h"
#include "MirrorCheck.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QDebug>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

using Source = CervicalMonitoringSource;
using Status = AirPodsMonitoringStatus;

// A state of the screen, reached from the one before it in its opening.
struct MarathonLayoutState
{
    const char *name;
    std::function<void(MarathonModelRig &)> arrange;
    // False where a busy indicator spins.
    bool rests = true;
    // Where the screen's popups are opened (the same in every state that shows them).
    bool opensPopups = false;
};

// One opening of the screen: the camera access the model finds when it is made, and the states it is
// stepped through in turn.
struct MarathonLayoutOpening
{
    CameraAuthorizationStatus authorization;
    std::vector<MarathonLayoutState> states;
};

void runTheWholeCourse(MarathonModelRig &rig)
{
    MarathonRunnerGameViewModel &model = *rig.model;
    model.startKeyboardDebug();
    for (int i = 0; i < 40000 && !model.isGameOver(); ++i) {
        GameKeyboardFrame frame;
        frame.held = {GameDebugKey::up, GameDebugKey::boost};
        const std::optional<MarathonRunnerAction> cue = model.upcomingTrackCue();
        if (cue && isTurn(*cue) && !model.engine().snapshot().queuedTurn)
            frame.pressed = *cue == MarathonRunnerAction::turnLeft ? GameDebugKey::left : GameDebugKey::right;
        if (frame.pressed)
            frame.held.insert(*frame.pressed);
        model.handleKeyboardFrame(frame);
        rig.now += 0.06;
        model.tick();
    }
    EXPECT_TRUE(model.isRunCompleted());
}

// From the earbuds step with the earbuds connected.
void playWithEarbudsAndCorrection(MarathonModelRig &rig)
{
    CameraDeviceInfo camera;
    camera.id = QStringLiteral("usb-1");
    camera.name = QStringLiteral("USB Camera");
    rig.cameras = {camera};
    rig.model->refreshAvailableCameras();
    rig.earbuds->reportStatus(Status::active);
    pumpEvents();
    rig.model->toggleAirPodsCameraCorrection();
}

void chooseTheCamera(MarathonModelRig &rig)
{
    rig.model->chooseControlSource(Source(Source::camera));
}

const auto authorized = CameraAuthorizationStatus::authorized;

const MarathonLayoutOpening marathonLayoutOpenings[] = {
    {authorized,
     {{"choosing the control", [](MarathonModelRig &) {}},
      {"earbuds step, waiting", [](MarathonModelRig &rig) { rig.model->chooseControlSource(Source(Source::airPods)); },
       false},
      {"earbuds step, connected", [](MarathonModelRig &rig) { rig.earbuds->reportStatus(Status::connected); }},
      {"earbuds play with the correction camera", playWithEarbudsAndCorrection, true, true}}},
    {authorized,
     {{"camera play", chooseTheCamera},
      {"page failure over play",
       [](MarathonModelRig &rig) {
           rig.model->handleWebRendererFailure(QStringLiteral("Web render process terminated"));
       }}}},
    {authorized,
     {{"run failed",
       [](MarathonModelRig &rig) {
           chooseTheCamera(rig);
           rig.model->handleGameOver();
           rig.model->handlePageInteraction(QStringLiteral("rescueEnd"));
       }}}},
    {authorized, {{"marathon finished", runTheWholeCourse}}},
    {CameraAuthorizationStatus::notDetermined, {{"camera permission asked", chooseTheCamera}}},
    {CameraAuthorizationStatus::denied, {{"camera permission denied", chooseTheCamera}}},
};

// The end-of-run card opens in sight: its title, results and buttons across within the part of the screen
// shown, its title from the top, and the whole card where the part shown is tall enough for it.
void expectEndCardInSight(const QmlTestHarness &harness, const QString &where)
{
    const QQuickItem *card = harness.visibleItems(QStringLiteral("marathonGameOverOverlay")).value(0);
    const QQuickItem *frame = harness.visibleItems(QStringLiteral("marathonFrame")).value(0);
    if (!card || !frame)
        return;
    const auto *view = frame->findChild<QQuickItem *>(QStringLiteral("scrollingFrameView"));
    ASSERT_NE(view, nullptr);
    const auto onScreen = [](const QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    const QStringList names{QStringLiteral("gameOverTitle"),         QStringLiteral("gameOverScore"),
                            QStringLiteral("gameOverDistance"),      QStringLiteral("gameOverObstacles"),
                            QStringLiteral("gameOverRestartButton"), QStringLiteral("gameOverExitButton")};
    // Where the part shown is lower than the card, the card goes on below it.
    const auto misplaced = [&] {
        QStringList found;
        QRectF shown = onScreen(view).adjusted(-0.5, -0.5, 0.5, 0.5);
        if (card->height() + 32 > shown.height())
            shown.setBottom(1e9);
        for (const QString &name : names) {
            const QQuickItem *item = harness.visibleItems(name).value(0);
            if (!item || !shown.contains(onScreen(item)))
                found << QStringLiteral("%1 %2").arg(name, item ? QDebug::toString(onScreen(item)) : QStringLiteral("missing"));
        }
        return found;
    };
    // The frame settles its scroll bars, and with them where it opens, on a later turn.
    QmlTestHarness::waitFor([&] { return misplaced().isEmpty(); });
    EXPECT_TRUE(misplaced().isEmpty()) << where.toStdString() << ": beyond the part shown "
                                       << QDebug::toString(onScreen(view)).toStdString() << ": "
                                       << misplaced().join(QStringLiteral(", ")).toStdString();
}

// One display and window size a test: they run as shards of their own.
class MarathonLayoutDisplay : public ::testing::TestWithParam<LayoutDisplaySize>
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override
    {
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
};

TEST_P(MarathonLayoutDisplay, EveryStateFitsInEveryLanguage)
{
    const LayoutDisplaySize &size = GetParam();
    MainWindowScreenHost host;
    ASSERT_TRUE(host.isLoaded());
    LayoutCheckOptions options;
    // The main window's sidebar is not this screen's.
    options.skip = QSet<QString>{QStringLiteral("sidebar")} + menuBarMenus();
    // The earbuds calibration view is the monitoring area's, checked and mirrored in its own layout test.
    options.skip += QStringLiteral("marathonAirPodsCalibration");
    const MirrorCheckOptions mirrorOptions{.skip = options.skip};
    // The end-of-run and permission cards lie over the HUD by design, leaving it visible around them.
    options.overlays = {QStringLiteral("marathonGameOverOverlay"), QStringLiteral("marathonPermissionOverlay")};
    // A page failure's reason is cut after four lines by design.
    options.mayElide = {QStringLiteral("failureReason")};
    // The window takes its size once; each screen opens at it and steps through its states.
    ASSERT_TRUE(showAtDisplaySize(host, size));
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        for (const MarathonLayoutOpening &opening : marathonLayoutOpenings) {
            auto rig = std::make_unique<MarathonModelRig>();
            rig->authorization->status = opening.authorization;
            rig->make();
            QQuickItem *screen = host.push(QStringLiteral("marathon/MarathonRunnerGameView.qml"),
                                           {{QStringLiteral("viewModel"), QVariant::fromValue(rig->model.get())}},
                                           QStringLiteral("pageLayer"));
            ASSERT_NE(screen, nullptr) << host.harness.warnings().join('\n').toStdString();
            pumpEvents();
            for (const MarathonLayoutState &state : opening.states) {
                state.arrange(*rig);
                pumpEvents();
                EXPECT_EQ(rig->model->showsCameraPermissionPrompt(), opening.authorization != authorized) << state.name;
                EXPECT_TRUE(showAtDisplaySize(host, size, state.rests)) << state.name;
                // At 2× its camera menus are the ones the Ski screen opens at 2×: its pages are walked only.
                const bool opensPopups = size.opensPopups() && size.mode != AppDisplayMode::television;
                expectEndCardInSight(host.harness, QStringLiteral("%1 (%2, %3)").arg(QString::fromUtf8(state.name),
                                                                                    size.name(), language.id()));
                expectStateFits(host, size, QStringLiteral("runner"), QString::fromUtf8(state.name),
                                layoutStateWalk(state.rests, state.opensPopups && opensPopups), options);
                if (language == AppLanguage::english && state.rests && size.mode == AppDisplayMode::automatic)
                    expectMirrorImage(host.harness.window(), QStringLiteral("runner screen, ") + state.name, mirrorOptions);
            }
            host.pop();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, MarathonLayoutDisplay, ::testing::ValuesIn(layoutDisplaySizes),
                         [](const auto &info) { return layoutDisplaySizeTestName(info.param); });

} // namespace
