// Offline analysis throughput on a 640x480 MJPG clip of people walking (OpenCV's vtest.avi, frames
// 160 on, scaled; a synthetic clip when the test data is missing, which the report says).
// Runs the whole analyser, reports included, once with the real body detector and once with one
// that finds nobody, and prints frames per second, per-frame detection time and peak memory.
//   OfflineAnalysisBenchmark [frames=150]
#include "BenchReport.h"

#include "levels/OfflineVideoAnalyzer.h"
#include "vision/BodyPoseDetector.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <cstdio>

namespace {
// Times every call of the detector it wraps.
class TimedDetector : public BodyPoseDetecting
{
public:
    explicit TimedDetector(std::shared_ptr<BodyPoseDetecting> inner)
        : m_inner(std::move(inner))
    {
    }

    std::vector<BodyPoseObservation> detectBodies(const VisionImage &image) override
    {
        const auto start = std::chrono::steady_clock::now();
        std::vector<BodyPoseObservation> bodies
            = m_inner ? m_inner->detectBodies(image) : std::vector<BodyPoseObservation> {};
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return bodies;
    }

    std::vector<double> milliseconds;

private:
    std::shared_ptr<BodyPoseDetecting> m_inner;
};

// Returns whether the sample video was used.
bool writeClip(const QString &path, int frames)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, { 640, 480 });
    cv::VideoCapture sample(
        QDir(QStringLiteral(ZADADUR_TESTDATA_DIR)).filePath(QStringLiteral("vtest.avi")).toStdString(), cv::CAP_FFMPEG);
    const bool useSample = sample.isOpened();
    cv::Mat frame;
    for (int i = 0; useSample && i < 160; ++i)
        sample.read(frame);
    for (int i = 0; i < frames; ++i) {
        cv::Mat picture;
        if (useSample && sample.read(frame)) {
            cv::resize(frame, picture, { 640, 480 });
        } else {
            picture = cv::Mat(480, 640, CV_8UC3, cv::Scalar(90, 100, 110));
            cv::rectangle(picture, cv::Rect((i * 7) % 600, 100, 40, 200), cv::Scalar(30, 30, 200), cv::FILLED);
        }
        writer.write(picture);
    }
    return useSample;
}

struct Outcome
{
    double framesPerSecond = 0;
    std::vector<double> detectMilliseconds;
    qint64 frames = 0;
    QString result;
};

Outcome run(const QString &clip, std::shared_ptr<BodyPoseDetecting> detector)
{
    auto timed = std::make_shared<TimedDetector>(std::move(detector));
    auto analyzer = OfflineVideoAnalyzer::create(QUrl::fromLocalFile(clip), timed);
    std::optional<OfflineAnalysisOutcome> outcome;
    QElapsedTimer clock;
    clock.start();
    analyzer->start({}, [&](const OfflineAnalysisOutcome &result) { outcome = result; });
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = clock.nsecsElapsed() / 1e9;
    Outcome measured;
    measured.detectMilliseconds = timed->milliseconds;
    measured.frames = qint64(timed->milliseconds.size());
    measured.framesPerSecond = measured.frames / seconds;
    if (const auto *result = std::get_if<OfflineAnalysisResult>(&*outcome)) {
        qint64 withPeople = 0;
        for (const FrameData &frame : result->poseData.frames())
            withPeople += frame.poses().empty() ? 0 : 1;
        measured.result = QStringLiteral("%1 of %2 frames with a person").arg(withPeople).arg(measured.frames);
    } else {
        measured.result = QString::fromUtf8(std::get<OfflineAnalysisError>(*outcome).what());
    }
    return measured;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 150;
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("clip.avi"));
    const bool sample = writeClip(clip, frames);
    std::printf("clip: %d frames, 640x480 MJPG, %s\n", frames,
        sample ? "people walking (vtest.avi from 16 s)" : "synthetic: vtest.avi is missing, run scripts/setup");

    const Outcome nobody = run(clip, nullptr);
    std::printf("detector that finds nobody: %.1f frames/s (%s)\n", nobody.framesPerSecond, qPrintable(nobody.result));

    std::shared_ptr<BodyPoseDetecting> real;
    try {
        real = std::make_shared<BodyPoseDetector>();
    } catch (const std::exception &error) {
        std::printf("real body detector unavailable: %s\n", error.what());
    }
    Outcome withDetector;
    if (real) {
        withDetector = run(clip, real);
        std::printf("real body detector: %.1f frames/s, detection median %.2f ms, p95 %.2f ms (%s)\n",
            withDetector.framesPerSecond, bench::median(withDetector.detectMilliseconds),
            bench::percentile(withDetector.detectMilliseconds, 0.95), qPrintable(withDetector.result));
    }

    bench::printReport({
        { "frames", double(frames) },
        { "sample_video", sample ? 1.0 : 0.0 },
        { "fps_real_detector", withDetector.framesPerSecond },
        { "detect_ms_median", bench::median(withDetector.detectMilliseconds) },
        { "detect_ms_p95", bench::percentile(withDetector.detectMilliseconds, 0.95) },
        { "fps_decode_only", nobody.framesPerSecond },
        { "peak_mib", bench::peakMemoryMiB() },
    });
    return 0;
}
