// The follow-along game model of the three games with scripted chain deliveries, a player whose position
// the test sets and a media clock it moves: settings and scoring joints per game, the nearest recorded
// frame, the overlay geometry, both kinds of calibration, the scale factor, scoring with its cool-down,
// pop-ups and combo, and the life of camera, player and recording.
#include "CategoryLog.h"
#include "FollowAlongGameFixture.h"

#include "system/DiagnosticLine.h"

#include "system/StandardSettings.h"

#include <QMetaEnum>

namespace {

using Mode = FollowAlongGameViewModel::GameMode;

// Most cases below loop over this list, because the three games share the scoring, drawing and
// life-cycle rules and differ mainly in calibration, banner and settings key.
const std::vector<CustomLevelGame> allGames{CustomLevelGame::dance, CustomLevelGame::kungFu, CustomLevelGame::workout};

// Reads the settings store itself and not the model, so a test sees what a toggle wrote rather
// than what the model remembers.
QVariant storedValue(const QString &key)
{
    return openStandardSettings()->value(key);
}

// Used in SCOPED_TRACE, so a failed check inside a loop says which game it belongs to.
std::string gameName(CustomLevelGame game)
{
    return rawValue(game).toStdString();
}

// An empty pose list makes a frame without a performer, which is not the same as a pose whose
// joints are too uncertain. The index matters only where a test checks which frame was picked, so
// it defaults to 0.
FrameData frameAt(double time, std::vector<PoseDataRecord> poses, qint64 index = 0)
{
    return FrameData(time, index, std::move(poses));
}

// A recording of one frame with the two targets the scoring cases use: the left wrist drawn at
// (200, 150) and the right ankle at (100, 225) of a 400 × 300 picture.
VideoPoseData scoringRecording()
{
    return recording({frameAt(0, {recordedPose({{"left_wrist_1", {0.5, 0.5}}, {"right_ankle_1", {0.25, 0.25}}})})});
}

} // namespace

// Adds the two helpers for scoring tests to the fixture. Both work on the fixture's current model
// and its hand-moved clock `now`, so the gaps between hits are exact and no test has to sleep
// through a cool-down.
class FollowAlongGameViewModelTest : public FollowAlongGameFixture
{
protected:
    // A game in play on the scoring recording, targets shown, no live joints yet, scaling as calibrated
    // (factor 1: the recording has no measurable performer).
    FollowAlongGameViewModel &playing(CustomLevelGame game)
    {
        // Both joints are named in the level, so both recorded points become targets. The empty
        // delivery after calibration drops the joints that started the game. Without it the target
        // update, which also scores, could hit with a leftover wrist and the score would not start
        // at 0.
        make(game, level(writeRecording(scoringRecording()), {"left_wrist_1", "right_ankle_1"}));
        startAndCalibrate();
        EXPECT_EQ(model->mode(), Mode::gameplay);
        deliver(std::vector<Pose>{});
        model->updateTargets(0);
        EXPECT_EQ(model->targetPoints().size(), 2);
        return *model;
    }

    // A live frame `seconds` after the last one with these joints drawn at these overlay points.
    void liveAfter(double seconds, const std::map<QString, QPointF> &drawn)
    {
        // The clock moves before the frame is delivered, so the hit carries the new time. With 0
        // seconds the frame falls on the current instant, which the tests use for the first hit.
        now += seconds;
        std::map<QString, QPointF> joints;
        // The caller gives points as they appear on the overlay. `liveAt` turns each into the
        // joint position that is drawn there, so distances to a target can be written directly in
        // points.
        for (const auto &[name, point] : drawn)
            joints[name] = liveAt(point);
        deliver(joints);
    }
};

// Checks the isolation of the settings from both sides: a model must not read the other games'
// keys, and its toggle must not write them. No recording is needed because the game is never
// started.
TEST_F(FollowAlongGameViewModelTest, EachGameStartsWithItsBannerAndReadsAndWritesOnlyItsOwnScalingKey)
{
    struct Case
    {
        CustomLevelGame game;
        QString key;
        QString banner;
    };
    const std::vector<Case> cases{
        {CustomLevelGame::dance, "Dance.scalingEnabled", "请全身入镜\n将任意手腕移动到圆圈内并保持开始"},
        {CustomLevelGame::kungFu, "KungFu.scalingEnabled", "将任意手腕移动到圆圈内开始"},
        {CustomLevelGame::workout, "Workout.scalingEnabled", "将任意手腕移动到圆圈内开始"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(gameName(c.game));
        // Each pass starts from an empty store, since the toggles of the pass before have left
        // values behind.
        TestEnvironment::clearSettings();
        // Every other game's key says off; this game's key is absent: on.
        for (const Case &other : cases) {
            if (other.key != c.key)
                openStandardSettings()->setValue(other.key, false);
        }
        make(c.game, level(folder.filePath("missing.json")));
        EXPECT_EQ(model->bannerMessage(), c.banner);
        EXPECT_TRUE(model->showBanner());
        EXPECT_EQ(model->mode(), Mode::calibration);
        // On, although both other games are stored as off: an absent key counts as enabled, and a
        // neighbour's key is not read.
        EXPECT_TRUE(model->isScalingEnabled());

        // Two toggles go from on to off and back to on, and the stored value must follow each. The
        // other keys were set to false beforehand, so a stray write of true in the second toggle
        // would show in the loop below.
        model->toggleScaling();
        EXPECT_FALSE(storedValue(c.key).toBool());
        model->toggleScaling();
        EXPECT_TRUE(storedValue(c.key).toBool());
        for (const Case &other : cases) {
            if (other.key != c.key) {
                EXPECT_FALSE(storedValue(other.key).toBool()) << other.key.toStdString();
            }
        }

        // A new model has to pick up the stored false, which shows that the setting outlives the
        // model that wrote it.
        openStandardSettings()->setValue(c.key, false);
        make(c.game, level(folder.filePath("missing.json")));
        EXPECT_FALSE(model->isScalingEnabled());
    }
}

// Level landmarks are cleaned before they are used. Unknown names are dropped, a "_joint" ending
// is removed, a bare name such as "neck" becomes "neck_1", and repeats collapse in the set. The
// wrists and ankles step in only when nothing usable is left.
TEST_F(FollowAlongGameViewModelTest, ScoringJointsAreTheLevelsJointKeysOrElseTheWristsAndAnkles)
{
    const QSet<QString> fallback{"left_wrist_1", "right_wrist_1", "left_ankle_1", "right_ankle_1"};
    struct Case
    {
        std::vector<QString> landmarks;
        QSet<QString> expected;
    };
    // The first two rows reach the fallback in different ways: an empty list, and a list with only
    // unknown names. In the third row "foo" is dropped but two names survive, so the fallback must
    // not be mixed in.
    const std::vector<Case> cases{
        {{}, fallback},
        {{"foo", "Banana"}, fallback},
        {{"left_wrist_1_joint", "foo", "neck"}, {"left_wrist_1", "neck_1"}},
        {{"left_knee_1", "left_knee_1"}, {"left_knee_1"}},
    };
    for (CustomLevelGame game : allGames) {
        for (const Case &c : cases) {
            SCOPED_TRACE(gameName(game) + " " + QStringList(c.landmarks.begin(), c.landmarks.end()).join(',').toStdString());
            make(game, level(folder.filePath("missing.json"), c.landmarks));
            EXPECT_EQ(model->scoringLandmarkNames(), c.expected);
        }
    }
}

// Covers times between frames, on a frame and outside the recording. Times before the first or
// after the last frame get that end frame, so only an empty recording has no answer.
TEST_F(FollowAlongGameViewModelTest, NearestFrameTakesTheCloserNeighbourAndTheLaterOneOnATie)
{
    // Frames lie at 0.0, 0.1 and 0.2 s. Time 0.04 is 0.04 from the first and 0.06 from the second,
    // so index 0 wins. Time 0.05 is equally far from both, and the later one, index 1, is taken.
    // Time 0.26 is past the end and gives index 2.
    const VideoPoseData three = recording({frameAt(0.0, {}, 0), frameAt(0.1, {}, 1), frameAt(0.2, {}, 2)});
    const std::vector<std::pair<double, qint64>> cases{{0.04, 0}, {0.05, 1}, {0.16, 2}, {0.26, 2}, {-1, 0}, {0.1, 1}};
    for (const auto &[time, index] : cases) {
        SCOPED_TRACE(time);
        const std::optional<FrameData> frame = FollowAlongGameViewModel::nearestPoseFrame(three, time);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->frameIndex(), index);
    }
    EXPECT_FALSE(FollowAlongGameViewModel::nearestPoseFrame(recording({}), 1));
    // With a single frame there is no neighbour to compare, so it is returned however far away the
    // time is. Index 7 shows that the frame's own index comes back and not its place in the list.
    EXPECT_EQ(FollowAlongGameViewModel::nearestPoseFrame(recording({frameAt(3, {}, 7)}), 0)->frameIndex(), 7);
}

