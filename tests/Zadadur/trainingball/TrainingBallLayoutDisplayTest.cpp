// The training-ball screen in every language of the picker, where the main window shows it: the intro by
// camera permission and for a returning player, the tutorial's steps and its end, and the game's level
// banner, play, level result, camera permission and load failure. Every state at 2× and at 1× in the
// smallest window (the intro and the camera-access overlay scrolled to their ends at 2×) and at 1× in the
// default one; the first state of each opening at 1.5× and 2× in the default window; the camera menu
// opened in each phase. The onboarding over fake services; the tutorial without a camera (its picture
// does not move anything) and the game over a fake clock with a plain item as its 3D layer (the check
// walks neither). The models compute their texts when their state changes, so each language opens the
// screen anew at each size, and steps it through the states that follow one another. Opened in English,
// each state right to left is the mirror image of itself left to right.
#include "Game3DGameTestSupport.h"
#include "LayoutCheck.h"
#include "MainWindowScreenHost.h"
#include "MirrorCheck.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"
#include "trainingball/Game3DOnboardingServices.h"
#include "trainingball/Game3DTutorialViewModel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QScreen>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What one opening of the screen runs on.
struct TrainingBallLayoutRig
{
    Game3DFixture fixture{{{u"JumpingJacks"_s, {}, recordingWith(90, {{kNose}, {kNeck}})}}};
    CameraAuthorizationStatus status = CameraAuthorizationStatus::authorized;
    QPointer<Game3DTutorialViewModel> tutorial;
    QPointer<Game3DGameViewModel> game;
    std::unique_ptr<Game3DOnboardingServices> services;

    TrainingBallLayoutRig()
    {
        Game3DOnboardingServices::Dependencies d;
        d.openSettings = [] { return openStandardSettings(); };
        d.authorizationStatus = [this] { return status; };
        d.requestAccess = [](std::function<void(bool)>) {};
        d.openPrivacySettings = [] {};
        d.howToPlayImage = Game3DOnboardingServices::Dependencies::standard().howToPlayImage;
        d.makeTutorialModel = [this] {
            tutorial = new Game3DTutorialViewModel(Game3DTutorialViewModel::Dependencies{});
            return tutorial.data();
        };
        d.makeGameModel = [this] {
            Game3DGameViewModel::Dependencies g = fakeDependencies(fixture.time);
            g.authorizationStatusProvider = [this] { return status; };
            game = new Game3DGameViewModel(fixture.resources.path(), openStandardSettings(), std::move(g));
            return game.data();
        };
        services = std::make_unique<Game3DOnboardingServices>(std::move(d));
    }

    // The tutorial `steps` steps further on, with a body in the picture.
    void tutorialOn(int steps)
    {
        std::map<BodyJoint2D, QPointF> allFour{{BodyJoint2D::leftWrist, {0.2, 0.7}},
                                               {BodyJoint2D::rightWrist, {0.8, 0.7}},
                                               {BodyJoint2D::rightAnkle, {0.75, 0.1}},
                                               {BodyJoint2D::leftAnkle, {0.25, 0.1}}};
        for (int i = 0; i < steps; ++i)
            tutorial->handle(poseTouching(allFour));
        if (!tutorial->tutorialCompleted())
            tutorial->handle(poseTouching({}));
    }

    void levelLoaded()
    {
        PreRecordedScenarioConfig scenario;
        scenario.id = u"JumpingJacks"_s;
        scenario.file = u"JumpingJacks.json"_s;
        game->applyLoadedScenario(scenario, recordingWith(90, {{kNose}, {kNeck}}));
    }

    void playing()
    {
        levelLoaded();
        fixture.time.advance(Game3DGameViewModel::levelIntroDisplayDuration);
    }
};

// A state of the screen, reached from the one before it in its opening.
struct TrainingBallLayoutState
{
    const char *name;
    std::function<void(TrainingBallLayoutRig &)> arrange = [](TrainingBallLayoutRig &) {};
};

// One opening of the screen: its phase, whether the tutorial was done before, the camera access, and the
// states it is stepped through in turn.
struct TrainingBallLayoutOpening
{
    QString phase;
    bool tutorialCompleted = false;
    CameraAuthorizationStatus status = CameraAuthorizationStatus::authorized;
    std::vector<TrainingBallLayoutState> states;
};

const auto authorized = CameraAuthorizationStatus::authorized;

