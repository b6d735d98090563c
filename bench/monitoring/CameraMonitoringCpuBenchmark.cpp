// CPU use of health monitoring by camera: the camera monitoring service as the application makes it (the
// health-monitoring rate, nothing consuming its yaw) on a 1280×720 30 fps file-backed camera that shows
// a real portrait, for one minute (or --seconds N).
//
// The process's CPU time over the run, as a share of one core, split by the threads doing each stage
// (per-thread run time from /proc/self/task/<tid>/schedstat, read before and after the run, so the
// product carries no measuring hooks):
// - decoding: the file camera's own thread ("File Camera"), which decodes the video file and hands out
//   its pictures. A webcam does not need it: its driver delivers the pictures.
// - conversion_delivery: the capture's video queue ("Video Capture Queue"), which converts the pictures
//   handed out to BGRA and delivers them to the subscribers (the service's hand-over included).
// - analysis: the service's processing thread (throttle, face detector, smoothing) and the main thread,
//   where the reports arrive.
// - workers: the unnamed threads (they carry the process's name): the parallel workers of the image
//   library, which take on parts of the conversion and of the analysis' image work alike.
// - other: every other thread (session configuration and the like).
// The target is about everything but the decoding: below 2 % of one core.
//
// Usage: camera_monitoring_benchmark [--seconds N] [--verbose] (a bare number is taken as the seconds,
// too); --verbose lists the CPU time of every thread on the standard error.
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
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

enum class Stage { decoding, conversionDelivery, analysis, workers, other };

struct ThreadSample
{
    Stage stage = Stage::other;
    QByteArray name;
    double cpuSeconds = 0;
};

// Every thread of the process now: its stage (by its name) and the CPU time it has run so far.
std::map<int, ThreadSample> sampleThreads()
{
    QFile selfComm(QStringLiteral("/proc/self/comm"));
    const QByteArray ownName = selfComm.open(QIODevice::ReadOnly) ? selfComm.readAll().trimmed() : QByteArray();
    const QByteArray decodingName = QByteArray(FileCaptureDevice::threadName).left(15);
    const QByteArray deliveryName = QByteArrayLiteral("Video Capture Queue").left(15);
    const QByteArray processingName = CervicalMonitoringService::processingQueueLabel.toUtf8().left(15);
    const int mainThread = static_cast<int>(getpid());

    std::map<int, ThreadSample> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &entry : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(entry + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        std::ifstream schedstat(tasks.filePath(entry + QStringLiteral("/schedstat")).toStdString());
        double runNanoseconds = 0; // time spent on a processor, ns
        if (!(schedstat >> runNanoseconds))
            continue;
        const int tid = entry.toInt();
        ThreadSample sample;
        sample.name = name;
        sample.cpuSeconds = runNanoseconds * 1e-9;
        if (name == decodingName)
            sample.stage = Stage::decoding;
        else if (name == deliveryName)
            sample.stage = Stage::conversionDelivery;
        else if (name == processingName || tid == mainThread)
            sample.stage = Stage::analysis;
        else if (name == ownName)
            sample.stage = Stage::workers;
        threads[tid] = sample;
    }
    return threads;
}

// CPU seconds per stage between two samples; a thread that started in between counts from zero.
std::map<Stage, double> stageSeconds(const std::map<int, ThreadSample> &before, const std::map<int, ThreadSample> &after,
                                     bool verbose)
{
    std::map<Stage, double> seconds{{Stage::decoding, 0}, {Stage::conversionDelivery, 0}, {Stage::analysis, 0},
                                    {Stage::workers, 0}, {Stage::other, 0}};
    for (const auto &[tid, sample] : after) {
        const auto earlier = before.find(tid);
        const double used = sample.cpuSeconds - (earlier != before.end() ? earlier->second.cpuSeconds : 0.0);
        seconds[sample.stage] += used;
        if (verbose && used > 0.0005)
            std::fprintf(stderr, "thread %d '%s': %.3f s\n", tid, sample.name.constData(), used);
    }
    return seconds;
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

double parseSeconds(int argc, char **argv)
{
    double seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--verbose")
            continue;
        if (argument == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (argument.rfind("--seconds=", 0) == 0)
            seconds = std::atof(argument.c_str() + 10);
        else if (!argument.empty() && argument[0] != '-')
            seconds = std::atof(argument.c_str());
    }
    return std::max(1.0, seconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = parseSeconds(argc, argv);
    const bool verbose = std::any_of(argv + 1, argv + argc, [](const char *a) { return std::string(a) == "--verbose"; });

    QTemporaryDir dir;
    const QString video = writePortraitVideo(dir.filePath(QStringLiteral("portrait-720p.avi")));
    if (video.isEmpty())
        return 1;
    const auto camera = std::make_shared<FileCaptureDevice>(video);

    CountingReceiver receiver;
    // As the monitoring screen makes them: a 30 fps capture source and the health-monitoring service.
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
    const std::map<int, ThreadSample> threadsBefore = sampleThreads();
    const int observationsBefore = receiver.observations;
    receiver.counting = true;
    runEventLoopFor(seconds);
    receiver.counting = false;
    const std::map<int, ThreadSample> threadsAfter = sampleThreads();
    const double processCpu = processCpuSeconds() - cpuBefore;
    const int observations = receiver.observations - observationsBefore;
    service.stop();
    runEventLoopFor(0.5);

    const std::map<Stage, double> stages = stageSeconds(threadsBefore, threadsAfter, verbose);
    const double toPercent = 100.0 / seconds;
    const double decoding = stages.at(Stage::decoding) * toPercent;
    const double conversionDelivery = stages.at(Stage::conversionDelivery) * toPercent;
    const double analysis = stages.at(Stage::analysis) * toPercent;
    const double workers = stages.at(Stage::workers) * toPercent;
    const double other = stages.at(Stage::other) * toPercent;
    const double process = processCpu * toPercent;
    std::printf("run: %.0f s; %d observations (%d without a head), %d errors\n", seconds, observations,
                receiver.withoutHead, receiver.errors);
    std::printf("CPU, %% of one core: process %.2f = decoding %.2f + conversion and delivery %.2f + analysis %.2f + "
                "workers %.2f + other %.2f; all but the decoding %.2f (target below 2)\n",
                process, decoding, conversionDelivery, analysis, workers, other, process - decoding);
    bench::printReport({
        {"seconds", seconds},
        {"process_cpu_percent_of_core", process},
        {"decoding_cpu_percent_of_core", decoding},
        {"conversion_delivery_cpu_percent_of_core", conversionDelivery},
        {"analysis_cpu_percent_of_core", analysis},
        {"workers_cpu_percent_of_core", workers},
        {"other_cpu_percent_of_core", other},
        {"all_but_decoding_cpu_percent_of_core", process - decoding},
        {"target_all_but_decoding_cpu_percent_of_core", 2},
        {"analysis_cpu_ms_mean", observations > 0 ? stages.at(Stage::analysis) * 1000.0 / observations : 0},
        {"analyses_per_second", observations / seconds},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
