// The training-ball onboarding as the catalogue makes it, under Xvfb with the file-backed camera
// playing a still picture: the intro, the tutorial's circles over the mirrored picture, the hand-over
// of the camera from the tutorial to the game, and a returning player's start. And the hand-steered
// ball's scene drawing the burst of a hit.
#include "FileCameraPacing.h"
#include "Game3DGameTestSupport.h"
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"

#include "camera/CaptureSession.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"
#include "trainingball/Game3DGameViewModel.h"
#include "trainingball/Game3DOnboardingServices.h"
#include "trainingball/Game3DTutorialViewModel.h"
#include "trainingball/TrainingBallGameViewModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

class Game3DOnboardingDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        openStandardSettings()->remove(Game3DOnboardingSettings::tutorialCompletedKey);
    }
    void TearDown() override
    {
        harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing the screen stops its camera.
        EXPECT_TRUE(QTest::qWaitFor([] { return !isAnyFileCameraStreaming(); }, 20000));
        qunsetenv(FileCaptureDevice::environmentVariable);
        openStandardSettings()->remove(Game3DOnboardingSettings::tutorialCompletedKey);
    }

    void playPictureAsCamera()
    {
        ASSERT_TRUE(TestData::exists("messi5.jpg")) << TestData::missingMessage("messi5.jpg").toStdString();
        const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
        const QString video = writePortraitVideo(dir.filePath("messi.avi"), picture);
        ASSERT_FALSE(video.isEmpty());
        qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    }

    // The screen the catalogue makes, pushed onto a stack as the detail area does.
    QObject *open()
    {
        harness = std::make_unique<QmlTestHarness>();
        QObject *host = harness->loadInline(R"(
            import QtQuick
            import QtQuick.Controls
            import Zadadur
            StackView {
                id: stack
                objectName: "stack"
                initialItem: Item {}
                Component.onCompleted: stack.push(ShellCatalogue.createScreen("trainingBall"))
            }
        )", {}, {1280, 900});
        if (!host)
            return nullptr;
        harness->waitFor([&] {
            return harness->property(u"stack"_s, "depth").toInt() == 2 && !harness->property(u"stack"_s, "busy").toBool();
        });
        return harness->find(u"game3DOnboardingView"_s);
    }

    void click(const QString &name)
    {
        auto *item = qobject_cast<QQuickItem *>(harness->find(name));
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
        harness->settle();
    }

    template<typename Model>
    Model *screenModel(QObject *onboarding, const char *property)
    {
        auto *screen = onboarding->property("currentScreen").value<QQuickItem *>();
        return screen ? screen->property(property).value<Model *>() : nullptr;
    }

    QTemporaryDir dir;
    // Every picture played as the camera reaches the pose chain however loaded the machine is.
    SteppingFileCamera stepping;
    std::unique_ptr<QmlTestHarness> harness;
};

// Waits until the window has drawn two more frames: what changed before is on screen.
bool waitForFramesDrawn(QmlTestHarness &harness)
{
    std::atomic<int> drawn = 0;
    const QMetaObject::Connection counting =
        QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&drawn] { ++drawn; });
    harness.window()->update();
    const bool done = harness.waitFor([&] {
        harness.window()->update();
        return drawn >= 2;
    });
    QObject::disconnect(counting);
    return done;
}

} // namespace

TEST_F(Game3DOnboardingDisplay, TheTutorialDrawsCirclesOverTheMirroredPictureAndHandsTheCameraToTheGame)
{
    playPictureAsCamera();
    QObject *onboarding = open();
    ASSERT_NE(onboarding, nullptr);
    EXPECT_EQ(onboarding->property("phase").toString(), "intro");
    EXPECT_EQ(harness->property(u"startButton"_s, "text").toString(), "开始新手引导");
    click(u"startButton"_s);
    ASSERT_EQ(onboarding->property("phase").toString(), "tutorial");

    auto *tutorial = screenModel<Game3DTutorialViewModel>(onboarding, "viewModel");
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->previewSource()->layer());
    EXPECT_TRUE(tutorial->previewSource()->layer()->isMirrored());
    // The picture's body is found: the first circle shows with the request to reach it.
    ASSERT_TRUE(harness->waitFor([&] { return tutorial->hasPoseInFrame(); }, 60000));
    EXPECT_EQ(tutorial->activeTargetNames(), QStringList{"leftTop"});
    ASSERT_TRUE(harness->waitFor([&] { return tutorial->previewSource()->layer()->lastShownFrame().isValid(); }, 30000));
    // The circle sits at the upper left (0.2, 0.3 of the picture from the top left), green; some of the
    // camera's picture shows around it. Both reach the window on a later frame.
    QImage picture;
    int circle = 0, around = 0, circleArea = 0;
    harness->waitFor([&] {
        picture = harness->grab();
        const QImage corner = picture.copy(int(picture.width() * 0.15), int(picture.height() * 0.25),
                                           int(picture.width() * 0.1), int(picture.height() * 0.1));
        circleArea = corner.width() * corner.height();
        circle = countPixels(corner, [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 40; });
        around = countPixels(picture, [](QColor c) { return c.red() > 60 && std::abs(c.red() - c.green()) > 15; });
        return circle > circleArea / 8 && around > 2000;
    });
    picture.save(QStringLiteral(SCREENSHOT_DIR "/training-ball-tutorial.png"));
    EXPECT_GT(circle, circleArea / 8);
    EXPECT_GT(around, 2000);

    // Six steps done (poses fed as the chain would), the round start button hands over.
    const std::shared_ptr<CaptureSession> tutorialSession = tutorial->videoCapture()->captureSession();
    const std::map<BodyJoint2D, QPointF> allFour{{BodyJoint2D::leftWrist, {0.2, 0.7}},
                                                 {BodyJoint2D::rightWrist, {0.8, 0.7}},
                                                 {BodyJoint2D::rightAnkle, {0.75, 0.1}},
                                                 {BodyJoint2D::leftAnkle, {0.25, 0.1}}};
    for (int i = 0; i < 6 && !tutorial->tutorialCompleted(); ++i)
        tutorial->handle(poseTouching(allFour));
    ASSERT_TRUE(tutorial->tutorialCompleted());
    ASSERT_TRUE(harness->waitFor([&] {
        auto *item = qobject_cast<QQuickItem *>(harness->find(u"tutorialStartButton"_s));
        return item && item->isVisible();
    }));
    EXPECT_FALSE(qobject_cast<QQuickItem *>(harness->find(u"tutorialInstruction"_s))->isVisible());
    click(u"tutorialStartButton"_s);
    ASSERT_TRUE(harness->waitFor([&] { return onboarding->property("phase").toString() == "game"; }, 10000));
    EXPECT_FALSE(tutorialSession->isRunning()) << "the tutorial let go of the camera first";
    EXPECT_TRUE(Game3DOnboardingSettings::tutorialCompleted(*openStandardSettings()));

    // The game opens the same camera and sees the body in it.
    auto *game = screenModel<Game3DGameViewModel>(onboarding, "model");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return !game->liveNodes().empty(); }, 60000))
        << "the game's camera delivers poses";
}

