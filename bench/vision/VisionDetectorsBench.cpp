// Per-frame time of each detector on 640x480 frames of vtest.avi, on one thread and on the default
// number of threads, and the peak memory of the process. vtest.avi's people are too small for the face
// and body models, so those figures are the cost of looking and finding nothing; the "_tracked" figures
// repeat a still picture with a person in it (messi5.jpg, astronaut.png for the face) as a stream, which
// is the cost per frame while someone is being followed.
// Usage: vision_detectors_bench [video] [frames]
#include <QCoreApplication>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "BenchReport.h"
#include "vision/BodyPoseDetector.h"
#include "vision/FaceDetector.h"
#include "vision/HandPoseDetector.h"
#include "vision/TfliteInterpreter.h"

namespace {

// Decodes all pictures into memory first, so that the timed part holds detection alone, then
// measures each detector in two passes that differ in thread count. Within a pass every detector
// is built anew, run over the video frames and, for most, over a repeated still picture as well.
// Each run goes through timePerFrame, whose times the record lambda reduces to a median and a 95th
// percentile in one map, keyed by name and thread suffix. That map is printed once, after both
// passes.
std::vector<cv::Mat> readFrames(const std::string &path, int count)
{
    cv::VideoCapture video(path);
    std::vector<cv::Mat> frames;
    cv::Mat frame;
    while (static_cast<int>(frames.size()) < count && video.read(frame)) {
        // Declared inside the loop because copying a cv::Mat shares its pixels: a buffer kept
        // across iterations would be overwritten by the next frame and change the ones already
        // stored.
        cv::Mat resized, bgra;
        cv::resize(frame, resized, {640, 480}, 0, 0, cv::INTER_AREA);
        cv::cvtColor(resized, bgra, cv::COLOR_BGR2BGRA);
        frames.push_back(bgra);
    }
    return frames;
}

std::vector<cv::Mat> stillFrames(const std::string &path, int count)
{
    const cv::Mat picture = cv::imread(path, cv::IMREAD_COLOR);
    if (picture.empty())
        return {};
    cv::Mat resized, bgra;
    cv::resize(picture, resized, {640, 480}, 0, 0, cv::INTER_AREA);
    cv::cvtColor(resized, bgra, cv::COLOR_BGR2BGRA);
    // The copies are only headers over one pixel buffer, so a long still stream takes the memory
    // of a single picture.
    return std::vector<cv::Mat>(static_cast<size_t>(count), bgra);
}

// Milliseconds per frame, after a few frames of warm-up.
std::vector<double> timePerFrame(const std::vector<cv::Mat> &frames, const std::function<size_t(const VisionImage &)> &run,
                                 size_t &found)
{
    // The warm-up frames are run again in the timed loop, so there is still one time per frame;
    // the minimum covers streams shorter than three frames.
    for (size_t i = 0; i < std::min<size_t>(3, frames.size()); ++i)
        run({frames[i], 1});
    std::vector<double> times;
    // Reset after the warm-up, so that its detections are not counted.
    found = 0;
    for (const cv::Mat &frame : frames) {
        const auto start = std::chrono::steady_clock::now();
        found += run({frame, 1});
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string video = argc > 1 ? argv[1] : std::string(ZADADUR_TESTDATA_DIR) + "/vtest.avi";
    // Text that is not a number makes atoi give 0, which is raised to 1, as is a negative count.
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 150;
    const std::vector<cv::Mat> frames = readFrames(video, count);
    const std::string data = ZADADUR_TESTDATA_DIR;
    const std::vector<cv::Mat> person = stillFrames(data + "/messi5.jpg", count);
    const std::vector<cv::Mat> portrait = stillFrames(data + "/astronaut.png", count);
    // Leaving here on an empty stream also keeps the division by the frame count in record away
    // from zero.
    if (frames.empty() || person.empty() || portrait.empty()) {
        std::fprintf(stderr, "cannot read frames from %s (run scripts/setup)\n", video.c_str());
        return 1;
    }

    std::map<std::string, double> report;
    report["frames"] = static_cast<double>(frames.size());
    // Where the default is one thread, both passes use the same suffix and the second overwrites
    // the first one's figures.
    for (const int threads : {1, TfliteInterpreter::defaultThreadCount()}) {
        const std::string suffix = threads == 1 ? "_1thread" : "_default_threads";
        report["threads" + suffix] = threads;
        const auto record = [&](const std::string &name, const std::vector<double> &times, size_t found) {
            const size_t frameCount = times.size();
            report[name + "_median_ms" + suffix] = bench::median(times);
            report[name + "_p95_ms" + suffix] = bench::percentile(times, 0.95);
            report[name + "_found_per_frame" + suffix] = static_cast<double>(found) / frameCount;
            std::fprintf(stderr, "%s%s: median %.2f ms, p95 %.2f ms\n", name.c_str(), suffix.c_str(),
                         bench::median(times), bench::percentile(times, 0.95));
        };
        size_t found = 0;

        FaceDetector::Settings faceSettings;
        faceSettings.threads = threads;
        FaceDetector faces(faceSettings);
        const auto detectFaces = [&](const VisionImage &i) { return faces.detectFaces(i).size(); };
        record("face", timePerFrame(frames, detectFaces, found), found);
        record("face_tracked", timePerFrame(portrait, detectFaces, found), found);

        BodyPoseDetector::Settings bodySettings;
        bodySettings.pass.threads = threads;
        BodyPoseDetector body2D(bodySettings);
        record("body2d", timePerFrame(frames, [&](const VisionImage &i) { return body2D.detectBodies(i).size(); }, found), found);
        // Each body entry point gets its own detector, so no figure depends on what an instance
        // did for another entry point.
        BodyPoseDetector body3D(bodySettings);
        record("body3d", timePerFrame(frames, [&](const VisionImage &i) { return body3D.detectBodies3D(i).size(); }, found), found);
        BodyPoseDetector bodyBoth(bodySettings);
        const auto detectBoth = [&](const VisionImage &i) { return bodyBoth.detectBodiesIn2DAnd3D(i).first.size(); };
        record("body2d_and_3d", timePerFrame(frames, detectBoth, found), found);
        record("body2d_and_3d_tracked", timePerFrame(person, detectBoth, found), found);

        HandPoseDetector::Settings handSettings;
        handSettings.threads = threads;
        HandPoseDetector hands(handSettings);
        const auto detectHands = [&](const VisionImage &i) { return hands.detectHands(i, 2).size(); };
        record("hands", timePerFrame(frames, detectHands, found), found);
        record("hands_tracked", timePerFrame(person, detectHands, found), found);
    }
    // This figure includes the decoded frames: 640 x 480 x 4 bytes is about 1.2 MB each, so 150
    // video frames alone hold some 176 MiB.
    report["peak_memory_mib"] = bench::peakMemoryMiB();
    bench::printReport(report);
    return 0;
}
