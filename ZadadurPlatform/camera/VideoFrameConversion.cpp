/*
 * Turns a Qt video frame of many pixel formats into a BGRA matrix that owns its pixels. The frame
 * is mapped and its planes are viewed in place; a branch per format then copies, reorders,
 * colour-converts or decodes them. An empty result is the signal between the steps: a branch that
 * cannot handle the frame leaves it empty, and after unmapping Qt's own image conversion takes
 * over. If that fails too, the caller gets an empty matrix.
 */
#include "camera/VideoFrameConversion.h"

#include <QImage>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>

namespace {

// A view of one mapped plane; only valid while the frame is mapped.
cv::Mat planeView(QVideoFrame &frame, int plane, int rows, int cols, int type)
{
    // Passing the plane's own line stride skips any padding at the end of rows; nothing is copied.
    return cv::Mat(rows, cols, type, frame.bits(plane), static_cast<size_t>(frame.bytesPerLine(plane)));
}

// fromTo holds four pairs, source channel then target channel. For RGBA, {2, 0, ...} moves channel
// 2, blue, to channel 0.
cv::Mat reorder(const cv::Mat &packed, const int (&fromTo)[8])
{
    cv::Mat bgra(packed.rows, packed.cols, CV_8UC4);
    cv::mixChannels(&packed, 1, &bgra, 1, fromTo, 4);
    return bgra;
}

// Passing a cv::Mat by value still shares its pixels, so this writes into the caller's buffer:
// hand it a copy, never a view of the read-only mapped frame.
cv::Mat opaque(cv::Mat bgra)
{
    // Formats with an unused fourth byte carry anything there.
    cv::Mat alpha(bgra.rows, bgra.cols, CV_8UC1, cv::Scalar(255));
    const int toAlpha[] = {0, 3};
    cv::mixChannels(&alpha, 1, &bgra, 1, toAlpha, 1);
    return bgra;
}

// Planar 4:2:0 (I420 or YV12) with any line strides, gathered into the contiguous layout OpenCV reads.
cv::Mat planar420(QVideoFrame &frame, int width, int height, int code)
{
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    // The layout below needs whole half-size chroma planes; an empty result sends odd sizes to
    // Qt's conversion.
    if (width % 2 || height % 2)
        return {};
    // For 640×480 this is 720 rows of 640 bytes: 480 of luma, then 240 rows' worth holding two
    // 320×240 chroma planes back to back.
    cv::Mat contiguous(height * 3 / 2, width, CV_8UC1);
    planeView(frame, 0, height, width, CV_8UC1).copyTo(contiguous.rowRange(0, height));
    uchar *chroma = contiguous.ptr(height);
    // Planes are copied in the frame's order; the conversion code tells OpenCV whether U or V
    // comes first.
    for (int plane = 1; plane <= 2; ++plane) {
        const cv::Mat source = planeView(frame, plane, chromaHeight, chromaWidth, CV_8UC1);
        for (int row = 0; row < chromaHeight; ++row, chroma += chromaWidth)
            std::memcpy(chroma, source.ptr(row), static_cast<size_t>(chromaWidth));
    }
    cv::Mat bgra;
    cv::cvtColor(contiguous, bgra, code);
    return bgra;
}

cv::Mat viaImage(const QVideoFrame &frame)
{
    // QImage's ARGB32 is B, G, R, A in memory on little-endian machines.
    const QImage image = frame.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    cv::Mat view(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                 static_cast<size_t>(image.bytesPerLine()));
    // The view points into the local image, so the pixels must be copied before it goes away.
    return view.clone();
}

} // namespace

