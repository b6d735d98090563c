#pragma once
// The colours the diagnostics pages draw with, and a pixel read back from a page that is near one.
#include <cstdlib>

struct Rgb
{
    int r = 0, g = 0, b = 0;
};

// A pixel read back from a page shows the colour when every channel is within 40 of it.
inline bool near(const Rgb &pixel, const Rgb &colour)
{
    return std::abs(pixel.r - colour.r) <= 40 && std::abs(pixel.g - colour.g) <= 40 && std::abs(pixel.b - colour.b) <= 40;
}

inline const Rgb cyan{0x00, 0xe5, 0xff};
inline const Rgb orange{0xff, 0x95, 0x00};
inline const Rgb green{0x34, 0xc7, 0x59};
