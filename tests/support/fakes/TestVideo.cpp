#include "fakes/TestVideo.h"

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace TestVideo {

QString write(const QString &path, int width, int height, double frameRate, int frameCount)
{
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), frameRate,
                           cv::Size(width, height));
    if (!writer.isOpened())
        return {};
    for (int index = 0; index < frameCount; ++index) {
        const int level = brightnessOf(index);
        writer.write(cv::Mat(height, width, CV_8UC3, cv::Scalar(level, level, level)));
    }
    writer.release();
    return path;
}

} // namespace TestVideo
