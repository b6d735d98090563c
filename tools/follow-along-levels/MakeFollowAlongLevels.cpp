// Build step: writes the built-in levels of the follow-along games (Dance, Kung Fu, Work out). Each level
// is a video of our drawn performer moving by the keyframes below, and the pose file that the offline
// analysis (OfflineVideoAnalyzer with the body detector) makes of that video, exactly as for a video the
// user imports; then the three catalogues. Beside them, for the tests: the drawn joints of every level
// and one "player" clip per game, a person in front of the webcam who follows the first level.
//
// Usage: MakeFollowAlongLevels <levels folder> <test data folder>
#include "KeyframedFigure.h"
#include "levels/LevelCatalogue.h"
#include "levels/OfflineVideoAnalyzer.h"
#include "levels/VideoPoseData.h"
#include "vision/BodyPoseDetector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace KeyframedFigure;

namespace {

constexpr int kFrameRate = 30;

// A camera 2 m in front of the performer, level with the chest: the picture spans pictureHeight metres
// from floorBelow under the floor up, so shoes stand clear of the edge and raised hands stay in.
struct Camera
{
    int width;
    int height;
    double pictureHeight; // metres
    double floorBelow;    // metres of floor below the feet in the picture

    double pictureWidth() const { return pictureHeight * width / height; }
    double pixelsPerMetre() const { return height / pictureHeight; }
    cv::Point2d pixel(Point p) const
    {
        return {(0.5 + p.x / pictureWidth()) * width, (1.0 - (p.y + floorBelow) / pictureHeight) * height};
    }
    // Normalized picture coordinates, origin at the lower left, as the pose files hold them.
    Point normalized(Point p) const { return {0.5 + p.x / pictureWidth(), (p.y + floorBelow) / pictureHeight}; }
};

const Camera kLandscape{640, 360, 2.3, 0.15};
const Camera kPortrait{360, 640, 2.4, 0.15};

// ---- Drawing ----

const cv::Scalar kWall(214, 226, 236);
const cv::Scalar kFloor(118, 138, 160);
const cv::Scalar kSkin(150, 186, 228);
const cv::Scalar kShirt(64, 64, 196);
const cv::Scalar kTrousers(112, 64, 40);
const cv::Scalar kShoes(38, 38, 42);
const cv::Scalar kHair(34, 44, 72);
const cv::Scalar kDark(40, 40, 50);

Point plus(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

Point minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

Point times(Point a, double k)
{
    return {a.x * k, a.y * k};
}

Point unit(Point a)
{
    const double length = std::hypot(a.x, a.y);
    return length > 0 ? Point{a.x / length, a.y / length} : Point{0, 1};
}

// Everything in metres; the camera turns it into pixels.
class Painter
{
public:
    Painter(cv::Mat &picture, const Camera &camera)
        : m_picture(picture)
        , m_camera(camera)
    {
    }

    void limb(Point a, Point b, double width, const cv::Scalar &colour)
    {
        cv::line(m_picture, px(a), px(b), colour, std::max(1, int(std::lround(width * scale()))), cv::LINE_AA, 4);
    }
    void disc(Point c, double radius, const cv::Scalar &colour)
    {
        cv::circle(m_picture, px(c), std::max(1, int(std::lround(radius * scale() * 16))), colour, cv::FILLED,
            cv::LINE_AA, 4);
    }
    // An ellipse whose first axis runs along `along` (a direction in metres).
    void oval(Point c, Point along, double a, double b, const cv::Scalar &colour, double from = 0, double to = 360)
    {
        const double angle = std::atan2(-along.y, along.x) * 180.0 / pi; // pixels: y down
        cv::ellipse(m_picture, px(c), cv::Size(int(std::lround(a * scale() * 16)), int(std::lround(b * scale() * 16))),
            angle, from, to, colour, cv::FILLED, cv::LINE_AA, 4);
    }
    void polygon(const std::vector<Point> &points, const cv::Scalar &colour)
    {
        std::vector<cv::Point> corners;
        for (const Point &p : points)
            corners.push_back(px(p));
        cv::fillPoly(m_picture, std::vector<std::vector<cv::Point>>{corners}, colour, cv::LINE_AA, 4);
    }
    void stroke(Point a, Point b, double width, const cv::Scalar &colour)
    {
        cv::line(m_picture, px(a), px(b), colour, std::max(1, int(std::lround(width * scale()))), cv::LINE_AA, 4);
    }

private:
    double scale() const { return m_camera.pixelsPerMetre(); }
    // Sub-pixel positions: 4 fractional bits.
    cv::Point px(Point p) const
    {
        const cv::Point2d at = m_camera.pixel(p);
        return {int(std::lround(at.x * 16)), int(std::lround(at.y * 16))};
    }

    cv::Mat &m_picture;
    const Camera &m_camera;
};

void drawPerformer(cv::Mat &picture, const Camera &camera, const Joints &at)
{
    picture.setTo(kWall);
    const int floorRow = int(std::lround(camera.pixel({0, 0}).y));
    picture.rowRange(std::clamp(floorRow, 0, picture.rows), picture.rows).setTo(kFloor);
    Painter paint(picture, camera);

    // Legs and shoes.
    for (int s = 0; s < 2; ++s) {
        const Point hip = at[s == 0 ? leftHip : rightHip];
        const Point knee = at[s == 0 ? leftKnee : rightKnee];
        const Point ankle = at[s == 0 ? leftAnkle : rightAnkle];
        paint.limb(hip, knee, 0.16, kTrousers);
        paint.limb(knee, ankle, 0.12, kTrousers);
        const Point shin = unit(minus(ankle, knee));
        const Point outward{s == 0 ? 1.0 : -1.0, 0};
        // The shoe below the ankle, as on a foot: its top is where the shin ends.
        paint.oval(plus(plus(ankle, times(shin, 0.065)), times(outward, 0.03)), {shin.y, -shin.x}, 0.08, 0.04, kShoes);
    }

    // Torso: shirt from the shoulders to the hips, a neck above it.
    const Point up = unit(minus(at[neck], at[root]));
    const Point across{up.y, -up.x}; // toward the performer's right
    const Point headCentre = plus(plus(at[leftEye], times(minus(at[rightEye], at[leftEye]), 0.5)), times(up, -0.01));
    paint.limb(at[neck], headCentre, 0.09, kSkin);
    paint.polygon({plus(plus(at[leftShoulder], times(across, -0.05)), times(up, 0.03)),
                      plus(plus(at[rightShoulder], times(across, 0.05)), times(up, 0.03)),
                      plus(at[rightHip], times(across, 0.05)), plus(at[leftHip], times(across, -0.05))},
        kShirt);
    paint.limb(at[leftShoulder], at[rightShoulder], 0.1, kShirt);

    // Arms: sleeves, bare forearms, hands.
    for (int s = 0; s < 2; ++s) {
        const Point shoulder = at[s == 0 ? leftShoulder : rightShoulder];
        const Point elbow = at[s == 0 ? leftElbow : rightElbow];
        const Point wrist = at[s == 0 ? leftWrist : rightWrist];
        // Short sleeves: bare skin from halfway down the upper arm shows where the elbow bends.
        paint.limb(shoulder, elbow, 0.085, kSkin);
        paint.limb(shoulder, plus(shoulder, times(minus(elbow, shoulder), 0.45)), 0.105, kShirt);
        paint.limb(elbow, wrist, 0.075, kSkin);
        // A hand of a person's size past the wrist, and a band on the wrist: a short hand reads as the end
        // of the forearm and pulls the found wrist toward the elbow.
        const Point along = unit(minus(wrist, elbow));
        paint.oval(plus(wrist, times(along, 0.085)), along, 0.09, 0.045, kSkin);
        paint.stroke(plus(wrist, times({along.y, -along.x}, 0.042)), plus(wrist, times({-along.y, along.x}, 0.042)),
            0.022, kDark);
    }

    // Head: face, ears, hair on top.
    paint.oval(headCentre, up, 0.12, 0.09, kSkin);
    paint.oval(plus(headCentre, times(up, 0.025)), up, 0.105, 0.1, kHair, -90, 90);
    for (const Joint ear : {leftEar, rightEar}) {
        const Point outward = times(across, ear == leftEar ? -1.0 : 1.0);
        paint.oval(plus(at[ear], times(outward, 0.015)), up, 0.035, 0.02, kSkin);
    }
    for (const Joint eye : {leftEye, rightEye}) {
        paint.oval(at[eye], across, 0.02, 0.012, cv::Scalar(250, 250, 250));
        paint.disc(at[eye], 0.009, kDark);
        paint.stroke(plus(at[eye], plus(times(up, 0.03), times(across, -0.018))),
            plus(at[eye], plus(times(up, 0.03), times(across, 0.018))), 0.008, kHair);
    }
    paint.stroke(plus(at[nose], times(up, 0.035)), at[nose], 0.012, cv::Scalar(120, 150, 200));
    paint.oval(plus(at[nose], times(up, -0.045)), across, 0.03, 0.01, cv::Scalar(70, 70, 170));
}

// ---- Levels ----

struct LevelSpec
{
    CustomLevelGame game;
    qint64 number;
    std::optional<QString> title;
    QString stem;
    double seconds;
    bool portrait;
    std::vector<QString> landmarks;
    std::vector<Keyframe> keys;
};

Posture with(Posture p, std::array<double, 2> arm, std::array<double, 2> elbow)
{
    p.arm = arm;
    p.elbow = elbow;
    return p;
}

// Repeats a bar of keyframes (times from 0) from `start` until `end`, then returns to the first posture.
std::vector<Keyframe> loop(const Posture &rest, const std::vector<Keyframe> &bar, double barLength, double start,
    double end)
{
    std::vector<Keyframe> keys{{0.0, rest}, {start, rest}};
    for (double t = start; t + barLength <= end - 1.0 + 1e-9; t += barLength) {
        for (const Keyframe &key : bar)
            keys.push_back({t + key.time, key.posture});
    }
    keys.push_back({keys.back().time + 0.8, rest});
    keys.push_back({end, rest});
    return keys;
}

std::vector<Keyframe> danceSideSteps()
{
    // Step right, clap over the head; step left, clap; arms swing low between.
    Posture out = with(Posture(), {45, 45}, {60, 60});
    Posture right = out;
    right.shift = -0.3;
    right.leg = {10, 14};
    Posture clapRight = with(right, {160, 160}, {25, 25});
    Posture left = out;
    left.shift = 0.3;
    left.leg = {14, 10};
    Posture clapLeft = with(left, {160, 160}, {25, 25});
    return loop(Posture(), {{0.6, right}, {1.2, clapRight}, {1.8, out}, {2.4, left}, {3.0, clapLeft}, {3.6, out}},
        3.6, 0.8, 16.0);
}

std::vector<Keyframe> danceDisco()
{
    // One arm points up across, the other down; hips sway.
    Posture a = with(Posture(), {150, 20}, {10, 20});
    a.lean = 8;
    a.leg = {12, 6};
    Posture b = with(Posture(), {20, 150}, {20, 10});
    b.lean = -8;
    b.leg = {6, 12};
    Posture mid = with(Posture(), {70, 70}, {70, 70});
    mid.squat = 0.25;
    return loop(Posture(), {{0.5, a}, {1.0, mid}, {1.5, b}, {2.0, mid}}, 2.0, 0.8, 14.0);
}

std::vector<Keyframe> danceWave()
{
    // Arms rise in a wave, a bounce at the bottom, a knee lifted to the side.
    Posture low = with(Posture(), {30, 30}, {40, 40});
    low.squat = 0.35;
    Posture wide = with(Posture(), {95, 95}, {70, 70});
    Posture high = with(Posture(), {165, 165}, {10, 10});
    Posture kneeLeft = with(Posture(), {110, 60}, {40, 60});
    kneeLeft.leg = {55, 4};
    kneeLeft.knee = {-60, 0};
    Posture kneeRight = with(Posture(), {60, 110}, {60, 40});
    kneeRight.leg = {4, 55};
    kneeRight.knee = {0, -60};
    return loop(Posture(),
        {{0.5, low}, {1.0, wide}, {1.5, high}, {2.0, wide}, {2.5, kneeLeft}, {3.0, low}, {3.5, kneeRight}, {4.0, low}},
        4.0, 0.8, 18.0);
}

Posture horseStance()
{
    Posture p = with(Posture(), {25, 25}, {115, 115});
    p.squat = 0.45;
    p.leg = {22, 22};
    return p;
}

std::vector<Keyframe> kungFuPunches()
{
    // From the horse stance, punches out to either side, then both.
    const Posture guard = horseStance();
    Posture left = with(guard, {88, 25}, {0, 115});
    Posture right = with(guard, {25, 88}, {115, 0});
    Posture both = with(guard, {88, 88}, {0, 0});
    return loop(Posture(), {{0.7, guard}, {1.1, left}, {1.6, guard}, {2.0, right}, {2.5, guard}, {2.9, both},
                                {3.5, guard}},
        3.5, 0.8, 16.0);
}

std::vector<Keyframe> kungFuBlocks()
{
    // Rising blocks over the head and outward blocks, in a front stance.
    Posture stance = with(Posture(), {35, 35}, {-100, -100});
    stance.squat = 0.2;
    stance.leg = {14, 14};
    // A rising block holds the forearm across above the head; an outward block holds it upright.
    Posture riseLeft = with(stance, {120, 35}, {130, -100});
    Posture riseRight = with(stance, {35, 120}, {-100, 130});
    Posture outLeft = with(stance, {75, 35}, {105, -100});
    Posture outRight = with(stance, {35, 75}, {-100, 105});
    return loop(Posture(), {{0.6, stance}, {1.0, riseLeft}, {1.6, stance}, {2.0, riseRight}, {2.6, stance},
                                {3.0, outLeft}, {3.6, stance}, {4.0, outRight}, {4.6, stance}},
        4.6, 0.8, 15.0);
}

std::vector<Keyframe> kungFuKick()
{
    // Chamber, side kick, recover; on both sides, with a punch after each.
    Posture guard = with(Posture(), {30, 30}, {110, 110});
    guard.leg = {8, 8};
    Posture chamberLeft = guard;
    chamberLeft.leg = {50, 6};
    chamberLeft.knee = {-70, 0};
    chamberLeft.lean = -12;
    Posture kickLeft = chamberLeft;
    kickLeft.leg = {72, 6};
    kickLeft.knee = {0, 0};
    kickLeft.lean = -22;
    Posture punchLeft = with(guard, {90, 30}, {0, 110});
    Posture chamberRight = mirrored(chamberLeft);
    Posture kickRight = mirrored(kickLeft);
    Posture punchRight = with(guard, {30, 90}, {110, 0});
    return loop(Posture(), {{0.6, guard}, {1.2, chamberLeft}, {1.6, kickLeft}, {2.1, chamberLeft}, {2.6, guard},
                                {3.0, punchLeft}, {3.5, guard}, {4.1, chamberRight}, {4.5, kickRight},
                                {5.0, chamberRight}, {5.5, guard}, {5.9, punchRight}, {6.4, guard}},
        6.4, 0.8, 18.0);
}

std::vector<Keyframe> workoutJumpingJacks()
{
    // Elbows a little soft, as people swing them: a straight arm level with the shoulder is the pose the
    // detector finds worst.
    Posture closed = with(Posture(), {10, 10}, {10, 10});
    Posture open = with(Posture(), {158, 158}, {20, 20});
    open.leg = {16, 16};
    Posture hop = blend(closed, open, 0.5);
    hop.lift = 0.07;
    return loop(closed, {{0.4, hop}, {0.8, open}, {1.2, hop}, {1.6, closed}}, 1.6, 1.0, 14.0);
}

std::vector<Keyframe> workoutSquats()
{
    Posture up = with(Posture(), {20, 20}, {30, 30});
    up.leg = {9, 9};
    Posture low = with(up, {45, 45}, {-70, -70}); // hands together in front
    low.squat = 1;
    return loop(up, {{1.4, low}, {2.0, low}, {3.4, up}}, 3.4, 0.8, 16.0);
}

std::vector<Keyframe> workoutArmRaises()
{
    // Presses from the shoulders to straight over the head, then one arm at a time.
    Posture rack = with(Posture(), {100, 100}, {75, 75});
    Posture press = with(Posture(), {168, 168}, {8, 8});
    Posture left = with(Posture(), {168, 100}, {8, 75});
    Posture right = with(Posture(), {100, 168}, {75, 8});
    return loop(Posture(), {{0.8, rack}, {1.6, press}, {2.4, rack}, {3.2, left}, {4.0, rack}, {4.8, right},
                                {5.6, rack}},
        5.6, 0.8, 13.0);
}

std::vector<QString> keys(std::initializer_list<const char *> names)
{
    std::vector<QString> result;
    for (const char *name : names)
        result.push_back(QString::fromUtf8(name));
    return result;
}

std::vector<LevelSpec> levels()
{
    using G = CustomLevelGame;
    return {
        {G::dance, 1, std::nullopt, "dance_01", 16.0, false, keys({"left_wrist_1", "right_wrist_1", "left_ankle_1",
            "right_ankle_1"}), danceSideSteps()},
        {G::dance, 2, std::nullopt, "dance_02", 14.0, false, keys({"left_wrist_1", "right_wrist_1", "left_elbow_1",
            "right_elbow_1", "left_knee_1", "right_knee_1"}), danceDisco()},
        {G::dance, 3, std::nullopt, "dance_03", 18.0, false, {}, danceWave()},
        {G::kungFu, 1, QString("马步冲拳"), "kungfu_01", 16.0, false, keys({"left_wrist_1", "right_wrist_1",
            "left_elbow_1", "right_elbow_1"}), kungFuPunches()},
        {G::kungFu, 2, QString("上格下挡"), "kungfu_02", 15.0, false, keys({"left_wrist_1", "right_wrist_1",
            "left_elbow_1", "right_elbow_1", "left_shoulder_1", "right_shoulder_1"}), kungFuBlocks()},
        {G::kungFu, 3, QString("侧踢组合"), "kungfu_03", 18.0, false, {}, kungFuKick()},
        {G::workout, 1, QString("开合跳"), "workout_01", 14.0, false, keys({"left_wrist_1", "right_wrist_1",
            "left_ankle_1", "right_ankle_1"}), workoutJumpingJacks()},
        {G::workout, 2, QString("深蹲"), "workout_02", 16.0, false, keys({"neck_1", "left_hip_1", "right_hip_1",
            "left_knee_1", "right_knee_1"}), workoutSquats()},
        {G::workout, 3, QString("举臂"), "workout_03", 13.0, true, {}, workoutArmRaises()},
    };
}

// The player of a game's first level: holds the right wrist still where the start circle is (the middle
// of the picture, 32 % from its top) for a second, then follows the level's moves mirrored.
std::vector<Keyframe> playerKeys(const LevelSpec &level, const Camera &camera)
{
    const Point circle{0, (1.0 - 0.32) * camera.pictureHeight - camera.floorBelow};
    // The right hand raised toward the middle, the elbow bent (a straight arm level with the shoulder is
    // the pose the detector finds worst): find the raise for the circle's height, then move the body so
    // that the wrist is at the middle.
    double lowAngle = 20;
    double highAngle = 120;
    Posture hold = Posture();
    for (int i = 0; i < 60; ++i) {
        hold.arm[1] = (lowAngle + highAngle) / 2;
        hold.elbow[1] = 45;
        if (place(hold, 0)[rightWrist].y < circle.y)
            lowAngle = hold.arm[1];
        else
            highAngle = hold.arm[1];
    }
    hold.shift = -place(hold, 0)[rightWrist].x;
    std::vector<Keyframe> keys{{0.0, hold}, {1.0, hold}};
    for (const Keyframe &key : level.keys)
        keys.push_back({key.time + 1.6, mirrored(key.posture)});
    return keys;
}

// ---- Output ----

double swayAt(double time)
{
    return 0.012 * std::sin(2 * pi * time / 3.7);
}

// The drawn joints as a pose file, confidences 1: what the analysis should find.
VideoPoseData drawnJoints(const QString &videoName, const std::vector<Keyframe> &keys, double seconds,
    const Camera &camera)
{
    const QDateTime madeAt(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    const int frameCount = int(std::lround(seconds * kFrameRate));
    std::vector<FrameData> frames;
    for (int i = 0; i < frameCount; ++i) {
        const double time = double(i) / kFrameRate;
        const Joints at = place(postureAt(keys, time), swayAt(time));
        std::vector<LandmarkData> landmarks;
        for (int j = 0; j < jointCount; ++j) {
            const Point p = camera.normalized(at[j]);
            landmarks.emplace_back(unifiedJointName(Joint(j)), float(p.x), float(p.y), 1.0f);
        }
        frames.emplace_back(time, i, std::vector<PoseDataRecord>{PoseDataRecord(std::move(landmarks), 0.0f)});
    }
    return VideoPoseData(videoName, madeAt, double(frameCount) / kFrameRate, kFrameRate, frameCount, std::move(frames),
        madeAt, QStringLiteral(ZADADUR_VERSION), 1);
}

bool writeVideo(const QString &path, const std::vector<Keyframe> &keys, double seconds, const Camera &camera)
{
    cv::VideoWriter writer(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG,
        cv::VideoWriter::fourcc('m', 'p', '4', 'v'), kFrameRate, cv::Size(camera.width, camera.height));
    if (!writer.isOpened())
        return false;
    cv::Mat picture(camera.height, camera.width, CV_8UC3);
    const int frameCount = int(std::lround(seconds * kFrameRate));
    for (int i = 0; i < frameCount; ++i) {
        const double time = double(i) / kFrameRate;
        drawPerformer(picture, camera, place(postureAt(keys, time), swayAt(time)));
        writer.write(picture);
    }
    writer.release();
    return true;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "MakeFollowAlongLevels: cannot write %s: %s\n", qPrintable(path),
            qPrintable(file.errorString()));
        return false;
    }
    return true;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "MakeFollowAlongLevels: %s\n", qPrintable(message));
    QCoreApplication::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeFollowAlongLevels <levels folder> <test data folder>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QDir testData(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral(".")) || !testData.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "MakeFollowAlongLevels: cannot create the output folders\n");
        return 1;
    }

    const std::vector<LevelSpec> all = levels();
    for (const CustomLevelGame game : allCustomLevelGames) {
        std::vector<FollowAlongLevel> records;
        for (const LevelSpec &level : all) {
            if (level.game != game)
                continue;
            records.push_back({level.number, level.title, QStringLiteral("webcam"),
                QString(level.portrait ? "portrait" : "landscape"), level.stem + ".mp4", level.stem + ".json",
                level.landmarks});
        }
        if (!write(output.filePath(levelCatalogueFileName(game)), encodeLevelCatalogue(records)))
            return 1;
        const LevelSpec &first = *std::find_if(all.begin(), all.end(), [game](const LevelSpec &l) { return l.game == game; });
        const double seconds = first.seconds + 1.6;
        const QString player = rawValue(game) + QStringLiteral("_player.mp4");
        if (!writeVideo(testData.filePath(player), playerKeys(first, kLandscape), seconds, kLandscape)) {
            std::fprintf(stderr, "MakeFollowAlongLevels: cannot write %s\n", qPrintable(player));
            return 1;
        }
    }

    // Every level's video first, then all analyses at once: each runs on its own thread.
    for (const LevelSpec &level : all) {
        const Camera &camera = level.portrait ? kPortrait : kLandscape;
        const QString video = level.stem + QStringLiteral(".mp4");
        if (!writeVideo(output.filePath(video), level.keys, level.seconds, camera)) {
            std::fprintf(stderr, "MakeFollowAlongLevels: cannot write %s\n", qPrintable(video));
            return 1;
        }
        if (!write(testData.filePath(level.stem + QStringLiteral(".drawn.json")),
                drawnJoints(video, level.keys, level.seconds, camera).toJson()))
            return 1;
    }
    int running = 0;
    std::vector<std::shared_ptr<OfflineVideoAnalyzer>> analyzers;
    for (const LevelSpec &level : all) {
        const QString video = output.filePath(level.stem + QStringLiteral(".mp4"));
        const QString pose = output.filePath(level.stem + QStringLiteral(".json"));
        auto analyzer = OfflineVideoAnalyzer::create(QUrl::fromLocalFile(video), std::make_shared<BodyPoseDetector>());
        ++running;
        analyzer->start({}, [pose, &running](const OfflineAnalysisOutcome &outcome) {
            if (const auto *error = std::get_if<OfflineAnalysisError>(&outcome))
                fail(QStringLiteral("analysing %1 failed: %2").arg(pose, QString::fromUtf8(error->what())));
            else if (!write(pose, std::get<OfflineAnalysisResult>(outcome).poseData.toJson()))
                QCoreApplication::exit(1);
            else if (--running == 0)
                QCoreApplication::exit(0);
        });
        analyzers.push_back(std::move(analyzer));
    }
    return application.exec();
}
