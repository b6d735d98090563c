/*
 * Finds the size at which a video is shown by reading the stored size and rotation from the
 * capture and turning one by the other. videoGeometry() opens the file and hands the capture to
 * readVideoGeometry(), and videoNaturalSize() strips the signs from the turned size.
 */
#include "levels/VideoGeometry.h"

#include <QFile>
#include <QFileInfo>

#include <opencv2/videoio.hpp>

#include <cmath>

namespace {
// Degrees reduced into 0 to 359.
int normalizedDegrees(int degrees)
{
    // In C++ the remainder keeps the sign of the dividend: -90 % 360 is -90, raised here to 270.
    int reduced = degrees % 360;
    if (reduced < 0)
        reduced += 360;
    return reduced;
}
} // namespace

QSizeF VideoGeometry::rotatedSize() const
{
    // Quarter turns are exact so that a square never tips over on rounding noise.
    const int degrees = normalizedDegrees(rotationDegrees);
    double c = 0;
    double s = 0;
    switch (degrees) {
    case 0: c = 1; break;
    case 90: s = 1; break;
    case 180: c = -1; break;
    case 270: s = -1; break;
    default: c = std::cos(degrees * M_PI / 180.0); s = std::sin(degrees * M_PI / 180.0);
    }
    // The usual rotation formula applied to (width, height): 1920 × 1080 at 90 degrees gives
    // (-1080, 1920).
    return QSizeF(c * naturalWidth - s * naturalHeight, s * naturalWidth + c * naturalHeight);
}

std::optional<VideoGeometry> readVideoGeometry(cv::VideoCapture &capture)
{
    // The stored picture size and the turn the file asks for; frames are then delivered upright.
    capture.set(cv::CAP_PROP_ORIENTATION_AUTO, 0);
    // Read between the two orientation calls, while automatic turning is off; a size already
    // turned would be turned a second time by rotatedSize().
    VideoGeometry geometry;
    geometry.naturalWidth = int(capture.get(cv::CAP_PROP_FRAME_WIDTH));
    geometry.naturalHeight = int(capture.get(cv::CAP_PROP_FRAME_HEIGHT));
    geometry.rotationDegrees = normalizedDegrees(int(std::lround(capture.get(cv::CAP_PROP_ORIENTATION_META))));
    capture.set(cv::CAP_PROP_ORIENTATION_AUTO, 1);
    if (geometry.naturalWidth <= 0 || geometry.naturalHeight <= 0)
        return std::nullopt;
    return geometry;
}

std::optional<VideoGeometry> videoGeometry(const QUrl &videoURL)
{
    const QString path = videoURL.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    cv::VideoCapture capture;
    try {
        if (!capture.open(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG))
            return std::nullopt;
        return readVideoGeometry(capture);
    } catch (const cv::Exception &) {
        return std::nullopt;
    }
}

QSizeF videoNaturalSize(const QUrl &videoURL)
{
    const std::optional<VideoGeometry> geometry = videoGeometry(videoURL);
    // Callers get (0, 0) here and should test for it before dividing by a side.
    if (!geometry)
        return QSizeF(0, 0);
    const QSizeF size = geometry->rotatedSize();
    return QSizeF(std::abs(size.width()), std::abs(size.height()));
}
