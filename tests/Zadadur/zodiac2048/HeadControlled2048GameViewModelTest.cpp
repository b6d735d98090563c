// The zodiac 2048 game model on fakes: a scheduler moved by hand, a scripted random source, a settings
// file of its own, a fake tracker and earbuds service, and players that only record. Queued reports run
// when the test drains the event queue.
#include "../headgame/HeadGameTestFakes.h"
#include "PacedHeadphoneReplay.h"
#include "PostedEvents.h"
#include "fakes/FakeSettingsProgram.h"
#include "Zodiac2048TestFakes.h"

#include "zodiac2048/HeadControlled2048GameViewModel.h"

#include "support/ProgramSounds.h"
#include "system/ResourceLocator.h"
#include "system/SoundFiles.h"

#include "localization/LocalizationManager.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "motion/HeadphoneMotionManager.h"
#include "bluetooth/BluetoothAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

using Tiles = Zodiac2048Board::Tiles;

// The model looks these up on disk when it is made, so they have to exist, but empty files are
// enough because the recording players decode nothing.
const QStringList allSounds = {"GuitarDown.wav", "GuitarLeft.wav", "GuitarRight.wav", "GuitarUp.wav",
                               "near_a_brook.mp3"};

// The model under test gets references to members of this fixture and callbacks that read them.
// Tests keep the model as a local variable, so it is gone before the fakes it uses. Three things
// move time and events by hand: pose timestamps, the scheduler's clock and the drained event
// queue; none of them advances another.
class GameModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language belongs to the whole process, and the expected texts below are the Chinese
        // ones, so it is set again before each test.
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        ASSERT_TRUE(folder.isValid());
        // Opening a QFile for writing creates the file but not its folder, so without this line
        // writeSounds would fail.
        QDir(folder.path()).mkpath("sounds");
    }

    // ASSERT_TRUE returns from the function it stands in, which must be void. A failed write
    // therefore ends this helper and marks the test as failed, but the calling test carries on.
    void writeSounds(const QStringList &names)
    {
        for (const QString &name : names) {
            QFile file(folder.filePath("sounds/" + name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Most callbacks read the fixture when they are called, so a test may refill the draws or the
    // camera list after the model is made. The resources folder is read right here and has to be
    // set before makeModel().
    HeadControlled2048GameViewModel::Environment environment()
    {
        HeadControlled2048GameViewModel::Environment result;
        // Hands out the scripted draws from the front. The modulo keeps a value inside the range
        // the model asked for, and an empty script yields 0, which means the first empty cell and
        // a tile of 2.
        result.random = [this](std::uint32_t bound) {
            if (draws.empty())
                return std::uint32_t(0);
            const std::uint32_t value = draws.front() % bound;
            draws.pop_front();
            return value;
        };
        result.schedule = [this](QObject *context, int milliseconds, std::function<void()> action) {
            scheduler.schedule(context, milliseconds, std::move(action));
        };
        // Each call opens a new QSettings on the same ini file in the temporary folder. The user's
        // own settings stay out of the test, and a second model made in the same test finds what
        // the first one stored.
        result.settings = [this] {
            return std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
        };
        result.audioPlayerFactory = players.factory();
        result.resourcesDirectory = resources.isEmpty() ? folder.path() : resources;
        result.cameras = [this] { return cameras; };
        return result;
    }

    // Prepares the sound files and the correction before the model, because the model opens its
    // sounds while it is constructed and receives the correction as a plain pointer that the
    // fixture owns.
    std::unique_ptr<HeadControlled2048GameViewModel> makeModel(
        CervicalMonitoringSource::Value source = CervicalMonitoringSource::camera,
        AirPodsMonitoringStatus status = AirPodsMonitoringStatus::idle)
    {
        // Runs once per test. A test that needs another set of files sets the flag itself
        // beforehand, otherwise the full set would be written over its layout.
        if (!soundsWritten) {
            writeSounds(allSounds);
            soundsWritten = true;
        }
        HeadGameAirPodsCameraCorrection::Environment correctionEnvironment;
        correctionEnvironment.authorizationStatus = [] { return CameraAuthorizationStatus::authorized; };
        correctionEnvironment.requestAccess = [](std::function<void(bool)>) {};
        // The yaw service and input are shared with the fixture, so a test can count what the
        // correction does to them, such as detaches, after the correction has taken them.
        correctionEnvironment.cameraFactory = [this] {
            return HeadGameAirPodsCameraCorrection::CameraInput{nullptr, yawService, yawInput};
        };
        correctionEnvironment.cameras = [] { return QList<CameraDeviceInfo>{}; };
        correction = std::make_unique<HeadGameAirPodsCameraCorrection>(&airPods, correctionEnvironment);
        return std::make_unique<HeadControlled2048GameViewModel>(
            source, airPods, status, correction.get(),
            [this] {
                ++trackersMade;
                auto made = std::make_unique<FakeHeadTracker>();
                // The model calls this only when it first needs a tracker, so the pointer is null
                // until the camera list is refreshed or a camera session starts. Ownership goes to
                // the model with the returned pointer; this copy is good only while that model
                // lives.
                tracker = made.get();
                return made;
            },
            environment());
    }

    // A camera-controlled model whose session runs, with the given board.
    std::unique_ptr<HeadControlled2048GameViewModel> playing(const Tiles &tiles)
    {
        // The board is set last, so the two tiles dealt at construction are overwritten and do not
        // matter. Later draws still come from the script, or are 0 when it is empty.
        auto model = makeModel();
        model->start();
        model->setTilesForTesting(tiles);
        return model;
    }

    // Delivers one pose the way a tracker does, through the delegate, and then drains the queue,
    // because the model handles the report only there. The timestamp comes from the test, so a
    // turn held for seconds takes no real time and leaves the scheduler's clock where it was.
    void reportPose(float yaw, float pitch, double timestamp)
    {
        HeadPoseTrackerPose pose;
        pose.smoothedYaw = yaw;
        pose.smoothedPitch = pitch;
        pose.timestamp = timestamp;
        tracker->delegate->headGamePoseTrackerDidUpdatePose(pose);
        drainPosted();
    }

    // One pose every 0.1 s from `from` for `seconds`, both ends included.
    void hold(float yaw, float pitch, double from, double seconds)
    {
        // Rounds instead of truncating, so a product that comes out just under a whole number
        // loses no step. For 0.7 seconds there are 7 steps and so 8 poses, the last at from + 0.7.
        const int steps = int(std::lround(seconds * 10));
        for (int i = 0; i <= steps; ++i)
            reportPose(yaw, pitch, from + 0.1 * i);
    }

    // The players log lines such as "GuitarLeft.wav play", so an exact match counts the starts and
    // leaves out stops, rewinds and pauses of the same file.
    int playsOf(const QString &name) const
    {
        return int(std::count(players.log.begin(), players.log.end(), name + " play"));
    }

    QTemporaryDir folder;
    QString resources; // the folder's when empty
    bool soundsWritten = false;
    // Each new tile uses two draws, first the index among the empty cells in row order, then the
    // value, where 0 gives a 2 and 9 gives a 4.
    std::deque<std::uint32_t> draws;
    ManualScheduler scheduler;
    RecordingAudioPlayers players;
    std::shared_ptr<FakeCameraService> yawService = std::make_shared<FakeCameraService>();
    std::shared_ptr<CountingYawInput> yawInput = std::make_shared<CountingYawInput>();
    FakeAirPodsService airPods;
    std::unique_ptr<HeadGameAirPodsCameraCorrection> correction;
    // Null until the model makes its tracker; a later model in the same test replaces it with its
    // own.
    FakeHeadTracker *tracker = nullptr;
    int trackersMade = 0;
    QList<CameraDeviceInfo> cameras;
};

// The other rows are zero, which stands for an empty cell. Row 0 is the top one, so an upward move
// brings tiles towards it.
Tiles withRow(int row, std::array<int, 4> values)
{
    Tiles tiles{};
    tiles[row] = values;
    return tiles;
}

TEST_F(GameModelTest, MadeWithADealtBoardAndNoInputRunning)
{
    // Index 5 among sixteen empty cells is row 1, column 1, and the draw 0 makes it a 2. With that
    // cell taken, index 7 of the remaining fifteen is cell 8, which is row 2, column 0, and the
    // draw 9 makes it a 4.
    draws = {5, 0, 7, 9};
    const auto model = makeModel();
    Tiles expected{};
    expected[1][1] = 2;
    expected[2][0] = 4; // the 8th empty cell once (1,1) is taken
    EXPECT_EQ(model->tiles(), expected);
    EXPECT_EQ(model->currentScore(), 0);
    EXPECT_EQ(model->bestScore(), 0);
    EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);
    EXPECT_TRUE(model->canMove());
    EXPECT_TRUE(model->showCameraPreview());
    EXPECT_FALSE(model->isSessionActive());
    // The tracker is made on demand, so a model that is merely constructed has none and has not
    // started the earbuds either.
    EXPECT_EQ(model->headTracker(), nullptr);
    EXPECT_EQ(airPods.starts, 0);
    EXPECT_FALSE(model->statusMessage());
}

TEST_F(GameModelTest, MergesScoreAndWinOncePerMergeThatReaches2048)
{
    // The score grows by the value of each merged tile: 2, 2, 4, 4 becomes 4 and 8, which adds 12.
    // In the row of four 1024s two separate merges reach 2048, so the score is 4096 and the
    // correction is stopped twice by one move.
    struct Case
    {
        const char *what;
        std::array<int, 4> row;
        int score;
        bool victory;
        int correctionStops;
    } cases[] = {
        {"small merges", {2, 2, 4, 4}, 12, false, 0},
        {"one merge to 2048", {1024, 1024, 0, 0}, 2048, true, 1},
        {"two merges to 2048", {1024, 1024, 1024, 1024}, 4096, true, 2},
        {"nothing merges", {2, 4, 8, 16}, 0, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh record, because the best score is expected to equal this case's
        // score alone. The model of the previous case is already destroyed here, so its correction
        // can go too.
        correction.reset();
        QFile::remove(folder.filePath("settings.ini"));
        auto model = makeModel(CervicalMonitoringSource::airPods, AirPodsMonitoringStatus::active);
        correction->setEnabled(true);
        model->start();
        ASSERT_TRUE(correction->isRunning());
        model->setTilesForTesting(withRow(0, c.row));
        // Only the detaches caused by the move are to count, so whatever the setup did before is
        // subtracted.
        const int detachesBefore = yawInput->detaches;
        model->move(HeadDirection::left);
        EXPECT_EQ(model->currentScore(), c.score);
        EXPECT_EQ(model->bestScore(), c.score);
        EXPECT_EQ(model->isVictory(), c.victory);
        EXPECT_EQ(yawInput->detaches - detachesBefore, c.correctionStops);
        // Winning is what stops the correction; a move that only merges smaller tiles leaves it
        // running.
        EXPECT_EQ(correction->isRunning(), !c.victory);
        model->stop();
    }
}

TEST_F(GameModelTest, PacesMovesAndPlacesTheNewTileAfterTheMove)
{
    // Every draw picks the first empty cell and a 2.
    auto model = playing(withRow(0, {0, 0, 2, 2}));

    // The move made at 0 ms merges at once and blocks further moves until 300 ms, while its new
    // tile arrives at 350 ms. The steps below probe the time before, between and after those two
    // points.
    model->move(HeadDirection::left);
    EXPECT_EQ(model->tiles(), withRow(0, {4, 0, 0, 0}));
    EXPECT_FALSE(model->canMove());
    EXPECT_EQ(playsOf("GuitarLeft.wav"), 1);

    // During the pause a move is lost, not queued.
    scheduler.advanceTo(299);
    model->move(HeadDirection::right);
    EXPECT_EQ(model->tiles(), withRow(0, {4, 0, 0, 0}));
    EXPECT_EQ(playsOf("GuitarRight.wav"), 0);

    // Between 0.3 and 0.35 s a move lands on the board before the first move's tile.
    scheduler.advanceTo(320);
    EXPECT_TRUE(model->canMove());
    model->move(HeadDirection::right);
    EXPECT_EQ(model->tiles(), withRow(0, {0, 0, 0, 4}));
    // The first move's tile arrives now and takes the first empty cell, column 0. The second move
    // was made at 320 ms, so its own tile is due at 670 ms and takes column 1.
    scheduler.advanceTo(350);
    EXPECT_EQ(model->tiles(), (Tiles{{{2, 0, 0, 4}, {}, {}, {}}}));
    scheduler.advanceTo(670);
    EXPECT_EQ(model->tiles(), (Tiles{{{2, 2, 0, 4}, {}, {}, {}}}));
    EXPECT_TRUE(model->canMove());
    EXPECT_FALSE(model->isGameOver());

    // A move that changes nothing: no sound, no pause, no tile.
    model->setTilesForTesting(withRow(0, {0, 0, 0, 2}));
    // The whole log is compared, since a stop or rewind would also show that the model had touched
    // a sound. The lone 2 already sits at the right edge, and forward and unknown are not slide
    // directions.
    const auto logBefore = players.log.size();
    model->move(HeadDirection::right);
    model->move(HeadDirection::forward);
    model->move(HeadDirection::unknown);
    EXPECT_TRUE(model->canMove());
    EXPECT_EQ(players.log.size(), logBefore);
    // Nothing waits in the scheduler, which proves that neither a pause nor a new tile was
    // started.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(GameModelTest, ARestartRightAfterAMoveGetsNoTileOfTheOldGame)
{
    auto model = playing(withRow(3, {2, 2, 0, 0}));
    model->move(HeadDirection::left);
    scheduler.advanceTo(100);
    // Two tiles at two draws each. The first 0 picks cell (0,0), and once that is taken the next
    // cell draw of 0 picks (0,1); both value draws of 0 give a 2.
    draws = {0, 0, 0, 0};
    model->restartGame();
    const Tiles dealt = model->tiles();
    EXPECT_EQ(dealt, (Tiles{{{2, 2, 0, 0}, {}, {}, {}}}));
    EXPECT_EQ(model->statusMessage(), "准备就绪，开始合成吧！");
    EXPECT_EQ(model->currentScore(), 0);

    // The old move's tile was due at 350 ms. A third tile on the board at this point would mean
    // that the restart had not cancelled it.
    scheduler.advanceTo(1000);
    EXPECT_EQ(model->tiles(), dealt);
    // The pause of the old move still ends.
    EXPECT_TRUE(model->canMove());
    model->move(HeadDirection::right);
    EXPECT_EQ(model->tiles(), (Tiles{{{0, 0, 0, 4}, {}, {}, {}}}));
}

TEST_F(GameModelTest, TheGameEndsWhenTheNewTileLeavesNoMove)
{
    // The left move turns the top row into 4, 8, 16 and one empty cell, the only one on the board,
    // so the new tile has to land there as a 2. In the second case the last column then reads 2,
    // 64, 256, 256, and that pair can still merge.
    struct Case
    {
        const char *what;
        Tiles before;
        bool over;
    } cases[] = {
        // The left move empties (0,3); a 2 there leaves no equal neighbours.
        {"no equal neighbours", {{{2, 2, 8, 16}, {8, 16, 32, 64}, {16, 32, 64, 128}, {32, 64, 128, 256}}}, true},
        // The same, but one pair stays in the last column.
        {"an equal pair in a column", {{{2, 2, 8, 16}, {8, 16, 32, 64}, {16, 32, 64, 256}, {32, 64, 128, 256}}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new scheduler starts at 0 again. The times below are absolute, so without this the
        // second case would ask for a time already passed.
        scheduler = ManualScheduler();
        auto model = playing(c.before);
        model->move(HeadDirection::left);
        // One millisecond before the tile lands the board still has an empty cell; the end of the
        // game is judged only after the tile is placed.
        scheduler.advanceTo(349);
        EXPECT_FALSE(model->isGameOver());
        scheduler.advanceTo(350);
        EXPECT_EQ(model->tiles()[0][3], 2);
        EXPECT_EQ(model->isGameOver(), c.over);
        model->stop();
    }
}

TEST_F(GameModelTest, KeepsTheBestScoreInTheSettings)
{
    auto model = playing(withRow(0, {8, 8, 0, 0}));
    EXPECT_EQ(model->bestScore(), 0);
    model->move(HeadDirection::left);
    // Read back through a separate QSettings right after the move, which shows that the record is
    // stored when it is beaten and not when the game ends.
    EXPECT_EQ(QSettings(folder.filePath("settings.ini"), QSettings::IniFormat).value("2048BestScore").toInt(), 16);

    model->restartGame();
    EXPECT_EQ(model->currentScore(), 0);
    EXPECT_EQ(model->bestScore(), 16);
    // A lower score leaves the record alone.
    model->setTilesForTesting(withRow(0, {2, 2, 0, 0}));
    // This merge scores 4, well under the stored 16.
    model->move(HeadDirection::left);
    EXPECT_EQ(model->bestScore(), 16);

    // A model made later takes its record from the file, not from the model that set it.
    const auto next = makeModel();
    EXPECT_EQ(next->bestScore(), 16);
}

TEST_F(GameModelTest, AHeadTurnHeldForTheHoldTimeMovesOnce)
{
    auto model = playing(withRow(0, {2, 0, 0, 0}));
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->starts, 1);
    EXPECT_EQ(model->statusMessage(), "准备就绪，开始合成吧！");

    // Smoothed yaw of -35 degrees is a turn to the right.
    hold(-35, 0, 10.0, 3.0);
    EXPECT_EQ(model->currentDirection(), HeadDirection::right);
    EXPECT_EQ(model->tiles(), withRow(0, {0, 0, 0, 2}));
    EXPECT_EQ(playsOf("GuitarRight.wav"), 1);

    // Looking ahead, then turning again: another move.
    scheduler.advanceTo(1000);
    model->setTilesForTesting(withRow(0, {2, 0, 0, 0}));
    reportPose(0, 0, 13.1);
    // The timestamps carry on from the poses before, and the pose at 13.1 with the head straight
    // is what allows the same direction to count again.
    hold(-35, 0, 13.2, 0.8);
    EXPECT_EQ(model->tiles(), withRow(0, {0, 0, 0, 2}));
    EXPECT_EQ(playsOf("GuitarRight.wav"), 2);

    // Left, then straight to up without looking ahead: both move.
    scheduler.advanceTo(2000);
    model->setTilesForTesting(withRow(3, {0, 0, 0, 2}));
    hold(35, 0, 14.1, 0.7);
    EXPECT_EQ(model->tiles(), withRow(3, {2, 0, 0, 0}));
    scheduler.advanceTo(3000);
    model->setTilesForTesting(withRow(3, {2, 0, 0, 0}));
    // A pitch of -20 is a look upwards. The change of direction alone starts a new hold, so no
    // straight pose is needed between left and up.
    hold(0, -20, 14.9, 0.7);
    EXPECT_EQ(model->tiles(), withRow(0, {2, 0, 0, 0}));
    EXPECT_EQ(playsOf("GuitarLeft.wav"), 1);
    EXPECT_EQ(playsOf("GuitarUp.wav"), 1);
}

TEST_F(GameModelTest, TrackerReportsChangeTextsAndPreviewOnlyInACameraSession)
{
    auto model = makeModel();
    // Refreshing the camera list makes the tracker without starting a session, which gives the
    // test a delegate to report to before start().
    model->refreshAvailableCameras();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(trackersMade, 1);

    // Outside a session nothing counts.
    tracker->delegate->headGamePoseTrackerDidLoseFace();
    tracker->delegate->headGamePoseTrackerDidFail("camera gone");
    // The helper drains the queue, so all three reports have been handled by the time the checks
    // run, and each had its chance to change something.
    reportPose(-35, 0, 1);
    EXPECT_FALSE(model->headTrackingMessage());
    EXPECT_FALSE(model->statusMessage());
    EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);

    model->start();
    EXPECT_EQ(trackersMade, 1);
    tracker->delegate->headGamePoseTrackerDidLoseFace();
    drainPosted();
    EXPECT_EQ(model->headTrackingMessage(), "未检测到头部");
    // A pose means that a head is seen again, so it takes back the message of the lost face.
    reportPose(0, 0, 2);
    EXPECT_FALSE(model->headTrackingMessage());

    testing::internal::CaptureStdout();
    tracker->delegate->headGamePoseTrackerDidFail("camera gone");
    drainPosted();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Head tracker error: camera gone\n");
    EXPECT_EQ(model->statusMessage(), "camera gone");

    tracker->delegate->headGamePoseTrackerDidUpdateBodyFrame(Vision2DDebugFrame());
    drainPosted();
    EXPECT_TRUE(model->bodyPreviewFrame());
    // Turning the preview off drops the frame already held and also tells the tracker to stop
    // producing them, so no old picture is left behind.
    model->setShowCameraPreview(false);
    EXPECT_FALSE(model->bodyPreviewFrame());
    EXPECT_FALSE(tracker->bodyPreview);

    int sessionNotes = 0;
    QObject::connect(model.get(), &HeadControlled2048GameViewModel::headTrackerSessionChanged,
                     [&] { ++sessionNotes; });
    tracker->delegate->headGamePoseTrackerDidConfigure(tracker->captureSession);
    EXPECT_EQ(sessionNotes, 0); // queued
    drainPosted();
    EXPECT_EQ(sessionNotes, 1);
    EXPECT_TRUE(model->hasHeadTrackerSession());

    // Reports still queued when the model goes are dropped.
    tracker->delegate->headGamePoseTrackerDidLoseFace();
    // A report queued for a model that no longer exists must not run. There is nothing to compare:
    // the test passes when draining the queue touches no destroyed object.
    model.reset();
    drainPosted();
}

TEST_F(GameModelTest, CameraPermissionDecidesTheTextsAndThePrompt)
{
    // Only notDetermined asks for access, and only authorized starts the tracker. The authorized
    // case still carries the prompt text, because hiding the prompt does not change its wording.
    struct Case
    {
        CameraAuthorizationStatus status;
        std::optional<QString> statusMessage;
        bool prompt;
        QString promptText;
        int requests;
        int starts;
    } cases[] = {
        {CameraAuthorizationStatus::notDetermined, "等待相机权限...", true, "合成十二生肖需要相机权限来捕捉头部动作。", 1, 0},
        {CameraAuthorizationStatus::denied, "请在桌面环境的设置中允许访问摄像头", true, "请前往桌面环境的设置开启摄像头权限。", 0, 0},
        {CameraAuthorizationStatus::restricted, "请在桌面环境的设置中允许访问摄像头", true, "请前往桌面环境的设置开启摄像头权限。", 0, 0},
        {CameraAuthorizationStatus::authorized, "准备就绪，开始合成吧！", false, "合成十二生肖需要相机权限来捕捉头部动作。", 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.status));
        auto model = makeModel();
        // The tracker has to exist before start() so that its authorization can be set in time for
        // the session to read it.
        model->refreshAvailableCameras();
        tracker->authorization = c.status;
        model->start();
        EXPECT_EQ(model->statusMessage(), c.statusMessage);
        EXPECT_EQ(model->shouldShowCameraPermission(), c.prompt);
        EXPECT_EQ(model->cameraPermissionMessage(), c.promptText);
        EXPECT_EQ(tracker->authorizationRequests, c.requests);
        EXPECT_EQ(tracker->starts, c.starts);
    }

    // Granted later: the first pose clears the waiting text and tracking starts.
    auto model = makeModel();
    model->refreshAvailableCameras();
    tracker->authorization = CameraAuthorizationStatus::notDetermined;
    model->start();
    EXPECT_TRUE(model->shouldClearStatusOnNextPose());
    tracker->authorization = CameraAuthorizationStatus::authorized;
    // No pose is sent afterwards: the report of the grant alone starts the tracker, hides the
    // prompt and puts the ready text in place.
    tracker->delegate->headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus::authorized);
    drainPosted();
    EXPECT_EQ(tracker->starts, 1);
    EXPECT_FALSE(model->shouldShowCameraPermission());
    EXPECT_EQ(model->statusMessage(), "准备就绪，开始合成吧！");
}

TEST_F(GameModelTest, EarbudsPosturesMapToDirections)
{
    using S = CervicalPostureState;
    // Both upward postures give up whichever side they lean to, and a slight lowering of under ten
    // percent still counts as looking ahead. The row without a head is followed by an ordinary
    // posture, so the loop also checks that its message is cleared.
    const std::pair<CervicalPostureState, HeadDirection> cases[] = {
        {S::lookingStraight(S::StraightDirection::left), HeadDirection::left},
        {S::lookingStraight(S::StraightDirection::center), HeadDirection::forward},
        {S::lookingStraight(S::StraightDirection::right), HeadDirection::right},
        {S::noHeadDetected, HeadDirection::unknown},
        {S::lookingUpLeft, HeadDirection::up},
        {S::lookingUpRight, HeadDirection::up},
        {S::lookingDownLessTenPercent, HeadDirection::forward},
        {S::lookingDownSlightly, HeadDirection::down},
        {S::cervicalSpineEmergency, HeadDirection::down},
    };
    // The earbuds are active from the outset, so start() goes straight to play: it neither starts
    // the service again nor shows the calibration step.
    auto model = makeModel(CervicalMonitoringSource::airPods, AirPodsMonitoringStatus::active);
    model->start();
    EXPECT_EQ(model->statusMessage(), "AirPods 已校准，可以开始操控");
    EXPECT_FALSE(model->isAirPodsCalibrationPresented());
    EXPECT_EQ(airPods.starts, 0);
    for (const auto &[state, direction] : cases) {
        SCOPED_TRACE(state.description().toStdString());
        airPods.report(state);
        drainPosted();
        EXPECT_EQ(model->currentDirection(), direction);
        if (direction == HeadDirection::unknown) {
            EXPECT_EQ(model->headTrackingMessage(), "未检测到 AirPods 头部姿态");
        } else {
            EXPECT_FALSE(model->headTrackingMessage());
            EXPECT_EQ(model->statusMessage(), "AirPods 输入：" + state.description());
        }
    }
}

TEST_F(GameModelTest, IgnoresEarbudsReportsThatAreNotForThisGame)
{
    auto model = makeModel(CervicalMonitoringSource::airPods, AirPodsMonitoringStatus::idle);
    const auto left = CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::left);
    // Of the same type as the game's own service, so the model can tell them apart only by the
    // object that sends the report.
    FakeAirPodsService other;
    auto nothingChanged = [&] {
        EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);
        EXPECT_FALSE(model->headTrackingMessage());
    };

    // Outside a session.
    model->start();
    model->stop();
    airPods.report(left);
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    drainPosted();
    nothingChanged();
    EXPECT_EQ(model->airPodsStatus(), AirPodsMonitoringStatus::idle);

    // While the calibration step is up.
    model->start();
    EXPECT_TRUE(model->shouldShowAirPodsCalibration());
    EXPECT_EQ(model->statusMessage(), AirPodsMonitoringStatus(AirPodsMonitoringStatus::idle).userMessage());
    const std::optional<QString> calibrating = model->statusMessage();
    airPods.report(left);
    drainPosted();
    nothingChanged();
    EXPECT_EQ(model->statusMessage(), calibrating);

    // From another service, also once calibrated.
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    EXPECT_FALSE(model->shouldShowAirPodsCalibration());
    model->setTilesForTesting(withRow(0, {0, 0, 0, 2}));
    // The reports go to this game's delegate but name the other service as their sender.
    // Calibration is finished by now, so the sender is the only ground left for ignoring them.
    static_cast<CervicalMonitoringServicing &>(airPods).delegate()->cervicalMonitoringService(
        other, CervicalMonitoringObservation(left, QDateTime::currentDateTimeUtc()));
    static_cast<CervicalMonitoringServicing &>(airPods).delegate()->cervicalMonitoringService(
        other, CervicalMonitoringError("other failed"));
    drainPosted();
    nothingChanged();
    EXPECT_EQ(model->statusMessage(), "AirPods 已校准，可以开始操控");

    // The own service's error.
    airPods.delegate()->cervicalMonitoringService(airPods, CervicalMonitoringError("sensor failed"));
    drainPosted();
    EXPECT_EQ(model->headTrackingMessage(), "AirPods 异常");
    EXPECT_EQ(model->statusMessage(), "sensor failed");

    // A status other than active brings the step back.
    airPods.reportStatus(AirPodsMonitoringStatus::disconnected);
    EXPECT_TRUE(model->shouldShowAirPodsCalibration());
    EXPECT_FALSE(model->canCalibrateAirPods());
}

