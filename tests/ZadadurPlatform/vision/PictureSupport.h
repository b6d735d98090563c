#pragma once
// Test pictures as the detectors take them.
#include <gtest/gtest.h>

#include <cmath>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "TestData.h"
#include "vision/VisionRequests.h"

namespace PictureSupport {

// The test picture as 32-bit BGRA; empty (and the test failed) when it is missing.
inline cv::Mat bgraPicture(const QString &fileName)
{
    if (!TestData::exists(fileName)) {
        ADD_FAILURE() << TestData::missingMessage(fileName).toStdString();
        return {};
    }
    const cv::Mat bgr = cv::imread(TestData::path(fileName).toStdString(), cv::IMREAD_COLOR);
    cv::Mat bgra;
    cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
    return bgra;
}

inline cv::Mat mirrored(const cv::Mat &picture)
{
    cv::Mat out;
    cv::flip(picture, out, 1);
    return out;
}

inline double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

constexpr double kDegree = 3.14159265358979323846 / 180.0;

} // namespace PictureSupport
