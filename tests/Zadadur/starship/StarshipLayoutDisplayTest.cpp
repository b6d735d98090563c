// Every Starship screen laid out in each language of the picker, where the main window shows it, at the
// default window and at the main window's minimum size: the control choice, the
// earbuds calibration, the introduction with its tutorial and with the tutorial done, the game in play
// (each direction, its control column in sight beside the camera preview, its popups opened and its
// scrolling views scrolled) and the end screen.
// The models run on fakes with a plain item in place of the page, which is not laid out by the screen.
// Their texts made in C++ are made in the language of the moment, so each language opens its screens anew;
// opened in English, each state right to left is the mirror image of itself left to right. At the larger
// display sizes ("Larger · 1.5×" at the default window, "Largest · 2×" at both) each state is checked as
// shown and scrolled through, on the screen already open: the size and the window change under it.
#include "../headgame/HeadGameLayoutFixture.h"
#include "StarshipTestRigs.h"

#include "headtracking/HeadGameTutorialController.h"
#include "localization/LocalizationManager.h"
#include "shell/AppDisplayMode.h"
#include "shell/ShellSettings.h"
#include "system/StandardSettings.h"

#include <QDebug>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Qt::StringLiterals;

struct LargerDisplaySize
{
    AppDisplayMode mode;
    QSize window;
    const char *name;
};

const LargerDisplaySize largerDisplaySizes[] = {{AppDisplayMode::large, {1920, 1080}, "1.5x"},
                                                {AppDisplayMode::television, {1920, 1080}, "2x"},
                                                {AppDisplayMode::television, {1120, 700}, "2x"}};

const QByteArray onboardingScreen = R"(
HeadGameOnboardingView {
    viewModel: host.model
    gameSceneComponent: Component { Rectangle { color: "#0b1020" } }
}
)";

const QByteArray gameScreen = R"(
HeadControlledGameView {
    viewModel: host.model
    sceneComponent: Component { Rectangle { color: "#0b1020" } }
}
)";

class StarshipLayoutDisplay : public HeadGameLayoutDisplay
{
protected:
    void TearDown() override
    {
        HeadGameLayoutDisplay::TearDown();
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
    }

    void expectFits(const QString &state, bool atRest = true, bool mirrors = true)
    {
        if (!atRest)
            settle();
        if (mirrors)
            HeadGameLayoutDisplay::expectFitsAndMirrors(state, atRest, options());
        else
            HeadGameLayoutDisplay::expectFits(state, atRest, options());
    }

    // The display size chosen and the window at `size`, once the window system has given it and the stack
    // lies inside it (on either side of the sidebar). The check waits for a frame, laid out before it's drawn.
    void showAt(AppDisplayMode mode, QSize size)
    {
        if (ShellSettings::shared().displayMode() != mode)
            ShellSettings::shared().setDisplayMode(mode);
        harness->window()->resize(size);
        auto *stack = qobject_cast<QQuickItem *>(harness->find(u"stack"_s));
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(harness->waitFor([&] {
            harness->window()->update();
            const QRectF shown = stack->mapRectToScene(QRectF(0, 0, stack->width(), stack->height()));
            return harness->window()->contentItem()->size() == size && shown.left() > -1
                   && shown.right() < size.width() + 1;
        })) << "the window takes " << size.width() << "×" << size.height();
    }

    // The state as shown and its scrolling views scrolled through at each larger display size (at
    // "Largest · 2×" at the smallest window too unless `smallest` is false), then back at "Large · 1×" in
    // the window it had; `also` checks more at each, scrolled through too.
    void expectFitsAtLargerSizes(const QString &state, bool atRest = true, bool smallest = true,
                                 const std::function<void(const QString &)> &also = {})
    {
        const QSize opened = harness->window()->size();
        for (const LargerDisplaySize &size : largerDisplaySizes) {
            if (!smallest && size.window != opened)
                continue;
            showAt(size.mode, size.window);
            const QString named = u"%1 at %2"_s.arg(state, QLatin1String(size.name));
            expectFits(named, atRest, false);
            const LayoutStateVisit pictures = picturesOf(named);
            expectScrolledPagesFit(harness->window(), named, options(), [&](const QString &scrolled) {
                pictures(scrolled);
                if (also)
                    also(named + u" "_s + scrolled);
            });
            if (also)
                also(named);
        }
        showAt(AppDisplayMode::automatic, opened);
    }

    // At each state of the game in play a walk lays out, its picture and the preview clear of the controls.
    LayoutStateVisit inPlayStatesOf(const QString &screen)
    {
        return [this, screen, pictures = picturesOf(screen)](const QString &state) {
            pictures(state);
            expectPreviewClearOfControls(screen + u" "_s + state);
        };
    }

