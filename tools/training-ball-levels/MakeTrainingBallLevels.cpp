// Build step: writes the training-ball game's built-in levels into an output folder: the catalogue
// "PreRecordedConfig.json" and one pose recording per level, keyframed on a 19-joint performer seen by
// a landscape webcam (see README). Same input, same bytes: nothing here reads a clock or a random source.
//
// Usage: MakeTrainingBallLevels <output folder>
#include "KeyframedFigure.h"
#include "levels/VideoPoseData.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kFrameRate = 30;
using namespace KeyframedFigure;

// The camera: 2 m in front of the performer, level, a 56° vertical field of view, 16:9 pictures.
// The picture then spans 2.15 m from the floor up and 3.82 m across, raised hands included.
constexpr double kPictureHeight = 2.15; // metres
constexpr double kPictureWidth = kPictureHeight * 16.0 / 9.0;

// How a level's file names its joints. The game unifies every naming when it reads the file.
enum class Naming { unified, detector, otherTool };

QString jointName(Joint joint, Naming naming)
{
    // Names as motion-capture tools write them; the face keeps the detector's keys, which have no such form.
    static const char *const other[jointCount] = {"root", "Neck", "nose", "left_eye_1", "right_eye_1",
        "left_ear_1", "right_ear_1", "Left Shoulder", "right-shoulder", "left-forearm", "Right Forearm", "Left Hand",
        "Right Hand", "left_upLeg_joint", "right_upLeg_joint", "left_leg_joint", "right_leg_joint", "left_foot_joint",
        "Right-Foot"};
    const QString key = unifiedJointName(joint);
    switch (naming) {
    case Naming::unified: return key;
    case Naming::detector: return joint == root ? key : key + QStringLiteral("_joint");
    case Naming::otherTool: return QLatin1String(other[joint]);
    }
    return key;
}

struct Level
{
    QString id;
    qint64 number;
    QString file;     // as the catalogue names it
    QString fileName; // as written
    double seconds;
    Naming naming;
    std::vector<QString> landmarks;
    std::vector<Keyframe> keys;
};

Posture stand()
{
    return {};
}

Posture arms(double left, double right)
{
    Posture p;
    p.arm = {left, right};
    p.elbow = {0, 0};
    return p;
}

std::vector<Keyframe> handsUpKeys()
{
    const Posture down = stand();
    return {
        {0.0, down}, {1.0, down},
        {2.0, arms(172, 8)}, {3.0, arms(172, 8)}, {4.0, down},
        {5.0, arms(8, 172)}, {6.0, arms(8, 172)}, {7.0, down},
        {8.0, arms(168, 168)}, {9.0, arms(168, 168)}, {10.0, down},
        {10.6, arms(120, 120)}, {11.2, arms(168, 168)}, {12.0, arms(168, 168)},
    };
}

std::vector<Keyframe> sideReachKeys()
{
    // Over-the-head reaches: lean toward one side, the other arm sweeping over the head toward it.
    const auto overhead = [](int toLeft) {
        Posture p = arms(toLeft ? 40 : 185, toLeft ? 185 : 40);
        p.lean = toLeft ? 18 : -18;
        p.leg = {10, 10};
        return p;
    };
    // Out-to-the-side reaches at shoulder height.
    const auto outward = [](int toLeft) {
        Posture p = arms(toLeft ? 95 : 20, toLeft ? 20 : 95);
        p.lean = toLeft ? 10 : -10;
        p.leg = {10, 10};
        return p;
    };
    Posture wide = stand();
    wide.leg = {10, 10};
    return {
        {0.0, stand()}, {1.0, wide},
        {2.5, overhead(1)}, {3.5, overhead(1)}, {4.5, wide},
        {6.0, overhead(0)}, {7.0, overhead(0)}, {8.0, wide},
        {9.0, outward(1)}, {10.0, outward(1)}, {11.0, wide},
        {12.0, outward(0)}, {13.0, outward(0)}, {14.0, wide}, {15.0, stand()},
    };
}

std::vector<Keyframe> squatKeys()
{
    Posture up = arms(20, 20);
    up.leg = {8, 8};
    up.elbow = {30, 30};
    Posture low = up;
    low.squat = 1;
    low.arm = {70, 70};
    low.elbow = {15, 15};
    std::vector<Keyframe> keys{{0.0, up}};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.8 + 3.7 * i;
        keys.push_back({start + 1.4, low});
        keys.push_back({start + 2.0, low});
        keys.push_back({start + 3.4, up});
    }
    keys.push_back({16.0, up});
    return keys;
}

