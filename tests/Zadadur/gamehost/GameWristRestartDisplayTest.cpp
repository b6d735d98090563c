// The shared game controls on a real display: the window activity of a minimised and restored window,
// and the raise-your-wrist restart on a real picture played as the camera, with the hands model.
#include "FileCameraPacing.h"
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "gamehost/GameBody2DSkeletonCanvas.h"
#include "gamehost/GameWristRestartController.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

using namespace Qt::StringLiterals;

TEST(GameWindowActivityDisplay, MinimisingReportsFalseAndRestoringTrue)
{
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            property var reports: []
            GameWindowActivityObserver { onActivityChanged: (active) => reports = reports.concat([active]) }
        }
    )");
    ASSERT_TRUE(root);
    auto reports = [&] { return root->property("reports").toList(); };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(harness.window()));
    // The observer joined the window before it was shown: it may report false first.
    ASSERT_TRUE(harness.waitFor([&] { return !reports().isEmpty() && reports().constLast() == true; }));
    const qsizetype shown = reports().size();

    harness.window()->showMinimized();
    ASSERT_TRUE(harness.waitFor([&] { return reports().size() > shown; }));
    EXPECT_EQ(reports().at(shown), false);
    harness.window()->showNormal();
    ASSERT_TRUE(harness.waitFor([&] { return reports().size() > shown + 1; }));
    EXPECT_EQ(reports().at(shown + 1), true);
    // Minimising again fences the restore: a repeated report of it would come before this false.
    harness.window()->showMinimized();
    ASSERT_TRUE(harness.waitFor([&] { return reports().size() > shown + 2; }));
    EXPECT_EQ(reports().at(shown + 2), false) << "each change once";
}

// messi5.jpg: both hands open, his right one raised to the picture's upper left.
TEST(GameWristRestartDisplay, HandsOfARealPictureBecomeCursorsOnTheirWrists)
{
    if (!TestData::exists("messi5.jpg"))
        GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QTemporaryDir dir;
    const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(dir.filePath("messi.avi"), picture);
    ASSERT_FALSE(video.isEmpty());
    qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    // Every picture reaches the hands model however loaded the machine is.
    const SteppingFileCamera stepping;
    const CaptureDevicePointer camera = FileCaptureDevice::fromEnvironment();
    ASSERT_TRUE(camera);

    // As the Starship game makes it: hands, cursors reversed left-right.
    std::shared_ptr<VisionWristRestartInput> input;
    GameWristRestartController controller(GameWristRestartController::DetectionMode::hands, true, [&] {
        input = std::make_shared<VisionWristRestartInput>(GameWristRestartController::DetectionMode::hands);
        return input;
    });
    controller.configure(true, camera);

    QmlTestHarness harness;
    ASSERT_TRUE(harness.load(u"gamehost/GameWristRestartOverlay.qml"_s,
                             {{u"controller"_s, QVariant::fromValue(&controller)},
                              {u"surfaceSize"_s, QSizeF(1000, 700)}},
                             QSize(1000, 700)));
    controller.updateTarget(QRectF(428, 278, 144, 144), QSizeF(1000, 700));
    controller.start([] {});
    ASSERT_TRUE(input);
    auto *skeleton = qobject_cast<GameBody2DSkeletonCanvas *>(harness.find(u"gameBody2DSkeleton"_s));
    ASSERT_TRUE(skeleton);
    // The cursors, the card's dots and the status of one frame (all follow each frame at once; a loaded
    // machine may take long enough over the next frame for the screen to count the camera as stale).
    GameWristDwell::Cursors cursors;
    QVariantMap dots;
    QString status;
    bool cardShown = false;
    ASSERT_TRUE(harness.waitFor([&] {
        cursors = controller.dwell().cursors;
        dots = skeleton->jointPoints();
        status = harness.property(u"restartStatusLine"_s, "text").toString();
        cardShown = skeleton->isVisible();
        return cursors.size() == 2 && dots.contains(u"leftWrist"_s) && dots.contains(u"rightWrist"_s);
    }, 60000)) << "cursors: " << cursors.size() << ", dots: " << dots.size();
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/wrist-restart-messi.png"));

    EXPECT_LT(cursors.at(GameWristDwell::Wrist::right).y(), 0.5) << "the raised right hand";
    EXPECT_GT(cursors.at(GameWristDwell::Wrist::left).y(), cursors.at(GameWristDwell::Wrist::right).y());

    // Each cursor lies where the card draws its wrist, in unit coordinates of the card.
    EXPECT_TRUE(cardShown);
    EXPECT_EQ(status, u"已检测到手部 · 移动手控制光标"_s);
    const QSizeF card(skeleton->width(), skeleton->height());
    ASSERT_GT(card.width(), 0);
    for (const auto &[wrist, joint] : {std::pair{GameWristDwell::Wrist::left, "leftWrist"},
                                       std::pair{GameWristDwell::Wrist::right, "rightWrist"}}) {
        const QPointF dot = dots.value(QString::fromLatin1(joint)).toPointF();
        EXPECT_NEAR(dot.x() / card.width(), cursors.at(wrist).x(), 1e-6) << joint;
        EXPECT_NEAR(dot.y() / card.height(), cursors.at(wrist).y(), 1e-6) << joint;
    }

    // Stopping lets the camera go; wait until the capture has carried that out.
    const std::shared_ptr<VideoCapture> capture = input->capture();
    ASSERT_TRUE(capture);
    controller.stop();
    bool settled = false;
    capture->performAfterPendingSessionOperations([&settled] { settled = true; });
    EXPECT_TRUE(harness.waitFor([&] { return settled; }, 10000));
    qunsetenv(FileCaptureDevice::environmentVariable);
}

} // namespace
