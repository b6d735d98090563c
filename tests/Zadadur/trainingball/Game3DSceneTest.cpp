// The corridor a recording becomes: targets, bones, paths, floor, live plane and camera; and where live
// joints land.
#include "Game3DGameTestSupport.h"

#include <cmath>

namespace {
// Checks the scene that Game3DGameViewModel builds from a recording by applying small made-up
// recordings to a fixture and reading back the nodes. Picture coordinates run from 0 to 1 and
// become world units: x spans 2 units, y spans 32/9, and each frame lies 2 units deeper than the
// one before. The model's maps and lists hold node ids, which the fixture's node() turns into
// scene nodes whose position, size, rotation and visibility are compared. A recording has to be
// applied before these lookups; the last test then shows a live pose on top of it.
const QString kLShoulder = QStringLiteral("left_shoulder_1");
const QString kLElbow = QStringLiteral("left_elbow_1");
const QString kLWrist = QStringLiteral("left_wrist_1");
const QString kLHip = QStringLiteral("left_hip_1");
const QString kLKnee = QStringLiteral("left_knee_1");

// Wide enough for the float rounding of values such as 32/9, which the expectations work out
// partly in double.
constexpr float kTolerance = 1e-4f;

// Compares axis by axis, so that a failure names the coordinate that is off.
void expectNear(const QVector3D &actual, const QVector3D &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), kTolerance);
    EXPECT_NEAR(actual.y(), expected.y(), kTolerance);
    EXPECT_NEAR(actual.z(), expected.z(), kTolerance);
}

QSet<QString> allOf(std::initializer_list<QString> names)
{
    return QSet<QString>(names);
}
} // namespace

TEST(Game3DScene, TwelveFramesMakeTargetsEveryFifthFrameAndFullPaths)
{
    Game3DFixture f;
    f.apply(recordingWith(12, {{kNose, 0.25f, 0.75f}, {kLShoulder}, {kLElbow}, {kLWrist}, {kNeck}}));
    Game3DGameViewModel &m = *f.model;

    ASSERT_EQ(m.frameNodes().size(), 12u);
    ASSERT_EQ(m.precomputedFramePositions().size(), 12u);
    // Frames 0, 5 and 10 carry spheres and bones; the other nine elements stay in place but empty,
    // so an index is still a frame number.
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const bool sampled = i % 5 == 0;
        EXPECT_EQ(m.frameNodes()[i].landmarks.size(), sampled ? 5u : 0u);
        // Bones: shoulder–elbow, elbow–wrist, shoulder–neck.
        EXPECT_EQ(m.frameNodes()[i].skeletons.size(), sampled ? 3u : 0u);
        // Positions are kept for every frame, sampled or not. The nose at (0.25, 0.75) is mirrored
        // in x to (0.5 − 0.25) · 2 = 0.5, rises to (0.75 − 0.5) · 32/9 ≈ 0.889 and sits 2 · i
        // deep.
        expectNear(m.precomputedFramePositions()[i].value(kNose), QVector3D(0.5f, 0.25f * float(32.0 / 9), 2.0f * i));
    }
    std::vector<float> depths;
    for (auto id : m.prerecordedLandmarkNodesByName().at(kNose))
        depths.push_back(f.node(id).position.z());
    // One sphere for each sampled frame, in frame order: frames 0, 5 and 10 at 2 units a frame.
    EXPECT_EQ(depths, (std::vector<float>{0, 10, 20}));
    for (const QString &name : {kNose, kLShoulder, kLElbow, kLWrist, kNeck}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(m.trajectoryNodesByName().count(name));
        // A path takes a point from all 12 frames, so it is finer than the row of three spheres.
        EXPECT_EQ(f.node(m.trajectoryNodesByName().at(name)).points.size(), 12u);
        EXPECT_FLOAT_EQ(f.node(m.trajectoryNodesByName().at(name)).vertexAlpha, 0.7f);
    }
    // Colour groups: elbows grey, wrists orange; a bone takes its first joint's colour.
    EXPECT_EQ(f.node(m.prerecordedLandmarkNodesByName().at(kLElbow).front()).diffuse, QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(f.node(m.prerecordedLandmarkNodesByName().at(kLWrist).front()).diffuse, QColor::fromRgbF(0.8f, 0.4f, 0.1f, 1));
    for (const auto &bone : m.prerecordedSkeletonNodes())
        EXPECT_EQ(f.node(bone.node).diffuse, Game3DGameViewModel::landmarkColor(bone.a));
    // Free-form names are coloured like the unified ones ("Right Hand" as a wrist), and root gets
    // the same grey as hips and elbows.
    const struct
    {
        const char *name;
        QColor color;
    } groups[] = {{"left_shoulder_1", QColor::fromRgbF(0.9f, 0.1f, 0.1f, 1)}, {"Right Hand", QColor::fromRgbF(0.8f, 0.4f, 0.1f, 1)},
        {"left_knee_1", QColor::fromRgbF(0.9f, 0.6f, 0.0f, 1)}, {"right_ankle_1", QColor::fromRgbF(0.2f, 0.4f, 0.9f, 1)},
        {"left_hip_1", QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1)}, {"root", QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1)}};
    for (const auto &g : groups)
        EXPECT_EQ(Game3DGameViewModel::landmarkColor(QString::fromLatin1(g.name)), g.color) << g.name;
}

