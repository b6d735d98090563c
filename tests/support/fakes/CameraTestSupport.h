#pragma once
// Helpers for tests of the camera road: waiting on the main thread's events, a scripted camera, and the
// file camera's environment variable.
#include "camera/CaptureDevice.h"
#include "camera/FileCaptureDevice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace CameraTest {

// Processes the main thread's events until `condition` holds or `timeoutMs` passed; the result of the
// last check.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Keeps processing events for `ms` milliseconds.
inline void spin(int ms)
{
    waitFor([] { return false; }, ms);
}

// Points ZADADUR_CAMERA_FILE at a file (or clears it) for the life of the object.
class CameraFileEnvironment
{
public:
    explicit CameraFileEnvironment(const QString &path)
    {
        if (path.isEmpty())
            qunsetenv(FileCaptureDevice::environmentVariable);
        else
            qputenv(FileCaptureDevice::environmentVariable, path.toLocal8Bit());
    }
    ~CameraFileEnvironment() { qunsetenv(FileCaptureDevice::environmentVariable); }
};

// A camera whose answers a test sets; its source produces solid 8×6 frames every `framePeriodMs`.
class FakeCaptureDevice : public CaptureDevice
{
public:
    FakeCaptureDevice(QString id, QString name, CaptureDeviceType type = CaptureDeviceType::externalCamera,
                      CaptureDevicePosition position = CaptureDevicePosition::unspecified)
        : id(std::move(id))
        , name(std::move(name))
        , type(type)
        , place(position)
    {
    }

    QString uniqueID() const override { return id; }
    QString localizedName() const override { return name; }
    CaptureDeviceType deviceType() const override { return type; }
    CaptureDevicePosition position() const override { return place; }
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override { return ranges; }

    bool lockForConfiguration(QString *error) override
    {
        if (lockError) {
            *error = *lockError;
            return false;
        }
        ++locks;
        return true;
    }
    void unlockForConfiguration() override { ++unlocks; }

    std::unique_ptr<CaptureSource> makeSource(QString *error) override
    {
        ++sourcesMade;
        if (openError) {
            *error = *openError;
            return nullptr;
        }
        return std::make_unique<Source>(framePeriodMs);
    }

    class Source : public CaptureSource
    {
    public:
        explicit Source(int periodMs)
            : m_periodMs(periodMs)
        {
        }
        ~Source() override { stop(); }
        void start(CapturedSampleHandler handler) override
        {
            stop();
            m_stop = false;
            m_thread = std::thread([this, handler] {
                std::unique_lock lock(m_mutex);
                while (!m_stop) {
                    lock.unlock();
                    handler(std::make_shared<CapturedSample>(currentTime(), [] {
                        return cv::Mat(6, 8, CV_8UC4, cv::Scalar(10, 20, 30, 255));
                    }));
                    lock.lock();
                    m_wake.wait_for(lock, std::chrono::milliseconds(m_periodMs), [this] { return m_stop; });
                }
            });
        }
        void stop() override
        {
            {
                std::lock_guard lock(m_mutex);
                m_stop = true;
            }
            m_wake.notify_all();
            if (m_thread.joinable())
                m_thread.join();
        }

    private:
        static double currentTime()
        {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        }
        int m_periodMs;
        std::thread m_thread;
        std::mutex m_mutex;
        std::condition_variable m_wake;
        bool m_stop = true;
    };

    QString id;
    QString name;
    CaptureDeviceType type;
    CaptureDevicePosition place;
    std::vector<CaptureFrameRateRange> ranges{makeFrameRateRange(1, 30)};
    std::optional<QString> lockError;
    std::optional<QString> openError;
    int framePeriodMs = 10;
    std::atomic<int> sourcesMade = 0;
    std::atomic<int> locks = 0;
    std::atomic<int> unlocks = 0;
};

} // namespace CameraTest