TEST_F(GameModelTest, SwitchesSourcesHandingTheCameraOverOnceItIsFree)
{
    auto model = makeModel();
    model->start();
    ASSERT_NE(tracker, nullptr);
    correction->setEnabled(true);

    // The same source again does nothing, not even a correction shutdown.
    model->selectControlSource(CervicalMonitoringSource::camera);
    EXPECT_TRUE(correction->isEnabled());

    // The switch stops the tracker and starts the earbuds at once, but the camera is still taken
    // until the tracker reports that its stop is complete.
    model->selectControlSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->statusMessage(), "请连接并校准 AirPods");
    EXPECT_TRUE(model->shouldShowAirPodsCalibration());
    EXPECT_EQ(airPods.starts, 1);
    EXPECT_FALSE(model->showCameraPreview());
    EXPECT_EQ(tracker->stops, 1);
    // The correction's camera waits until the tracker's session has stopped.
    EXPECT_FALSE(correction->isActive());
    // The switch turned the correction off, so it is enabled again here. Enabling alone does not
    // make it run; finishStops() completes the tracker's stop, and only then does the correction
    // become active.
    correction->setEnabled(true);
    tracker->finishStops();
    EXPECT_TRUE(correction->isActive());
    EXPECT_TRUE(correction->isRunning());

    // An active status is set first, so that the return to idle after the switch back shows the
    // model really reset it.
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    model->selectControlSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(airPods.stops, 1);
    EXPECT_EQ(model->airPodsStatus(), AirPodsMonitoringStatus::idle);
    EXPECT_FALSE(model->isAirPodsCalibrationPresented());
    EXPECT_FALSE(correction->isRunning());
    // The tracker starts once the correction's camera operations are done.
    EXPECT_EQ(tracker->starts, 1);
    drainPosted();
    EXPECT_EQ(tracker->starts, 2);

    // A hand-over overtaken by another switch or by the end of the session does not happen.
    model->selectControlSource(CervicalMonitoringSource::airPods);
    // The session ends while the tracker's stop is still pending. When that stop completes, the
    // correction must stay inactive, and a later switch to the camera without a session must not
    // start the tracker: its count stays at 2.
    model->stop();
    tracker->finishStops();
    EXPECT_FALSE(correction->isActive());
    model->selectControlSource(CervicalMonitoringSource::camera);
    drainPosted();
    EXPECT_EQ(tracker->starts, 2);
}