// The rectangle is what normalized joints are mapped into, so it has to switch with the mode: the
// camera fills the overlay during calibration, while in play the video is fitted inside it with
// bars.
TEST_F(FollowAlongGameViewModelTest, ContentRectangleIsTheOverlayWhileCalibratingAndTheFittedVideoInPlay)
{
    for (CustomLevelGame game : allGames) {
        SCOPED_TRACE(gameName(game));
        overlay = QSizeF(1000, 1000);
        // A square picture on a square overlay needs no cropping, so the calibration rectangle
        // equals the overlay exactly.
        picture = QSize(1000, 1000);
        videoSize = QSizeF(1920, 1080);
        make(game, level(writeRecording(scoringRecording())));
        model->setOverlaySize(overlay);
        model->updateVideoContentRect();
        EXPECT_EQ(model->videoContentRect(), QRectF(0, 0, 1000, 1000));
        // An overlay only one point wide is no usable layout. The rectangle from the last good
        // size must survive it.
        model->setOverlaySize(QSizeF(1, 500));
        model->updateVideoContentRect();
        EXPECT_EQ(model->videoContentRect(), QRectF(0, 0, 1000, 1000));

        startAndCalibrate();
        ASSERT_EQ(model->mode(), Mode::gameplay);
        // Fitting 1920 × 1080 into 1000 × 1000 is limited by the width: the height is 1000 × 1080
        // / 1920 = 562.5, and the remaining 437.5 is split into 218.75 above and below.
        EXPECT_EQ(model->videoContentRect(), QRectF(0, 218.75, 1000, 562.5));
        EXPECT_EQ(model->videoRotation(), 0);

        // A phone video stored across with a quarter turn: fitted upright, its turn published.
        videoSize = QSizeF(1080, 1920);
        videoRotation = 90;
        make(game, level(writeRecording(scoringRecording())));
        startAndCalibrate();
        ASSERT_EQ(model->mode(), Mode::gameplay);
        // Here the height is the limit: the width is 1000 × 1080 / 1920 = 562.5 with 218.75 on
        // either side. The size is used as given, without swapping its sides for the quarter turn.
        EXPECT_EQ(model->videoContentRect(), QRectF(218.75, 0, 562.5, 1000));
        EXPECT_EQ(model->videoRotation(), 90);
        // The fixture's values stay set from one model to the next, so the turn has to be undone
        // before the next video and the next game.
        videoRotation = 0;

        // A video without a picture keeps the whole overlay.
        videoSize = QSizeF(0, 0);
        make(game, level(writeRecording(scoringRecording())));
        startAndCalibrate();
        ASSERT_EQ(model->mode(), Mode::gameplay);
        EXPECT_EQ(model->videoContentRect(), QRectF(0, 0, 1000, 1000));
    }
}

