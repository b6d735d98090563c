// One draw of the follow-along canvas into a 1920 x 1080 picture with a full live skeleton (21 bones,
// 19 joint pictures), 19 targets, most of them glowing, and pop-ups, in milliseconds; and how many joint
// pictures the draws after the first one decoded (the shared cache should serve them all).
#include "BenchReport.h"
#include "followalong/FollowAlongOverlayCanvas.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // A standing figure 900 pt tall in the middle of the screen (normalized, y up), targets a little off.
    const std::pair<const char *, QPointF> figure[] = {
        {"nose", {0.5, 0.88}}, {"neck_1", {0.5, 0.8}}, {"root", {0.5, 0.46}}, {"left_eye_1", {0.52, 0.9}},
        {"right_eye_1", {0.48, 0.9}}, {"left_ear_1", {0.54, 0.88}}, {"right_ear_1", {0.46, 0.88}},
        {"left_shoulder_1", {0.6, 0.72}}, {"right_shoulder_1", {0.4, 0.72}}, {"left_elbow_1", {0.65, 0.6}},
        {"right_elbow_1", {0.35, 0.6}}, {"left_wrist_1", {0.7, 0.5}}, {"right_wrist_1", {0.3, 0.5}},
        {"left_hip_1", {0.55, 0.45}}, {"right_hip_1", {0.45, 0.45}}, {"left_knee_1", {0.55, 0.28}},
        {"right_knee_1", {0.45, 0.28}}, {"left_ankle_1", {0.55, 0.1}}, {"right_ankle_1", {0.45, 0.1}}};
    const double now = 1000;
    FollowAlongOverlayState state;
    int index = 0;
    for (const auto &[name, normalized] : figure) {
        const QString key = QString::fromLatin1(name);
        const QPointF at(960 + (normalized.x() - 0.5) * 1000, 1040 - normalized.y() * 1000);
        state.livePoints.insert(key, at);
        state.targetPoints.insert(key, at + QPointF(30, -20));
        if (index % 4 != 0)
            state.hitTimestamps.insert(key, now - 0.02 * (index % 10));
        if (index % 3 == 0)
            state.popups.push_back({key, at, QStringLiteral("+%1").arg(index), now - 0.1 * (index % 10)});
        ++index;
    }

    int decodes = 0;
    const LandmarkPictureLookup counted = [&decodes](const QString &name) {
        if (!cachedLandmarkImage(name))
            ++decodes;
        return landmarkImage(name);
    };
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawFollowAlongOverlay(painter, state, now, followAlongSkeletonPairs(), counted);
    };
    draw();
    const int firstDrawDecodes = decodes;
    decodes = 0;

    std::vector<double> draws;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer clock;
        clock.start();
        draw();
        draws.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    bench::printReport({{"drawMedianMs", bench::median(draws)},
                        {"drawP95Ms", bench::percentile(draws, 0.95)},
                        {"picturesDecodedByFirstDraw", double(firstDrawDecodes)},
                        {"picturesDecodedAfterFirstDraw", double(decodes)}});
    return 0;
}
