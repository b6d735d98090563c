// Face pose per frame of the head tracker's analysis (face detection, landmarks, pose fit, calibration
// and smoothing), with the real detector, at 640×480 (what the tracker's session gets from a typical
// webcam): scikit-image's astronaut portrait placed in a 640×480 frame, analysed repeatedly on one
// thread. Target: under 5 ms per frame.
#include "BenchReport.h"
#include "TestData.h"

#include "camera/VideoFrame.h"
#include "headtracking/HeadPoseAnalysis.h"
#include "system/MediaClock.h"
#include "vision/FaceDetector.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

int main()
{
    if (!TestData::exists("astronaut.png")) {
        std::fprintf(stderr, "%s\n", qPrintable(TestData::missingMessage("astronaut.png")));
        return 1;
    }
    cv::Mat portrait = cv::imread(TestData::path("astronaut.png").toStdString());
    cv::resize(portrait, portrait, cv::Size(400, 400));
    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(60, 60, 60));
    portrait.copyTo(frame(cv::Rect(120, 40, 400, 400)));
    cv::cvtColor(frame, frame, cv::COLOR_BGR2BGRA);

    HeadPoseAnalysis analysis(0.25f, std::make_shared<FaceDetector>(), nullptr, currentMediaTime);
    int poses = 0;
    analysis.callbacks.onDidUpdatePose = [&](const HeadPoseTrackerPose &) { ++poses; };
    const VideoFrame video{frame, 0};
    for (int i = 0; i < 10; ++i) // warm-up
        analysis.analyze(video, {});
    std::vector<double> millis;
    for (int i = 0; i < 300; ++i) {
        const double start = currentMediaTime();
        analysis.analyze(video, {});
        millis.push_back((currentMediaTime() - start) * 1000);
    }
    bench::printReport({
        {"frames", double(millis.size())},
        {"frames_with_face", double(poses - 10)},
        {"face_pose_median_ms", bench::median(millis)},
        {"face_pose_p95_ms", bench::percentile(millis, 0.95)},
        {"width", 640},
        {"height", 480},
        {"peak_memory_mib", bench::peakMemoryMiB()},
    });
    return poses > 0 ? 0 : 1;
}
