// Decoding and remapping a pose recording of 18,000 frames (ten minutes at 30 frames a second, one body
// of 19 joints per frame, named as the detector names them), as a game does once per level start.
// Prints the file size, the median and p95 of decode + remap (wall and processor time), the median of
// decoding alone, and peak memory.
//   PoseRecordingBenchmark [frames=18000] [runs=7]
#include "BenchReport.h"

#include "levels/VideoPoseData.h"
#include "pose/Pose.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
VideoPoseData recording(int frameCount)
{
    const QDateTime at(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    std::vector<FrameData> frames;
    frames.reserve(size_t(frameCount));
    for (int i = 0; i < frameCount; ++i) {
        std::vector<LandmarkData> landmarks;
        for (int j = int(BodyJoint2D::root); j <= int(BodyJoint2D::rightAnkle); ++j) {
            const double phase = 0.05 * i + j;
            landmarks.emplace_back(bodyJointKeyText(BodyJoint2D(j)), float(0.5 + 0.2 * std::sin(phase)),
                float(0.5 + 0.3 * std::cos(phase)), float(0.7 + 0.2 * std::sin(0.3 * phase)));
        }
        frames.emplace_back(i / 30.0, i, std::vector<PoseDataRecord>{PoseDataRecord(std::move(landmarks), 0.18f)});
    }
    return VideoPoseData(QStringLiteral("long.mp4"), at, frameCount / 30.0, 30, frameCount, std::move(frames), at,
        QStringLiteral("1.0"), 1);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int frameCount = argc > 1 ? std::atoi(argv[1]) : 18000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pose.json"));
    const QByteArray json = recording(frameCount).toJson();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return 1;
    file.close();

    // Wall time, and this thread's processor time, which other load on the machine disturbs less.
    const auto cpuMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    std::vector<double> milliseconds, cpu, decodeOnly;
    size_t landmarks = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuMilliseconds();
        const VideoPoseData decoded = VideoPoseData::fromFile(path);
        decodeOnly.push_back(timer.nsecsElapsed() / 1e6);
        const VideoPoseData data = remapJointNames(decoded);
        milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(cpuMilliseconds() - cpuStart);
        landmarks = data.frames().size() * data.frames().front().poses().front().landmarks().size();
    }
    std::printf("%d frames, %zu landmarks, %.1f MiB of JSON\n", frameCount, landmarks, json.size() / 1048576.0);
    bench::printReport({{"frames", double(frameCount)}, {"file_mib", json.size() / 1048576.0},
        {"decode_remap_median_ms", bench::median(milliseconds)},
        {"decode_remap_p95_ms", bench::percentile(milliseconds, 0.95)},
        {"decode_remap_cpu_median_ms", bench::median(cpu)}, {"decode_median_ms", bench::median(decodeOnly)},
        {"peak_memory_mib", bench::peakMemoryMiB()}});
    return 0;
}
