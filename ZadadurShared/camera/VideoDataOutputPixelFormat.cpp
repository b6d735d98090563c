/*
 * Creates a video data output and sets its pixel format, after checking that the output offers
 * that format.
 */
#include "camera/VideoDataOutputPixelFormat.h"

#include <QtGlobal>

#include <algorithm>

std::shared_ptr<VideoDataOutput> makeVideoDataOutput(uint32_t pixelFormatType)
{
    std::shared_ptr<VideoDataOutput> output = VideoDataOutput::make();
    const std::vector<uint32_t> available = output->availableVideoPixelFormatTypes();
    // qFatal() ends the process and does not return, so the format set below is always one from
    // the list.
    if (std::find(available.begin(), available.end(), pixelFormatType) == available.end())
        qFatal("%s", qPrintable(unsupportedPixelFormatMessage(pixelFormatType, available)));
    output->setVideoPixelFormat(pixelFormatType);
    return output;
}

QString unsupportedPixelFormatMessage(uint32_t pixelFormatType, const std::vector<uint32_t> &available)
{
    QString message = QStringLiteral("[Camera] VideoDataOutput doesn't support pixel format type: %1\n"
                                     "Please use one of these instead:\n")
                          .arg(pixelFormatType);
    for (size_t index = 0; index < available.size(); ++index) {
        // The requested format is printed in decimal above, but the offered ones in hexadecimal,
        // padded to eight digits: 32 appears as 0x00000020. An empty list leaves just the heading.
        message += QStringLiteral(" availableVideoPixelFormatTypes[%1] (0x%2)\n")
                       .arg(index)
                       .arg(available[index], 8, 16, QLatin1Char('0'));
    }
    return message;
}
