#pragma once
// The translation part of a joint's transform, as a vector that cv::norm and EXPECT_NEAR read.
#include <QMatrix4x4>

#include <opencv2/core.hpp>

inline cv::Vec3d translationOf(const QMatrix4x4 &m)
{
    return {m(0, 3), m(1, 3), m(2, 3)};
}