// What the screen calls by plain values: the source by number, the camera by id, the calibrate button.
TEST_F(GameModelTest, TheScreensCallsByValueReachTheModel)
{
    CameraDeviceInfo builtIn;
    builtIn.id = "built-in";
    builtIn.name = "内置摄像头";
    CameraDeviceInfo usb;
    usb.id = "usb";
    usb.name = "USB Camera";
    usb.isExternal = true;
    // The list is read through the environment's callback, so it has to be filled before the model
    // asks for its cameras.
    cameras = {builtIn, usb};
    auto model = makeModel();
    model->start();

    const QVariantList listed = model->property("availableCameras").toList();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[1].toMap(), (QVariantMap{{"id", "usb"}, {"name", "USB Camera"}, {"isExternal", true}}));
    model->selectCameraByID("usb");
    EXPECT_EQ(model->property("selectedCamera").toMap().value("id"), "usb");
    // An id that is no longer listed changes nothing.
    model->selectCameraByID("gone");
    EXPECT_EQ(model->property("selectedCamera").toMap().value("id"), "usb");
    EXPECT_EQ(model->property("authorizationStatus").toString(), "authorized");

    // Values that are no source are ignored.
    for (const int value : {-1, 2, 7}) {
        model->selectControlSourceValue(value);
        EXPECT_EQ(model->property("selectedControlSource").toInt(), int(CervicalMonitoringSource::camera));
    }
    // The calibrate button does nothing while calibrating is impossible.
    model->presentAirPodsCalibration();
    EXPECT_FALSE(model->isAirPodsCalibrationPresented());

    model->selectControlSourceValue(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->property("selectedControlSource").toInt(), int(CervicalMonitoringSource::airPods));
    // Becoming active takes the calibration step away. The button can then bring it back, which is
    // how a player calibrates again in the middle of a session.
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    EXPECT_FALSE(model->isAirPodsCalibrationPresented());
    ASSERT_TRUE(model->canCalibrateAirPods());
    model->presentAirPodsCalibration();
    EXPECT_TRUE(model->isAirPodsCalibrationPresented());
    EXPECT_TRUE(model->shouldShowAirPodsCalibration());
}