// Live joints are mirrored in x, like a mirror image of the player, while recorded targets are
// not. In both, y runs upwards in normalized coordinates and downwards on the overlay. The test
// follows one model through calibration into play to catch a mapping that keeps the old rectangle.
TEST_F(FollowAlongGameViewModelTest, LiveJointsAreDrawnMirroredOverTheCroppedCameraThenOverTheVideo)
{
    for (CustomLevelGame game : allGames) {
        SCOPED_TRACE(gameName(game));
        picture = QSize(640, 480);
        make(game, level(writeRecording(recording({frameAt(0, {recordedPose({{"left_wrist_1", {0.25, 0.75}}})})})),
                         {"left_wrist_1"}));
        model->setOverlaySize(overlay);
        model->updateVideoContentRect();
        startAndLoad();

        // Calibrating: a square picture fills the 400 × 300 overlay as (0, -50, 400, 400).
        picture = QSize(480, 480);
        // Puts the circle far outside the overlay, so the wrists in the next frames cannot start
        // the game while the calibration drawing is being checked.
        model->setStartCircleCenter(QPointF(-500, -500));
        deliver({{"left_wrist_1", {0.25, 0.25}}, {"left_shoulder_1", {0.5, 0.5}}});
        // x is mirrored: 400 × (1 - 0.25) = 300. y is flipped inside the cropped rectangle: -50 +
        // 400 × (1 - 0.25) = 250. Leaving out the crop would give 225.
        EXPECT_EQ(model->livePoints().value("left_wrist_1"), QPointF(300, 250));
        // No neck was delivered. It is derived from the shoulder in view for drawing, and the
        // normalized points checked below keep only the joints that were really received.
        EXPECT_EQ(model->livePoints().value("neck_1"), QPointF(200, 150));
        EXPECT_EQ(model->currentNormalizedLivePoints().value("left_wrist_1"), QPointF(0.25, 0.25));
        EXPECT_FALSE(model->currentNormalizedLivePoints().contains("neck_1"));
        // The recording with its target is already loaded, yet nothing may be shown to hit before
        // the game is in play.
        EXPECT_TRUE(model->targetPoints().isEmpty());

        // Two poses of equal area: the first one counts.
        deliver(std::vector<Pose>{livePose({{"left_wrist_1", {0.25, 0.25}}, {"right_wrist_1", {0.5, 0.5}}}),
                                  livePose({{"left_wrist_1", {0.5, 0.5}}, {"right_wrist_1", {0.75, 0.75}}})});
        EXPECT_EQ(model->livePoints().value("left_wrist_1"), QPointF(300, 250));

        // In play (no measurable heights: unscaled) over the video's rectangle (0, 0, 400, 300).
        picture = QSize(640, 480);
        // Brings the circle back under the wrist. Kung Fu and Work out enter play on the first of
        // the two frames. Dance gets its 0.7 s too, but a lone wrist is not a whole body, so it
        // stays in calibration.
        model->setStartCircleCenter(calibrationLeftWrist());
        deliver({{"left_wrist_1", {0.7, 0.5}}});
        now += 0.7;
        deliver({{"left_wrist_1", {0.7, 0.5}}});
        if (game == CustomLevelGame::dance) {
            // Dance wants the whole body.
            EXPECT_EQ(model->mode(), Mode::calibration);
            EXPECT_EQ(model->bannerMessage(), "请全身入镜");
            deliver(standingBody());
            now += 0.7;
            deliver(standingBody());
        }
        ASSERT_EQ(model->mode(), Mode::gameplay);
        deliver({{"left_wrist_1", {0.25, 0.25}}, {"left_hip_1", {0.5, 0.4}}, {"right_hip_1", {0.5, 0.6}}});
        // The rectangle is now the video's: y is 300 × (1 - 0.25) = 225, no longer 250 as during
        // calibration.
        EXPECT_EQ(model->livePoints().value("left_wrist_1"), QPointF(300, 225));
        // The root is the middle of the two hips: (0.5, 0.4) and (0.5, 0.6) average to (0.5, 0.5),
        // the centre of the overlay.
        EXPECT_EQ(model->livePoints().value("root"), QPointF(200, 150));
        model->updateTargets(0);
        // The recorded wrist at (0.25, 0.75) lands on x = 400 × 0.25 = 100, not mirrored, and y =
        // 300 × 0.25 = 75. A live joint with the same x would be drawn at 300.
        EXPECT_EQ(model->targetPoints(), (JointPoints{{"left_wrist_1", QPointF(100, 75)}}));
    }
}

