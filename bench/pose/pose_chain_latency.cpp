// Capture-to-delegate latency of the 2D body pose chain with the real detector, at 640×480: OpenCV's
// vtest.avi (from the walker the detector makes out onwards), scaled to 640×480 and played at 30 fps
// by the file-backed camera. Latency of a frame: from its capture (presentation time, media clock) to
// the delegate call on the main thread. Also the chain's own stage statistics and the frame rate.
#include "BenchReport.h"
#include "TestData.h"

#include "camera/FileCaptureDevice.h"
#include "pose/VideoProcessingChain.h"
#include "system/MediaClock.h"
#include "vision/BodyPoseDetector.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {
constexpr int firstFrame = 160; // the first walker close enough for the detector
constexpr int framesWanted = 300;

QString makeClip(const QTemporaryDir &folder)
{
    cv::VideoCapture source(TestData::path("vtest.avi").toStdString());
    const QString path = folder.filePath("vtest640.avi");
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, cv::Size(640, 480));
    if (!source.isOpened() || !writer.isOpened())
        return {};
    cv::Mat frame, scaled;
    for (int index = 0; source.read(frame); ++index) {
        if (index < firstFrame)
            continue;
        cv::resize(frame, scaled, cv::Size(640, 480), 0, 0, cv::INTER_AREA);
        writer.write(scaled);
    }
    return path;
}

struct LatencyRecorder : VideoProcessingChainDelegate {
    std::vector<double> latencies;
    int poses = 0;
    void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &found, const VideoFrame &frame) override
    {
        latencies.push_back((currentMediaTime() - frame.presentationTime) * 1000);
        poses += found.empty() ? 0 : 1;
        if (latencies.size() >= framesWanted)
            QCoreApplication::quit();
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!TestData::exists("vtest.avi")) {
        std::fprintf(stderr, "%s\n", qPrintable(TestData::missingMessage("vtest.avi")));
        return 1;
    }
    QTemporaryDir folder;
    const QString clip = makeClip(folder);
    if (clip.isEmpty()) {
        std::fprintf(stderr, "could not prepare the 640x480 clip\n");
        return 1;
    }

    auto capture = VideoCapture::create(30, false);
    capture->setPreferredCameraDevice(std::make_shared<FileCaptureDevice>(clip));
    auto tracker = std::make_shared<PipelineLatencyTracker>(framesWanted);
    auto chain = VideoProcessingChain::create(capture, tracker, std::make_shared<BodyPoseDetector>());
    LatencyRecorder recorder;
    chain->setDelegate(&recorder);
    const double start = currentMediaTime();
    chain->startProcessing();
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    app.exec();
    const double elapsed = currentMediaTime() - start;
    chain->stopProcessing();

    const auto vision = tracker->stat(PipelineLatencyTracker::Stage::captureToVisionDone).value_or(PipelineLatencyTracker::Stat{});
    const auto publish = tracker->stat(PipelineLatencyTracker::Stage::visionDoneToMainPublish).value_or(PipelineLatencyTracker::Stat{});
    bench::printReport({
        {"frames", double(recorder.latencies.size())},
        {"frames_with_pose", double(recorder.poses)},
        {"delivered_per_second", recorder.latencies.size() / elapsed},
        {"capture_to_delegate_median_ms", bench::median(recorder.latencies)},
        {"capture_to_delegate_p95_ms", bench::percentile(recorder.latencies, 0.95)},
        {"capture_to_vision_done_median_ms", vision.medianMillis},
        {"capture_to_vision_done_p95_ms", vision.p95Millis},
        {"vision_done_to_main_median_ms", publish.medianMillis},
        {"vision_done_to_main_p95_ms", publish.p95Millis},
        {"peak_memory_mib", bench::peakMemoryMiB()},
    });
    return recorder.latencies.size() >= framesWanted ? 0 : 1;
}
