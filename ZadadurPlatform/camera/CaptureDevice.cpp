/*
 * Holds what the capture devices have in common: frame rate arithmetic, samples that convert their
 * image on demand, locked settings and the search for a camera. discoverDevices gathers Qt's
 * cameras and the file camera through one filter, and defaultDevice picks from that result by
 * position. Configuration and frame durations have separate mutexes, so durations can be read
 * while another thread holds the configuration lock.
 */
#include "camera/CaptureDevice.h"

#include "camera/FileCaptureDevice.h"
#include "camera/QtCaptureDevice.h"
#include "system/DiagnosticLine.h"

#include <algorithm>
#include <cmath>

CaptureFrameRateRange makeFrameRateRange(double minFrameRate, double maxFrameRate)
{
    // The durations run opposite to the rates, since the highest rate has the shortest frame: 15
    // to 30 frames per second gives 1/30 s, then 1/15 s.
    return {minFrameRate, maxFrameRate, frameDurationForRate(maxFrameRate), frameDurationForRate(minFrameRate)};
}

MediaTime frameDurationForRate(double frameRate)
{
    // Written as a negation so that NaN is rejected along with zero and negative rates.
    if (!(frameRate > 0) || !std::isfinite(frameRate))
        return MediaTime::invalid();
    // Whole rates stay exact: 30 gives 1/30.
    if (frameRate == std::floor(frameRate) && frameRate <= 2147483647.0)
        return {1, static_cast<int32_t>(frameRate)};
    // Other rates are kept to a millionth: 29.97 becomes 1000000/29970000. The timescale must fit
    // 32 bits, so a fractional rate above about 2147.48 gives an invalid time.
    const double timescale = std::round(frameRate * 1e6);
    if (timescale > 2147483647.0)
        return MediaTime::invalid();
    // A tiny rate such as 0.0000001 rounds to 0; the lower bound of 1 avoids a zero timescale.
    return {1000000, static_cast<int32_t>(std::max(1.0, timescale))};
}

void printCaptureFailure(const QString &cameraName, const QString &reason)
{
    printDiagnosticLine(QStringLiteral("[Camera] Capture from '%1' failed: %2").arg(cameraName, reason));
}

QString cameraInUseReason()
{
    return QStringLiteral("Camera is in use.");
}

CapturedSample::CapturedSample(double presentationTime, std::function<cv::Mat()> makeBGRA,
                               const std::shared_ptr<CapturedSampleReceipt> &receipt)
    : m_presentationTime(presentationTime)
    , m_receipt(receipt)
    , m_makeBGRA(std::move(makeBGRA))
{
}

VideoFrame CapturedSample::frame() const
{
    // The first caller converts while others wait for the same result. If the conversion throws,
    // call_once leaves the flag unset and the next call tries again.
    std::call_once(m_converted, [this] {
        m_frame.presentationTime = m_presentationTime;
        if (m_makeBGRA)
            m_frame.bgra = m_makeBGRA();
        m_makeBGRA = nullptr; // lets go of the device's buffer
    });
    return m_frame;
}

bool CaptureDevice::lockForConfiguration(QString *)
{
    // Blocks until the lock is free, so the call has no failure to report. Each call needs a
    // matching unlockForConfiguration().
    m_configurationMutex.lock();
    return true;
}

void CaptureDevice::unlockForConfiguration()
{
    m_configurationMutex.unlock();
}

MediaTime CaptureDevice::activeVideoMinFrameDuration() const
{
    std::lock_guard lock(m_durationMutex);
    return m_minFrameDuration;
}

MediaTime CaptureDevice::activeVideoMaxFrameDuration() const
{
    std::lock_guard lock(m_durationMutex);
    return m_maxFrameDuration;
}

void CaptureDevice::setActiveVideoMinFrameDuration(MediaTime duration)
{
    // Stores the duration as given, without comparing it with the supported rates.
    std::lock_guard lock(m_durationMutex);
    m_minFrameDuration = duration;
}

void CaptureDevice::setActiveVideoMaxFrameDuration(MediaTime duration)
{
    std::lock_guard lock(m_durationMutex);
    m_maxFrameDuration = duration;
}

std::vector<CaptureDevicePointer> CaptureDevice::discoverDevices(const std::vector<CaptureDeviceType> &types,
                                                                 std::optional<CaptureDevicePosition> position)
{
    const std::vector<CaptureDevicePointer> cameras = QtCaptureDevice::discover();
    const CaptureDevicePointer fileCamera = FileCaptureDevice::fromEnvironment();
    std::vector<CaptureDevicePointer> found;
    auto take = [&](const CaptureDevicePointer &device) {
        // The null test comes first because there may be no file camera. An empty list of types
        // matches nothing, while an absent position matches every device.
        if (device && std::find(types.begin(), types.end(), device->deviceType()) != types.end()
            && (!position || device->position() == *position))
            found.push_back(device);
    };
    for (const CaptureDevicePointer &camera : cameras)
        take(camera);
    // Added last, so a Qt camera that fits equally well comes before it in defaultDevice.
    take(fileCamera);
    return found;
}

CaptureDevicePointer CaptureDevice::defaultDevice(CaptureDeviceType type, CaptureDevicePosition position)
{
    const std::vector<CaptureDevicePointer> devices = discoverDevices({type});
    for (const CaptureDevicePointer &device : devices) {
        if (device->position() == position)
            return device;
    }
    // Second choice, after the whole list had no exact match: a camera that does not state its
    // position. One that states a different position is not used, and if only such cameras exist
    // the result is null.
    for (const CaptureDevicePointer &device : devices) {
        if (device->position() == CaptureDevicePosition::unspecified)
            return device;
    }
    return nullptr;
}
