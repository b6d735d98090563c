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
    const char *names[] = {"nose", "neck_1", "root", "left_eye_1", "right_eye_1", "left_ear_1", "right_ear_1",
                           "left_shoulder_1", "right_shoulder_1", "left_elbow_1", "right_elbow_1", "left_wrist_1",
                           "right_wrist_1", "left_hip_1", "right_hip_1", "left_knee_1", "right_knee_1",
                           "left_ankle_1", "right_ankle_1"};
    const double now = 1000;
    FollowAlongOverlayState state;
    int index = 0;
    for (const char *name : names) {
        const QString key = QString::fromLatin1(name);
        const QPointF at(400 + 60 * index, 200 + 35 * index);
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
