// Every Starship screen laid out in each language of the picker, where the main window shows it, at the
// default window and at the main window's minimum size: the control choice, the
// earbuds calibration, the introduction with its tutorial and with the tutorial done, the game in play
// (each direction, its control column in sight beside the camera preview, its popups opened and its
// scrolling views scrolled) and the end screen.
// The models run on fakes with a plain item in place of the page, which is not laid out by the screen.
// Their texts made in C++ are made in the language of the moment, so each language opens its screens anew;
// opened in English, each state right to left is the mirror image of itself left to right.
#include "../headgame/HeadGameLayoutFixture.h"
#include "StarshipTestRigs.h"

#include "headtracking/HeadGameTutorialController.h"
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class StarshipLayoutDisplay : public HeadGameLayoutDisplay
{
protected:
    void expectFits(const QString &state, bool atRest = true)
    {
        if (!atRest)
            settle();
        HeadGameLayoutDisplay::expectFitsAndMirrors(state, atRest, options());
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
        // Where the window leaves no room beside the camera preview, the control column's buttons are drawn
        // over it on purpose; expectPreviewClearOfControls checks that each stays in sight.
        options.overlays = {u"starshipControlScroll"_s};
        return options;
    }

    // The camera preview lies in the control area, which the layout check takes whole: each of the control
    // column's buttons must stay in sight, beside or below the preview or drawn over it.
    void expectPreviewClearOfControls(const QString &state)
    {
        const auto shownRect = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        auto *preview = qobject_cast<QQuickItem *>(harness->find(u"starshipCameraPreview"_s));
        auto *scroll = qobject_cast<QQuickItem *>(harness->find(u"starshipControlScroll"_s));
        auto *column = qobject_cast<QQuickItem *>(harness->find(u"starshipControlColumn"_s));
        ASSERT_TRUE(preview && scroll && column);
        ASSERT_GT(preview->height(), 0) << "the preview shows";
        const QRectF previewRect = shownRect(preview);
        for (const QQuickItem *button : column->childItems()) {
            if (!button->isVisible())
                continue;
            const QRectF inSight = shownRect(button).intersected(shownRect(scroll));
            const QRectF met = inSight.intersected(previewRect);
            if (met.width() > 1 && met.height() > 1) {
                EXPECT_TRUE(drawnAbove(button, preview))
                    << state.toStdString() << " in " << LocalizationManager::shared().language().id().toStdString()
                    << " at " << harness->window()->width() << "×" << harness->window()->height() << ": "
                    << button->objectName().toStdString() << " lies under the camera preview";
            }
        }
    }

    // Whether `upper` is painted after `lower` (neither holding the other; equal z within their parents).
    static bool drawnAbove(const QQuickItem *upper, const QQuickItem *lower)
    {
        QList<const QQuickItem *> upperChain;
        for (const QQuickItem *at = upper; at; at = at->parentItem())
            upperChain.prepend(at);
        QList<const QQuickItem *> lowerChain;
        for (const QQuickItem *at = lower; at; at = at->parentItem())
            lowerChain.prepend(at);
        int shared = 0;
        while (shared < upperChain.size() && shared < lowerChain.size() && upperChain[shared] == lowerChain[shared])
            ++shared;
        if (shared == 0 || shared == upperChain.size() || shared == lowerChain.size())
            return false;
        const QList<QQuickItem *> siblings = upperChain[shared - 1]->childItems();
        return siblings.indexOf(upperChain[shared]) > siblings.indexOf(lowerChain[shared]);
    }

    bool activate()
    {
        harness->window()->requestActivate();
        return QTest::qWaitForWindowActive(harness->window(), 20000);
    }
};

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
            CameraDeviceInfo camera;
            camera.id = u"usb-1"_s;
            camera.name = u"Integrated Camera"_s;
            rig.cameraList = {camera};
            auto model = rig.makeModel(CervicalMonitoringSource::camera);
            harness = openInHeadGameHost(gameScreen, model.get(), size.size);
            ASSERT_TRUE(harness);
            ASSERT_TRUE(activate());
            ASSERT_TRUE(harness->waitFor([&] { return rig.tracker != nullptr && rig.tracker->delegate != nullptr; }));
            HeadGamePoseTrackingDelegate *tracking = rig.tracker->delegate;
            tracking->headGamePoseTrackerDidConfigure(rig.tracker->captureSession);
            model->setRendererWaiting(false);
            const auto look = [&](float yaw, float pitch) {
                HeadPoseTrackerPose pose;
                pose.smoothedYaw = yaw;
                pose.smoothedPitch = pitch;
                pose.timestamp = rig.now;
                tracking->headGamePoseTrackerDidUpdatePose(pose);
                drainPosted();
            };
            look(0, 0);
            ASSERT_TRUE(harness->waitFor([&] { return model->isTracking(); }));

            struct Look
            {
                float yaw;
                float pitch;
                const char *direction;
            };
            for (const Look &at : {Look{0, 0, "Forward"}, Look{40, 0, "Left"}, Look{-40, 0, "Right"},
                                   Look{0, -20, "Up"}, Look{0, 20, "Down"}}) {
                rig.now += 0.1;
                look(at.yaw, at.pitch);
                model->tick();
                ASSERT_TRUE(harness->waitFor([&] { return model->currentDirectionName() == QLatin1String(at.direction); }))
                    << at.direction << " / " << model->currentDirectionName().toStdString();
                expectFits(u"Starship in play looking "_s + QLatin1String(at.direction), false);
                expectPreviewClearOfControls(u"Starship in play looking "_s + QLatin1String(at.direction));
            }

            ASSERT_NE(harness->find(u"cameraMenu"_s), nullptr);
            settle();
            expectEveryStateFits(harness->window(), u"Starship in play"_s, options(), picturesOf(u"Starship in play"_s));

            // Supplies passed unclaimed drain the fuel.
            for (int i = 0; i < 100 && !model->isGameOver(); ++i) {
                const StarshipWorldPoint point{0, 0, model->worldState().playerPosition().z};
                if (model->currentSupply())
                    model->worldStateForTesting().appendEventsForTesting(
                        {StarshipWorldEvent::supplyPassed(model->currentSupply()->id, point, 9, false)});
                rig.now += 0.1;
                model->tick();
            }
            ASSERT_TRUE(model->isGameOver());
            expectFits(u"Starship end screen"_s, false);
            harness.reset();
            model->stopSession();
            rig.tracker->finishStops();
            drainPosted();
        }
    }
}

} // namespace