const TrainingBallLayoutOpening trainingBallLayoutOpenings[] = {
    {u"intro"_s, false, CameraAuthorizationStatus::notDetermined, {{"intro, camera not yet allowed"}}},
    {u"intro"_s, false, CameraAuthorizationStatus::denied, {{"intro, camera denied"}}},
    {u"intro"_s, false, authorized, {{"intro, first time"}}},
    {u"intro"_s, true, authorized, {{"intro, returning player"}}},
    {u"tutorial"_s,
     false,
     authorized,
     {{"tutorial, waiting for the player"},
      {"tutorial, first corner", [](TrainingBallLayoutRig &rig) { rig.tutorialOn(0); }},
      {"tutorial, both hands", [](TrainingBallLayoutRig &rig) { rig.tutorialOn(4); }},
      {"tutorial, both feet", [](TrainingBallLayoutRig &rig) { rig.tutorialOn(1); }},
      {"tutorial, done", [](TrainingBallLayoutRig &rig) { rig.tutorialOn(1); }}}},
    {u"game"_s,
     true,
     authorized,
     {{"game, level banner", [](TrainingBallLayoutRig &rig) { rig.levelLoaded(); }},
      {"game, in play",
       [](TrainingBallLayoutRig &rig) { rig.fixture.time.advance(Game3DGameViewModel::levelIntroDisplayDuration); }},
      {"game, level failed",
       [](TrainingBallLayoutRig &rig) {
           rig.game->setPlaybackDistance(rig.game->endDistance() + 0.01);
           rig.fixture.time.advance(1.0 / 30);
           rig.game->tick();
       }}}},
    {u"game"_s, true, CameraAuthorizationStatus::notDetermined,
     {{"game, camera not yet allowed", [](TrainingBallLayoutRig &rig) { rig.playing(); }}}},
    {u"game"_s, true, CameraAuthorizationStatus::denied,
     {{"game, camera denied", [](TrainingBallLayoutRig &rig) { rig.playing(); }}}},
    {u"game"_s, true, authorized,
     {{"game, load failure",
       [](TrainingBallLayoutRig &rig) {
           rig.game->handleScenarioLoadFailure(u"找不到数据文件: JumpingJacks.json"_s);
       }}}},
};

// A size the states are laid out at: a display size in a window, every state or only the first of each
// opening, and whether the intro and the game's camera-access overlay are scrolled to their ends there.
struct TrainingBallLayoutSize
{
    AppDisplayMode mode;
    LayoutWindowSize window;
    bool everyState = true;
    bool scrolls = false;
};

// Every state at 2× in the smallest window, the least room (scrolled there, where the pages are most).
const std::vector<TrainingBallLayoutSize> smallestWindowAt2x = {
    {AppDisplayMode::television, layoutWindowSizes[1], true, true}};
// Every state at 1× in the smallest window, where the texts have their design size in the least room.
const std::vector<TrainingBallLayoutSize> smallestWindowAt1x = {{AppDisplayMode::automatic, layoutWindowSizes[1]}};
// Every state at 1× in the default window.
const std::vector<TrainingBallLayoutSize> defaultWindowAt1x = {{AppDisplayMode::automatic, layoutWindowSizes[0]}};
// The first state of each opening at the larger sizes in the default window ("Larger · 1.5×" there only,
// the smallest window at 2× having less room still).
const std::vector<TrainingBallLayoutSize> largerSizes = {{AppDisplayMode::large, layoutWindowSizes[0], false},
                                                         {AppDisplayMode::television, layoutWindowSizes[0], false}};

class TrainingBallLayoutDisplay : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
};

