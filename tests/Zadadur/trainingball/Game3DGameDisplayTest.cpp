// The training-ball screen drawing its scene under Xvfb: the floor grid, the live plane, the recorded
// targets, bones and paths down the corridor, and the live skeleton on the plane.
#include "Game3DGameTestSupport.h"
#include "QmlTestHarness.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A standing figure, arms half raised; `sway` moves it sideways.
std::vector<LandmarkAt> figure(float sway)
{
    const auto at = [sway](const char *name, float x, float y) { return LandmarkAt{QString::fromLatin1(name), x + sway, y}; };
    return {at("nose", 0.5f, 0.85f), at("neck_1", 0.5f, 0.75f), at("left_shoulder_1", 0.4f, 0.72f),
        at("right_shoulder_1", 0.6f, 0.72f), at("left_elbow_1", 0.33f, 0.62f), at("right_elbow_1", 0.67f, 0.62f),
        at("left_wrist_1", 0.28f, 0.52f), at("right_wrist_1", 0.72f, 0.52f), at("left_hip_1", 0.45f, 0.48f),
        at("right_hip_1", 0.55f, 0.48f), at("left_knee_1", 0.45f, 0.3f), at("right_knee_1", 0.55f, 0.3f),
        at("left_ankle_1", 0.45f, 0.12f), at("right_ankle_1", 0.55f, 0.12f)};
}

VideoPoseData swayingRecording(int frames)
{
    std::vector<FrameData> built;
    for (int i = 0; i < frames; ++i) {
        std::vector<LandmarkData> marks;
        for (const LandmarkAt &l : figure(0.1f * std::sin(float(i) / 8)))
            marks.emplace_back(l.name, l.x, l.y, 0.9f);
        std::vector<PoseDataRecord> poses;
        poses.emplace_back(std::move(marks), 0.5f);
        built.emplace_back(double(i) / 30, qint64(i), std::move(poses));
    }
    const QDateTime date(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    return VideoPoseData(u"clip.mp4"_s, date, double(frames) / 30, 30, frames, std::move(built), date, u"1.0.0"_s, 1);
}

int countPixels(const QImage &image, const std::function<bool(QColor)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (test(image.pixelColor(x, y)))
                ++n;
        }
    }
    return n;
}

} // namespace

TEST(Game3DGameDisplay, TheSceneDrawsTheCorridorAndTheLiveSkeleton)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    Game3DFixture f({{u"sway"_s, {}, swayingRecording(120)}});
    QmlTestHarness harness;
    ASSERT_TRUE(harness.load(u"trainingball/Game3DGameView.qml"_s, {{u"model"_s, QVariant::fromValue(f.model.get())}},
        QSize(1280, 720)));
    // The 3D layer sets the scene up and loads the catalogue's scenario.
    ASSERT_TRUE(harness.waitFor([&] { return !f.model->isLoading() && f.model->poseData().has_value(); }, 20000));
    f.finishIntro();
    f.model->togglePlayback(); // hold still for the picture
    f.showPose(figure(0));
    harness.settle(300);
    const QImage picture = harness.grab();
    ASSERT_FALSE(picture.isNull());
    picture.save(QStringLiteral(SCREENSHOT_DIR "/training-ball-scene.png"));

    // Live joints and bones: green. Targets: red shoulders, orange wrists, blue ankles. The plane tints
    // the middle blue; the floor below has grid lines darker than the background.
    const int green = countPixels(picture, [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 40; });
    const int red = countPixels(picture, [](QColor c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; });
    const int orange = countPixels(picture, [](QColor c) {
        return c.red() > 150 && c.green() > 70 && c.green() < c.red() - 40 && c.blue() < c.green() - 20;
    });
    const int blueTint = countPixels(picture, [](QColor c) { return c.blue() > c.red() + 20 && c.blue() > c.green() + 5; });
    EXPECT_GT(green, 40);
    EXPECT_GT(red, 20);
    EXPECT_GT(orange, 20);
    EXPECT_GT(blueTint, 2000);
    const QImage floor = picture.copy(0, picture.height() * 3 / 4, picture.width(), picture.height() / 4);
    const int gridLines = countPixels(floor, [](QColor c) {
        return std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8 && c.red() < 196 && c.red() > 120;
    });
    EXPECT_GT(gridLines, 50);
}
