// Capture benchmark: frames per second delivered by the capture source from the file-backed camera, and
// the capture-to-delegate latency (from a frame's presentation time to its arrival at the subscriber of
// the delegate's publisher on the video queue), at 640×480 and 1280×720, with peak memory and the CPU
// share used. By default the whole process is held to one CPU core (--all-cores lifts that).
//
//   capture_benchmark [--seconds N] [--all-cores]
#include "BenchReport.h"
#include "camera/FileCaptureDevice.h"
#include "camera/CameraDeviceInfo.h"
#include "camera/VideoCapture.h"
#include "system/MediaClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <sched.h>
#include <sys/resource.h>

#include <cstdio>
#include <mutex>

namespace {

// A moving, textured picture, so that decoding costs what a real scene costs.
QString writeClip(const QString &path, int width, int height, int frames)
{
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30,
                           cv::Size(width, height));
    if (!writer.isOpened())
        return {};
    cv::Mat texture(height, width, CV_8UC3);
    cv::randu(texture, cv::Scalar::all(0), cv::Scalar::all(60));
    for (int i = 0; i < frames; ++i) {
        cv::Mat picture(height, width, CV_8UC3);
        for (int y = 0; y < height; ++y)
            picture.row(y).setTo(cv::Scalar(255 * y / height, (i * 4) % 255, 128));
        picture += texture;
        cv::circle(picture, {(i * 17) % width, height / 2}, height / 6, cv::Scalar(255, 255, 255), -1);
        writer.write(picture);
    }
    return path;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

class MeasuringDelegate : public VideoCaptureDelegate
{
public:
    void videoCapture(VideoCapture &, const FramePublisher &publisher) override
    {
        subscription = publisher.sink([this](const VideoFrame &frame) {
            const double now = currentMediaTime();
            std::lock_guard lock(mutex);
            if (!measuring)
                return;
            latenciesMs.push_back((now - frame.presentationTime) * 1000.0);
            if (!frame.isValid())
                ++invalidFrames;
        });
    }

    std::mutex mutex;
    bool measuring = false;
    std::vector<double> latenciesMs;
    int invalidFrames = 0;
    FrameSubscription subscription;
};

// Runs the main thread's event loop (sleeping while idle, as an application's would) for a while.
void processEventsFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

struct Result
{
    double fps = 0;
    double medianMs = 0;
    double p95Ms = 0;
    double cpuPercent = 0;
};

Result measure(const QString &clip, double seconds)
{
    qputenv(FileCaptureDevice::environmentVariable, clip.toLocal8Bit());
    std::optional<CameraDeviceInfo> camera;
    for (const CameraDeviceInfo &candidate : getAllVideoDevices()) {
        if (candidate.id.startsWith(QLatin1String("file:")))
            camera = candidate;
    }
    if (!camera) {
        std::fprintf(stderr, "the file camera is missing\n");
        std::exit(1);
    }
    auto capture = VideoCapture::create(30, true);
    MeasuringDelegate delegate;
    capture->setPreferredCameraDevice(camera->device);
    capture->setDelegate(&delegate);
    processEventsFor(1.0); // warm-up: session start, first loop of the decoder

    {
        std::lock_guard lock(delegate.mutex);
        delegate.measuring = true;
    }
    const double cpuStart = cpuSeconds();
    const double start = currentMediaTime();
    processEventsFor(seconds);
    const double elapsed = currentMediaTime() - start;
    const double cpu = cpuSeconds() - cpuStart;
    std::vector<double> latencies;
    {
        std::lock_guard lock(delegate.mutex);
        delegate.measuring = false;
        latencies = delegate.latenciesMs;
    }
    QEventLoop untilStopped;
    capture->setEnabled(false);
    capture->performAfterPendingSessionOperations([&] { untilStopped.quit(); });
    untilStopped.exec();

    Result result;
    result.fps = latencies.size() / elapsed;
    result.medianMs = bench::median(latencies);
    result.p95Ms = bench::percentile(latencies, 0.95);
    result.cpuPercent = 100.0 * cpu / elapsed;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    double seconds = 5;
    bool allCores = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seconds" && i + 1 < argc)
            seconds = std::max(1.0, std::atof(argv[++i]));
        else if (argument == "--all-cores")
            allCores = true;
    }
    int cores = 0;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    if (!allCores) {
        // Before any thread exists, so every thread of the process inherits the one core.
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                sched_setaffinity(0, sizeof one, &one);
                break;
            }
        }
        cores = 1;
    } else {
        cores = CPU_COUNT(&allowed);
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::map<std::string, double> report{{"cores", static_cast<double>(cores)}, {"seconds", seconds}};
    for (const auto &[width, height] : {std::pair{640, 480}, std::pair{1280, 720}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const QString clip = writeClip(dir.filePath(QString::fromStdString(size) + QStringLiteral(".avi")), width, height, 90);
        if (clip.isEmpty()) {
            std::fprintf(stderr, "cannot write the test clip\n");
            return 1;
        }
        const Result result = measure(clip, seconds);
        std::printf("%s: %.1f fps delivered, latency median %.2f ms, p95 %.2f ms, CPU %.0f%%\n", size.c_str(),
                    result.fps, result.medianMs, result.p95Ms, result.cpuPercent);
        report["fps_" + size] = result.fps;
        report["latency_median_ms_" + size] = result.medianMs;
        report["latency_p95_ms_" + size] = result.p95Ms;
        report["cpu_percent_" + size] = result.cpuPercent;
    }
    report["peak_mib"] = bench::peakMemoryMiB();
    bench::printReport(report);
    return 0;
}
