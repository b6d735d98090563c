// The zodiac 2048 onboarding as the training grid opens it, under Xvfb with the real services: a face
// played as the camera shows the first guide, and with the tutorial done the camera opens the game with
// its picture; leaving the game returns to the grid and opening it again gets the camera again; replayed
// earbuds calibrate and open the game on the same service.
#include "../headgame/HeadGameDisplayFixture.h"
#include "../headgame/HeadGameQmlTestSupport.h"

#include "FileCameraPacing.h"

#include "camera/CaptureSession.h"
#include "headtracking/HeadGameTutorialController.h"
#include "system/StandardSettings.h"
#include "zodiac2048/HeadGame2048OnboardingViewModel.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

using namespace Qt::StringLiterals;

class Zodiac2048OnboardingDisplay : public HeadGameDisplayFixture
{
protected:
    // A stack in an active window, as the detail area holds the training grid.
    bool showStack()
    {
        harness = std::make_unique<QmlTestHarness>();
        QObject *host = harness->loadInline(R"(
            import QtQuick
            import QtQuick.Controls
            import Zadadur
            Item {
                function openZodiac() { stack.push(ShellCatalogue.createScreen("zodiac2048")) }
                StackView {
                    id: stack
                    objectName: "stack"
                    anchors.fill: parent
                    initialItem: Item {}
                }
            }
        )", {}, {1280, 800});
        if (!host)
            return false;
        harness->window()->requestActivate();
        return QTest::qWaitForWindowActive(harness->window());
    }

    // The screen the catalogue makes, pushed once the push transition has ended.
    HeadGame2048OnboardingViewModel *open()
    {
        QMetaObject::invokeMethod(harness->root(), "openZodiac");
        harness->waitFor([&] {
            return harness->property(u"stack"_s, "depth").toInt() == 2 && !harness->property(u"stack"_s, "busy").toBool();
        });
        QObject *screen = harness->find(u"headGame2048OnboardingView"_s);
        return screen ? screen->property("viewModel").value<HeadGame2048OnboardingViewModel *>() : nullptr;
    }

    // The game's camera picture shows a running session.
    bool showsCameraPicture(HeadControlled2048GameViewModel *game)
    {
        return harness->waitFor(
            [&] {
                QObject *view = harness->find(u"headControlled2048GameView"_s);
                const std::shared_ptr<CaptureSession> session = game->headTrackerSession();
                return view && view->property("showsCameraPicture").toBool() && session && session->isRunning();
            },
            30000);
    }

    // Every picture of a face played as the camera reaches the tracker however loaded the machine is.
    SteppingFileCamera stepping;

};

TEST_F(Zodiac2048OnboardingDisplay, TheCameraShowsTheFirstGuideAnimation)
{
    playFaceAsCamera();
    ASSERT_TRUE(showStack());
    HeadGame2048OnboardingViewModel *model = open();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(isItemShown(*harness, u"headGameSourceChooser"_s));

    model->selectControlSourceValue(0);
    ASSERT_TRUE(harness->waitFor([&] { return isItemShown(*harness, u"tutorialAnimation"_s); }, 30000))
        << model->authorizationStatusName().toStdString();
    EXPECT_EQ(harness->property(u"tutorialAnimation"_s, "resourceName").toString(), u"LookLeft"_s);
    EXPECT_TRUE(harness->property(u"tutorialAnimation"_s, "source").toUrl().isLocalFile());
    EXPECT_TRUE(isItemShown(*harness, u"tutorialSection"_s));
    EXPECT_FALSE(isItemShown(*harness, u"startButton"_s));
}

TEST_F(Zodiac2048OnboardingDisplay, WithTheTutorialDoneTheCameraOpensTheGameAndBackLetsItOpenAgain)
{
    playFaceAsCamera();
    HeadGameTutorialController::storeCompleted(*openStandardSettings(), true);
    ASSERT_TRUE(showStack());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        HeadGame2048OnboardingViewModel *model = open();
        ASSERT_NE(model, nullptr);
        model->selectControlSourceValue(0);
        QPointer<HeadControlled2048GameViewModel> game = model->game();
        ASSERT_TRUE(game);
        EXPECT_FALSE(isItemShown(*harness, u"headGameOnboardingContent"_s));
        EXPECT_EQ(model->tracker(), nullptr) << "the onboarding opened no camera";
        ASSERT_TRUE(showsCameraPicture(game)) << game->statusMessageText().toStdString();
        const std::shared_ptr<CaptureSession> session = game->headTrackerSession();

        clickItem(*harness, u"zodiacBackButton"_s);
        ASSERT_TRUE(harness->waitFor([&] {
            return harness->property(u"stack"_s, "depth").toInt() == 1 && !harness->property(u"stack"_s, "busy").toBool();
        }, 5000));
        EXPECT_TRUE(harness->waitFor([&] { return !session->isRunning(); }, 20000)) << "the camera goes off";
        EXPECT_TRUE(harness->waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return game.isNull();
        }, 5000)) << "the screen took its game with it";
    }
}

// Recorded earbuds held still: with the tutorial done, calibrating starts the game.
TEST_F(Zodiac2048OnboardingDisplay, ReplayedEarbudsCalibrateAndOpenTheGameOnTheSameService)
{
    const QString path = dir.filePath("still.motion");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "connect 0\n";
        const HeadphoneQuaternion q = HeadphoneAttitude::fromEulerAngles(0, 0, 0).quaternion;
        for (int i = 0; i <= 1500; ++i)
            out << QString("motion %1 %2 %3 %4 %5 0 0 0\n").arg(i * 0.02).arg(q.x, 0, 'g', 17).arg(q.y, 0, 'g', 17)
                       .arg(q.z, 0, 'g', 17).arg(q.w, 0, 'g', 17);
    }
    qputenv(headphoneMotionFileVariable, path.toLocal8Bit());
    HeadGameTutorialController::storeCompleted(*openStandardSettings(), true);
    ASSERT_TRUE(showStack());
    HeadGame2048OnboardingViewModel *model = open();
    ASSERT_NE(model, nullptr);
    model->selectControlSourceValue(1);
    ASSERT_TRUE(harness->waitFor([&] { return model->canCalibrateAirPods(); }, 10000))
        << model->detectionStatus().toStdString();
    EXPECT_TRUE(isItemShown(*harness, u"headGameAirPodsStep"_s));
    // Calibrating needs a first attitude sample: press again until it takes.
    ASSERT_TRUE(harness->waitFor([&] {
        model->calibrateAirPods();
        return model->game() != nullptr;
    }, 15000)) << model->detectionStatus().toStdString();

    HeadControlled2048GameViewModel *game = model->game();
    EXPECT_EQ(game->selectedControlSource(), CervicalMonitoringSource::airPods);
    EXPECT_EQ(&game->airPodsService(), &model->airPodsService());
    EXPECT_EQ(game->airPodsCameraCorrection(), model->airPodsCameraCorrection());
    EXPECT_EQ(game->airPodsStatus(), AirPodsMonitoringStatus::active);
    EXPECT_TRUE(harness->waitFor([&] { return isItemShown(*harness, u"headControlled2048GameView"_s); }, 20000));
    EXPECT_FALSE(game->isAirPodsCalibrationPresented()) << "the game starts calibrated";
}

} // namespace
