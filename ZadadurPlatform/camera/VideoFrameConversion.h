#pragma once
// Turns a picture of the media layer, in whatever pixel format the camera offers (packed RGB orders,
// YUYV/UYVY, NV12/NV21, planar 4:2:0, grey, JPEG …), into one 32-bit BGRA image (CV_8UC4, rows top-down,
// opaque). YUV is read as BT.601 limited range. Pure apart from mapping the frame; safe from any thread.
#include <QVideoFrame>

#include <opencv2/core/mat.hpp>

// Empty when the frame cannot be read.
cv::Mat convertVideoFrameToBGRA(const QVideoFrame &frame);
