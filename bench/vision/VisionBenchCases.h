#pragma once
// The vision benchmark's cases. A case is prepared once per thread count, then run once per frame;
// the benchmark times each run. Add a group by writing a function that returns its cases (see
// ModelBenchCases.cpp) and listing it in VisionBenchmark.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

struct VisionBenchCase
{
    std::string name; // report key prefix, e.g. "pose_landmark_lite"
    // Builds the runner for `threads` threads; the runner handles one BGR frame (640x480) and tells
    // whether it found what the case looks for.
    std::function<std::function<bool(const cv::Mat &frame)>(int threads)> prepare;
    bool countsHits = true; // false: a bare model run, which finds nothing to count
};

// One case per model: its input filled from the frame (stretched, RGB in [-1, 1]), then one invoke.
std::vector<VisionBenchCase> modelBenchCases();
// One case per detector, each with its own instance so tracking runs as in a chain: on the frames (where
// vtest.avi's people are too small for the face and body models: the cost of looking and finding
// nothing), "_tracked" on a still picture with a person in it repeated as a stream (messi5.jpg;
// astronaut.png for the face): the cost per frame while someone is followed, and "_found" on stills
// with a person, tracking forgotten before each run: the cost of finding them. The face cases at
// 1280x720 show her face 6.5 % of the frame wide, as a webcam sees a person about 2 m away, or nobody
// ("_empty": one detection pass per frame).
std::vector<VisionBenchCase> detectorBenchCases();
