// CPU use of health monitoring by camera: a camera monitoring service made with the health-monitoring
// rate, nothing consuming its yaw, on a 1280×720 30 fps file-backed camera that shows a real portrait.
//
// Two runs of the same length in one process: the capture source alone (its frames go to a subscriber
// that does nothing), then the capture with the service. Figures, as shares of one core over the run:
// - processing_thread: the CPU time of the service's processing thread, where all its image work runs
//   (the throttle, the face detector, the smoothing). This is the figure the target is about.
// - process_difference: the process's CPU time with the service minus without it, which also counts the
//   hand-over of frames and the reports on the main thread. Decoding the video file stands in for the
//   camera driver and takes about a fifth of a core in both runs, so on a busy machine this difference
//   wanders by a percent or so either way.
//
// Usage: camera_monitoring_benchmark [seconds per run, default 60]
#include "camera/FileCaptureDevice.h"
#include "monitoring/CervicalMonitoringService.h"

#include "BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <fstream>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds of the threads whose name starts with `name` (the kernel keeps 15 bytes of it).
double threadCpuSeconds(const QString &name)
{
    const QByteArray shortName = name.toUtf8().left(15);
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != shortName)
            continue;
        std::ifstream schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")).toStdString());
        double runNanoseconds = 0;
        schedstat >> runNanoseconds; // time spent running, ns
        total += runNanoseconds * 1e-9;
    }
    return total;
}

void runEventLoopFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

bool runEventLoopUntil(const std::function<bool()> &condition, double timeoutSeconds)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(static_cast<int>(timeoutSeconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

QString writePortraitVideo(const QString &path)
{
    const QString portraitPath = QDir(QStringLiteral(ZADADUR_TESTDATA_DIR)).filePath(QStringLiteral("astronaut.png"));
    const cv::Mat portrait = cv::imread(portraitPath.toStdString(), cv::IMREAD_COLOR);
    if (portrait.empty()) {
        std::fprintf(stderr, "missing %s: run scripts/setup\n", qPrintable(portraitPath));
        return {};
    }
    const int width = 1280, height = 720;
    // Head and shoulders, as a webcam on a screen sees its user: the face about a fifth of the width.
    cv::Mat frame;
    cv::resize(portrait(cv::Rect(32, 0, 448, 252)), frame, {width, height}, 0, 0, cv::INTER_CUBIC);
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30,
                           cv::Size(width, height));
    if (!writer.isOpened())
        return {};
    for (int i = 0; i < 60; ++i) // two seconds, looped by the file camera
        writer.write(frame);
    writer.release();
    return path;
}

// The capture alone: subscribes to every publisher and does nothing with the frames.
class IdleSubscriber : public VideoCaptureDelegate
{
public:
    void videoCapture(VideoCapture &, const FramePublisher &publisher) override
    {
        subscription = publisher.sink([this](const VideoFrame &) { ++frames; });
    }
    FrameSubscription subscription;
    std::atomic<int> frames = 0;
};

class CountingReceiver : public CervicalMonitoringServiceDelegate
{
public:
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringObservation &observation) override
    {
        ++observations;
        if (observation.state() == CervicalPostureState::noHeadDetected && counting)
            ++withoutHead;
    }
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringError &) override { ++errors; }
    bool counting = false;
    int observations = 0;
    int withoutHead = 0;
    int errors = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, QString::fromLocal8Bit(argv[1]).toDouble()) : 60.0;

    QTemporaryDir dir;
    const QString video = writePortraitVideo(dir.filePath(QStringLiteral("portrait-720p.avi")));
    if (video.isEmpty())
        return 1;
    const auto camera = std::make_shared<FileCaptureDevice>(video);

    // Run 1: the capture alone.
    double captureOnlyCpu = 0;
    int captureOnlyFrames = 0;
    {
        const auto capture = VideoCapture::create(30, false);
        capture->setPreferredCameraDevice(camera);
        IdleSubscriber subscriber;
        capture->setDelegate(&subscriber);
        capture->setEnabled(true);
        if (!runEventLoopUntil([&] { return subscriber.frames > 30; }, 20)) {
            std::fprintf(stderr, "the file camera delivers no frames\n");
            return 1;
        }
        const double cpuBefore = processCpuSeconds();
        const int framesBefore = subscriber.frames;
        runEventLoopFor(seconds);
        captureOnlyCpu = processCpuSeconds() - cpuBefore;
        captureOnlyFrames = subscriber.frames - framesBefore;
        capture->setEnabled(false);
        subscriber.subscription.cancel();
        runEventLoopFor(0.5);
    }

    // Run 2: the capture with the health monitoring service.
    double withServiceCpu = 0;
    double processingCpu = 0;
    int observations = 0;
    CountingReceiver receiver;
    {
        const auto capture = VideoCapture::create(30, false);
        capture->setPreferredCameraDevice(camera);
        CervicalMonitoringService service(capture, CervicalMonitoringService::healthMonitoringCameraYawFrameRate);
        service.setDelegate(&receiver);
        service.start();
        // The first analysis loads the models; the measurement starts a second after it.
        if (!runEventLoopUntil([&] { return receiver.observations > 0; }, 30)) {
            std::fprintf(stderr, "the service reports nothing\n");
            return 1;
        }
        runEventLoopFor(1.0);
        const double cpuBefore = processCpuSeconds();
        const double processingBefore = threadCpuSeconds(CervicalMonitoringService::processingQueueLabel);
        const int observationsBefore = receiver.observations;
        receiver.counting = true;
        runEventLoopFor(seconds);
        receiver.counting = false;
        withServiceCpu = processCpuSeconds() - cpuBefore;
        processingCpu = threadCpuSeconds(CervicalMonitoringService::processingQueueLabel) - processingBefore;
        observations = receiver.observations - observationsBefore;
        service.stop();
        runEventLoopFor(0.5);
    }

    const double toPercent = 100.0 / seconds;
    std::printf("run: %.0f s each; capture alone %d frames; with the service %d observations (%d without a head), "
                "%d errors\n",
                seconds, captureOnlyFrames, observations, receiver.withoutHead, receiver.errors);
    bench::printReport({
        {"seconds_per_run", seconds},
        {"capture_only_cpu_percent_of_core", captureOnlyCpu * toPercent},
        {"with_service_cpu_percent_of_core", withServiceCpu * toPercent},
        {"process_difference_cpu_percent_of_core", (withServiceCpu - captureOnlyCpu) * toPercent},
        {"processing_thread_cpu_percent_of_core", processingCpu * toPercent},
        {"analysis_cpu_ms_mean", observations > 0 ? processingCpu * 1000.0 / observations : 0},
        {"analyses_per_second", observations / seconds},
        {"camera_frames_per_second", captureOnlyFrames / seconds},
        {"target_processing_thread_cpu_percent_of_core", 2},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
