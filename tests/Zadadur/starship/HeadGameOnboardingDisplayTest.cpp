// The head-game onboarding as the training grid opens it, under Xvfb with the real services: replayed
// earbuds calibrate, go through the tutorial and start the game on the same service; with the tutorial
// done a face played as the camera starts a live run at once; the keyboard start runs the game with no
// onboarding input left; taking the screen off the stack turns the camera off.
#include "../headgame/HeadGameDisplayFixture.h"
#include "../headgame/HeadGameQmlTestSupport.h"

#include "camera/CaptureSession.h"
#include "headtracking/HeadGameTutorialController.h"
#include "starship/StarshipOnboardingViewModel.h"
#include "system/StandardSettings.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <numbers>

namespace {

using namespace Qt::StringLiterals;

class HeadGameOnboardingDisplay : public HeadGameDisplayFixture
{
protected:
    // The screen the catalogue makes, pushed onto a stack in an active window as the detail area does.
    StarshipOnboardingViewModel *open()
    {
        harness = std::make_unique<QmlTestHarness>();
        QObject *host = harness->loadInline(R"(
            import QtQuick
            import QtQuick.Controls
            import Zadadur
            Item {
                function popScreen() { stack.pop() }
                StackView {
                    id: stack
                    objectName: "stack"
                    anchors.fill: parent
                    initialItem: Item {}
                    Component.onCompleted: stack.push(ShellCatalogue.createScreen("headGame"))
                }
            }
        )", {}, {1280, 800});
        if (!host)
            return nullptr;
        harness->window()->requestActivate();
        if (!QTest::qWaitForWindowActive(harness->window()))
            return nullptr;
        // The push transition has ended.
        harness->settle(100);
        harness->waitFor([&] { return !harness->property(u"stack"_s, "busy").toBool(); });
        QObject *screen = harness->find(u"headGameOnboardingView"_s);
        return screen ? screen->property("viewModel").value<StarshipOnboardingViewModel *>() : nullptr;
    }

    void pop()
    {
        QMetaObject::invokeMethod(harness->root(), "popScreen");
        harness->settle(500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool liveRun(HeadControlledGameViewModel *game)
    {
        return harness->waitFor([&] { return game->isTracking() && !game->isRendererWaiting(); }, 90000);
    }

};

TEST_F(HeadGameOnboardingDisplay, WithTheTutorialDoneTheCameraStartsALiveRunAndLeavingTurnsTheCameraOff)
{
    playFaceAsCamera();
    HeadGameTutorialController::storeCompleted(*openStandardSettings(), true);
    StarshipOnboardingViewModel *model = open();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(isItemShown(*harness, u"headGameSourceChooser"_s));

    model->selectControlSourceValue(0);
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(u"headControlledGameView"_s) != nullptr; }, 10000));
    QPointer<HeadControlledGameViewModel> game = model->launchedGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(model->tracker(), nullptr) << "the onboarding opened no camera";
    ASSERT_TRUE(liveRun(game)) << game->statusMessage().toStdString();
    const std::shared_ptr<CaptureSession> session = game->headTracker()->session();
    ASSERT_TRUE(session && session->isRunning());

    pop();
    EXPECT_EQ(harness->property(u"stack"_s, "depth").toInt(), 1);
    EXPECT_TRUE(harness->waitFor([&] { return !session->isRunning(); }, 20000)) << "the camera goes off at once";
    EXPECT_TRUE(harness->waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return game.isNull();
    }, 5000)) << "the screen took its game with it";
}

TEST_F(HeadGameOnboardingDisplay, TheKeyboardStartFliesWithNoOnboardingInputRunning)
{
    StarshipOnboardingViewModel *model = open();
    ASSERT_NE(model, nullptr);
    clickItem(*harness, u"keyboardDebugButton"_s);
    ASSERT_TRUE(harness->waitFor([&] { return model->launchedGame() != nullptr; }, 10000));
    HeadControlledGameViewModel *game = model->launchedGame();
    ASSERT_TRUE(harness->waitFor([&] { return game->isKeyboardDebugEnabled(); }, 10000));
    EXPECT_EQ(model->tracker(), nullptr);
    EXPECT_FALSE(model->airPodsCameraCorrection()->isSessionAvailable());
    EXPECT_NE(game->airPodsCameraCorrection(), model->airPodsCameraCorrection()) << "a fresh service and correction";
    EXPECT_TRUE(liveRun(game)) << game->statusMessage().toStdString();
}

// Recorded earbuds: still, then a look left, right, up and straight ahead.
TEST_F(HeadGameOnboardingDisplay, ReplayedEarbudsCalibrateFinishTheTutorialAndStartOnTheSameService)
{
    const QString path = dir.filePath("head-tutorial.motion");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "connect 0\n";
        constexpr double degree = std::numbers::pi / 180;
        // Time to calibrate while still, then 1.2 s for each of left, right and up, then straight ahead.
        // The replay runs in real time: a loaded machine may calibrate late, so the head stays still
        // for a long while first.
        for (int i = 0; i <= 1000; ++i) {
            const double t = i * 0.02;
            double pitch = 0, yaw = 0;
            if (t >= 12.0 && t < 13.2)
                yaw = 40 * degree;
            else if (t >= 13.2 && t < 14.4)
                yaw = -40 * degree;
            else if (t >= 14.4 && t < 15.6)
                pitch = 25 * degree;
            const HeadphoneQuaternion q = HeadphoneAttitude::fromEulerAngles(pitch, 0, yaw).quaternion;
            out << QString("motion %1 %2 %3 %4 %5 0 0 0\n").arg(t).arg(q.x, 0, 'g', 17).arg(q.y, 0, 'g', 17)
                       .arg(q.z, 0, 'g', 17).arg(q.w, 0, 'g', 17);
        }
    }
    qputenv(headphoneMotionFileVariable, path.toLocal8Bit());
    StarshipOnboardingViewModel *model = open();
    ASSERT_NE(model, nullptr);
    model->selectControlSourceValue(1);
    ASSERT_TRUE(harness->waitFor([&] { return model->canCalibrateAirPods(); }, 10000))
        << model->detectionStatus().toStdString();
    EXPECT_TRUE(isItemShown(*harness, u"headGameAirPodsStep"_s));
    model->calibrateAirPods();
    ASSERT_TRUE(harness->waitFor([&] { return model->setupStage() == HeadGameSetupStage::onboarding; }, 10000));

    ASSERT_TRUE(harness->waitFor([&] { return model->launchedGame() != nullptr; }, 30000))
        << model->tutorialInstructionText().toStdString() << " / " << model->detectionStatus().toStdString();
    EXPECT_TRUE(model->isTutorialComplete());
    EXPECT_TRUE(HeadGameTutorialController::isStoredCompleted(*openStandardSettings()));
    HeadControlledGameViewModel *game = model->launchedGame();
    EXPECT_EQ(game->selectedControlSource(), CervicalMonitoringSource::airPods);
    EXPECT_EQ(game->airPodsCameraCorrection(), model->airPodsCameraCorrection()) << "the same service and correction";
    EXPECT_EQ(game->airPodsStatus(), AirPodsMonitoringStatus::active);
    EXPECT_TRUE(harness->waitFor([&] { return isItemShown(*harness, u"headControlledGameView"_s); }, 20000));
}

} // namespace
