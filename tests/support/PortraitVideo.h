#pragma once
// Still pictures as short videos, for tests that play a known face or body through the file-backed camera.
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

// The picture scaled by `fill` of what fits into 640 × 480 and centred on a dark background.
inline cv::Mat letterboxed(const cv::Mat &picture, double fill = 1)
{
    const double scale = fill * std::min(640.0 / picture.cols, 480.0 / picture.rows);
    cv::Mat scaled;
    cv::resize(picture, scaled, {}, scale, scale, cv::INTER_AREA);
    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(40, 40, 40));
    scaled.copyTo(frame(cv::Rect((640 - scaled.cols) / 2, (480 - scaled.rows) / 2, scaled.cols, scaled.rows)));
    return frame;
}

// Scenes one after the other, each a BGR frame (all of one size) held for its number of frames, as
// Motion-JPEG at `fps`. Returns the path, or an empty string when the video cannot be written.
inline QString writeSceneVideo(const QString &path, const std::vector<std::pair<cv::Mat, int>> &scenes, double fps)
{
    if (scenes.empty())
        return {};
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
                           scenes.front().first.size());
    if (!writer.isOpened())
        return {};
    for (const auto &[frame, count] : scenes) {
        for (int i = 0; i < count; ++i)
            writer.write(frame);
    }
    return path;
}

// Two seconds of the picture, letterboxed into 640 × 480, as Motion-JPEG at 15 frames per second.
// Returns the path, or an empty string when the video cannot be written.
inline QString writePortraitVideo(const QString &path, const cv::Mat &picture)
{
    return writeSceneVideo(path, {{letterboxed(picture), 30}}, 15);
}

// The picture as a webcam at a desk sees it: scaled so that a face `faceWidth` wide in the picture spans
// `faceShare` of a 1280 × 720 frame's width, centred on `faceCentre` (picture pixels), cropped to the frame
// on a grey background; three seconds of H.264 in MP4 at 30 frames per second, as a webcam recording
// would be. Returns the path, or an empty string when the video cannot be written.
inline QString writeDeskVideo(const QString &path, const cv::Mat &picture, double faceWidth, cv::Point2d faceCentre,
                              double faceShare)
{
    const cv::Size frameSize(1280, 720);
    const double scale = faceShare * frameSize.width / faceWidth;
    cv::Mat scaled;
    cv::resize(picture, scaled, {}, scale, scale, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Mat frame(frameSize, CV_8UC3, cv::Scalar(40, 40, 40));
    // Where the scaled picture lands so that the face sits in the frame's centre, and what of it is seen.
    const cv::Point offset(int(frameSize.width / 2 - faceCentre.x * scale), int(frameSize.height / 2 - faceCentre.y * scale));
    const cv::Rect seen = cv::Rect(offset, scaled.size()) & cv::Rect({0, 0}, frameSize);
    scaled(seen - offset).copyTo(frame(seen));
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('a', 'v', 'c', '1'), 30,
                           frameSize);
    if (!writer.isOpened())
        return {};
    for (int i = 0; i < 90; ++i)
        writer.write(frame);
    return path;
}