// The calibration step's permission button: its title, the pane it opens, and the re-reading of the
// permissions when the user comes back (from that pane, say).
TEST_F(GameModelTest, EarbudsPermissionStatusesNameOpenAndRecheckTheirSettings)
{
    // Receives the requests that would open the desktop's settings and records the pane each one
    // names. It has to exist before the first case presses the button.
    FakeSettingsProgram settings;
    // A title and a pane go together: where there is no button, pressing it opens nothing. The
    // recheck does not follow the button, since an undecided Bluetooth permission has no button
    // and is still read again.
    const struct
    {
        AirPodsMonitoringStatus status;
        const char *title; // "" for no button
        const char *pane;  // nullptr: nothing opens
        bool rechecked;
    } cases[] = {
        {AirPodsMonitoringStatus::connected, "", nullptr, false},
        {AirPodsMonitoringStatus::authorizationNotDetermined, "", nullptr, false},
        {AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined, "", nullptr, true},
        {AirPodsMonitoringStatus::authorizationDenied, "打开隐私设置", "privacy", true},
        {AirPodsMonitoringStatus::authorizationRestricted, "打开隐私设置", "privacy", true},
        {AirPodsMonitoringStatus::bluetoothAuthorizationDenied, "打开蓝牙设置", "bluetooth", true},
        {AirPodsMonitoringStatus::bluetoothAuthorizationRestricted, "打开蓝牙设置", "bluetooth", true},
    };
    // Grows across all cases, so the comparison covers everything opened so far and would also
    // reveal an extra pane from an earlier status.
    QStringList panes;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status.userMessage().toStdString());
        auto model = makeModel(CervicalMonitoringSource::airPods);
        model->start();
        airPods.reportStatus(c.status);
        drainPosted();
        EXPECT_TRUE(model->shouldShowAirPodsCalibration());
        EXPECT_EQ(model->airPodsPermissionActionTitleText(), QString::fromUtf8(c.title));
        model->openAirPodsPermissionSettings();
        if (c.pane) {
            panes.append(QString::fromLatin1(c.pane));
            // The statuses before opened nothing: the lines are exactly the panes asked for.
            EXPECT_EQ(settings.waitForPanes(panes.size()), panes);
        }
        // start() has already started the service, so the recheck is measured against the count at
        // this point.
        const int starts = airPods.starts;
        model->recheckAirPodsPermissions();
        EXPECT_EQ(airPods.starts, starts + (c.rechecked ? 1 : 0));
        // Under camera control, or once the session is over, nothing is read again.
        model->stop();
        model->recheckAirPodsPermissions();
        EXPECT_EQ(airPods.starts, starts + (c.rechecked ? 1 : 0));
    }
    auto model = makeModel(CervicalMonitoringSource::camera, AirPodsMonitoringStatus::authorizationDenied);
    model->start();
    const int starts = airPods.starts;
    model->recheckAirPodsPermissions();
    EXPECT_EQ(airPods.starts, starts);
}

