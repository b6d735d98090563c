#pragma once
// Making the capture source's video data output for one 32-bit pixel format. The output offers BGRA
// whatever the camera, so asking for anything else is a programming error (a wrong constant): the
// process stops with the message below naming the formats on offer.
#include "camera/CaptureSession.h"

#include <QString>

#include <memory>
#include <vector>

std::shared_ptr<VideoDataOutput> makeVideoDataOutput(uint32_t pixelFormatType);

// The message for a format the output does not offer.
QString unsupportedPixelFormatMessage(uint32_t pixelFormatType, const std::vector<uint32_t> &available);