TEST(Game3DScene, OddFramesAndBones)
{
    struct Case
    {
        const char *name;
        VideoPoseData recording;
        // Receives the fixture after the recording has been applied. Each case has a fixture of
        // its own, so no nodes carry over from the case before.
        std::function<void(Game3DFixture &)> check;
    };
    const std::vector<Case> cases{
        {"a frame without poses adds an empty element and no path point",
            recordingWith(6, {{kNose}}, {1}),
            [](Game3DFixture &f) {
                // Frame 1 is the one left without poses. Its elements exist but are empty, which
                // keeps later indexes equal to frame numbers, while the path simply skips it: 6 −
                // 1 = 5 points.
                EXPECT_TRUE(f.model->frameNodes()[1].landmarks.empty());
                EXPECT_TRUE(f.model->precomputedFramePositions()[1].isEmpty());
                EXPECT_EQ(f.node(f.model->trajectoryNodesByName().at(kNose)).points.size(), 5u);
            }},
        {"a name twice in one pose gets two spheres at the later position",
            recordingWith(1, {{kNose, 0.2f, 0.2f}, {kNose, 0.7f, 0.7f}}),
            [](Game3DFixture &f) {
                // The later entry, (0.7, 0.7), decides the place of both spheres; nothing is left
                // at (0.2, 0.2).
                const auto &spheres = f.model->prerecordedLandmarkNodesByName().at(kNose);
                ASSERT_EQ(spheres.size(), 2u);
                for (auto id : spheres)
                    expectNear(f.node(id).position, Game3DGameViewModel::recordedPosition(0.7, 0.7, 0));
                // Each occurrence is a point of the path.
                EXPECT_EQ(f.node(f.model->trajectoryNodesByName().at(kNose)).points.size(), 2u);
            }},
        {"a bone with a missing end is not built; coinciding ends give height 0 along Y",
            recordingWith(1, {{kLShoulder, 0.4f, 0.6f}, {kLElbow, 0.4f, 0.6f}, {kLKnee}}),
            [](Game3DFixture &f) {
                // Shoulder and elbow form the single bone, as the knee has no hip to join. With
                // both ends at (0.4, 0.6) there is no direction to turn to, so the rotation has to
                // be the identity, which is what a default QQuaternion is.
                ASSERT_EQ(f.model->prerecordedSkeletonNodes().size(), 1u);
                const SceneNode &bone = f.node(f.model->prerecordedSkeletonNodes().front().node);
                EXPECT_FLOAT_EQ(bone.height, 0);
                EXPECT_EQ(bone.rotation, QQuaternion());
            }},
        {"a vertical bone keeps the cylinder's own orientation; a slanted one is turned",
            recordingWith(1, {{kLHip, 0.3f, 0.4f}, {kLKnee, 0.3f, 0.2f}, {kLShoulder, 0.3f, 0.5f}, {kLElbow, 0.6f, 0.5f}}),
            [](Game3DFixture &f) {
                // Bones are picked by their end names, so their order in the list does not matter.
                // Hip to knee points straight down, yet no half turn is expected: the cylinder
                // looks the same either way up. Its height is (0.4 − 0.2) · 32/9 ≈ 0.711; the
                // slanted one's is (0.6 − 0.3) · 2 = 0.6.
                for (const auto &b : f.model->prerecordedSkeletonNodes()) {
                    const SceneNode &bone = f.node(b.node);
                    if (b.a == kLHip) {
                        EXPECT_EQ(bone.rotation, QQuaternion());
                        EXPECT_NEAR(bone.height, 0.2 * 32 / 9, kTolerance);
                    } else if (b.a == kLShoulder && b.b == kLElbow) {
                        // The Y axis turned onto the bone (along −X after the mirroring).
                        expectNear(bone.rotation.rotatedVector(QVector3D(0, 1, 0)), QVector3D(-1, 0, 0));
                        EXPECT_NEAR(bone.height, 0.6f, kTolerance);
                    }
                }
            }},
        {"per-frame arrays follow the frames read, whatever totalFrames says",
            recordingWith(7, {{kNose}}, {}, 40),
            [](Game3DFixture &f) {
                // Seven frames are read while totalFrames says 40. The arrays have 7 elements, but
                // the depth of the corridor follows the stated total: 40 · 2 = 80.
                EXPECT_EQ(f.model->frameNodes().size(), 7u);
                EXPECT_EQ(f.model->precomputedFramePositions().size(), 7u);
                EXPECT_DOUBLE_EQ(f.model->zExtent(), 80);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Game3DFixture f;
        f.apply(c.recording);
        c.check(f);
    }
}

TEST(Game3DScene, FloorLivePlaneAndCameraFollowTheRecording)
{
    // The two cases differ in what sets the floor's length. 50 frames are 100 deep and the length
    // stays at 160, equal to the width; 100 frames are 200 deep and give 200 + 20 = 220. The
    // floor's centre is at half the depth in both.
    const struct
    {
        int frames;
        float floorLength;
        float floorZ;
    } cases[] = {{50, 160, 50}, {100, 220, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frames);
        Game3DFixture f;
        f.apply(recordingWith(c.frames, {{kNose}}));
        const TrainingBallScene &scene = f.model->sceneData();
        // The far plane lies 10 beyond the corridor's depth, so the last frame is not clipped: 110
        // for 50 frames.
        EXPECT_FLOAT_EQ(scene.camera.farPlane, float(c.frames) * 2 + 10);
        const SceneNode &floor = f.node(*f.model->gridPlaneNode());
        EXPECT_FLOAT_EQ(floor.width, 160);
        EXPECT_FLOAT_EQ(floor.length, c.floorLength);
        expectNear(floor.position, QVector3D(0, -10, c.floorZ));
        // A quarter turn about X: the plane's own Y axis ends up along the depth axis instead of
        // upright.
        expectNear(floor.rotation.rotatedVector(QVector3D(0, 1, 0)), QVector3D(0, 0, -1));

        // At the start of a scenario: plane at −4, camera 2 behind it, turned half round.
        const SceneNode &plane = f.node(*f.model->liveXYPlaneNode());
        // The plane is 1.2 times the area a picture maps to: 2 · 1.2 = 2.4 wide and 32/9 · 1.2 ≈
        // 4.267 high, leaving a margin around joints at the picture's edge.
        EXPECT_NEAR(plane.width, 2.4, kTolerance);
        EXPECT_NEAR(plane.length, 32.0 / 9 * 1.2, kTolerance);
        EXPECT_NEAR(plane.opacity, 0.18, kTolerance);
        expectNear(plane.position, QVector3D(0, 0, -4));
        expectNear(scene.camera.position, QVector3D(0, 0, -6));
        expectNear(scene.camera.eulerDegrees, QVector3D(0, 180, 0));
    }
}

TEST(Game3DScene, OnlyEnabledJointsAreShown)
{
    Game3DFixture f;
    f.apply(recordingWith(6, {{kLShoulder}, {kLElbow}, {kNose}}));
    Game3DGameViewModel &m = *f.model;
    const struct
    {
        const char *name;
        QSet<QString> enabled;
        // Applies to spheres and paths alike. Six frames give each joint two spheres, from frames
        // 0 and 5, and both have to follow the name.
        std::set<QString> shownTargets;
        bool boneShown;
    } cases[] = {
        {"nothing enabled", {}, {}, false},
        {"a bone between an enabled and a disabled joint", allOf({kLShoulder, kNose}), {kLShoulder, kNose}, false},
        {"both ends enabled", allOf({kLShoulder, kLElbow}), {kLShoulder, kLElbow}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so each set must fully replace the one before. Visibility is
        // applied after the names are set, and the nodes are read only then.
        m.setEnabledLandmarkNames(c.enabled);
        m.applyLandmarkVisibility();
        for (const auto &[name, nodes] : m.prerecordedLandmarkNodesByName())
            for (auto id : nodes)
                EXPECT_EQ(!f.node(id).hidden, c.shownTargets.count(name) == 1) << name.toStdString();
        for (const auto &[name, id] : m.trajectoryNodesByName())
            EXPECT_EQ(!f.node(id).hidden, c.shownTargets.count(name) == 1) << name.toStdString();
        // Shoulder to elbow is the only kind of bone in this recording, so one flag covers the
        // whole list.
        for (const auto &bone : m.prerecordedSkeletonNodes())
            EXPECT_EQ(!f.node(bone.node).hidden, c.boneShown);
    }
}

TEST(Game3DScene, ALiveJointAndTheRecordedJointOfTheMirrorImageMeet)
{
    // The player mirrors the performer: a live joint at (x, y) meets the recorded joint of the other side
    // at (1 − x, y), the recording of the mirror image.
    const struct
    {
        const char *live;
        const char *recorded;
        double x, y;
    } cases[] = {
        {"left_wrist_1", "right_wrist_1", 0.2, 0.8},
        {"right_ankle_1", "left_ankle_1", 0.65, 0.1},
        {"nose", "nose", 0.5, 0.9},
        {"left_shoulder_1", "right_shoulder_1", 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.live);
        EXPECT_EQ(Game3DGameViewModel::mirroredJointName(QString::fromLatin1(c.live)), QString::fromLatin1(c.recorded));
        // For the first row the live x is (0.2 − 0.5) · 2 = −0.6, and the recorded x at 1 − 0.2 =
        // 0.8 is (0.5 − 0.8) · 2 = −0.6 as well. Height is not mirrored: both are at 0.3 · 32/9 ≈
        // 1.067.
        expectNear(Game3DGameViewModel::livePosition(c.x, c.y, 0),
            Game3DGameViewModel::recordedPosition(1 - c.x, c.y, 0));
        // Upright: a raised hand goes up, the player's own left goes to the picture's left.
        expectNear(Game3DGameViewModel::livePosition(c.x, c.y, 0), QVector3D(float((c.x - 0.5) * 2), float((c.y - 0.5) * 32 / 9), 0));
    }

    // Through the pose handling: the live node carries the mirrored name and the recorded joint's place.
    Game3DFixture f;
    f.apply(recordingWith(1, {{QStringLiteral("right_wrist_1"), 0.8f, 0.8f}}));
    f.showPose({{QStringLiteral("left_wrist_1"), 0.2f, 0.8f}});
    // Stops the test before the lookup with at(), which would throw if the node were stored under
    // the unmirrored name.
    ASSERT_EQ(f.model->liveNodes().count(QStringLiteral("right_wrist_1")), 1u);
    const QVector3D live = f.node(f.model->liveNodes().at(QStringLiteral("right_wrist_1"))).position;
    const QVector3D target = f.node(f.model->prerecordedLandmarkNodesByName().at(QStringLiteral("right_wrist_1")).front()).position;
    // Only x and y have to agree; depth is left out because the live joint and the recorded one
    // need not be equally deep for the player to match them on screen.
    EXPECT_NEAR(live.x(), target.x(), kTolerance);
    EXPECT_NEAR(live.y(), target.y(), kTolerance);
}