cv::Mat convertVideoFrameToBGRA(const QVideoFrame &source)
{
    if (!source.isValid())
        return {};
    // Mapping needs a non-const frame; this copy shares the picture data.
    QVideoFrame frame(source);
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const int width = frame.width();
    const int height = frame.height();
    if (width <= 0 || height <= 0)
        return {};
    if (!frame.map(QVideoFrame::ReadOnly))
        return viaImage(source);

    // Must own its pixels by the time the frame is unmapped, so views are cloned or converted into
    // new memory.
    cv::Mat bgra;
    switch (format) {
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
        bgra = planeView(frame, 0, height, width, CV_8UC4).clone();
        break;
    case QVideoFrameFormat::Format_BGRX8888:
        bgra = opaque(planeView(frame, 0, height, width, CV_8UC4).clone());
        break;
    case QVideoFrameFormat::Format_RGBA8888: {
        const int fromTo[] = {2, 0, 1, 1, 0, 2, 3, 3};
        bgra = reorder(planeView(frame, 0, height, width, CV_8UC4), fromTo);
        break;
    }
    case QVideoFrameFormat::Format_RGBX8888: {
        const int fromTo[] = {2, 0, 1, 1, 0, 2, 3, 3};
        bgra = opaque(reorder(planeView(frame, 0, height, width, CV_8UC4), fromTo));
        break;
    }
    // Bytes lie as A, R, G, B, so channel 3 goes to 0, 2 to 1, 1 to 2 and alpha from 0 to 3.
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied: {
        const int fromTo[] = {3, 0, 2, 1, 1, 2, 0, 3};
        bgra = reorder(planeView(frame, 0, height, width, CV_8UC4), fromTo);
        break;
    }
    case QVideoFrameFormat::Format_XRGB8888: {
        const int fromTo[] = {3, 0, 2, 1, 1, 2, 0, 3};
        bgra = opaque(reorder(planeView(frame, 0, height, width, CV_8UC4), fromTo));
        break;
    }
    case QVideoFrameFormat::Format_ABGR8888: {
        const int fromTo[] = {1, 0, 2, 1, 3, 2, 0, 3};
        bgra = reorder(planeView(frame, 0, height, width, CV_8UC4), fromTo);
        break;
    }
    case QVideoFrameFormat::Format_XBGR8888: {
        const int fromTo[] = {1, 0, 2, 1, 3, 2, 0, 3};
        bgra = opaque(reorder(planeView(frame, 0, height, width, CV_8UC4), fromTo));
        break;
    }
    case QVideoFrameFormat::Format_YUYV:
        // Two neighbouring pixels share one chroma pair, so an odd width is left to the fallback.
        if (width % 2 == 0)
            cv::cvtColor(planeView(frame, 0, height, width, CV_8UC2), bgra, cv::COLOR_YUV2BGRA_YUYV);
        break;
    case QVideoFrameFormat::Format_UYVY:
        if (width % 2 == 0)
            cv::cvtColor(planeView(frame, 0, height, width, CV_8UC2), bgra, cv::COLOR_YUV2BGRA_UYVY);
        break;
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
        if (width % 2 == 0 && height % 2 == 0) {
            const cv::Mat luma = planeView(frame, 0, height, width, CV_8UC1);
            // One interleaved chroma pair covers 2×2 pixels: half the rows and columns, two
            // channels.
            const cv::Mat chroma = planeView(frame, 1, height / 2, width / 2, CV_8UC2);
            cv::cvtColorTwoPlane(luma, chroma, bgra,
                                 format == QVideoFrameFormat::Format_NV12 ? cv::COLOR_YUV2BGRA_NV12
                                                                          : cv::COLOR_YUV2BGRA_NV21);
        }
        break;
    case QVideoFrameFormat::Format_YUV420P:
        bgra = planar420(frame, width, height, cv::COLOR_YUV2BGRA_I420);
        break;
    case QVideoFrameFormat::Format_YV12:
        bgra = planar420(frame, width, height, cv::COLOR_YUV2BGRA_YV12);
        break;
    case QVideoFrameFormat::Format_Y8:
        cv::cvtColor(planeView(frame, 0, height, width, CV_8UC1), bgra, cv::COLOR_GRAY2BGRA);
        break;
    case QVideoFrameFormat::Format_Jpeg: {
        // Compressed data has no rows, so all mapped bytes form a single one. A picture that fails
        // to decode stays empty and goes to the fallback.
        const cv::Mat bytes(1, frame.mappedBytes(0), CV_8UC1, frame.bits(0));
        const cv::Mat picture = cv::imdecode(bytes, cv::IMREAD_COLOR);
        if (!picture.empty())
            cv::cvtColor(picture, bgra, cv::COLOR_BGR2BGRA);
        break;
    }
    default:
        break;
    }
    // Plane views are invalid from here on.
    frame.unmap();
    if (bgra.empty())
        bgra = viaImage(source); // anything else, and odd sizes: Qt's own conversion
    return bgra;
}
