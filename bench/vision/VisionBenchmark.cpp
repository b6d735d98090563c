// Speed and memory of the vision layer on vtest.avi frames at 640x480 and on stills (VisionBenchCases.h):
// per-run median and p95 in ms of every case on one thread ("<case>_1t_...") and with the default thread
// count ("<case>_mt_..."), on one thread also the median processor time ("..._cpu_median_ms", steadier on
// a busy machine), the share of runs that found what the case looks for ("..._hit_rate"), and the
// process's peak memory. The last line is the JSON report.
#include "BenchReport.h"
#include "VisionBenchCases.h"
#include "vision/TfliteInterpreter.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// The calling thread's processor time: on one thread all the work, and unlike the wall clock it does not
// grow while a busy machine runs other programs.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

constexpr const char *kUsage =
    "Usage: vision_benchmark [--runs N] [--filter SUBSTRING] [--threads N]\n"
    "Times every vision case (bare models, then detectors) on one thread and on the default thread\n"
    "count, printing each case's median and p95 in ms (on one thread also its processor time) and how\n"
    "often it found what it looks for.\n"
    "  --runs N             timed runs per case and thread count (default 60)\n"
    "  --filter SUBSTRING   only the cases whose name holds SUBSTRING\n"
    "  --threads N          N threads instead of the default count for the second pass\n"
    "  --help               this text\n"
    "The last line is a JSON report of every figure.\n";

int main(int argc, char **argv)
{
    int runs = 60;
    std::string filter;
    int threadsAsked = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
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
            std::vector<double> samples, cpuSamples;
            int hits = 0;
            for (int k = 0; k < runs; ++k) {
                const cv::Mat &frame = frames[size_t(k) % frames.size()];
                const double cpuStart = threadCpuMs();
                const auto start = std::chrono::steady_clock::now();
                hits += run(frame) ? 1 : 0;
                samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                cpuSamples.push_back(threadCpuMs() - cpuStart);
            }
            const std::string key = benchCase.name + "_" + suffix;
            report[key + "_median_ms"] = bench::median(samples);
            report[key + "_p95_ms"] = bench::percentile(samples, 0.95);
            char cpu[40] = "";
            if (threads == 1) {
                report[key + "_cpu_median_ms"] = bench::median(cpuSamples);
                std::snprintf(cpu, sizeof cpu, "  cpu %7.2f ms", report[key + "_cpu_median_ms"]);
            }
            char hitRate[32] = "";
            if (benchCase.countsHits) {
                report[key + "_hit_rate"] = double(hits) / runs;
                std::snprintf(hitRate, sizeof hitRate, "  found %3d/%d", hits, runs);
            }
            std::printf("%-36s %2d threads  median %7.2f ms  p95 %7.2f ms%s%s\n", benchCase.name.c_str(), threads,
                        report[key + "_median_ms"], report[key + "_p95_ms"], cpu, hitRate);
            std::fflush(stdout);
        }
    }
    report["peak_memory_mib"] = bench::peakMemoryMiB();
    bench::printReport(report);
    return 0;
}