    // With ZADADUR_LAYOUT_SCREENSHOTS set, a picture of each state a walk of `screen` lays out.
    LayoutStateVisit picturesOf(const QString &screen)
    {
        return [this, screen](const QString &state) {
            if (qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS"))
                savePicture(u"layout-%1 %2"_s.arg(screen, state));
        };
    }

    // The game in play moves only when the test ticks it, yet never comes to rest; a change may take a few
    // frames to lay out (the status bar's tiles are made anew with each reading, then sized together).
    // Frames are drawn until two in a row place every shown item alike.
    void settle()
    {
        QList<QRectF> last;
        for (int frame = 0; frame < 20; ++frame) {
            ASSERT_TRUE(harness->waitForFrame());
            QList<QRectF> now;
            appendPlaces(harness->window()->contentItem(), now);
            if (now == last)
                return;
            last = now;
        }
    }

    static void appendPlaces(const QQuickItem *item, QList<QRectF> &places)
    {
        if (!item->isVisible())
            return;
        places.append(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        for (const QQuickItem *child : item->childItems())
            appendPlaces(child, places);
    }

    static LayoutCheckOptions options()
    {
        LayoutCheckOptions options;
        // The status bar limits each of its status lines to two lines.
        options.mayElide = {u"supplyStatus"_s, u"statusMessage"_s, u"cameraViewLine"_s};
        // The camera preview lies in the control area, whose column stands below or beside it;
        // expectPreviewClearOfControls checks that none of the column reaches under it.
        options.overlays = {u"starshipControlScroll"_s};
        return options;
    }

    // The camera preview lies in the control area, which the layout check takes whole: none of the control
    // column's buttons, nor the scroll bar that shows the column scrolls where it does, may meet it, however
    // far the column is scrolled. In the default window they are all in sight at once, not scrolled into
    // sight one at a time; in the smallest window the status bar leaves the area about one control high at
    // every display size.
    void expectPreviewClearOfControls(const QString &state)
    {
        const auto shownRect = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        auto *preview = qobject_cast<QQuickItem *>(harness->find(u"starshipCameraPreview"_s));
        auto *scroll = qobject_cast<QQuickItem *>(harness->find(u"starshipControlScroll"_s));
        auto *column = qobject_cast<QQuickItem *>(harness->find(u"starshipControlColumn"_s));
        ASSERT_TRUE(preview && scroll && column);
        const QList<QQuickItem *> scrollParts = scroll->childItems();
        const auto barAt = std::find_if(scrollParts.begin(), scrollParts.end(),
                                        [](const QQuickItem *part) { return part->inherits("QQuickScrollBar"); });
        ASSERT_NE(barAt, scrollParts.end()) << "the control area has its scroll bar";
        const QQuickItem *bar = *barAt;
        ASSERT_GT(preview->height(), 0) << "the preview shows";
        const QRectF previewRect = shownRect(preview);
        const QRectF area = shownRect(scroll);
        const QString where = u"%1 in %2 at %3×%4"_s.arg(state, LocalizationManager::shared().language().id())
                                  .arg(harness->window()->width())
                                  .arg(harness->window()->height());
        const auto expectClear = [&](const QQuickItem *item) {
            const QRectF met = shownRect(item).intersected(area).intersected(previewRect);
            EXPECT_FALSE(met.width() > 1 && met.height() > 1)
                << where.toStdString() << ": " << itemPath(item).toStdString() << " "
                << QDebug::toString(shownRect(item)).toStdString() << " lies under the camera preview "
                << QDebug::toString(previewRect).toStdString();
        };
        const bool allInSight = harness->window()->height() >= headGameWindowSizes[0].size.height();
        for (const QQuickItem *button : column->childItems()) {
            if (!button->isVisible())
                continue;
            EXPECT_TRUE(!allInSight || area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shownRect(button)))
                << where.toStdString() << ": " << button->objectName().toStdString() << " "
                << QDebug::toString(shownRect(button)).toStdString() << " is not in sight in the control area "
                << QDebug::toString(area).toStdString();
            expectClear(button);
        }
        if (scroll->property("contentHeight").toReal() > scroll->height() + 0.5) {
            const auto *handle = bar->property("contentItem").value<QQuickItem *>();
            EXPECT_TRUE(bar->isVisible() && handle && handle->isVisible() && handle->opacity() > 0)
                << where.toStdString() << ": the control column scrolls without a scroll bar showing it";
            expectClear(bar);
        }
    }

    bool activate()
    {
        harness->window()->requestActivate();
        return QTest::qWaitForWindowActive(harness->window(), 20000);
    }

    // The game screen at `size` over the rig's model with a camera, the head tracked; null if it did not open.
    std::unique_ptr<HeadControlledGameViewModel> openGameInPlay(HeadGameModelRig &rig, QSize size)
    {
        CameraDeviceInfo camera;
        camera.id = u"usb-1"_s;
        camera.name = u"Integrated Camera"_s;
        rig.cameraList = {camera};
        auto model = rig.makeModel(CervicalMonitoringSource::camera);
        harness = openInHeadGameHost(gameScreen, model.get(), size);
        if (!harness || !activate()
            || !harness->waitFor([&] { return rig.tracker != nullptr && rig.tracker->delegate != nullptr; }))
            return nullptr;
        rig.tracker->delegate->headGamePoseTrackerDidConfigure(rig.tracker->captureSession);
        model->setRendererWaiting(false);
        reportLook(rig, 0, 0);
        if (!harness->waitFor([&] { return model->isTracking(); }))
            return nullptr;
        return model;
    }

    static void reportLook(HeadGameModelRig &rig, float yaw, float pitch)
    {
        HeadPoseTrackerPose pose;
        pose.smoothedYaw = yaw;
        pose.smoothedPitch = pitch;
        pose.timestamp = rig.now;
        rig.tracker->delegate->headGamePoseTrackerDidUpdatePose(pose);
        drainPosted();
    }

    // One step of the game with the head turned, once the screen shows the direction.
    void look(HeadGameModelRig &rig, HeadControlledGameViewModel &model, float yaw, float pitch, const char *direction)
    {
        rig.now += 0.1;
        reportLook(rig, yaw, pitch);
        model.tick();
        ASSERT_TRUE(harness->waitFor([&] { return model.currentDirectionName() == QLatin1String(direction); }))
            << direction << " / " << model.currentDirectionName().toStdString();
    }

    // Supplies passed unclaimed drain the fuel.
    static void runOutOfFuel(HeadGameModelRig &rig, HeadControlledGameViewModel &model)
    {
        for (int i = 0; i < 100 && !model.isGameOver(); ++i) {
            const StarshipWorldPoint point{0, 0, model.worldState().playerPosition().z};
            if (model.currentSupply())
                model.worldStateForTesting().appendEventsForTesting(
                    {StarshipWorldEvent::supplyPassed(model.currentSupply()->id, point, 9, false)});
            rig.now += 0.1;
            model.tick();
        }
        ASSERT_TRUE(model.isGameOver());
    }

    void closeGame(HeadGameModelRig &rig, HeadControlledGameViewModel &model)
    {
        harness.reset();
        model.stopSession();
        rig.tracker->finishStops();
        drainPosted();
    }
};

TEST_F(StarshipLayoutDisplay, TheOnboardingFitsInEveryLanguage)
{
    const auto make = [](StarshipOnboardingRig &rig) { return rig.makeModel(); };
    checkChoiceAndCalibration<StarshipOnboardingRig>(onboardingScreen, u"Starship"_s, make);
    for (const AppLanguage language : pickerLanguages()) {
        SCOPED_TRACE(language.id().toStdString());
        chooseLanguage(language);
        for (const HeadGameWindowSize &size : headGameWindowSizes) {
            SCOPED_TRACE(size.name);
            StarshipOnboardingRig rig;
            const auto model = checkIntroduction(onboardingScreen, size.size, u"Starship"_s, rig, make,
                                                 {{40.f, 0.f}, {-40.f, 0.f}, {0.f, -20.f}});
            // The introduction read to its end.
            expectScrolledPagesFit(harness->window(), u"Starship introduction"_s, {},
                                   picturesOf(u"Starship introduction"_s));
            harness.reset();
            HeadGameTutorialController::storeCompleted(*openStandardSettings(), false);
        }
    }
}

// The onboarding's stages at "Larger · 1.5×" and "Largest · 2×", the display size changed while each
// shows, from the default window.
TEST_F(StarshipLayoutDisplay, TheOnboardingFitsAtTheLargerDisplaySizes)
{
    const auto make = [](StarshipOnboardingRig &rig) { return rig.makeModel(); };
    {
        // Their texts follow a switch of language: one opening serves every language.
        StarshipOnboardingRig rig;
        auto model = make(rig);
        harness = openInHeadGameHost(onboardingScreen, model.get(), headGameWindowSizes[0].size);
        ASSERT_TRUE(harness);
        for (const AppLanguage language : pickerLanguages()) {
            chooseLanguage(language);
            expectFitsAtLargerSizes(u"Starship control choice"_s);
        }
        model->selectControlSource(CervicalMonitoringSource::airPods);
        rig.airPods.reportStatus(AirPodsMonitoringStatus::connected);
        for (const AppLanguage language : pickerLanguages()) {
            chooseLanguage(language);
            expectFitsAtLargerSizes(u"Starship earbuds calibration"_s);
        }
        harness.reset();
    }
    for (const AppLanguage language : pickerLanguages()) {
        SCOPED_TRACE(language.id().toStdString());
        chooseLanguage(language);
        StarshipOnboardingRig rig;
        const auto model = checkIntroduction(onboardingScreen, headGameWindowSizes[0].size, u"Starship"_s, rig, make,
                                             {{40.f, 0.f}, {-40.f, 0.f}, {0.f, -20.f}},
                                             [this](const QString &state) { expectFitsAtLargerSizes(state); });
        harness.reset();
        HeadGameTutorialController::storeCompleted(*openStandardSettings(), false);
    }
}

// The head moves on through the tutorial while the screen is resized: each reading changes the steps,
// and the screen takes a new width before the window has laid the page out again.
TEST_F(StarshipLayoutDisplay, TheTutorialFollowsTheHeadWhileTheScreenIsResized)
{
    StarshipOnboardingRig rig;
    auto model = rig.makeModel();
    harness = openInHeadGameHost(onboardingScreen, model.get(), headGameWindowSizes[0].size);
    ASSERT_TRUE(harness);
    model->selectControlSource(CervicalMonitoringSource::camera);
    drainPosted();
    ASSERT_NE(rig.tracker, nullptr);
    auto *screen = qobject_cast<QQuickItem *>(harness->find(u"headGameOnboardingView"_s));
    ASSERT_NE(screen, nullptr);
    const qreal width = screen->width();
    double at = 0;
    for (const auto &[yaw, pitch] : {std::pair{0.f, 0.f}, {40.f, 0.f}, {-40.f, 0.f}, {0.f, -20.f}}) {
        for (int i = 0; i < 2; ++i) {
            rig.reportPose(yaw, pitch, at++);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            screen->setWidth(screen->width() == width ? width - 400 : width);
            ASSERT_TRUE(harness->waitForRendered());
        }
    }
    EXPECT_TRUE(model->isTutorialComplete());
    EXPECT_TRUE(harness->find(u"startButton"_s)->property("visible").toBool());
    harness.reset();
}

// The game in play looking each way, then with its popups opened and its scrolling views scrolled, and
// its end. The game steps only when the test ticks it, so each check sees the state it names.
TEST_F(StarshipLayoutDisplay, TheGameInPlayItsCameraMenuAndItsEndFitInEveryLanguage)
{
    for (const AppLanguage language : pickerLanguages()) {
        SCOPED_TRACE(language.id().toStdString());
        chooseLanguage(language);
        for (const HeadGameWindowSize &size : headGameWindowSizes) {
            SCOPED_TRACE(size.name);
            HeadGameModelRig rig;
            const auto model = openGameInPlay(rig, size.size);
            ASSERT_TRUE(model);

            struct Look
            {
                float yaw;
                float pitch;
                const char *direction;
            };
            for (const Look &at : {Look{0, 0, "Forward"}, Look{40, 0, "Left"}, Look{-40, 0, "Right"},
                                   Look{0, -20, "Up"}, Look{0, 20, "Down"}}) {
                ASSERT_NO_FATAL_FAILURE(look(rig, *model, at.yaw, at.pitch, at.direction));
                expectFits(u"Starship in play looking "_s + QLatin1String(at.direction), false);
                expectPreviewClearOfControls(u"Starship in play looking "_s + QLatin1String(at.direction));
            }

            ASSERT_NE(harness->find(u"cameraMenu"_s), nullptr);
            settle();
            expectEveryStateFits(harness->window(), u"Starship in play"_s, options(), inPlayStatesOf(u"Starship in play"_s));

            ASSERT_NO_FATAL_FAILURE(runOutOfFuel(rig, *model));
            expectFits(u"Starship end screen"_s, false);
            closeGame(rig, *model);
        }
    }
}

// The game in play and its end at "Larger · 1.5×" and "Largest · 2×", the display size changed while each
// shows, and the end again back at "Large · 1×": a screen at rest is laid out anew as well.
TEST_F(StarshipLayoutDisplay, TheGameInPlayAndItsEndFitAtTheLargerDisplaySizes)
{
    for (const AppLanguage language : pickerLanguages()) {
        SCOPED_TRACE(language.id().toStdString());
        chooseLanguage(language);
        HeadGameModelRig rig;
        const auto model = openGameInPlay(rig, headGameWindowSizes[0].size);
        ASSERT_TRUE(model);
        ASSERT_NO_FATAL_FAILURE(look(rig, *model, 0, 20, "Down"));
        expectFitsAtLargerSizes(u"Starship in play"_s, false, true,
                                [this](const QString &state) { expectPreviewClearOfControls(state); });
        ASSERT_NO_FATAL_FAILURE(runOutOfFuel(rig, *model));
        expectFitsAtLargerSizes(u"Starship end screen"_s, false);
        expectFits(u"Starship end screen back at 1x"_s, false, false);
        closeGame(rig, *model);
    }
}

} // namespace
