#pragma once
// One captured picture: 32-bit BGRA pixels (CV_8UC4, rows top-down, upright as the camera delivers
// them) and its presentation time in seconds on the monotonic media clock. Copies share the pixels.
#include <opencv2/core/mat.hpp>

struct VideoFrame
{
    cv::Mat bgra;
    double presentationTime = 0;

    bool isValid() const { return !bgra.empty() && bgra.type() == CV_8UC4; }
    int width() const { return bgra.cols; }
    int height() const { return bgra.rows; }
};
