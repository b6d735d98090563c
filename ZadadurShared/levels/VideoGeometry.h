#pragma once
// The picture size of a video file as it is shown: the stored size of its video stream turned by the
// rotation the file asks for. The offline analysis records landmarks in that upright picture and the
// follow-along games fit that picture into their overlay, so both read it here. Any thread.
#include <QSizeF>
#include <QUrl>

#include <optional>

namespace cv {
class VideoCapture;
}

struct VideoGeometry
{
    int naturalWidth = 0;
    int naturalHeight = 0;
    int rotationDegrees = 0; // clockwise turn that shows the picture upright, 0 to 359

    // The natural size turned by the rotation, applied as a size (components may come out negative).
    QSizeF rotatedSize() const;
};

// The geometry of an opened capture's stream; leaves the capture delivering upright frames. None when
// the stream reports no picture size.
std::optional<VideoGeometry> readVideoGeometry(cv::VideoCapture &capture);

// The geometry of the file's video stream; none for a file without a video stream or one that cannot be
// read.
std::optional<VideoGeometry> videoGeometry(const QUrl &videoURL);

// The shown size of the file's video, both sides made non-negative: a portrait phone video is taller
// than wide. (0, 0) for a file without a video stream or one that cannot be read.
QSizeF videoNaturalSize(const QUrl &videoURL);