// The walk at the given sizes; with `opensPopups`, the popups of each phase are opened in its first state
// at the first size (the walks of the default window leave them to those of the smallest one, where they
// have the least room).
void expectEveryStateFitsAt(const std::vector<TrainingBallLayoutSize> &sizes, bool opensPopups = true)
{
    // What each opening ran on stays until the window has gone: a screen's parts may be deleted only
    // after the next screen is shown.
    std::vector<std::unique_ptr<TrainingBallLayoutRig>> rigs;
    // The pointer off the window: left in its middle, it lies over the sidebar's display picker in the
    // smallest window read from the right, whose tool tip would then cover the screen.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().topRight());
    MainWindowScreenHost host;
    ASSERT_TRUE(host.isLoaded());
    // The game as the onboarding makes it, with a plain item for its 3D layer.
    QQmlComponent gameScreen(&host.harness.engine());
    gameScreen.setData(R"(
        import QtQuick
        import Zadadur
        Game3DGameView {
            model: parent.parent.services.makeGameModel(this)
            sceneLayer: Component { Item {} }
        })",
                       QUrl());
    LayoutCheckOptions options;
    // The main window's sidebar is not this screen's, nor are its menu bar's menus, opened over its own
    // screens.
    options.skip = {u"sidebar"_s,    u"applicationMenu"_s, u"fileMenu"_s,
                    u"editMenu"_s, u"viewMenu"_s,        u"windowMenu"_s};
    // The tutorial's instruction and start button lie over the camera picture by design.
    options.overlays = {u"tutorialOverlay"_s};
    const MirrorCheckOptions mirrorOptions{
        .keepsDirection = {{u"tutorialTargets"_s, u"the targets lie on the mirrored camera picture, at the player's hands and feet"_s},
                           {u"howToPlayImage"_s, u"a picture of the player"_s}},
        .skip = {u"sidebar"_s}};
    // A change of display size lays the whole main window out anew, which costs more than opening the
    // screen again: each language takes each size once, and opens each screen at it.
    for (const AppLanguage language : pickerLanguages()) {
        QSet<QString> popupsOpened;
        for (const TrainingBallLayoutSize &size : sizes) {
            ShellSettings::shared().setDisplayMode(size.mode);
            for (const TrainingBallLayoutOpening &opening : trainingBallLayoutOpenings) {
                // The fixture starts from fresh settings, so the language is chosen after it.
                TrainingBallLayoutRig &rig = *rigs.emplace_back(std::make_unique<TrainingBallLayoutRig>());
                rig.status = opening.status;
                chooseLanguage(language);
                QQuickItem *screen = host.push(u"trainingball/Game3DOnboardingView.qml"_s,
                                               {{u"services"_s, QVariant::fromValue(rig.services.get())},
                                                {u"tutorialCompleted"_s, opening.tutorialCompleted},
                                                {u"phase"_s, opening.phase},
                                                {u"gameScreen"_s, QVariant::fromValue(&gameScreen)}});
                ASSERT_NE(screen, nullptr) << host.harness.warnings().join('\n').toStdString();
                ASSERT_TRUE(opening.phase != u"game"_s || rig.game) << opening.states.front().name;
                ASSERT_TRUE(opening.phase != u"tutorial"_s || rig.tutorial) << opening.states.front().name;
                for (const TrainingBallLayoutState &state : opening.states) {
                    if (!size.everyState && &state != &opening.states.front())
                        break;
                    state.arrange(rig);
                    QCoreApplication::sendPostedEvents();
                    EXPECT_TRUE(host.show(size.window.size)) << state.name;
                    const QString name = u"training-ball screen, %1 (%2 %3)"_s.arg(QString::fromUtf8(state.name),
                                                                                  size.mode.rawValue(),
                                                                                  QString::fromUtf8(size.window.name));
                    QQuickWindow *window = host.harness.window();
                    const QByteArray sizeName = (size.mode.rawValue() + u' ' + QString::fromUtf8(size.window.name)).toUtf8();
                    // The popups are the same in every state of a phase: opened in its first.
                    if (opensPopups && !popupsOpened.contains(opening.phase)) {
                        popupsOpened.insert(opening.phase);
                        expectEveryStateFits(window, name, options, [&](const QString &shown) {
                            host.saveForReview(u"training-ball "_s + QString::fromUtf8(state.name) + u' ' + shown,
                                               language.id(), sizeName.constData());
                        });
                    } else {
                        expectLayoutFits(window, name, options);
                        // Only the intro scrolls; the permission overlay of the game where it is low.
                        if (size.scrolls && opening.phase != u"tutorial"_s)
                            expectScrolledPagesFit(window, name, options);
                    }
                    // The game's bars grow with the display size as the camera picker beside their buttons does.
                    for (QQuickItem *picker : host.harness.visibleItems(u"cameraMenu"_s)) {
                        for (QQuickItem *button : host.harness.visibleItems(u"playPauseButton"_s))
                            EXPECT_DOUBLE_EQ(button->height(), 44 * picker->property("growth").toReal()) << state.name;
                    }
                    if (language == AppLanguage::english && size.mode == AppDisplayMode::automatic)
                        expectMirrorImage(window, name, mirrorOptions);
                    if (size.mode != AppDisplayMode::large)
                        host.saveForReview(u"training-ball "_s + QString::fromUtf8(state.name), language.id(),
                                           sizeName.constData());
                }
                host.pop();
            }
        }
    }
}

// The walk takes four tests, which run side by side.
TEST_F(TrainingBallLayoutDisplay, EveryStateFitsInEveryLanguageAt2xInTheSmallestWindow)
{
    expectEveryStateFitsAt(smallestWindowAt2x);
}

TEST_F(TrainingBallLayoutDisplay, EveryStateFitsInEveryLanguageAt1xInTheSmallestWindow)
{
    expectEveryStateFitsAt(smallestWindowAt1x);
}

TEST_F(TrainingBallLayoutDisplay, EveryStateFitsInEveryLanguageAt1xInTheDefaultWindow)
{
    expectEveryStateFitsAt(defaultWindowAt1x, false);
}

TEST_F(TrainingBallLayoutDisplay, EachOpeningFitsInEveryLanguageAtTheLargerSizesInTheDefaultWindow)
{
    expectEveryStateFitsAt(largerSizes, false);
}

} // namespace
