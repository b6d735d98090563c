// Every zodiac 2048 screen laid out in each language of the picker, where the main window shows it, at the
// default window and at the main window's minimum size: the control choice, the earbuds calibration, the
// introduction with its tutorial and with the tutorial done (scrolled through), the game in play (each
// direction) and the victory banner; in play, at the default window its menus and dialogs opened, at the
// smallest its right column scrolled through; and, in tests of their own, at "Larger · 1.5×" at the default
// window and at "Largest · 2×" at both, as shown and scrolled through (in play in the smallest window at
// "Largest · 2×", its menus and dialogs opened too). The models run on fakes. Their texts made in C++ are
// made in the language of the moment, so each language opens its screens anew. Opened in English, the game
// in play and the banner right to left are the mirror image of themselves left to right, but for the board,
// which keeps its own left.
#include "../headgame/HeadGameLayoutFixture.h"
#include "Zodiac2048OnboardingRig.h"

#include "headtracking/HeadGameTutorialController.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"
#include "system/StandardSettings.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using namespace Qt::StringLiterals;

const QByteArray onboardingScreen = R"(
HeadGame2048OnboardingView {
    viewModel: host.model
}
)";

class Zodiac2048LayoutDisplay : public HeadGameLayoutDisplay
{
protected:
    // With `popups` each of the state's menus and dialogs open, otherwise every page of its right column
    // (the state as shown has just been checked, at rest; at the default window its columns hardly
    // scroll, and the help column's one text is checked as it wraps in every state).
    void expectEveryPageFits(const QString &state, bool popups)
    {
        const LayoutStateVisit visit = [&](const QString &shown) {
            if (qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS"))
                savePicture(u"layout-%1-%2"_s.arg(state, shown));
        };
        if (popups)
            expectPopupsFit(harness->window(), state, {}, visit);
        else
            expectScrolledPagesFit(harness->window(), state, {.skip = {u"zodiacHelpColumn"_s}}, visit);
    }

    // The state as shown and scrolled through at the larger display sizes, in place: "Larger · 1.5×" at
    // the default window only (the smallest at "Largest · 2×" has less room still), "Largest · 2×" at
    // both. With `popups`, its menus and dialogs opened too at "Largest · 2×" in the smallest window:
    // their texts grow with the display size while a dialog's width does not.
    void expectFitsWhenLarger(const QString &state, const HeadGameWindowSize &size, bool atRest = true,
                              bool popups = false)
    {
        for (const AppDisplayMode mode : {AppDisplayMode::large, AppDisplayMode::television}) {
            if (size.size.width() < 1920 && mode == AppDisplayMode::large)
                continue;
            ShellSettings::shared().setDisplayMode(mode);
            const QString shown = u"%1 at %2"_s.arg(state, mode.rawValue());
            expectFits(shown, atRest);
            const LayoutStateVisit visit = [&](const QString &page) {
                if (qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS"))
                    savePicture(u"layout-%1-%2"_s.arg(shown, page));
            };
            expectScrolledPagesFit(harness->window(), shown, {}, visit);
            if (popups && mode == AppDisplayMode::television && size.size.width() < 1920)
                expectPopupsFit(harness->window(), shown, {}, visit);
        }
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
    }
    void walkTheGame(bool larger, std::span<const HeadGameWindowSize> sizes = headGameWindowSizes);

    // The open correction alert with its message scrolled to its end, where it scrolls (the state walks
    // leave open popups as they are).
    void expectMessageScrolledToItsEndFits(const QString &state)
    {
        QObject *scroll = harness->find(u"cameraCorrectionAlertScroll"_s);
        ASSERT_NE(scroll, nullptr);
        if (!scroll->property("scrolls").toBool())
            return;
        auto *view = scroll->property("contentItem").value<QObject *>();
        ASSERT_NE(view, nullptr);
        view->setProperty("contentY", view->property("contentHeight").toReal() - view->property("height").toReal());
        expectFits(state + u" scrolled to the message's end"_s);
        view->setProperty("contentY", 0);
    }

    void TearDown() override
    {
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
        HeadGameLayoutDisplay::TearDown();
    }
};

const MirrorCheckOptions mirrorOptions{
    .keepsDirection = {{u"gameBoard"_s, u"the board is the game's world: its left is where the head turns left"_s},
                       {u"boardShadow"_s, u"a blur, drawn from the board it shadows"_s},
                       {u"bambooLeftStalk"_s, u"the light falls on the bamboo from the same side"_s},
                       {u"bambooRightStalk"_s, u"the light falls on the bamboo from the same side"_s}}};

// The game's walk: at "Large · 1×" (`larger` false) the introduction scrolled through, every state in play and its pages or
// popups, and the victory; otherwise the introduction with the tutorial done, the game in play and the
// victory at the larger sizes, reached as at "Large · 1×". `sizes`: the windows walked, both unless given.
void Zodiac2048LayoutDisplay::walkTheGame(bool larger, std::span<const HeadGameWindowSize> sizes)
{
    const auto make = [](Zodiac2048OnboardingRig &rig) { return rig.makeZodiacModel(); };
    for (const AppLanguage language : pickerLanguages()) {
        SCOPED_TRACE(language.id().toStdString());
        chooseLanguage(language);
        for (const HeadGameWindowSize &size : sizes) {
            SCOPED_TRACE(size.name);
            Zodiac2048OnboardingRig rig;
            // At "Large · 1×" the page scrolled through too: the tutorial's rows and the start lie below the fold.
            const std::function<void(const QString &)> scrolled = [&](const QString &state) {
                expectEveryPageFits(state, false);
            };
            const auto model = checkIntroduction(onboardingScreen, size.size, u"zodiac 2048"_s, rig, make,
                                                 {{40.f, 0.f}, {-40.f, 0.f}, {0.f, -20.f}, {0.f, 20.f}},
                                                 larger ? nullptr : scrolled);
            if (larger)
                expectFitsWhenLarger(u"zodiac 2048 introduction with the tutorial done"_s, size);

            model->startGame();
            if (rig.tracker)
                rig.tracker->finishStops();
            drainPosted();
            ASSERT_TRUE(harness->waitFor([&] { return model->game() != nullptr && rig.gameTracker != nullptr
                                                      && rig.gameTracker->delegate != nullptr; }));
            HeadControlled2048GameViewModel *game = model->game();
            HeadGamePoseTrackingDelegate *tracking = rig.gameTracker->delegate;
            tracking->headGamePoseTrackerDidConfigure(rig.gameTracker->captureSession);
            double now = 10;
            for (const auto &[yaw, pitch, direction] :
                 {std::tuple{0.f, 0.f, "Forward"}, {40.f, 0.f, "Left"}, {-40.f, 0.f, "Right"}, {0.f, -20.f, "Up"},
                  {0.f, 20.f, "Down"}}) {
                HeadPoseTrackerPose pose;
                pose.smoothedYaw = yaw;
                pose.smoothedPitch = pitch;
                pose.timestamp = now += 0.1;
                tracking->headGamePoseTrackerDidUpdatePose(pose);
                drainPosted();
                ASSERT_TRUE(harness->waitFor([&] { return game->currentDirectionName() == QLatin1String(direction); }))
                    << direction << " / " << game->currentDirectionName().toStdString();
                if (!larger)
                    expectFitsAndMirrors(u"zodiac 2048 in play looking "_s + QLatin1String(direction), true, {},
                                         mirrorOptions);
            }
            // Its menus and dialogs are the same in every state and at both sizes: opened once a language.
            if (larger)
                expectFitsWhenLarger(u"zodiac 2048 in play"_s, size, false, true);
            else
                expectEveryPageFits(u"zodiac 2048 in play"_s, &size == &headGameWindowSizes[0]);

            game->setTilesForTesting({{{1024, 1024, 0, 0}, {}, {}, {}}});
            game->move(HeadDirection::left);
            ASSERT_TRUE(harness->waitFor([&] { return game->isVictory(); }));
            if (larger)
                expectFitsWhenLarger(u"zodiac 2048 victory"_s, size);
            else
                expectFitsAndMirrors(u"zodiac 2048 victory"_s, true, {}, mirrorOptions);
            harness.reset();
            if (rig.gameTracker)
                rig.gameTracker->finishStops();
            drainPosted();
            HeadGameTutorialController::storeCompleted(*openStandardSettings(), false);
        }
    }
}

TEST_F(Zodiac2048LayoutDisplay, EveryScreenFitsInEveryLanguage)
{
    const auto make = [](Zodiac2048OnboardingRig &rig) { return rig.makeZodiacModel(); };
    checkChoiceAndCalibration<Zodiac2048OnboardingRig>(onboardingScreen, u"zodiac 2048"_s, make);
    walkTheGame(false);
}

TEST_F(Zodiac2048LayoutDisplay, TheOnboardingFitsAtTheLargerDisplaySizes)
{
    Zodiac2048OnboardingRig *shown = nullptr;
    const auto make = [&](Zodiac2048OnboardingRig &rig) {
        shown = &rig;
        return rig.makeZodiacModel();
    };
    // The correction's alert with its settings button, raised by the camera refused as the switch is
    // turned on, in the languages with the longest texts (and Arabic, for a look from the right), at
    // "Large · 1×" in the default window and at "Largest · 2×" in both: it grows only as far as its screen
    // leaves, and in the smallest window its longest messages scroll between its title and its buttons.
    const QStringList alertLanguages{u"fr"_s, u"de"_s, u"ru"_s, u"ja"_s, u"ar"_s};
    checkChoiceAndCalibration<Zodiac2048OnboardingRig>(
        onboardingScreen, u"zodiac 2048"_s, make, [&](const QString &state, const HeadGameWindowSize &size) {
            expectFitsWhenLarger(state, size);
            if (!state.endsWith(u"earbuds calibration"_s)
                || !alertLanguages.contains(LocalizationManager::shared().language().id()))
                return;
            HeadGameAirPodsCameraCorrection &correction = *shown->correction;
            shown->correctionCameraAccess = CameraAuthorizationStatus::denied;
            for (const AppDisplayMode mode : {AppDisplayMode::automatic, AppDisplayMode::television}) {
                if (size.size.width() < 1920 && mode == AppDisplayMode::automatic)
                    continue;
                ShellSettings::shared().setDisplayMode(mode);
                correction.toggle();
                ASSERT_TRUE(correction.canOpenCameraSettings());
                ASSERT_TRUE(harness->waitFor([&] {
                    return harness->property(u"openCameraSettingsButton"_s, "visible").toBool();
                }));
                const QString refused = u"%1 with the camera refused at %2"_s.arg(state, mode.rawValue());
                expectFits(refused);
                expectMessageScrolledToItsEndFits(refused);
                correction.setErrorMessageText({});
                ASSERT_TRUE(harness->waitFor([&] {
                    return !harness->property(u"headGameCameraCorrectionAlert"_s, "visible").toBool();
                }));
            }
            shown->correctionCameraAccess = CameraAuthorizationStatus::authorized;
            ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
        });
}

// One test a window, so that their entries run side by side.
TEST_F(Zodiac2048LayoutDisplay, TheGameFitsAtTheLargerDisplaySizesInTheDefaultWindow)
{
    walkTheGame(true, std::span(headGameWindowSizes).first(1));
}

TEST_F(Zodiac2048LayoutDisplay, TheGameFitsAtTheLargerDisplaySizesInTheSmallestWindow)
{
    walkTheGame(true, std::span(headGameWindowSizes).last(1));
}

} // namespace