TEST_F(Game3DOnboardingDisplay, AReturningPlayerStartsStraightIntoTheFirstLevel)
{
    playPictureAsCamera();
    Game3DOnboardingSettings::setTutorialCompleted(*openStandardSettings(), true);
    QObject *onboarding = open();
    ASSERT_NE(onboarding, nullptr);
    EXPECT_EQ(harness->property(u"startButton"_s, "text").toString(), "开始练习");
    EXPECT_TRUE(qobject_cast<QQuickItem *>(harness->find(u"resetButton"_s))->isVisible());
    // The camera is there: our how-to-play picture shows, no permission card.
    auto *howToPlay = qobject_cast<QQuickItem *>(harness->find(u"howToPlayImage"_s));
    ASSERT_NE(howToPlay, nullptr);
    EXPECT_TRUE(howToPlay->isVisible());
    EXPECT_NEAR(howToPlay->height(), 200, 1);
    EXPECT_FALSE(qobject_cast<QQuickItem *>(harness->find(u"permissionCard"_s))->isVisible());
    click(u"startButton"_s);
    ASSERT_EQ(onboarding->property("phase").toString(), "game");
    auto *game = screenModel<Game3DGameViewModel>(onboarding, "model");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return game->showLevelIntro(); }, 60000));
    EXPECT_TRUE(game->levelIntroText().startsWith("第 1 关: ")) << game->levelIntroText().toStdString();
    harness->settle();
    harness->grab().save(QStringLiteral(SCREENSHOT_DIR "/training-ball-first-level.png"));
}

TEST_F(Game3DOnboardingDisplay, TheBallSceneShowsAYellowBurstWhereTheBallHits)
{
    TrainingBallGameSceneModel scene;
    TrainingBallGameViewModel::Dependencies d;
    d.mediaClock = [] { return 0.0; };
    d.scheduleAfter = [](double, std::function<void()>) {}; // the burst stays for the picture
    d.randomReal = [](double low, double high) { return (low + high) / 2; };
    TrainingBallGameViewModel game(d);
    game.setSceneView(&scene);

    harness = std::make_unique<QmlTestHarness>();
    ASSERT_TRUE(harness->load(u"trainingball/TrainingBallGameSceneView.qml"_s,
                              {{u"scene"_s, QVariant::fromValue(&scene)}, {u"frozenBurstTime"_s, 150}},
                              QSize(800, 800)));
    scene.placeBall({0, 0, 0}, float(TrainingBallGameViewModel::ballRadius));
    game.spawnTarget(); // the middle of every range: at the centre, on the ball
    ASSERT_TRUE(waitForFramesDrawn(*harness));
    const auto yellow = [](QColor c) { return c.red() > 180 && c.green() > 180 && c.blue() < 100; };
    EXPECT_EQ(countPixels(harness->grab(), yellow), 0) << "no burst before the hit";

    game.checkCollisions();
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(scene.hitEffects().size(), 1u);
    QImage picture;
    const bool burstShown = harness->waitFor([&] {
        picture = harness->grab();
        return countPixels(picture, yellow) > 10;
    }, 20000);
    picture.save(QStringLiteral(SCREENSHOT_DIR "/training-ball-hit-burst.png"));
    EXPECT_TRUE(burstShown);
    EXPECT_TRUE(scene.targets().empty());
    // The view goes before the scene it shows.
    harness.reset();
}
