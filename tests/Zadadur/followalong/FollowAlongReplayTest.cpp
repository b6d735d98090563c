// A built-in level's own recording replayed as the live pose of a follower who mirrors the performer:
// in time it scores nearly every hit the cool-down allows, a second late far fewer.
#include "FollowAlongGameFixture.h"

#include "levels/VideoGeometry.h"
#include "system/ResourceLocator.h"

#include <cmath>

namespace {

QString otherSide(const QString &name)
{
    if (name.startsWith("left_"))
        return "right_" + name.mid(5);
    if (name.startsWith("right_"))
        return "left_" + name.mid(6);
    return name;
}

// The follower's joints as the camera sees them while they mirror the performer of this recorded pose.
std::map<QString, QPointF> follower(const PoseDataRecord &pose)
{
    std::map<QString, QPointF> joints;
    for (const LandmarkData &landmark : pose.landmarks()) {
        if (landmark.confidence() >= 0.2f)
            joints[otherSide(landmark.name())] = QPointF(1 - landmark.x(), landmark.y());
    }
    return joints;
}

// The most hits the cool-down allows when each scoring joint can score on every frame that shows it.
int coolDownMaximum(const VideoPoseData &data, const QSet<QString> &scoring)
{
    int hits = 0;
    for (const QString &name : scoring) {
        std::optional<double> last;
        for (const FrameData &frame : data.frames()) {
            const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(frame);
            if (!pose)
                continue;
            const bool shown = std::any_of(pose->landmarks().begin(), pose->landmarks().end(), [&](const LandmarkData &l) {
                return l.name() == name && l.confidence() >= 0.2f;
            });
            if (shown && (!last || frame.timestamp() - *last >= 0.35 - 1e-9)) {
                ++hits;
                last = frame.timestamp();
            }
        }
    }
    return hits;
}

} // namespace

class FollowAlongReplayTest : public FollowAlongGameFixture
{
protected:
    // Plays the level with the follower `delay` seconds behind the video; the score.
    int replay(CustomLevelGame game, const PlayableLevel &playable, const VideoPoseData &data, double delay)
    {
        make(game, playable);
        model->setOverlaySize(overlay);
        model->updateVideoContentRect();
        startAndLoad();

        // Calibrate in the performer's tallest pose, so that the follower is drawn at the performer's size.
        std::optional<PoseDataRecord> tallest;
        double tallestHeight = 0;
        for (const FrameData &frame : data.frames()) {
            const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(frame);
            if (!pose)
                continue;
            JointPoints joints;
            for (const auto &[name, point] : follower(*pose))
                joints.insert(name, point);
            const double height = bodyHeight(joints).value_or(0);
            if (height > tallestHeight && missingBodyParts(joints).isEmpty()) {
                tallestHeight = height;
                tallest = pose;
            }
        }
        EXPECT_TRUE(tallest);
        if (!tallest)
            return 0;
        deliver(follower(*tallest));
        const QPointF wrist = model->livePoints().value("left_wrist_1", model->livePoints().value("right_wrist_1"));
        model->setStartCircleCenter(wrist);
        for (int frame = 0; frame < 2 && model->mode() == FollowAlongGameViewModel::GameMode::calibration; ++frame) {
            deliver(follower(*tallest));
            now += 0.7;
        }
        EXPECT_EQ(model->mode(), FollowAlongGameViewModel::GameMode::gameplay);
        EXPECT_NEAR(model->liveScaleFactor(), 1, 0.01);
        deliver(std::vector<Pose>{});
        const int before = model->score();

        const double start = now;
        for (const FrameData &frame : data.frames()) {
            now = start + frame.timestamp();
            lastPlayer->time = frame.timestamp();
            model->handlePlaybackTick();
            const std::optional<FrameData> seen = FollowAlongGameViewModel::nearestPoseFrame(data, frame.timestamp() - delay);
            const std::optional<PoseDataRecord> pose = seen ? VideoPoseData::getPrimaryPose(*seen) : std::nullopt;
            if (pose && frame.timestamp() >= delay)
                deliver(follower(*pose));
            else
                deliver(std::vector<Pose>{});
        }
        return model->score() - before;
    }
};

// Our drawn performers move slowly against a 60-point hit radius and some joints hold still (a stance's
// ankles), so a late follower still meets part of the targets: "markedly" is a sixth fewer on every
// level and a quarter fewer over them all.
TEST_F(FollowAlongReplayTest, AFollowerInTimeScoresNearlyEveryAllowedHitAndOneASecondLateFarFewer)
{
    int allAligned = 0;
    int allLate = 0;
    for (const CustomLevelGame game : allCustomLevelGames) {
        const LevelCatalogueResult result = loadLevelCatalogue(game, ResourceLocator::resourcesDirectory());
        ASSERT_TRUE(std::holds_alternative<std::vector<FollowAlongLevel>>(result));
        for (const FollowAlongLevel &record : std::get<std::vector<FollowAlongLevel>>(result)) {
            const std::string name = rawValue(game).toStdString() + "_" + std::to_string(record.number);
            SCOPED_TRACE(name);
            const std::optional<PlayableLevel> playable = playableLevel(game, record, ResourceLocator::resourcesDirectory());
            ASSERT_TRUE(playable);
            const VideoPoseData data = remapJointNames(VideoPoseData::fromFile(playable->poseURL.toLocalFile()));
            videoSize = videoNaturalSize(playable->videoURL);
            overlay = QSizeF(1280, 720);
            picture = QSize(videoSize.toSize());

            const int aligned = replay(game, *playable, data, 0);
            const int maximum = coolDownMaximum(data, model->scoringLandmarkNames());
            const int late = replay(game, *playable, data, 1.0);
            RecordProperty(name, std::to_string(aligned) + "/" + std::to_string(late) + "/" + std::to_string(maximum));
            EXPECT_GT(maximum, 0);
            EXPECT_GE(aligned, 0.95 * maximum) << "maximum " << maximum;
            EXPECT_LT(late, 0.85 * aligned) << "in time " << aligned;
            allAligned += aligned;
            allLate += late;
        }
    }
    EXPECT_LT(allLate, 0.75 * allAligned) << allLate << " of " << allAligned;
}
