#pragma once
// Test videos made on the spot (Motion-JPEG in AVI through OpenCV), so no test depends on a download.
// Frame i is filled with the grey level brightnessOf(i), so a reader can tell frames apart.
#include <QString>

namespace TestVideo {

constexpr int brightnessStep = 40;
inline int brightnessOf(int frameIndex)
{
    return 20 + (frameIndex * brightnessStep) % 200;
}

// Writes the video and returns its path; empty when it could not be written.
QString write(const QString &path, int width, int height, double frameRate, int frameCount);

} // namespace TestVideo
