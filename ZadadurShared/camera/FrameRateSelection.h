#pragma once
// Frame-rate negotiation: which of a camera's frame-rate ranges to use for a requested rate, and the
// frame duration to ask of the camera. Rates in frames per second, durations as MediaTime.
//
// The best range contains the requested rate; among ranges that do not, the nearest one; then the
// narrower, then the lower maximum, then the lower minimum. The applied rate is the request clamped into
// that range. Pure apart from configureFrameRate(), which configures a device and prints "[Camera]"
// lines; that one runs on a capture session's queue.
#include "camera/CaptureDevice.h"

#include <QString>

#include <optional>
#include <vector>

struct FrameRateSelection
{
    CaptureFrameRateRange range;
    double requestedFrameRate = 0;
    double appliedFrameRate = 0;
    MediaTime minFrameDuration; // both the same duration
    MediaTime maxFrameDuration;
};

// None when the request is not above 0, there are no ranges, or the applied rate has no frame duration
// in whole microseconds on a 32-bit timescale (above about 2147 frames per second).
std::optional<FrameRateSelection> selectFrameRate(const std::vector<CaptureFrameRateRange> &from,
                                                  double requestedFrameRate);

// Locks the device, applies the selection to its active format's ranges and reports success; failures
// and a clamped rate are printed.
bool configureFrameRate(CaptureDevice &device, double frameRate);

// A rate as the diagnostic lines write it: the shortest decimal text that reads back as the same
// double, always with a fractional part (30 → "30.0", 29.97 → "29.97").
QString shortestDecimalText(double value);
