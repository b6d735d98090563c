// The Work out game opened as the training catalogue opens it, with its player clip as the camera:
// the grid, then level 1 calibrating, scoring and its video playing (screenshots of both beside the
// test program). And a built-in video imported from the Work out picker with the real store and analyser.
#include "FollowAlongDisplayLevels.h"
#include "QmlTestHarness.h"
#include "camera/VideoCapture.h"
#include "followalong/FollowAlongLevelPickerModel.h"
#include "levels/BundledResources.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellCatalogue.h"

#include <QMediaPlayer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Goes the user's way: a click on the first tile makes the game model, the model calibrates on the
// clip and then scores, and leaving the game has to destroy the model and let the capture finish.
TEST(LevelPickerDisplay, TheWorkoutPickerOpensLevelOneWhichCalibratesAndScores)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const PlayerClipCamera camera(CustomLevelGame::workout);

    // The host is an empty item that gives the catalogue's screen a window and a size; the screen
    // itself is made by the catalogue in the harness's engine.
    QmlTestHarness harness;
    auto *host = qobject_cast<QQuickItem *>(harness.loadInline("import QtQuick\nItem {}\n", {}, {1280, 860}));
    ASSERT_NE(host, nullptr);
    ShellCatalogue catalogue(&harness.engine());
    QPointer<QQuickItem> screen = qobject_cast<QQuickItem *>(catalogue.createScreen(QStringLiteral("workout")));
    ASSERT_TRUE(screen);
    screen->setParentItem(host);
    screen->setSize(host->size());
    auto *picker = screen->property("viewModel").value<FollowAlongLevelPickerModel *>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->game(), CustomLevelGame::workout);
    // The tiles are waited for, not read at once, because the grid may not have made them when the
    // screen is created.
    ASSERT_TRUE(harness.waitFor([&] { return harness.visibleItems("builtInLevelTile").size() == 3; }));
    EXPECT_EQ(harness.visibleItems("importTile").size(), 1);
    // The built-in levels' titles are looked up like every other text.
    QStringList titles;
    for (QQuickItem *label : harness.visibleItems("builtInLevelLabel"))
        titles << label->property("text").toString();
    EXPECT_EQ(titles, QStringList({"Jumping Jacks", "Squats", "Arm Raises"}));
    ASSERT_TRUE(harness.waitForRendered());
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/followalong-workout-picker.png"));

    // The click goes to the tile's centre in scene coordinates, which are what the window expects.
    QQuickItem *first = harness.visibleItems("builtInLevelTile").front();
    QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                      first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint());
    ASSERT_TRUE(harness.waitFor([&] { return picker->gameModel() != nullptr; }));
    // A guarded pointer, which turns null when the model is destroyed; the end of the test relies
    // on that.
    QPointer<FollowAlongGameViewModel> model = picker->gameModel();
    ASSERT_TRUE(picker->selectedLevel());
    EXPECT_EQ(picker->selectedLevel()->id(), "bundled:1");
    // Held weakly so that the test does not itself keep the camera alive after the game is left.
    std::weak_ptr<VideoCapture> capture = model->videoCapture();
    // Calibration runs on the real detector and so gets a minute; the banner and error text tell
    // what it was stuck on if it does not end.
    ASSERT_TRUE(harness.waitFor([&] { return !model->isCalibrating(); }, 60000))
        << model->bannerMessage().toStdString() << " " << model->errorText().toStdString();
    ASSERT_TRUE(harness.waitFor([&] { return model->score() > 0 && !model->livePoints().isEmpty(); }, 30000));
    // The score alone may come from the targets of a video that stands still: its position moves on.
    auto *player = qobject_cast<QMediaPlayer *>(model->playerObject());
    ASSERT_TRUE(player);
    // Only a position beyond this one proves that the video runs; a position above zero could be
    // left from a start that then stalled.
    const qint64 seen = player->position();
    EXPECT_TRUE(harness.waitFor([&] { return player->position() > seen; }, 30000))
        << player->errorString().toStdString() << " " << model->errorText().toStdString();
    EXPECT_EQ(model->errorText(), "");
    ASSERT_TRUE(harness.waitForFrame());
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/followalong-workout-play.png"));

    // Leaving the game brings the grid back and lets go of the camera.
    QMetaObject::invokeMethod(harness.visibleItems("followAlongGameView").value(0), "exit");
    // Deferred deletes are sent by hand inside the wait, since processing events outside a running
    // event loop does not deliver them and the model would then never turn null.
    ASSERT_TRUE(harness.waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return model.isNull() && !harness.visibleItems("levelGrid").isEmpty();
    }));
    delete screen.data();
    // If the capture is already gone there is nothing to wait for. Otherwise the callback, queued
    // behind the pending session operations, tells when they are done, so that none runs on into
    // the next test.
    if (auto alive = capture.lock()) {
        bool stopped = false;
        alive->performAfterPendingSessionOperations([&stopped] { stopped = true; });
        EXPECT_TRUE(waitUntil([&] { return stopped; }));
    }
}