TEST_F(GameModelTest, ReportsMissingAndUndecodableSoundsAndPlaysTheRest)
{
    // Leaves out the sound for left and gives the music only with an upper-case extension. The
    // flag keeps makeModel() from adding the files that are meant to be absent.
    writeSounds({"GuitarDown.wav", "GuitarRight.wav", "GuitarUp.wav", "near_a_brook.MP3"});
    soundsWritten = true;
    testing::internal::CaptureStdout();
    auto model = makeModel();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[HeadControlled2048] GuitarLeft not found in bundle\n");
    EXPECT_FALSE(model->hasSound(HeadDirection::left));
    // The music with the upper-case extension, the one file the lookup finds, loops and plays from the start.
    ASSERT_TRUE(players.made.count("near_a_brook.MP3"));
    EXPECT_TRUE(players.made["near_a_brook.MP3"]->loopsForever);
    EXPECT_TRUE(players.made["near_a_brook.MP3"]->playing);

    // A decode failure arrives later: reported then, and the player is gone.
    testing::internal::CaptureStdout();
    // By now the model counts this sound as loaded, so the failure reaches it through the player's
    // callback long after construction.
    players.made["GuitarUp.wav"]->onFailure("unsupported format");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[HeadControlled2048] Failed to load GuitarUp.wav: unsupported format\n");
    EXPECT_FALSE(model->hasSound(HeadDirection::up));
    drainPosted();

    model->start();
    // A board on which each of the four slides moves at least one tile, so a silent direction can
    // only be due to its sound and not to a move that changed nothing.
    const Tiles cross{{{0, 2, 0, 0}, {2, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 2, 0}}};
    const HeadDirection moves[] = {HeadDirection::left, HeadDirection::right, HeadDirection::up, HeadDirection::down};
    for (const HeadDirection direction : moves) {
        model->setTilesForTesting(cross);
        model->move(direction);
        // Waits 400 ms, longer than the pause of 300 ms and the tile's 350 ms, so the next move is
        // accepted and no late tile falls onto the board set for it.
        scheduler.advanceTo(scheduler.now + 400);
    }
    EXPECT_EQ(playsOf("GuitarLeft.wav"), 0);
    EXPECT_EQ(playsOf("GuitarUp.wav"), 0);
    EXPECT_EQ(playsOf("GuitarRight.wav"), 1);
    EXPECT_EQ(playsOf("GuitarDown.wav"), 1);

    // A sound still playing starts again from its beginning.
    players.made["GuitarRight.wav"]->playing = true;
    model->setTilesForTesting(cross);
    model->move(HeadDirection::right);
    // Only the last three entries belong to this move. Stop and rewind come before play; without
    // them a sound in progress would not begin again.
    const std::vector<QString> tail(players.log.end() - 3, players.log.end());
    EXPECT_EQ(tail, (std::vector<QString>{"GuitarRight.wav stop", "GuitarRight.wav rewind", "GuitarRight.wav play"}));
}

