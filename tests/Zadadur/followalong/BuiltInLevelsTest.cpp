// The built-in levels the build makes (tools/follow-along-levels): every catalogue loads from the
// program's resources, every level resolves and decodes, and the analysis found the drawn performer; the
// player clips begin as the games expect a player to.
#include "PoseJoints.h"
#include "followalong/FollowAlongPose.h"
#include "followalong/PlayableLevel.h"
#include "levels/VideoGeometry.h"
#include "levels/VideoPoseData.h"
#include "pose/Pose.h"
#include "system/ResourceLocator.h"
#include "vision/BodyPoseDetector.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <map>

namespace {
const QDir kTestData(QStringLiteral(FOLLOW_ALONG_TEST_DATA));
} // namespace

// The assertion macros that begin with ASSERT end the whole test, so a failed one also leaves the
// remaining games unchecked, while EXPECT failures let the loops go on.
TEST(BuiltInLevels, EveryLevelResolvesDecodesAndMatchesTheDrawnPerformer)
{
    for (const CustomLevelGame game : allCustomLevelGames) {
        SCOPED_TRACE(rawValue(game).toStdString());
        const LevelCatalogueResult result = loadLevelCatalogue(game, ResourceLocator::resourcesDirectory());
        // The streamed text is evaluated only on failure, when the result holds the error; on
        // success this std::get would throw.
        ASSERT_TRUE(std::holds_alternative<std::vector<FollowAlongLevel>>(result))
            << std::get<LevelCatalogueError>(result).text.toStdString();
        std::vector<FollowAlongLevel> levels = std::get<std::vector<FollowAlongLevel>>(result);
        ASSERT_EQ(levels.size(), 3u);
        sortLevelsByNumber(levels);
        int withoutLandmarks = 0;
        for (const FollowAlongLevel &record : levels) {
            SCOPED_TRACE(record.videoFile.toStdString());
            EXPECT_EQ(record.title.has_value(), game != CustomLevelGame::dance);
            // The bool adds 0 or 1; exactly one level of each game must come without landmarks by
            // the end of the loop.
            withoutLandmarks += record.landmarks.empty();
            for (const QString &landmark : record.landmarks)
                EXPECT_EQ(canonicalJointName(landmark), landmark);

            const std::optional<PlayableLevel> level = playableLevel(game, record, ResourceLocator::resourcesDirectory());
            ASSERT_TRUE(level);
            const QSizeF size = videoNaturalSize(level->videoURL);
            EXPECT_EQ(size, level->orientation == "portrait" ? QSizeF(360, 640) : QSizeF(640, 360));

            const VideoPoseData analysed = remapJointNames(VideoPoseData::fromFile(level->poseURL.toLocalFile()));
            const VideoPoseData drawn = VideoPoseData::fromFile(
                kTestData.filePath(QFileInfo(record.videoFile).completeBaseName() + ".drawn.json"));
            EXPECT_EQ(analysed.frameRate(), 30);
            EXPECT_GE(analysed.duration(), 12.0);
            EXPECT_LE(analysed.duration(), 20.0);
            // The frames are compared by index, so equal counts keep the pairing true and the
            // index inside both lists.
            ASSERT_EQ(analysed.frames().size(), drawn.frames().size());

            size_t close = 0;
            double worst = 0;
            for (size_t i = 0; i < analysed.frames().size(); ++i) {
                const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(analysed.frames()[i]);
                ASSERT_TRUE(pose) << "no pose in frame " << i;
                const std::map<QString, QPointF> found = jointsOf(*pose);
                const std::map<QString, QPointF> truth = jointsOf(drawn.frames()[i].poses().front());
                // The picture's own proportions: a normalized step across is not one down.
                const double aspect = size.width() / size.height();
                // Equal sizes, with every found name also in the truth, mean the two sets of
                // joints are the same. A frame that lacks a joint is not an error in itself but
                // can't count as close.
                bool allClose = found.size() == truth.size();
                for (const auto &[name, point] : found) {
                    // Must come before the lookup, since at() throws for a name the drawn pose
                    // lacks.
                    ASSERT_TRUE(truth.count(name)) << name.toStdString();
                    const QPointF d = point - truth.at(name);
                    // The distance is in picture heights. At 640 by 360 the aspect is 1.78, so an
                    // error of 0.03 across counts as 0.053 and misses the 0.04 limit; at 360 by
                    // 640 it counts as 0.017 and passes.
                    const double distance = std::hypot(d.x() * aspect, d.y());
                    worst = std::max(worst, distance);
                    allClose = allClose && distance <= 0.04;
                }
                close += allClose;
            }
            // A tenth of the frames may miss: of 400, at least 360 must have all their joints
            // within the limit. The worst distance covers every joint of the level and serves only
            // the message.
            EXPECT_GE(double(close), 0.9 * double(analysed.frames().size()))
                << close << " of " << analysed.frames().size() << " frames close; worst " << worst;
        }
        EXPECT_EQ(withoutLandmarks, 1);
        EXPECT_TRUE(QFileInfo(kTestData.filePath(rawValue(game) + "_player.mp4")).isFile());
    }
}

TEST(BuiltInLevels, EachPlayerClipHoldsARightWristInTheStartCircleWithTheWholeBodyInView)
{
    // The start circle sits in the middle of the screen, 32 % from its top; a calibrating game maps the
    // whole camera picture onto the screen, so the wrist must be there in the picture.
    const QPointF circle(0.5, 1.0 - 0.32);
    for (const CustomLevelGame game : allCustomLevelGames) {
        SCOPED_TRACE(rawValue(game).toStdString());
        cv::VideoCapture clip(kTestData.filePath(rawValue(game) + "_player.mp4").toStdString(), cv::CAP_FFMPEG);
        ASSERT_TRUE(clip.isOpened());
        // Made anew for each game, so a clip's detections can't depend on the clip before it.
        BodyPoseDetector detector;
        cv::Mat frame;
        for (int i = 0; i < 24; ++i) { // the first 0.8 s of the one-second hold
            ASSERT_TRUE(clip.read(frame));
            VisionImage image;
            // OpenCV decodes to three channels, blue first; the detector's picture takes a fourth,
            // which the conversion adds.
            cv::cvtColor(frame, image.bgra, cv::COLOR_BGR2BGRA);
            const std::vector<BodyPoseObservation> bodies = detector.detectBodies(image);
            ASSERT_EQ(bodies.size(), 1u) << "frame " << i;
            JointPoints joints;
            for (const auto &[joint, point] : bodies[0].points) {
                // Weaker points are left out, so a joint the detector is unsure of fails the
                // checks below as a missing one.
                if (point.confidence >= 0.2f)
                    joints.insert(canonicalJointName(bodyJointKeyText(joint)), point.location);
            }
            EXPECT_TRUE(missingBodyParts(joints).isEmpty()) << "frame " << i;
            // Without this an absent wrist would be read as a default point and measured as if it
            // had been found.
            ASSERT_TRUE(joints.contains("right_wrist_1")) << "frame " << i;
            const QPointF wrist = joints.value("right_wrist_1");
            // Across is scaled by 16/9 to count in picture heights. A wrist at 0.52, 0.70 is off
            // by 0.036 and 0.02, about 0.041 in all, and passes; at 0.53, 0.68 it is off by 0.053
            // and fails.
            EXPECT_LT(std::hypot((wrist.x() - circle.x()) * 16.0 / 9.0, wrist.y() - circle.y()), 0.05)
                << "frame " << i << ": " << wrist.x() << ", " << wrist.y();
        }
    }
}