// Dance starts only when a wrist has stayed within 44 points of the circle's centre for 0.7 s
// without a break, with the whole body in view and a height that can be measured. Each case plays
// a list of frames and checks the state after the last one.
TEST_F(FollowAlongGameViewModelTest, DanceCalibratesOnAnUnbrokenHoldWithTheWholeBodyInView)
{
    const QString waiting = "将任意手腕移动到圆圈内并保持开始";
    // One delivered frame. The gap comes first, so a hold is counted between frames and the first
    // frame of a case usually has a gap of 0.
    struct Step
    {
        double after; // seconds after the previous frame
        std::optional<std::map<QString, QPointF>> body; // none: a frame without a pose
    };
    struct Case
    {
        std::string name;
        double circleOffset; // of the circle's centre from the left wrist, points
        std::vector<Step> steps;
        // The state expected after the last step. The banner is compared only while the game is
        // still calibrating.
        Mode mode;
        double progress;
        QString banner;
    };
    const auto standing = standingBody();
    // Works on a copy, so `standing` stays complete for the other cases.
    auto without = [&](const QString &joint) {
        auto body = standing;
        body.erase(joint);
        return body;
    };
    auto kneesAway = without("left_knee_1");
    kneesAway.erase("right_knee_1");
    // Moves the left wrist to (0.9, 0.9), drawn near (40, 30) and far from the circle, while the
    // body stays complete. That way only leaving the circle can break the hold.
    const auto leftWristAway = standingBody(0.9, 0.1, {{"left_wrist_1", {0.9, 0.9}}});
    const auto flat = standingBody(0.1, 0.1); // eyes as low as the ankles
    // Both limits are inclusive: 44 points and 0.7 s pass, 44.01 points and 0.69 s do not. After a
    // break the time starts again from the next good frame. In the fifth case 0.6 + 0.1 s count
    // after the return, and the 0.5 s before it are lost. With eyes level with the ankles the hold
    // completes (progress 1), but the missing height keeps the game waiting with its own banner.
    const std::vector<Case> cases{
        {"44 points away, held 0.7 s", 44, {{0, standing}, {0.35, standing}, {0.35, standing}}, Mode::gameplay, 1, waiting},
        {"44.01 points away", 44.01, {{0, standing}, {0.7, standing}}, Mode::calibration, 0, waiting},
        {"held 0.69 s", 0, {{0, standing}, {0.69, standing}}, Mode::calibration, 0.69 / 0.7, waiting},
        {"held 0.69 s, then out", 0, {{0, standing}, {0.69, standing}, {0.01, leftWristAway}}, Mode::calibration, 0, waiting},
        {"out, then held 0.7 s again", 0,
         {{0, standing}, {0.5, leftWristAway}, {0.1, standing}, {0.6, standing}, {0.1, standing}}, Mode::gameplay, 1, waiting},
        {"a frame without a pose breaks the hold", 0, {{0, standing}, {0.4, std::nullopt}, {0.3, standing}},
         Mode::calibration, 0, waiting},
        {"an ankle out of view", 0, {{0, without("right_ankle_1")}, {0.7, without("right_ankle_1")}}, Mode::calibration, 0,
         "请全身入镜"},
        {"knees out of view break the hold", 0, {{0, standing}, {0.4, kneesAway}, {0.3, standing}},
         Mode::calibration, 0, waiting},
        {"height not measurable", 0, {{0, flat}, {0.7, flat}}, Mode::calibration, 1, "无法计算身高：请确保识别到眼睛和脚踝"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        make(CustomLevelGame::dance, level(writeRecording(scoringRecording())));
        model->setOverlaySize(overlay);
        model->updateVideoContentRect();
        startAndLoad();
        // Shifts the circle and not the wrist, so the same body serves each distance. The shift is
        // to the left, away from the right wrist, which therefore cannot hold in its place.
        model->setStartCircleCenter(calibrationLeftWrist() - QPointF(c.circleOffset, 0));
        for (const Step &step : c.steps) {
            now += step.after;
            if (step.body)
                deliver(*step.body);
            else
                deliver(std::vector<Pose>{});
        }
        EXPECT_EQ(model->mode(), c.mode);
        // Compared with a tolerance, because the hold time is a difference of clock values that
        // were added up in steps.
        EXPECT_NEAR(model->startCircleProgress(), c.progress, 1e-9);
        if (c.mode == Mode::calibration) {
            EXPECT_EQ(model->bannerMessage(), c.banner);
        }
        // The banner goes and the video becomes ready together with the change to play, so the two
        // are checked against the mode and need no columns of their own.
        EXPECT_EQ(model->showBanner(), c.mode == Mode::calibration);
        EXPECT_EQ(model->isVideoReady(), c.mode == Mode::gameplay);
    }

    // Both wrists seen, only the right one in the circle: the right one holds.
    make(CustomLevelGame::dance, level(writeRecording(scoringRecording())));
    model->setOverlaySize(overlay);
    model->updateVideoContentRect();
    startAndLoad();
    // The right wrist stands at x = 0.3, so it is drawn mirrored at 400 × 0.7 = 280. The left one
    // is drawn at 120, 160 points away and well outside the circle.
    model->setStartCircleCenter(QPointF(overlay.width() * (1 - 0.3), overlay.height() * 0.5));
    deliver(standing);
    now += 0.7;
    deliver(standing);
    EXPECT_EQ(model->mode(), Mode::gameplay);
}

// These two games need neither a hold nor a whole body: a single frame with a wrist in the circle
// starts them. The radius is the same inclusive 44 points as in Dance.
TEST_F(FollowAlongGameViewModelTest, KungFuAndWorkoutCalibrateOnTheFirstFrameWithAWristInTheCircle)
{
    for (CustomLevelGame game : {CustomLevelGame::kungFu, CustomLevelGame::workout}) {
        for (const auto &[offset, calibrates] : std::vector<std::pair<double, bool>>{{44, true}, {44.01, false}}) {
            SCOPED_TRACE(gameName(game) + " " + std::to_string(offset));
            make(game, level(writeRecording(scoringRecording())));
            model->setOverlaySize(overlay);
            model->updateVideoContentRect();
            startAndLoad();
            // The circle is moved straight down by the offset, which makes the offset the distance
            // to the left wrist. The right wrist is 160 points further across, so it cannot decide
            // the outcome.
            model->setStartCircleCenter(calibrationLeftWrist() + QPointF(0, offset));
            // Wrists alone: no whole body needed, and no height measured (unscaled).
            deliver({{"left_wrist_1", {0.7, 0.5}}, {"right_wrist_1", {0.3, 0.5}}});
            EXPECT_EQ(model->mode(), calibrates ? Mode::gameplay : Mode::calibration);
            // There is no partial progress without a hold: it goes from 0 to 1 on the frame that
            // calibrates.
            EXPECT_EQ(model->startCircleProgress(), calibrates ? 1 : 0);
            EXPECT_EQ(model->showBanner(), !calibrates);
            EXPECT_EQ(model->bannerMessage(), "将任意手腕移动到圆圈内开始");
            // With no eyes or ankles in view there is no player height. The game must start all
            // the same and use the neutral factor 1.
            EXPECT_EQ(model->liveScaleFactor(), 1);
            EXPECT_FALSE(model->playerReferenceHeightNormalized());
            EXPECT_EQ(playerLog.endsWith("play"), calibrates);
            // The row that starts the video comes first. If its "play" stayed in the log, it could
            // be mistaken for a start in the row that must not calibrate.
            playerLog.clear();
        }
    }
}

// The factor makes the drawn skeleton as tall as the performer: reference height divided by player
// height, kept between 0.6 and 1.8. When either height is missing, the factor is 1.
TEST_F(FollowAlongGameViewModelTest, ScaleFactorIsThePerformersHeightOverThePlayersClamped)
{
    struct Case
    {
        CustomLevelGame game;
        std::optional<double> reference; // none: no frame with eyes and ankles
        std::optional<double> player; // none: no eyes (Kung Fu and Work out only)
        double factor;
    };
    // In the first row 0.5 / 0.25 = 2 is cut to 1.8, and in the second 0.3 / 0.6 = 0.5 is raised
    // to 0.6. 0.45 / 0.5 = 0.9 passes unchanged. Dance has no row without a player height, because
    // it would not leave calibration then.
    const std::vector<Case> cases{
        {CustomLevelGame::dance, 0.5, 0.25, 1.8},
        {CustomLevelGame::dance, 0.3, 0.6, 0.6},
        {CustomLevelGame::dance, 0.45, 0.5, 0.9},
        {CustomLevelGame::dance, std::nullopt, 0.5, 1},
        {CustomLevelGame::kungFu, 0.9, 0.5, 1.8},
        {CustomLevelGame::kungFu, 0.2, 0.5, 0.6},
        {CustomLevelGame::kungFu, 0.45, std::nullopt, 1},
        {CustomLevelGame::workout, 0.45, 0.5, 0.9},
        {CustomLevelGame::workout, std::nullopt, 0.5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(gameName(c.game) + " " + std::to_string(c.reference.value_or(-1)) + " / "
                     + std::to_string(c.player.value_or(-1)));
        // The tallest frame counts, not the first.
        std::vector<FrameData> frames;
        const double reference = c.reference.value_or(0.3);
        // The first frame shows the performer at half height, as if crouching. For a reference of
        // 0.45, using this frame would give 0.225 / 0.5 = 0.45, clamped to 0.6, and not the
        // expected 0.9.
        frames.push_back(frameAt(0, {recordedPose({{"left_eye_1", {0.5, 0.1 + reference / 2}}, {"left_ankle_1", {0.5, 0.1}}})}, 0));
        frames.push_back(frameAt(1, {recordedPose({{"left_eye_1", {0.5, 0.1 + reference}}, {"left_ankle_1", {0.5, 0.1}}})}, 1));
        // Frames with eyes but no ankles have nothing to measure between, so the reference must
        // stay empty and not become 0.
        if (!c.reference) {
            for (FrameData &frame : frames)
                frame = frameAt(frame.timestamp(), {recordedPose({{"left_eye_1", {0.5, 0.9}}})}, frame.frameIndex());
        }
        make(c.game, level(writeRecording(recording(frames))));
        // Ankles at 0.1 and eyes above them by the wanted height, so the measured player height
        // equals the case's number.
        auto body = standingBody(0.1 + c.player.value_or(0.5), 0.1);
        if (!c.player) {
            for (const char *top : {"left_eye_1", "right_eye_1", "nose", "left_shoulder_1", "right_shoulder_1"})
                body.erase(top);
        }
        model->setOverlaySize(overlay);
        model->updateVideoContentRect();
        startAndLoad();
        model->setStartCircleCenter(calibrationLeftWrist());
        // One sequence serves all three games: Kung Fu and Work out start on the first frame,
        // Dance on the second after its 0.7 s hold.
        deliver(body);
        now += 0.7;
        deliver(body);
        ASSERT_EQ(model->mode(), Mode::gameplay);
        EXPECT_NEAR(model->liveScaleFactor(), c.factor, 1e-6);
        if (c.reference) {
            EXPECT_NEAR(model->videoReferenceHeightNormalized().value_or(0), *c.reference, 1e-6);
        } else {
            EXPECT_FALSE(model->videoReferenceHeightNormalized());
        }
        if (c.player) {
            EXPECT_NEAR(model->playerReferenceHeightNormalized().value_or(0), *c.player, 1e-6);
        }
    }

    // Scaling off: the skeleton is drawn unscaled and the factor is kept for when it is on again.
    make(CustomLevelGame::kungFu, level(writeRecording(recording({frameAt(0, {recordedPose(
        {{"left_eye_1", {0.5, 1.0}}, {"left_ankle_1", {0.5, 0.1}}})})}))));
    // The performer measures 1.0 - 0.1 = 0.9 and the player 0.6 - 0.1 = 0.5, which gives exactly
    // the upper limit of 1.8.
    startAndCalibrate(0.6, 0.1);
    ASSERT_NEAR(model->liveScaleFactor(), 1.8, 1e-6);
    const std::map<QString, QPointF> hipsAndWrist{
        {"left_hip_1", {0.45, 0.5}}, {"right_hip_1", {0.55, 0.5}}, {"left_wrist_1", {0.5, 0.25}}};
    deliver(hipsAndWrist);
    // Scaling spreads the joints from the root, here the middle of the hips at (200, 150). The
    // wrist at y = 0.25 is drawn 75 points below it, and 75 × 1.8 = 135 puts it at 285.
    EXPECT_NEAR(model->livePoints().value("left_wrist_1").y(), 150 + 75 * 1.8, 1e-6);
    model->toggleScaling();
    // The same joints again, so that the switch is the only difference: the wrist is back at 150 +
    // 75 = 225, while the factor itself stays at 1.8.
    deliver(hipsAndWrist);
    EXPECT_EQ(model->livePoints().value("left_wrist_1"), QPointF(200, 225));
    EXPECT_NEAR(model->liveScaleFactor(), 1.8, 1e-6);
}

// A hit needs a live joint of the target's kind, left or right, at most 60 points away, and at
// least 0.35 s since that target's last hit. Each target scores on its own, so one frame can bring
// several points.
TEST_F(FollowAlongGameViewModelTest, ALiveJointScoresATargetOfItsKindWithinSixtyPointsOncePerCoolDown)
{
    const QPointF wristTarget(200, 150);
    struct Case
    {
        std::string name;
        std::vector<std::pair<double, std::map<QString, QPointF>>> frames; // seconds after the last, drawn joints
        int score;
    };
    // In the third row the left wrist is 80 points away and misses, but the right wrist at 50
    // scores the left wrist's target. In the last row the left ankle hits the right ankle's
    // target. The two targets are 125 points apart, so a joint on one cannot reach the other.
    const std::vector<Case> cases{
        {"exactly 60 points", {{0, {{"left_wrist_1", wristTarget + QPointF(60, 0)}}}}, 1},
        {"60.01 points", {{0, {{"left_wrist_1", wristTarget + QPointF(0, 60.01)}}}}, 0},
        {"the other side's wrist is nearer",
         {{0, {{"right_wrist_1", wristTarget + QPointF(50, 0)}, {"left_wrist_1", wristTarget - QPointF(80, 0)}}}}, 1},
        {"another kind of joint", {{0, {{"left_elbow_1", wristTarget}}}}, 0},
        {"again 0.34 s later", {{0, {{"left_wrist_1", wristTarget}}}, {0.34, {{"left_wrist_1", wristTarget}}}}, 1},
        {"again 0.35 s later", {{0, {{"left_wrist_1", wristTarget}}}, {0.35, {{"left_wrist_1", wristTarget}}}}, 2},
        {"two targets in one frame", {{0, {{"left_wrist_1", wristTarget}, {"left_ankle_1", QPointF(100, 225)}}}}, 2},
    };
    for (CustomLevelGame game : allGames) {
        for (const Case &c : cases) {
            SCOPED_TRACE(gameName(game) + " " + c.name);
            playing(game);
            for (const auto &[after, drawn] : c.frames)
                liveAfter(after, drawn);
            EXPECT_EQ(model->score(), c.score);
            // True only where each frame brought exactly one point, so the last hit happened on
            // the last frame. The time is kept under the target's name, even when the other side's
            // wrist made the hit.
            if (c.score == int(c.frames.size())) {
                EXPECT_EQ(model->hitTimestamps().value("left_wrist_1"), now);
            }
        }
    }

    // A frame without a body empties the live joints and keeps the targets, score and combo.
    playing(CustomLevelGame::dance);
    liveAfter(0, {{"left_wrist_1", wristTarget}});
    deliver(std::vector<Pose>{});
    EXPECT_TRUE(model->livePoints().isEmpty());
    EXPECT_EQ(model->targetPoints().size(), 2);
    EXPECT_EQ(model->score(), 1);
    EXPECT_EQ(model->comboCount(), 1);

    // A target update scores the live joints where they are.
    liveAfter(1, {{"left_wrist_1", wristTarget}});
    now += 1;
    model->updateTargets(0);
    EXPECT_EQ(model->score(), 3);
}

// A pop-up belongs to a target. A further hit at most 0.7 s after the last one raises its count
// and keeps its id; a later one starts a new pop-up with a new id and count 1.
TEST_F(FollowAlongGameViewModelTest, PopupsMergeWithinSevenTenthsOfASecondAndGoAfterOnePointTwo)
{
    const std::map<QString, QPointF> wrist{{"left_wrist_1", {200, 150}}};
    const std::map<QString, QPointF> ankle{{"right_ankle_1", {100, 225}}};
    for (CustomLevelGame game : allGames) {
        SCOPED_TRACE(gameName(game));
        playing(game);
        liveAfter(0, wrist);
        const QUuid first = model->scorePopups().value("left_wrist_1").id;
        liveAfter(0.5, wrist);
        EXPECT_EQ(model->scorePopups().value("left_wrist_1").count, 2);
        EXPECT_EQ(model->scorePopups().value("left_wrist_1").id, first);
        // Exactly 0.7 s still merges. The window runs from the last hit and not the first: this
        // hit comes 1.2 s after the pop-up began and still counts as its third.
        liveAfter(0.7, wrist);
        EXPECT_EQ(model->scorePopups().value("left_wrist_1").count, 3);
        liveAfter(0.71, wrist);
        EXPECT_EQ(model->scorePopups().value("left_wrist_1").count, 1);
        EXPECT_NE(model->scorePopups().value("left_wrist_1").id, first);
        // 0.8 s is again past the window, so the count does not go on to 2 from the pop-up before.
        liveAfter(0.8, wrist);
        EXPECT_EQ(model->scorePopups().value("left_wrist_1").count, 1);
        EXPECT_EQ(model->scorePopups().value("left_wrist_1").lastHitAt, now);
        EXPECT_EQ(model->scorePopups().value("left_wrist_1").anchor, QPointF(200, 150));

        // Another joint's hit removes a pop-up last hit 1.2 s before it, not one hit 1.19 s before.
        for (const auto &[age, kept] : std::vector<std::pair<double, bool>>{{1.19, true}, {1.2, false}}) {
            playing(game);
            // The ankle is hit once and is missing from the next frame, so nothing but the wrist's
            // hit can touch its pop-up.
            liveAfter(0, ankle);
            liveAfter(age, wrist);
            EXPECT_EQ(model->scorePopups().contains("right_ankle_1"), kept) << age;
            EXPECT_TRUE(model->scorePopups().contains("left_wrist_1"));
        }
    }
}

// The combo counts hits with gaps of at most 1.5 s between them; a longer gap starts again at 1
// and not at 0, because the late hit itself counts. Flashes are checked at 5 and 10.
TEST_F(FollowAlongGameViewModelTest, ComboGrowsWhileHitsComeWithinOnePointFiveSecondsAndFlashesAtMilestones)
{
    const std::map<QString, QPointF> wrist{{"left_wrist_1", {200, 150}}};
    struct Case
    {
        std::vector<double> gaps; // before each hit after the first
        std::vector<int> combos; // after each hit
    };
    // 1.5 s continues the combo and 1.51 s breaks it. The gap is measured from the hit before, so
    // the first row reaches 3 although its third hit is 2 s after the first.
    const std::vector<Case> cases{
        {{1.0, 1.0, 1.6}, {1, 2, 3, 1}},
        {{1.5, 1.51}, {1, 2, 1}},
    };
    for (CustomLevelGame game : allGames) {
        for (const Case &c : cases) {
            SCOPED_TRACE(gameName(game));
            playing(game);
            std::vector<int> combos;
            liveAfter(0, wrist);
            combos.push_back(model->comboCount());
            for (double gap : c.gaps) {
                liveAfter(gap, wrist);
                combos.push_back(model->comboCount());
            }
            EXPECT_EQ(combos, c.combos);
            EXPECT_EQ(model->comboLastHit(), now);
        }

        playing(game);
        // 0.4 s is long enough for the 0.35 s cool-down and short enough for the combo, so each
        // frame adds exactly one.
        for (int hit = 1; hit <= 4; ++hit)
            liveAfter(0.4, wrist);
        EXPECT_FALSE(model->comboFlashAt());
        liveAfter(0.4, wrist);
        const double fifth = now;
        EXPECT_EQ(model->comboFlashValue(), 5);
        EXPECT_EQ(model->comboFlashAt(), fifth);
        liveAfter(0.4, wrist);
        EXPECT_EQ(model->comboCount(), 6);
        // The sixth hit is no milestone. It must leave both the value and the time of the flash
        // alone, or the flash would start over with each further hit.
        EXPECT_EQ(model->comboFlashValue(), 5);
        EXPECT_EQ(model->comboFlashAt(), fifth);
        for (int hit = 7; hit <= 10; ++hit)
            liveAfter(0.4, wrist);
        EXPECT_EQ(model->comboFlashValue(), 10);
    }
}

// Follows the camera through granting, asking a second time and stopping. The model may own only
// one running capture and one chain that reports to it.
TEST_F(FollowAlongGameViewModelTest, StartRunsOneCameraOnceAccessIsGrantedAndStopReleasesIt)
{
    // `status` is the state before the start and `grants` the answer to a request. The other
    // fields are what must hold afterwards, with `requests` counting how often access was asked
    // for.
    struct Case
    {
        std::string name;
        CameraAuthorizationStatus status;
        bool grants;
        bool cameraRuns;
        CameraAuthorizationStatus after;
        int requests;
    };
    // Only an authorized start skips the request. An earlier denial is asked about once more, and
    // the camera stays off when the answer is no again.
    const std::vector<Case> cases{
        {"authorized", CameraAuthorizationStatus::authorized, true, true, CameraAuthorizationStatus::authorized, 0},
        {"not determined, granted", CameraAuthorizationStatus::notDetermined, true, true,
         CameraAuthorizationStatus::authorized, 1},
        {"not determined, refused", CameraAuthorizationStatus::notDetermined, false, false,
         CameraAuthorizationStatus::denied, 1},
        {"denied before", CameraAuthorizationStatus::denied, false, false, CameraAuthorizationStatus::denied, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        authorization = c.status;
        grantsAccess = c.grants;
        accessRequests = 0;
        make(CustomLevelGame::kungFu, level(writeRecording(scoringRecording())));
        startAndLoad();
        EXPECT_EQ(model->authorizationStatus(), c.after);
        EXPECT_EQ(model->property("authorizationStatusName").toString(),
                  QString::fromLatin1(QMetaEnum::fromType<CameraAuthorizationStatus>().valueToKey(int(c.after))));
        EXPECT_EQ(accessRequests, c.requests);
        EXPECT_EQ(bool(model->videoCapture()), c.cameraRuns);
        // The screens show the running camera, mirrored whichever way it faces.
        EXPECT_EQ(model->previewSource()->capture(), model->videoCapture());
        if (c.cameraRuns) {
            EXPECT_TRUE(model->previewSource()->layer()->isMirrored());
        }
        EXPECT_EQ(bool(model->videoProcessingChain()), c.cameraRuns);
        if (c.cameraRuns) {
            EXPECT_EQ(model->videoProcessingChain()->delegate(), model.get());
            EXPECT_EQ(model->selectedCameraId(), camera->uniqueID());
        }
    }

    // The permission cover asks again while the model's camera runs: still one capture and one chain.
    authorization = CameraAuthorizationStatus::authorized;
    grantsAccess = true;
    make(CustomLevelGame::dance, level(writeRecording(scoringRecording())));
    startAndLoad();
    // The chain is held by a shared pointer so its delegate can still be read after the model
    // drops it. The capture is held weakly, because a strong pointer here would keep alive the
    // very camera whose release is checked.
    const std::shared_ptr<VideoProcessingChain> firstChain = model->videoProcessingChain();
    const std::weak_ptr<VideoCapture> firstCapture = model->videoCapture();
    model->requestCameraAccess();
    runPosted();
    EXPECT_NE(model->videoProcessingChain(), firstChain);
    EXPECT_EQ(firstChain->delegate(), nullptr);
    // Either outcome is accepted for the old capture: already destroyed, or still there but
    // switched off. It must not run beside the new one.
    EXPECT_FALSE(firstCapture.lock() && firstCapture.lock()->isEnabled());
    EXPECT_TRUE(model->videoCapture()->isEnabled());

    // Stopping before the video started only stops the camera and clears combo and pop-ups.
    model->setOverlaySize(overlay);
    model->updateVideoContentRect();
    model->stop();
    EXPECT_FALSE(model->videoCapture());
    EXPECT_FALSE(model->previewSource()->hasCapture());
    // The chain outlives the stop, unlike the capture. The player log is empty because the video
    // is opened only at calibration, so there is nothing to close.
    EXPECT_TRUE(model->videoProcessingChain());
    EXPECT_TRUE(playerLog.isEmpty());
}

// One pass through a game's video: it opens at calibration, each tick picks the recorded frame
// nearest to the player's time, the end starts it over, and a stop closes it.
TEST_F(FollowAlongGameViewModelTest, TheVideoPlaysFromCalibrationLoopsFollowsTheTickAndStopsWithTheGame)
{
    for (CustomLevelGame game : allGames) {
        SCOPED_TRACE(gameName(game));
        playerLog.clear();
        const VideoPoseData data = recording({frameAt(0.0, {recordedPose({{"left_wrist_1", {0.5, 0.5}}})}, 0),
                                              frameAt(0.1, {}, 1),
                                              frameAt(0.2, {recordedPose({{"left_wrist_1", {0.25, 0.5}}})}, 2),
                                              frameAt(0.3, {recordedPose({{"left_wrist_1", {0.75, 0.5}}}, 0.19f)}, 3),
                                              frameAt(0.4, {recordedPose({{"left_wrist_1", {0.75, 0.5}}}, 0.2f)}, 4)});
        make(game, level(writeRecording(data), {"left_wrist_1"}));
        startAndCalibrate();
        ASSERT_EQ(model->mode(), Mode::gameplay);
        EXPECT_EQ(playerLog, (QStringList{"open clip.mp4", "play"}));
        EXPECT_TRUE(model->isVideoReady());
        // Removes the joints left over from calibration. The ticks below move the target, and a
        // leftover wrist near one of its places could score and spoil the count of 1 expected
        // later.
        deliver(std::vector<Pose>{});

        // 0.04 s is nearest to the frame at 0.0, whose wrist at (0.5, 0.5) is drawn at (200, 150).
        lastPlayer->time = 0.04;
        model->handlePlaybackTick();
        EXPECT_EQ(model->targetPoints().value("left_wrist_1"), QPointF(200, 150));
        // A frame without a pose keeps the last targets.
        lastPlayer->time = 0.1;
        model->handlePlaybackTick();
        EXPECT_EQ(model->targetPoints().value("left_wrist_1"), QPointF(200, 150));
        lastPlayer->time = 0.2;
        model->handlePlaybackTick();
        EXPECT_EQ(model->targetPoints().value("left_wrist_1"), QPointF(100, 150));
        // Below the confidence floor a joint is no target; at it, it is.
        lastPlayer->time = 0.3;
        model->handlePlaybackTick();
        // This is the difference from the frame at 0.1 s: no pose at all keeps the old targets,
        // but a pose whose joints are too uncertain replaces them with none.
        EXPECT_TRUE(model->targetPoints().isEmpty());
        lastPlayer->time = 0.4;
        model->handlePlaybackTick();
        EXPECT_EQ(model->targetPoints().value("left_wrist_1"), QPointF(300, 150));

        model->handlePlaybackEnded();
        // The first two entries are the opening and the first play, so only the loop is compared:
        // back to 0, then play again.
        EXPECT_EQ(playerLog.mid(2), (QStringList{"seek 0", "play"}));

        // Gameplay scores carry over a stop; the player goes, unpaused (a pause waits for the video
        // pipeline, which may wait for the main thread), and a late end of the video finds none.
        liveAfter(1, {{"left_wrist_1", {300, 150}}});
        EXPECT_EQ(model->score(), 1);
        playerLog.clear();
        model->stop();
        EXPECT_EQ(playerLog, QStringList{"close"});
        EXPECT_FALSE(model->player());
        EXPECT_FALSE(model->videoCapture());
        EXPECT_TRUE(model->scorePopups().isEmpty());
        EXPECT_EQ(model->comboCount(), 0);
        EXPECT_FALSE(model->comboFlashAt());
        EXPECT_EQ(model->score(), 1);
        // The stop does not return the game to calibration. Mode and score stay as they were,
        // while combo, flash and pop-ups are cleared.
        EXPECT_EQ(model->mode(), Mode::gameplay);
        model->handlePlaybackEnded();
        EXPECT_EQ(playerLog, QStringList{"close"});
    }
}

// The screen says what failed in the user's language; the reader's and the player's own words are the log's.
TEST_F(FollowAlongGameViewModelTest, UnreadableRecordingsAndVideosAreReportedAndTheGameWaits)
{
    for (CustomLevelGame game : allGames) {
        // Created anew for each game, so the line counts below start from 0 in each pass.
        const CategoryLog log("zadadur.followalong.FollowAlongGameViewModel");
        SCOPED_TRACE(gameName(game));
        QFile corrupt(folder.filePath("corrupt.json"));
        ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
        // JSON that breaks off in the middle, so the file opens but cannot be parsed.
        corrupt.write("{\"frames\": [");
        corrupt.close();
        make(game, level(corrupt.fileName()));
        startAndCalibrate();
        ASSERT_TRUE(model->errorMessage());
        EXPECT_EQ(model->errorText(), "Couldn't read the pose data.");
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines()[0].startsWith("pose data of " + QUrl::fromLocalFile(corrupt.fileName()).toString()
                                              + " unreadable: "))
            << log.lines()[0].toStdString();
        EXPECT_FALSE(model->videoPoseData());
        EXPECT_FALSE(model->danceVideoURL());
        // The live skeleton still works, the game never starts.
        EXPECT_FALSE(model->livePoints().isEmpty());
        EXPECT_EQ(model->mode(), Mode::calibration);
        EXPECT_TRUE(playerLog.isEmpty());

        // A video that fails is started again (Qt's sink may have given up on a busy main thread) before
        // it counts as unplayable; a playthrough to the end earns it its restarts again.
        make(game, level(writeRecording(scoringRecording())));
        startAndCalibrate();
        ASSERT_EQ(model->mode(), Mode::gameplay);
        // Reports one failure at a time and runs the posted work after each, because the restart
        // is posted and not made inside the error callback. The log is cleared first, so it holds
        // only what these failures caused.
        const auto failTimes = [&](int count) {
            playerLog.clear();
            for (int failure = 0; failure < count; ++failure) {
                lastPlayer->onError("Could not open file");
                runPosted();
            }
        };
        const QStringList restarts(FollowAlongGameViewModel::playerRestartLimit, "restart");
        failTimes(FollowAlongGameViewModel::playerRestartLimit);
        EXPECT_EQ(playerLog, restarts);
        EXPECT_FALSE(model->errorMessage());
        // Reaching the end resets the count of restarts. The "seek 0" and "play" it logs are
        // removed by the clearing at the start of `failTimes`.
        model->handlePlaybackEnded();
        failTimes(FollowAlongGameViewModel::playerRestartLimit);
        EXPECT_EQ(playerLog, restarts);
        EXPECT_FALSE(model->errorMessage());
        // The restarts are used up again, so one more failure is final: nothing is started, and
        // the error text and the second log line appear.
        failTimes(1);
        EXPECT_TRUE(playerLog.isEmpty());
        EXPECT_EQ(model->errorText(), "The video can't be played.");
        ASSERT_EQ(log.lines().size(), 2);
        EXPECT_TRUE(log.lines()[1].endsWith(" unplayable: Could not open file")) << log.lines()[1].toStdString();

        // A restart still on its way when the game stops finds no player to start.
        make(game, level(writeRecording(scoringRecording())));
        startAndCalibrate();
        playerLog.clear();
        // The order matters: the error posts a restart, the stop closes the player, and only then
        // does the posted work run. "close" must remain the only entry.
        lastPlayer->onError("Could not open file");
        model->stop();
        runPosted();
        EXPECT_EQ(playerLog, QStringList{"close"});
        playerLog.clear();
    }
}

// A chain error is printed with the game's tag and changes nothing in the game's state.
TEST_F(FollowAlongGameViewModelTest, ChainFailuresWriteOneLineNamingTheGame)
{
    const std::vector<std::pair<CustomLevelGame, std::string>> cases{
        {CustomLevelGame::dance, "[Dance] Video processing error: model missing\n"},
        {CustomLevelGame::kungFu, "[KungFu] Video processing error: model missing\n"},
        {CustomLevelGame::workout, "[Workout] Video processing error: model missing\n"},
    };
    for (const auto &[game, line] : cases) {
        make(game, level(writeRecording(scoringRecording())));
        startAndLoad();
        // Capturing begins after the start, so output from loading or the camera is left out. The
        // posted work runs before the text is read, so a line written from there is included.
        testing::internal::CaptureStdout();
        model->videoProcessingChain(*model->videoProcessingChain(), VisionRequestError("model missing"));
        runPosted();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
        EXPECT_EQ(model->mode(), Mode::calibration);
    }
}

// Selecting a camera stores it as preferred and hands it to the running capture. A refresh
// replaces the selection only when that camera is gone from the list.
TEST_F(FollowAlongGameViewModelTest, TheSelectedCameraStaysWhilePluggedInAndTheBestOneReplacesIt)
{
    auto second = std::make_shared<ScriptedCamera>(CaptureDevicePosition::unspecified, "scripted:2");
    cameras = {CameraDeviceInfo(camera), CameraDeviceInfo(second)};
    make(CustomLevelGame::workout, level(writeRecording(scoringRecording())));
    startAndLoad();
    EXPECT_EQ(model->selectedCameraId(), "scripted:1");

    model->selectCamera("scripted:2");
    EXPECT_EQ(model->selectedCameraId(), "scripted:2");
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), "scripted:2");
    EXPECT_EQ(model->videoCapture()->preferredCameraDevice(), second);

    // Still plugged in: it stays, although another camera is remembered now.
    CameraPreferences::setPreferredUniqueID(QStringLiteral("scripted:1"));
    model->refreshAvailableCameras();
    EXPECT_EQ(model->selectedCameraId(), "scripted:2");
    EXPECT_EQ(model->videoCapture()->preferredCameraDevice(), second);

    // Unplugged: the best remaining one.
    cameras = {CameraDeviceInfo(camera)};
    model->refreshAvailableCameras();
    EXPECT_EQ(model->selectedCameraId(), "scripted:1");
    EXPECT_EQ(model->videoCapture()->preferredCameraDevice(), camera);

    // With no camera left the selection is empty, but the capture object remains and merely has no
    // device.
    cameras = {};
    model->refreshAvailableCameras();
    EXPECT_FALSE(model->selectedCamera());
    EXPECT_FALSE(model->videoCapture()->preferredCameraDevice());
}