std::vector<Keyframe> jumpingJackKeys()
{
    Posture closed = arms(10, 10);
    Posture open = arms(158, 158);
    open.leg = {16, 16};
    std::vector<Keyframe> keys{{0.0, closed}, {1.0, closed}};
    // Each jack: a hop out, a hop back in; the feet leave the floor halfway through each move.
    const double period = 1.2;
    for (int i = 0; i < 10; ++i) {
        const double start = 1.0 + period * i;
        Posture hop = blend(closed, open, 0.5);
        hop.lift = 0.07;
        keys.push_back({start + period * 0.25, hop});
        keys.push_back({start + period * 0.5, open});
        keys.push_back({start + period * 0.75, hop});
        keys.push_back({start + period, closed});
    }
    keys.push_back({14.0, closed});
    return keys;
}

std::vector<Level> levels()
{
    // Catalogue order differs from play order on purpose: the game orders by number.
    return {
        {QStringLiteral("JumpingJacks"), 4, QStringLiteral("JumpingJacks.json"), QStringLiteral("JumpingJacks.json"),
            14.0, Naming::detector, {}, jumpingJackKeys()},
        {QStringLiteral("HandsUp"), 1, QStringLiteral("HandsUp.json"), QStringLiteral("HandsUp.json"), 12.0,
            Naming::unified, {QStringLiteral("left_wrist_1"), QStringLiteral("right_wrist_1")}, handsUpKeys()},
        {QStringLiteral("Squats"), 3, QStringLiteral("Squats"), QStringLiteral("Squats.json"), 16.0, Naming::otherTool,
            {QStringLiteral("Neck"), QStringLiteral("left_upLeg_joint"), QStringLiteral("right_upLeg_joint")},
            squatKeys()},
        {QStringLiteral("SideReach"), 2, QStringLiteral("SideReach.json"), QStringLiteral("SideReach.json"), 15.0,
            Naming::unified,
            {QStringLiteral("Left Hand"), QStringLiteral("Right Hand"), QStringLiteral("left-forearm"),
                QStringLiteral("right-forearm")},
            sideReachKeys()},
    };
}

float confidenceOf(Joint joint, int frame)
{
    // Face joints come out a little less sure than the body's; a slow wobble keeps them from being flat.
    const double base = joint >= nose && joint <= rightEar ? 0.82 : 0.9;
    return float(base + 0.05 * std::sin(0.11 * frame + int(joint)));
}

VideoPoseData record(const Level &level)
{
    const QDateTime madeAt(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    const int frameCount = int(std::lround(level.seconds * kFrameRate));
    std::vector<FrameData> frames;
    frames.reserve(size_t(frameCount));
    for (int i = 0; i < frameCount; ++i) {
        const double time = double(i) / kFrameRate;
        const double sway = 0.012 * std::sin(2 * pi * time / 3.7);
        const std::array<Point, jointCount> at = place(postureAt(level.keys, time), sway);
        std::vector<LandmarkData> landmarks;
        double minX = 1, maxX = 0, minY = 1, maxY = 0;
        for (int j = 0; j < jointCount; ++j) {
            const float x = float(0.5 + at[j].x / kPictureWidth);
            const float y = float(at[j].y / kPictureHeight);
            landmarks.emplace_back(jointName(Joint(j), level.naming), x, y, confidenceOf(Joint(j), i));
            minX = std::min(minX, double(x));
            maxX = std::max(maxX, double(x));
            minY = std::min(minY, double(y));
            maxY = std::max(maxY, double(y));
        }
        const float area = float((maxX - minX) * (maxY - minY));
        frames.emplace_back(time, i, std::vector<PoseDataRecord>{PoseDataRecord(std::move(landmarks), area)});
    }
    // No video: the game reads only the poses.
    return VideoPoseData(QString(), madeAt, double(frameCount) / kFrameRate, kFrameRate, frameCount, std::move(frames),
        madeAt, QStringLiteral(ZADADUR_VERSION), 1);
}

QByteArray catalogue(const std::vector<Level> &all)
{
    JsonRecordWriter writer;
    writer.beginObject();
    writer.key(QStringLiteral("defaultScenario")).value(QStringLiteral("HandsUp"));
    writer.key(QStringLiteral("scenarios")).beginArray();
    for (const Level &level : all) {
        writer.beginObject();
        writer.key(QStringLiteral("device")).value(QStringLiteral("webcam"));
        writer.key(QStringLiteral("file")).value(level.file);
        writer.key(QStringLiteral("id")).value(level.id);
        writer.key(QStringLiteral("landmarks")).value(level.landmarks);
        writer.key(QStringLiteral("number")).value(level.number);
        writer.key(QStringLiteral("orientation")).value(QStringLiteral("landscape"));
        writer.endObject();
    }
    writer.endArray();
    writer.endObject();
    return writer.takeDocument();
}

bool write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "MakeTrainingBallLevels: cannot write %s: %s\n", qPrintable(file.fileName()),
            qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeTrainingBallLevels <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "MakeTrainingBallLevels: cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<Level> all = levels();
    if (!write(folder, QStringLiteral("PreRecordedConfig.json"), catalogue(all)))
        return 1;
    for (const Level &level : all) {
        if (!write(folder, level.fileName, record(level).toJson()))
            return 1;
    }
    return 0;
}
