// The head-game onboarding as the training grid opens it, under Xvfb with the real services: earbuds
// replayed by the test calibrate, go through the tutorial and start the game on the same service; with
// the tutorial done a face played as the camera starts a live run at once; the keyboard start runs the
// game with no onboarding input left; taking the screen off the stack turns the camera off.
#include "../headgame/HeadGameDisplayFixture.h"
#include "../headgame/HeadGameQmlTestSupport.h"

#include "FileCameraPacing.h"
#include "PacedHeadphoneReplay.h"

#include "bluetooth/BluetoothAccess.h"
#include "camera/CaptureSession.h"
#include "headtracking/HeadGameTutorialController.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "starship/StarshipOnboardingViewModel.h"
#include "system/StandardSettings.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <limits>
#include <numbers>

namespace {

using namespace Qt::StringLiterals;

class HeadGameOnboardingDisplay : public HeadGameDisplayFixture
{
protected:
    // The screen the catalogue makes (or one on the given model), pushed onto a stack in an active window
    // as the detail area does.
    StarshipOnboardingViewModel *open(StarshipOnboardingViewModel *onboarding = nullptr)
    {
        if (onboarding)
            QQmlEngine::setObjectOwnership(onboarding, QQmlEngine::CppOwnership);
        harness = std::make_unique<QmlTestHarness>();
        QObject *host = harness->loadInline(R"(
            import QtQuick
            import QtQuick.Controls
            import Zadadur
            Item {
                id: host
                property StarshipOnboardingViewModel onboarding
                function popScreen() { stack.pop() }
                Component {
                    id: givenScreen
                    HeadGameOnboardingView { viewModel: host.onboarding }
                }
                StackView {
                    id: stack
                    objectName: "stack"
                    anchors.fill: parent
                    initialItem: Item {}
                    Component.onCompleted: stack.push(host.onboarding ? givenScreen
                                                                      : ShellCatalogue.createScreen("headGame"))
                }
            }
        )", {{u"onboarding"_s, QVariant::fromValue(onboarding)}}, {1280, 800});
        if (!host)
            return nullptr;
        harness->window()->requestActivate();
        if (!QTest::qWaitForWindowActive(harness->window()))
            return nullptr;
        // The push transition has ended.
        harness->waitFor([&] {
            return harness->property(u"stack"_s, "depth").toInt() == 2 && !harness->property(u"stack"_s, "busy").toBool();
        });
        QObject *screen = harness->find(u"headGameOnboardingView"_s);
        return screen ? screen->property("viewModel").value<StarshipOnboardingViewModel *>() : nullptr;
    }

    void pop()
    {
        QMetaObject::invokeMethod(harness->root(), "popScreen");
        // The pop transition has ended.
        harness->waitFor([&] {
            return harness->property(u"stack"_s, "depth").toInt() == 1 && !harness->property(u"stack"_s, "busy").toBool();
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool liveRun(HeadControlledGameViewModel *game)
    {
        return harness->waitFor([&] { return game->isTracking() && !game->isRendererWaiting(); }, 90000);
    }

    // Every picture of a face played as the camera reaches the tracker however loaded the machine is.
    SteppingFileCamera stepping;
    // A screen on the test's own earbuds (the service outlives the model, which outlives the screen).
    std::unique_ptr<AirPodsCervicalMonitoringService> earbuds;
    std::unique_ptr<StarshipOnboardingViewModel> onboarding;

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

// Recorded earbuds: still, then a look left, right, up and straight ahead. The test plays them: still
// until calibrated, then the rest at the recording's pace.
TEST_F(HeadGameOnboardingDisplay, ReplayedEarbudsCalibrateFinishTheTutorialAndStartOnTheSameService)
{
    QString text;
    {
        QTextStream out(&text);
        out << "connect 0\n";
        constexpr double degree = std::numbers::pi / 180;
        // Still for the calibration, then 2 s for each of left, right and up (held for 1 s once the
        // smoothed direction has caught up), then straight ahead.
        for (int i = 0; i <= 500; ++i) {
            const double t = i * 0.02;
            double pitch = 0, yaw = 0;
            if (t >= 1.0 && t < 3.0)
                yaw = 40 * degree;
            else if (t >= 3.0 && t < 5.0)
                yaw = -40 * degree;
            else if (t >= 5.0 && t < 7.0)
                pitch = 25 * degree;
            const HeadphoneQuaternion q = HeadphoneAttitude::fromEulerAngles(pitch, 0, yaw).quaternion;
            out << QString("motion %1 %2 %3 %4 %5 0 0 0\n").arg(t).arg(q.x, 0, 'g', 17).arg(q.y, 0, 'g', 17)
                       .arg(q.z, 0, 'g', 17).arg(q.w, 0, 'g', 17);
        }
    }
    QString error;
    std::optional<HeadphoneMotionRecording> recording = HeadphoneMotionRecording::parse(text, &error);
    ASSERT_TRUE(recording) << error.toStdString();
    PacedHeadphoneReplay replay(std::move(*recording));
    // The screen's own earbuds service and model, on the test's recording.
    earbuds = std::make_unique<AirPodsCervicalMonitoringService>(
        replay.manager(), AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping(1, -1), 25),
        std::make_shared<SystemBluetoothAccess>(replay.manager()));
    const auto handled = [&] {
        earbuds->waitForPendingWork();
        QCoreApplication::processEvents();
    };
    onboarding = std::make_unique<StarshipOnboardingViewModel>(*earbuds, nullptr,
                                                               StarshipOnboardingViewModel::Environment::standard());
    replay.playTo(0, handled); // the earbuds connect
    StarshipOnboardingViewModel *model = open(onboarding.get());
    ASSERT_EQ(model, onboarding.get());
    model->selectControlSourceValue(1);
    ASSERT_TRUE(harness->waitFor([&] { return model->canCalibrateAirPods(); }, 10000))
        << model->detectionStatus().toStdString();
    EXPECT_TRUE(isItemShown(*harness, u"headGameAirPodsStep"_s));
    ASSERT_TRUE(harness->waitFor([&] { return replay.manager()->isDeviceMotionActive(); }, 10000));
    replay.playTo(0.5, handled);
    model->calibrateAirPods();
    ASSERT_TRUE(harness->waitFor([&] { return model->setupStage() == HeadGameSetupStage::onboarding; }, 10000));

    // Played until the game starts, which then holds the earbuds as they are.
    replay.playAtRecordedPaceTo(std::numeric_limits<double>::infinity(), handled,
                                [&] { return model->launchedGame() != nullptr; });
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