// The players are asked for the files the program's sound lookup finds (the sounds folder first, then the
// resources folder; WAV before MP3), which is what the test of the built resources checks: in the built
// resources and in a folder laid out otherwise.
TEST_F(GameModelTest, OpensTheFilesTheProgramsSoundLookupFinds)
{
    // The order counts, because the opened files are compared as a sequence: down, left, right,
    // up, then the music.
    const QStringList names = {ProgramSounds::zodiacDown, ProgramSounds::zodiacLeft, ProgramSounds::zodiacRight,
                               ProgramSounds::zodiacUp, ProgramSounds::zodiacMusic};
    // GuitarUp.wav lies in both folders and the one in sounds has to win. GuitarLeft.wav exists
    // only beside that folder, and the sound for right only as an MP3.
    const QStringList elsewhere = {"sounds/GuitarDown.wav", "GuitarLeft.wav", "sounds/GuitarRight.mp3",
                                   "sounds/GuitarUp.wav", "GuitarUp.wav", "near_a_brook.mp3"};
    struct Case
    {
        const char *name;
        QString resources;
        QStringList files;  // written into the folder
        QStringList opened; // relative to the resources
    };
    const Case cases[] = {
        {"built", ResourceLocator::resourcesDirectory(), {}, {}},
        {"laid out otherwise", folder.path(), elsewhere,
         {"sounds/GuitarDown.wav", "GuitarLeft.wav", "sounds/GuitarRight.mp3", "sounds/GuitarUp.wav",
          "near_a_brook.mp3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before makeModel(), which reads the folder while building the environment. With the
        // flag below, the default files are not written, as they would change what the lookup
        // finds.
        resources = c.resources;
        for (const QString &file : c.files) {
            QFile written(folder.filePath(file));
            ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        }
        soundsWritten = true;
        players.opened.clear();
        testing::internal::CaptureStdout();
        const auto model = makeModel();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        QStringList expected;
        for (const QString &name : names) {
            const std::optional<QString> found = SoundFiles::find(name, c.resources);
            ASSERT_TRUE(found) << name.toStdString();
            expected << *found;
        }
        EXPECT_EQ(players.opened.join('\n').toStdString(), expected.join('\n').toStdString());
        // The first comparison would still hold if the lookup itself chose wrongly, so the folder
        // laid out by hand is also checked against paths written out in the case. The built
        // resources have no such list.
        if (!c.opened.isEmpty()) {
            QStringList laidOut;
            for (const QString &file : c.opened)
                laidOut << QDir(c.resources).filePath(file);
            EXPECT_EQ(players.opened.join('\n').toStdString(), laidOut.join('\n').toStdString());
        }
    }
}

TEST_F(GameModelTest, MusicFollowsTheSoundSwitchAndTheSession)
{
    auto model = makeModel();
    // The music already plays before a session starts, as soon as the model is made with sound on.
    RecordingAudioPlayer *music = players.made.at("near_a_brook.mp3");
    EXPECT_TRUE(music->loopsForever);
    EXPECT_TRUE(music->playing);

    model->setSoundEnabled(false);
    EXPECT_FALSE(music->playing);
    model->start();
    EXPECT_FALSE(music->playing);
    // The 2 at the right edge can slide left, so the move does happen and the silence comes from
    // the switch alone.
    model->setTilesForTesting(withRow(0, {0, 0, 0, 2}));
    model->move(HeadDirection::left);
    EXPECT_EQ(playsOf("GuitarLeft.wav"), 0);

    model->setSoundEnabled(true);
    EXPECT_TRUE(music->playing);
    // Ending the session silences the music although the switch is still on, and the next start
    // brings it back: it needs both from here on.
    model->stop();
    EXPECT_FALSE(music->playing);
    model->start();
    EXPECT_TRUE(music->playing);
    // Pausing keeps the place: never a stop or a rewind.
    for (const QString &entry : players.log) {
        if (entry.startsWith("near_a_brook")) {
            EXPECT_TRUE(entry.endsWith(" play") || entry.endsWith(" pause")) << entry.toStdString();
        }
    }
}

TEST_F(GameModelTest, MusicThatCannotBeDecodedFallsBackToTheUpperCaseFile)
{
    // makeModel() adds the lower-case file, so both exist. The lower-case one is tried first, and
    // the other must stay unopened until that fails.
    writeSounds({"near_a_brook.MP3"});
    auto model = makeModel();
    ASSERT_FALSE(players.made.count("near_a_brook.MP3"));
    testing::internal::CaptureStdout();
    players.made.at("near_a_brook.mp3")->onFailure("unsupported format");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[HeadControlled2048] Failed to load near_a_brook.mp3: unsupported format\n");
    ASSERT_TRUE(players.made.count("near_a_brook.MP3"));
    RecordingAudioPlayer *music = players.made.at("near_a_brook.MP3");
    EXPECT_TRUE(music->loopsForever);
    EXPECT_TRUE(music->playing);
    // Looking forward is no slide, and its entry among the sounds stands for the music.
    EXPECT_TRUE(model->hasSound(HeadDirection::forward));

    // When that one fails too there is no music, and nothing breaks.
    testing::internal::CaptureStdout();
    music->onFailure("unsupported format");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[HeadControlled2048] Failed to load near_a_brook.MP3: unsupported format\n");
    EXPECT_FALSE(model->hasSound(HeadDirection::forward));
    drainPosted();
    // Each of these calls would normally pause or resume the music, so they show that the model
    // copes with having no music player.
    model->setSoundEnabled(false);
    model->start();
    model->stop();
}

// End to end on the real earbuds service: a recording of a head held still, turned left and held for
// 1.5 s, then straight again. The test plays it: still until calibrated, then the rest at its own pace.
TEST_F(GameModelTest, ARecordedLeftTurnSlidesTheBoardLeftOnce)
{
    // This test runs in real time: the service works on its own, so results are awaited with a
    // limit instead of being checked at once, and each limit is far longer than the step should
    // need.
    QString error;
    std::optional<HeadphoneMotionRecording> recording =
        HeadphoneMotionRecording::readFile(QStringLiteral(TEST_SOURCE_DIR "/data/turn-left-and-hold.motion"), &error);
    ASSERT_TRUE(recording) << error.toStdString();
    PacedHeadphoneReplay replay(std::move(*recording));
    const std::shared_ptr<HeadphoneMotionManager> motionManager = replay.manager();
    AirPodsCervicalMonitoringService service(motionManager,
                                             AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping(1, -1), 25),
                                             std::make_shared<SystemBluetoothAccess>(motionManager));
    // The order matters: the service first finishes the work it has in hand, and then the reports
    // it posted to the main loop are delivered to the model.
    const auto handled = [&] {
        service.waitForPendingWork();
        QCoreApplication::processEvents();
    };
    writeSounds(allSounds);
    // Each tile goes to the last empty cell as a 4: the deal leaves [0, 0, 4, 4] in the bottom row.
    auto environment = this->environment();
    // The highest draw picks the last empty cell and a 4. The second tile finds that cell taken
    // and goes one to the left.
    environment.random = [](std::uint32_t bound) { return bound - 1; };
    // Real timers replace the manual scheduler, since nobody moves a clock by hand here. A single
    // shot tied to its context object does not fire once that object is destroyed.
    environment.schedule = [](QObject *context, int milliseconds, std::function<void()> action) {
        QTimer::singleShot(milliseconds, context, std::move(action));
    };
    // Built without makeModel(), so there is no correction and the tracker is one that this test
    // leaves alone. The service is declared earlier and therefore outlives the model that refers
    // to it.
    HeadControlled2048GameViewModel model(CervicalMonitoringSource::airPods, service, AirPodsMonitoringStatus::idle,
                                          nullptr, [] { return std::make_unique<FakeHeadTracker>(); }, environment);
    ASSERT_EQ(model.tiles()[3], (std::array<int, 4>{0, 0, 4, 4}));

    replay.playTo(0, handled); // the earbuds connect
    model.start();
    EXPECT_TRUE(model.shouldShowAirPodsCalibration());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.canCalibrateAirPods(); }, 10000))
        << model.statusMessageText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replay.manager()->isDeviceMotionActive(); }, 10000));
    // Calibrating needs a first attitude sample: the head is still, the player presses.
    replay.playTo(0.1, handled);
    // Presses the button again on each round, because a press before the first attitude sample has
    // been processed does not calibrate.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            model.calibrateAirPods();
            return model.airPodsStatus() == AirPodsMonitoringStatus::active;
        },
        5000))
        << model.statusMessageText().toStdString();
    EXPECT_FALSE(model.shouldShowAirPodsCalibration());

    // Still until 6 s, turned left from 6.1 s to 7.5 s.
    replay.playTo(6.0, handled);
    EXPECT_EQ(model.currentScore(), 0);
    // From here the recording runs at its own speed, so that the turn lasts as long for the model
    // as it did for the head.
    replay.playAtRecordedPaceTo(7.5, handled);
    // The two 4s merge into an 8, so the first sign of the move is a score above 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.currentScore() > 0; }, 15000))
        << model.statusMessageText().toStdString();
    EXPECT_EQ(model.currentDirection(), HeadDirection::left);
    // Held until the head is straight again: still the one move.
    replay.playAtRecordedPaceTo(10.0, handled);
    ASSERT_TRUE(replay.isFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.currentDirection() == HeadDirection::forward; }, 10000));
    // The new tile comes 0.35 s after the move, on the main loop's timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.tiles()[3] == std::array<int, 4>{8, 0, 0, 4}; }, 5000))
        << model.tiles()[3][0] << " " << model.tiles()[3][1] << " " << model.tiles()[3][2] << " "
        << model.tiles()[3][3];
    // A new tile adds nothing to the score, which stays at the 8 from the single merge.
    EXPECT_EQ(model.currentScore(), 8);
    EXPECT_EQ(playsOf("GuitarLeft.wav"), 1);
    EXPECT_EQ(playsOf("GuitarRight.wav") + playsOf("GuitarUp.wav") + playsOf("GuitarDown.wav"), 0);
    model.stop();
}

} // namespace
