// The follow-along pose helpers with worked values, and the joint-picture cache.
#include "followalong/FollowAlongPose.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The map sorts by name, so the order in which entries are written has no effect on a test.
JointPoints joints(std::initializer_list<std::pair<const char *, QPointF>> entries)
{
    JointPoints result;
    for (const auto &[name, point] : entries)
        result.insert(QString::fromUtf8(name), point);
    return result;
}
} // namespace

TEST(FollowAlongPose, BodyHeight)
{
    struct Case
    {
        JointPoints joints;
        std::optional<double> expected;
    };
    // Height is the vertical distance from head to ankles, whatever its sign and ignoring x. Eyes
    // go before the nose and pairs are averaged: eyes (0.2 + 0.4) / 2 = 0.3 and ankles (1.0 + 0.8)
    // / 2 = 0.9 give 0.6, with the nose at 0 ignored. The neck can stand in for the head but the
    // root cannot, and without any ankle there is no height.
    const Case cases[] = {
        {joints({{"nose", {0, 0.2}}, {"right_ankle_1", {0, 0.9}}}), 0.7},
        {joints({{"left_eye_1", {0, 0.2}}, {"right_eye_1", {0, 0.4}}}), std::nullopt},
        {joints({{"left_eye_1", {0, 0.2}}, {"right_eye_1", {0, 0.4}}, {"nose", {0, 0}}, {"left_ankle_1", {0, 1.0}},
             {"right_ankle_1", {0, 0.8}}}),
            0.6},
        {joints({{"right_eye_1", {0, 0.3}}, {"nose", {0, 0}}, {"left_ankle_1", {0, 0.9}}}), 0.6},
        {joints({{"neck_1", {5, 0.9}}, {"left_ankle_1", {0, 0.1}}}), 0.8},
        {joints({{"root", {0, 0.5}}, {"left_ankle_1", {0, 0.1}}}), std::nullopt},
        {JointPoints(), std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::optional<double> height = bodyHeight(cases[i].joints);
        // Stops here on a mismatch, so that the expected value is not read below when it is unset.
        ASSERT_EQ(height.has_value(), cases[i].expected.has_value()) << "case " << i;
        if (height) {
            EXPECT_NEAR(*height, *cases[i].expected, 1e-12) << "case " << i;
        }
    }
}

TEST(FollowAlongPose, AspectFitRect)
{
    struct Case
    {
        QSizeF content;
        QRectF container;
        QRectF expected;
    };
    // The smaller of the two ratios sets the scale and the rest is split evenly. For 1920 x 1080
    // in a 1000 square, 1000 / 1920 gives a height of 562.5 and a top of (1000 - 562.5) / 2 =
    // 218.75. A zero or negative side in either size gives an empty rectangle.
    const Case cases[] = {
        {{1920, 1080}, {0, 0, 1000, 1000}, {0, 218.75, 1000, 562.5}},
        {{360, 640}, {0, 0, 1280, 720}, {437.5, 0, 405, 720}},
        // The container's origin is not added.
        {{100, 100}, {50, 50, 200, 100}, {50, 0, 100, 100}},
        {{1920, 0}, {0, 0, 1000, 1000}, {}},
        {{1920, 1080}, {0, 0, 0, 1000}, {}},
        {{-1, 1080}, {0, 0, 1000, 1000}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(aspectFitRect(c.content, c.container), c.expected);
}

TEST(FollowAlongPose, BaseJointNamesAndGroups)
{
    // Names are trimmed and lower-cased before the side and the "_1" come off. "left_" is removed
    // first and "right_" after it, once each: "left_right_x" loses both, while "right_left_x"
    // keeps its "left_".
    const std::pair<const char *, const char *> names[] = {{"left_wrist_1", "wrist"}, {"right_wrist_1", "wrist"},
        {" Left_Wrist_1 ", "wrist"}, {"neck_1", "neck"}, {"root", "root"}, {"nose", "nose"},
        {"left_right_x", "x"}, {"right_left_x", "left_x"}, {"\nRIGHT_ANKLE_1\t", "ankle"}, {"_1", ""}};
    for (const auto &[name, base] : names)
        EXPECT_EQ(baseJointName(QString::fromUtf8(name)), QString::fromUtf8(base)) << name;

    const auto groups = groupPointsByBaseJointName(
        joints({{"left_wrist_1", {1, 2}}, {"right_wrist_1", {3, 4}}, {"nose", {5, 6}}}));
    ASSERT_EQ(groups.size(), 2);
    // Each entry keeps its full joint name, and left comes before right because the source map is
    // walked in key order.
    const std::vector<std::pair<QString, QPointF>> wrists{{"left_wrist_1", {1, 2}}, {"right_wrist_1", {3, 4}}};
    EXPECT_EQ(groups.value("wrist"), wrists);
    EXPECT_EQ(groups.value("nose").size(), 1u);
}

TEST(FollowAlongPose, MissingBodyParts)
{
    const QStringList all{"Eye/Nose", "Neck", "Shoulder", "Elbow", "Wrist", "Hip", "Knee", "Left Ankle", "Right Ankle"};
    EXPECT_EQ(missingBodyParts({}), all);
    QStringList allButWrist = all;
    allButWrist.removeAll("Wrist");
    // One side is enough for a paired part, and only the name counts: the point here is (0, 0).
    EXPECT_EQ(missingBodyParts(joints({{"left_wrist_1", {}}})), allButWrist);
    const JointPoints whole = joints({{"nose", {}}, {"neck_1", {}}, {"right_shoulder_1", {}}, {"left_elbow_1", {}},
        {"right_wrist_1", {}}, {"left_hip_1", {}}, {"right_knee_1", {}}, {"left_ankle_1", {}}, {"right_ankle_1", {}}});
    EXPECT_TRUE(missingBodyParts(whole).isEmpty());
    // Ankles are the exception to the one-side rule; each is needed and reported by itself.
    JointPoints oneAnkle = whole;
    oneAnkle.remove("left_ankle_1");
    EXPECT_EQ(missingBodyParts(oneAnkle), QStringList{"Left Ankle"});
}

TEST(FollowAlongPose, ScalePointsAboutRoot)
{
    const JointPoints body = joints({{"root", {100, 100}}, {"left_wrist_1", {150, 80}}, {"neck_1", {100, 50}}});
    // Each point moves along its line from the pivot: 100 + 2 * (150 - 100) = 200 and 100 + 2 *
    // (80 - 100) = 60. The pivot itself stays put.
    EXPECT_EQ(scalePointsAboutRoot(body, 2).value("left_wrist_1"), QPointF(200, 60));
    EXPECT_EQ(scalePointsAboutRoot(body, 2).value("root"), QPointF(100, 100));
    // Factors within a hair of 1, and those that are zero, negative or not finite, must return the
    // points exactly as they came.
    for (double unchanged : {1.005, 0.995, 1.0, 0.0, -2.0, double(INFINITY), double(NAN)})
        EXPECT_EQ(scalePointsAboutRoot(body, unchanged), body) << unchanged;
    EXPECT_TRUE(scalePointsAboutRoot({}, 2).isEmpty());

    // Pivots after the root: the neck, then the left hip, then the first joint.
    EXPECT_EQ(scalePointsAboutRoot(joints({{"neck_1", {10, 10}}, {"left_hip_1", {0, 0}}, {"nose", {20, 10}}}), 0.5)
                  .value("nose"),
        QPointF(15, 10));
    // "a" sorts before the hip, yet the hip is the pivot: 10 + 3 * (0 - 10) = -20. Had "a" been
    // chosen, it would not have moved.
    EXPECT_EQ(scalePointsAboutRoot(joints({{"left_hip_1", {10, 10}}, {"a", {0, 0}}}), 3).value("a"), QPointF(-20, -20));
    // The map keeps its keys in order: "a" comes first.
    EXPECT_EQ(scalePointsAboutRoot(joints({{"b", {10, 10}}, {"a", {1, 1}}}), 3).value("b"), QPointF(28, 28));
}

TEST(FollowAlongPose, LandmarkImageNames)
{
    // Matching ignores case and looks for the part anywhere in the name, with the wrist tried
    // before the hip. A name with no known part, or an empty one, gets "default".
    const std::pair<const char *, const char *> names[] = {{"LEFT_EAR_1", "Ear"}, {"left_heel", "default"},
        {"wrist_hip", "Wrist"}, {"right_ankle_1", "Ankle"}, {"left_elbow_1", "Elbow"}, {"left_shoulder_1", "Shoulder"},
        {"right_hip_1", "Hip"}, {"left_knee_1", "Knee"}, {"left_eye_1", "Eye"}, {"nose", "nose"}, {"neck_1", "neck"},
        {"root", "root"}, {"", "default"}};
    for (const auto &[joint, image] : names)
        EXPECT_EQ(landmarkImageName(QString::fromUtf8(joint)), QString::fromUtf8(image)) << joint;
}

TEST(FollowAlongPose, EveryJointPictureIsDrawnOnceAndShared)
{
    for (const char *name :
        {"Wrist", "Ankle", "Elbow", "Shoulder", "Hip", "Knee", "Eye", "Ear", "nose", "neck", "root", "default"}) {
        const QImage image = landmarkImage(QString::fromUtf8(name));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(64, 64));
        // The centre pixel shows that something was painted, not just that an image was allocated.
        EXPECT_NE(image.pixelColor(32, 32).alpha(), 0) << name;
        // The cache hands out the same picture, not a new drawing.
        EXPECT_EQ(landmarkImage(QString::fromUtf8(name)).cacheKey(), image.cacheKey());
    }
    EXPECT_TRUE(landmarkImage(QStringLiteral("NoSuchPicture")).isNull());
    // The failed lookup just above is cached too, as a null image, so a value is present even
    // though there is no picture.
    EXPECT_TRUE(cachedLandmarkImage(QStringLiteral("NoSuchPicture")).has_value());

    // The pixels are left unset because only the cache key is compared; copies that share their
    // data have the same key.
    QImage stored(2, 2, QImage::Format_ARGB32);
    storeLandmarkImage(stored, QStringLiteral("test-only"));
    ASSERT_TRUE(cachedLandmarkImage(QStringLiteral("test-only")));
    EXPECT_EQ(cachedLandmarkImage(QStringLiteral("test-only"))->cacheKey(), stored.cacheKey());

    // Painters on several threads at once all get the one picture.
    std::vector<qint64> keys(8);
    std::vector<std::unique_ptr<QThread>> threads;
    // The keys are sized beforehand and each thread writes only its own element, so no lock is
    // needed. QThread::create leaves ownership with the caller, hence the unique_ptr.
    for (size_t i = 0; i < keys.size(); ++i)
        threads.emplace_back(QThread::create([&keys, i] { keys[i] = landmarkImage(QStringLiteral("Knee")).cacheKey(); }));
    for (auto &thread : threads)
        thread->start();
    // All threads must have finished before the keys are read and before the QThread objects are
    // destroyed.
    for (auto &thread : threads)
        thread->wait();
    for (qint64 key : keys)
        EXPECT_EQ(key, landmarkImage(QStringLiteral("Knee")).cacheKey());
}
