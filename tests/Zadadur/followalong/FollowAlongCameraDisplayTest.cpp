// Each game on its player clip played as the camera, with the real body detector, the real media player
// and the game's first built-in level: the held wrist calibrates, the reference video plays and comes
// round again after its end, and the follower's moves score.
#include "FollowAlongDisplayLevels.h"
#include "TestEnvironment.h"
#include "camera/CameraPreferences.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "fakes/ScriptedCamera.h"
#include "followalong/FollowAlongGameViewModel.h"
#include "localization/LocalizationManager.h"
#include "system/ResourceLocator.h"

#include <QDir>
#include <QMediaPlayer>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<FollowAlongGameViewModel> makeModel(CustomLevelGame game, const PlayableLevel &level)
{
    switch (game) {
    case CustomLevelGame::dance:
        return std::make_unique<DanceGameViewModel>(level);
    case CustomLevelGame::kungFu:
        return std::make_unique<KungFuGameViewModel>(level);
    case CustomLevelGame::workout:
        break;
    }
    return std::make_unique<WorkoutGameViewModel>(level);
}

TEST(FollowAlongCameraDisplay, APlayerClipCalibratesLoopsTheVideoAndScores)
{
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    for (const CustomLevelGame game : allCustomLevelGames) {
        SCOPED_TRACE(rawValue(game).toStdString());
        TestEnvironment::clearSettings();
        const PlayerClipCamera camera(game);
        const std::optional<PlayableLevel> level = firstBuiltInLevel(game);
        ASSERT_TRUE(level);

        std::unique_ptr<FollowAlongGameViewModel> model = makeModel(game, *level);
        // The screen's overlay and start circle: the middle, 32 % from the top.
        model->setOverlaySize(QSizeF(1280, 720));
        model->updateVideoContentRect();
        model->setStartCircleCenter(QPointF(640, 0.32 * 720));
        model->start();
        ASSERT_EQ(model->selectedCameraId(), "file:" + followAlongPlayerClip(game));

        ASSERT_TRUE(waitUntil([&] { return model->mode() == FollowAlongGameViewModel::GameMode::gameplay; }, 60000))
            << model->bannerMessage().toStdString() << " " << model->errorText().toStdString();
        ASSERT_TRUE(model->player());
        auto *player = qobject_cast<QMediaPlayer *>(model->playerObject());
        ASSERT_TRUE(player);
        ASSERT_TRUE(waitUntil([&] { return model->score() > 0; }, 20000)) << model->errorText().toStdString();
        EXPECT_FALSE(model->errorMessage());

        // Near the end the video comes round to its start and plays on.
        ASSERT_TRUE(waitUntil([&] { return player->duration() > 0; }));
        player->setPosition(player->duration() - 300);
        ASSERT_TRUE(waitUntil([&] { return player->position() > player->duration() - 1000; }));
        EXPECT_TRUE(waitUntil([&] {
            return player->position() < 1000 && player->playbackState() == QMediaPlayer::PlayingState;
        }, 10000)) << player->position() << " of " << player->duration();

        const std::weak_ptr<VideoCapture> capture = model->videoCapture();
        model->stop();
        model.reset();
        if (auto alive = capture.lock()) {
            bool stopped = false;
            alive->performAfterPendingSessionOperations([&stopped] { stopped = true; });
            EXPECT_TRUE(waitUntil([&] { return stopped; }));
        }
    }
}

} // namespace
