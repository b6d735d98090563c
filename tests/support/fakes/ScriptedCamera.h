#pragma once
// A camera whose pictures the test hands in one at a time (push), for running the real capture road
// (session, data output, capture source, publisher) without a device. Also: helpers to wait for the
// main thread's queued work.
#include "camera/CaptureDevice.h"
#include "fakes/CameraTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

class ScriptedCamera : public CaptureDevice
{
public:
    explicit ScriptedCamera(CaptureDevicePosition position = CaptureDevicePosition::unspecified,
                            QString id = QStringLiteral("scripted:1"))
        : m_position(position)
        , m_id(std::move(id))
        , m_state(std::make_shared<State>())
    {
    }

    QString uniqueID() const override { return m_id; }
    QString localizedName() const override { return QStringLiteral("Scripted Camera"); }
    CaptureDeviceType deviceType() const override { return CaptureDeviceType::builtInWideAngleCamera; }
    CaptureDevicePosition position() const override { return m_position; }
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override
    {
        return {makeFrameRateRange(1, 60)};
    }
    std::unique_ptr<CaptureSource> makeSource(QString *error) override
    {
        if (refusesToOpen) {
            if (error)
                *error = QStringLiteral("permission denied");
            return nullptr;
        }
        ++m_state->sourcesMade;
        return std::make_unique<Source>(m_state);
    }

    // The device cannot be opened (as without the rights to it).
    std::atomic<bool> refusesToOpen = false;

    // Hands one picture to the running session, on the calling thread; false when not running.
    bool push(const cv::Mat &bgra, double presentationTime)
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->handler)
            return false;
        m_state->handler(std::make_shared<CapturedSample>(presentationTime, [bgra] { return bgra; }));
        return true;
    }
    // What became of a picture handed in with pushTracked: it waits (queued for or in a consumer), was
    // taken by a consumer, or was let go untaken (no session running, no subscriber, dropped by a stop).
    enum class Fate { waiting, taken, lost };
    std::shared_ptr<const std::atomic<Fate>> pushTracked(const cv::Mat &bgra, double presentationTime)
    {
        auto fate = std::make_shared<std::atomic<Fate>>(Fate::waiting);
        // Declared before the lock: when no output keeps it, it lets go (lost) after the lock is released.
        auto receipt = std::make_shared<CapturedSampleReceipt>(
            [fate](bool taken) { *fate = taken ? Fate::taken : Fate::lost; });
        std::lock_guard lock(m_state->mutex);
        if (m_state->handler)
            m_state->handler(std::make_shared<CapturedSample>(presentationTime, [bgra] { return bgra; }, receipt));
        return fate;
    }
    bool isRunning() const
    {
        std::lock_guard lock(m_state->mutex);
        return static_cast<bool>(m_state->handler);
    }
    int sourcesMade() const { return m_state->sourcesMade; }

private:
    struct State
    {
        std::mutex mutex;
        CapturedSampleHandler handler;
        std::atomic<int> sourcesMade = 0;
    };
    class Source : public CaptureSource
    {
    public:
        explicit Source(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        ~Source() override { stop(); }
        void start(CapturedSampleHandler handler) override
        {
            std::lock_guard lock(m_state->mutex);
            m_state->handler = std::move(handler);
        }
        void stop() override
        {
            std::lock_guard lock(m_state->mutex);
            m_state->handler = nullptr;
        }

    private:
        std::shared_ptr<State> m_state;
    };

    CaptureDevicePosition m_position;
    QString m_id;
    std::shared_ptr<State> m_state;
};

// Runs the main thread's queued work until `done` holds or the time is up; returns `done()`.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 15000)
{
    return CameraTest::waitFor(done, timeoutMs);
}

// Runs the main thread's queued work for a while (to show that nothing more arrives).
inline void settle(int ms = 100)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

inline bool isMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}
