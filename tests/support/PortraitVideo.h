#pragma once
// A still picture as a short video, for tests that play a known face through the file-backed camera.
#include <QString>

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

// Two seconds of the picture, letterboxed into 640 × 480, as Motion-JPEG at 15 frames per second.
// Returns the path, or an empty string when the video cannot be written.
inline QString writePortraitVideo(const QString &path, const cv::Mat &picture)
{
    const double scale = std::min(640.0 / picture.cols, 480.0 / picture.rows);
    cv::Mat scaled;
    cv::resize(picture, scaled, {}, scale, scale, cv::INTER_AREA);
    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(40, 40, 40));
    scaled.copyTo(frame(cv::Rect((640 - scaled.cols) / 2, (480 - scaled.rows) / 2, scaled.cols, scaled.rows)));
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 15,
                           cv::Size(640, 480));
    if (!writer.isOpened())
        return {};
    for (int i = 0; i < 30; ++i)
        writer.write(frame);
    return path;
}
