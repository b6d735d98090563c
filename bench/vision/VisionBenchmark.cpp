// Speed and memory of the vision layer on vtest.avi frames at 640x480: per-run median and p95 in ms of
// every case on one thread ("<case>_1t_...") and with the default thread count ("<case>_mt_..."), and
// the process's peak memory. The last line is the JSON report.
//
// Usage: vision_benchmark [--runs N] [--filter SUBSTRING] [--threads N (instead of the default count)]
#include "BenchReport.h"
#include "VisionBenchCases.h"
#include "vision/TfliteInterpreter.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::vector<cv::Mat> loadFrames(int count)
{
    std::vector<cv::Mat> frames;
    const std::string path = std::string(ZADADUR_TESTDATA_DIR) + "/vtest.avi";
    cv::VideoCapture video(path);
    cv::Mat frame;
    while (int(frames.size()) < count && video.read(frame)) {
        cv::Mat resized;
        cv::resize(frame, resized, cv::Size(640, 480), 0, 0, cv::INTER_AREA);
        frames.push_back(resized);
    }
    if (frames.empty())
        std::fprintf(stderr, "vision_benchmark: %s is missing (run scripts/setup)\n", path.c_str());
    return frames;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 60;
    std::string filter;
    int threadsAsked = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--filter"))
            filter = argv[i + 1];
        else if (!std::strcmp(argv[i], "--threads"))
            threadsAsked = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::vector<cv::Mat> frames = loadFrames(runs);
    if (frames.empty())
        return 1;

    std::vector<VisionBenchCase> cases = modelBenchCases();
    for (VisionBenchCase &detectorCase : detectorBenchCases())
        cases.push_back(std::move(detectorCase));

    const int defaultThreads = threadsAsked > 0 ? threadsAsked : TfliteInterpreter::defaultThreadCount();
    std::map<std::string, double> report;
    report["default_threads"] = defaultThreads;
    for (const VisionBenchCase &benchCase : cases) {
        if (!filter.empty() && benchCase.name.find(filter) == std::string::npos)
            continue;
        for (const auto &[suffix, threads] : {std::pair<const char *, int>{"1t", 1}, {"mt", defaultThreads}}) {
            auto run = benchCase.prepare(threads);
            for (int k = 0; k < 3; ++k) // warm caches and the thread pool
                run(frames[size_t(k) % frames.size()]);
            std::vector<double> samples;
            for (int k = 0; k < runs; ++k) {
                const cv::Mat &frame = frames[size_t(k) % frames.size()];
                const auto start = std::chrono::steady_clock::now();
                run(frame);
                samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            const std::string key = benchCase.name + "_" + suffix;
            report[key + "_median_ms"] = bench::median(samples);
            report[key + "_p95_ms"] = bench::percentile(samples, 0.95);
            std::printf("%-36s %2d threads  median %7.2f ms  p95 %7.2f ms\n", benchCase.name.c_str(), threads,
                        report[key + "_median_ms"], report[key + "_p95_ms"]);
            std::fflush(stdout);
        }
    }
    report["peak_memory_mib"] = bench::peakMemoryMiB();
    bench::printReport(report);
    return 0;
}
