#pragma once
// How often the camera monitoring service analyses a frame. Without a consumer of the camera head yaw
// it analyses at most one frame every 0.3 s (0.35 s when the machine is warm, 0.5 s when it is hot);
// with one, up to the requested yaw frame rate, never faster than every 0.1 s when warm or 0.2 s when
// hot. Times are seconds on the monotonic media clock, handed in by the caller: nothing here reads a
// clock. Plain values; the owner guards them.
#include "system/ThermalState.h"

#include <optional>

namespace CameraYawFrameRate {

constexpr double defaultRate = 15; // frames per second
constexpr double minimumRate = 1;
constexpr double maximumRate = 60;

// A rate that is not finite becomes 15; the rate is then clamped to 1…60.
double clamped(double requestedRate);

} // namespace CameraYawFrameRate

// The shortest time between two analysed frames, in seconds. `cameraYawFrameInterval` is the reciprocal
// of the clamped requested rate.
double cervicalMinimumAnalysisInterval(ThermalState thermalState, bool hasCameraYawConsumer,
                                       double cameraYawFrameInterval);

// The frame rate to ask of the camera so that it delivers just the frames to analyse: one per shortest
// time between two analysed frames.
double cervicalCaptureFrameRate(ThermalState thermalState, bool hasCameraYawConsumer, double cameraYawFrameInterval);

// How much earlier than the shortest time a frame may arrive and still be analysed: a tenth of that
// time, at most 20 ms. A camera asked for cervicalCaptureFrameRate() delivers its frames that far apart
// give or take the jitter of their delivery; without this allowance half of them would come a little
// early and be dropped. It is far too small to let through an extra frame of a camera running faster.
double cervicalAnalysisJitterAllowance(double minimumInterval);

class CervicalFrameThrottle
{
public:
    // Lets a frame through when at least `minimumInterval` has passed since the last one it let
    // through, and remembers `now` then. The first frame after construction or reset() always passes.
    bool letThrough(double now, double minimumInterval);
    void reset() { m_lastProcessedTime.reset(); }

    std::optional<double> lastProcessedTime() const { return m_lastProcessedTime; }

private:
    std::optional<double> m_lastProcessedTime;
};