// The measurement needs only the loaded recording, so neither camera nor calibration is started.
// An eye and an ankle from opposite sides are enough for a height.
TEST_F(FollowAlongGameViewModelTest, ThePerformersHeightIsMeasuredInTheBackgroundFromTheLoadedRecording)
{
    std::vector<FrameData> frames;
    for (int i = 0; i < 50; ++i) {
        // Only frame 31 shows the full height, away from both ends of the recording, so looking at
        // just the first or last frames would give 0.4.
        const double height = i == 31 ? 0.7 : 0.4;
        frames.push_back(frameAt(i / 30.0, {recordedPose({{"left_eye_1", {0.5, 0.2 + height}}, {"right_ankle_1", {0.5, 0.2}}})}, i));
    }
    // Joints below the confidence floor are not measured.
    frames.push_back(frameAt(2, {recordedPose({{"left_eye_1", {0.5, 0.99}}, {"right_ankle_1", {0.5, 0.0}}}, 0.19f)}, 60));
    make(CustomLevelGame::dance, level(writeRecording(recording(frames))));
    model->loadPoseData();
    // Polls, because the value arrives from background work some time after the load call.
    EXPECT_TRUE(waitUntil([&] { return model->videoReferenceHeightNormalized().has_value(); }));
    EXPECT_NEAR(model->videoReferenceHeightNormalized().value_or(0), 0.7, 1e-6);
}

// A quit ends a game while the window that shows its video is still whole, without pausing the video first.
TEST_F(FollowAlongGameViewModelTest, TheApplicationsQuitLetsGoOfTheVideoAndTheCamera)
{
    make(CustomLevelGame::kungFu, level(writeRecording(scoringRecording())));
    startAndCalibrate();
    ASSERT_EQ(model->mode(), Mode::gameplay);
    ASSERT_TRUE(model->player());
    playerLog.clear();
    // Emits the application's signal through the meta-object system. The model's handler runs as
    // on a real quit, while the test process goes on.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    // "close" alone also shows that no pause was sent before it.
    EXPECT_EQ(playerLog, QStringList{"close"});
    EXPECT_FALSE(model->player());
    EXPECT_FALSE(model->videoCapture());
}