// One import runs to its end and is played, a second is cancelled during analysis. A second picker
// for another game reads the same root, to show that levels are kept apart by game.
TEST(LevelPickerDisplay, ABuiltInVideoImportedForWorkoutIsOnlyWorkoutsAndPlays)
{
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Set before the pickers are made, so that the import writes its level below the temporary
    // root, where the folders are counted at the end.
    CustomLevelStore::setCustomLevelsRootOverride(root.path());
    const std::optional<QUrl> video = bundleResourceURL(QStringLiteral("workout_01.mp4"));
    ASSERT_TRUE(video);

    std::optional<QUrl> chosen = *video;
    // The standard dependencies with only the chooser replaced: no file dialog opens, and
    // everything else is what the game really uses.
    const auto dependencies = [&](CustomLevelGame game) {
        FollowAlongLevelPickerModel::Dependencies d = FollowAlongLevelPickerModel::Dependencies::standard(game);
        d.chooseVideo = [&chosen] { return chosen; };
        return d;
    };
    FollowAlongLevelPickerModel workout(CustomLevelGame::workout, dependencies(CustomLevelGame::workout));
    FollowAlongLevelPickerModel kungFu(CustomLevelGame::kungFu, dependencies(CustomLevelGame::kungFu));
    workout.loadLevels();

    workout.chooseAndImport();
    QPointer<VideoImportAnalysisController> import = workout.importController();
    ASSERT_TRUE(import);
    import->startStagingIfNeeded();
    // Waits for the import to leave both working phases, not for success, so that a failure ends
    // the wait at once and the next check prints its message.
    ASSERT_TRUE(waitUntil([&] { return import->phase() != VideoImportAnalysisController::Phase::preparing
                                       && import->phase() != VideoImportAnalysisController::Phase::analyzing; },
                          180000));
    ASSERT_EQ(import->phase(), VideoImportAnalysisController::Phase::success) << import->failureMessage().toStdString();
    EXPECT_EQ(import->levelTitle(), "workout_01");
    EXPECT_EQ(import->totalFrames(), import->processedFrames());
    import->complete();
    ASSERT_TRUE(waitUntil([&] { return !workout.importController(); }));

    ASSERT_EQ(workout.customLevels().size(), 1u);
    // Loaded only after the import is finished, so an empty list means that the level was filtered
    // out and not that it came too late.
    kungFu.loadLevels();
    EXPECT_TRUE(kungFu.customLevels().empty());
    const CustomLevel level = workout.customLevels().front();
    EXPECT_EQ(level.game, CustomLevelGame::workout);
    // The imported level takes over the landmarks of the first built-in level.
    EXPECT_EQ(level.landmarks, workout.levels().front().landmarks);

    // It plays: its game loads the recording the import wrote.
    workout.playCustom(canonicalText(level.id));
    ASSERT_TRUE(workout.gameModel());
    workout.gameModel()->loadPoseData();
    // The recording is loaded in the background; its error text and frames mean something only
    // once loading has ended.
    ASSERT_TRUE(waitUntil([&] { return !workout.gameModel()->isLoadingPoseData(); }));
    EXPECT_EQ(workout.gameModel()->errorText(), "");
    ASSERT_TRUE(workout.gameModel()->videoPoseData());
    EXPECT_FALSE(workout.gameModel()->videoPoseData()->frames().empty());
    workout.exitGame();

    // Cancelled in analysis: nothing is left.
    workout.chooseAndImport();
    import = workout.importController();
    ASSERT_TRUE(import);
    import->startStagingIfNeeded();
    // The cancel has to come after the video is copied and before the analysis ends, so that there
    // is a copy to remove.
    ASSERT_TRUE(waitUntil([&] { return import->phase() == VideoImportAnalysisController::Phase::analyzing; }));
    import->cancel();
    ASSERT_TRUE(waitUntil([&] { return !workout.importController(); }));
    // One folder for each level: the finished import's remains, the cancelled one's is gone.
    EXPECT_EQ(QDir(root.filePath("workout")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(workout.customLevels().size(), 1u);
    // The override is static and would outlive this test's temporary folder, so it is taken off
    // again.
    CustomLevelStore::setCustomLevelsRootOverride(std::nullopt);
}

} // namespace
