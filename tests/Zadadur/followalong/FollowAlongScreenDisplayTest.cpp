// The Dance screen on its first built-in level, with the player clip played as the camera, the real
// detector and media player: in play the reference video stands letter-boxed on black, the target dots
// lie inside the video's rectangle in their colours, the live skeleton is drawn and the pill counts.
// The screenshot is kept beside the test program.
#include "FollowAlongDisplayLevels.h"
#include "QmlTestHarness.h"
#include "camera/VideoCapture.h"
#include "followalong/FollowAlongGameViewModel.h"
#include "followalong/FollowAlongOverlayCanvas.h"
#include "localization/LocalizationManager.h"
#include <QMediaPlayer>
#include <gtest/gtest.h>

namespace {

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

// The dot's colour (at 0.9 over the video) somewhere within its idle radius.
bool showsDot(const QImage &image, QPointF at, const QColor &colour)
{
    for (int dy = -14; dy <= 14; dy += 2) {
        for (int dx = -14; dx <= 14; dx += 2) {
            const QColor pixel = image.pixelColor((at + QPointF(dx, dy)).toPoint());
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40
                && std::abs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}

TEST(FollowAlongScreenDisplay, DanceInPlayShowsTargetsOnTheLetterBoxedVideo)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const CustomLevelGame game = CustomLevelGame::dance;
    const PlayerClipCamera camera(game);
    const std::optional<PlayableLevel> level = firstBuiltInLevel(game);
    ASSERT_TRUE(level);

    auto model = std::make_unique<DanceGameViewModel>(*level);
    std::weak_ptr<VideoCapture> capture;
    {
        QmlTestHarness harness;
        ASSERT_NE(harness.loadInline("import QtQuick\nimport Zadadur\nDanceGameView {}\n",
                                     {{"viewModel", QVariant::fromValue<QObject *>(model.get())}}, {1280, 860}),
                  nullptr);
        capture = model->videoCapture();
        ASSERT_TRUE(waitUntil([&] { return !model->isCalibrating(); }, 60000))
            << model->bannerMessage().toStdString() << " " << model->errorText().toStdString();
        auto *player = qobject_cast<QMediaPlayer *>(model->playerObject());
        ASSERT_TRUE(player);
        ASSERT_TRUE(waitUntil([&] { return model->score() > 0 && !model->targetPoints().isEmpty(); }, 20000));
        ASSERT_TRUE(harness.waitFor([&] { return player->position() > 500 && !model->livePoints().isEmpty(); }));
        // Paused, the targets hold still, so the picture and the model agree even on a loaded machine.
        player->pause();
        ASSERT_TRUE(harness.waitFor([&] { return player->playbackState() == QMediaPlayer::PausedState; }));
        QImage shot;
        JointPoints targets;
        ASSERT_TRUE(harness.waitFor([&] {
            if (!harness.waitForFrame())
                return false;
            targets = model->targetPoints();
            shot = harness.grab().convertToFormat(QImage::Format_RGB32);
            return model->targetPoints() == targets;
        }));
        const QRectF video = model->videoContentRect();
        const JointPoints live = model->livePoints();
        shot.save(QStringLiteral(SCREENSHOT_DIR "/followalong-dance-play.png"));

        // Letter-boxed: the video is narrower or lower than the window, and the bar beside it is black.
        const qreal scale = shot.width() / 1280.0;
        ASSERT_TRUE(video.width() < 1279 || video.height() < 859) << video.width() << " x " << video.height();
        const QPointF bar = video.height() < 859 ? QPointF(video.center().x(), (video.bottom() + 860) / 2)
                                                 : QPointF(video.left() / 2, video.center().y());
        EXPECT_TRUE(isBlack(shot.pixel((bar * scale).toPoint())));

        // Every target lies on the video and shows its joint colour, or green while it glows from a hit.
        int shown = 0;
        for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
            EXPECT_TRUE(video.adjusted(-1, -1, 1, 1).contains(it.value())) << it.key().toStdString();
            const QPointF at = it.value() * scale;
            if (showsDot(shot, at, skeletonSegmentColor(it.key())) || showsDot(shot, at, QColor(0x34, 0xc7, 0x59)))
                ++shown;
        }
        EXPECT_GE(shown, (targets.size() + 1) / 2) << "of " << targets.size() << " targets";
        EXPECT_FALSE(live.isEmpty());
        EXPECT_TRUE(harness.property(QStringLiteral("scorePill"), "text").toString().startsWith(QStringLiteral("Score: ")));
    }
    model.reset();
    if (auto alive = capture.lock()) {
        bool stopped = false;
        alive->performAfterPendingSessionOperations([&stopped] { stopped = true; });
        EXPECT_TRUE(waitUntil([&] { return stopped; }));
    }
}

} // namespace
