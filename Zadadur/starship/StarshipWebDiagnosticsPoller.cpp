#include "StarshipWebDiagnosticsPoller.h"

#include "gamehost/GameRendererPoll.h"
#include "system/MediaClock.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
int wholeMilliseconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return static_cast<int>(std::min(seconds * 1000, double(std::numeric_limits<int>::max())));
}
} // namespace

StarshipWebDiagnosticsPoller::StarshipWebDiagnosticsPoller(StarshipWebSceneBridge &bridge, double intervalSeconds,
                                                           Clock mediaClock, StarshipPerformanceRecorder *recorder,
                                                           QObject *parent)
    : QObject(parent),
      m_bridge(bridge),
      m_intervalMilliseconds(wholeMilliseconds(intervalSeconds)),
      m_mediaClock(mediaClock ? std::move(mediaClock) : Clock(currentMediaTime)),
      m_recorder(recorder ? *recorder : StarshipPerformanceRecorder::shared())
{
    m_sleep.setSingleShot(true);
}

StarshipWebDiagnosticsPoller::~StarshipWebDiagnosticsPoller() = default;

void StarshipWebDiagnosticsPoller::start()
{
    if (m_isRunning || m_isSuspended)
        return;
    m_isRunning = true;
    pollOnce(++m_loop);
}

void StarshipWebDiagnosticsPoller::cancelLoop()
{
    m_isRunning = false;
    ++m_loop;
    m_sleep.stop();
    m_sleep.disconnect();
}

void StarshipWebDiagnosticsPoller::stop()
{
    m_shouldRestartAfterSuspension = false;
    cancelLoop();
}

void StarshipWebDiagnosticsPoller::suspend()
{
    if (m_isSuspended)
        return;
    m_shouldRestartAfterSuspension = m_isRunning;
    m_isSuspended = true;
    cancelLoop();
}

void StarshipWebDiagnosticsPoller::resume()
{
    if (!m_isSuspended)
        return;
    m_isSuspended = false;
    if (m_shouldRestartAfterSuspension) {
        m_shouldRestartAfterSuspension = false;
        start();
    }
}

void StarshipWebDiagnosticsPoller::pollOnce(std::uint64_t loop)
{
    if (loop != m_loop)
        return;
    QPointer<StarshipWebDiagnosticsPoller> guard(this);
    m_bridge.diagnostics([guard, loop](const StarshipWebSceneBridge::DiagnosticsResult &result) {
        if (guard)
            guard->finishPoll(loop, result);
    });
}

void StarshipWebDiagnosticsPoller::finishPoll(std::uint64_t loop, const StarshipWebSceneBridge::DiagnosticsResult &result)
{
    // An answer for a loop that was suspended or stopped meanwhile.
    if (loop != m_loop || m_isSuspended)
        return;
    QPointer<StarshipWebDiagnosticsPoller> guard(this);
    if (result.diagnostics) {
        const StarshipWebSceneBridge::Diagnostics &page = *result.diagnostics;
        ++m_pollCount;
        PollResult poll;
        poll.cameraMode = page.cameraMode;
        GameRendererPoll::fill(poll, page, m_mediaClock(), page.contextLost.value_or(false));
        if (page.camera)
            poll.cameraPose = CameraPose{page.camera->mode, page.camera->x, page.camera->y, page.camera->z};
        m_lastResult = poll;
        if (poll.contextLost && onContextLost) {
            onContextLost();
            if (!guard)
                return;
        }
        m_recorder.record(StarshipPerformanceRecorder::Event::diagnosticsPolled, m_recorder.now());
        m_recorder.recordDiagnostics(poll.frameCount, poll.frameIntervalMillis, poll.longFrameCount, poll.contextLost,
                                     poll.polledAt);
        if (onPoll) {
            onPoll(poll);
            if (!guard)
                return;
        }
        m_wasFailing = false;
    } else {
        ++m_failureCount;
        const bool startsRun = !m_wasFailing;
        m_wasFailing = true;
        if (startsRun && onPollFailure) {
            onPollFailure(result.error ? result.error->description() : QString());
            if (!guard)
                return;
        }
    }
    scheduleNext(loop);
}

void StarshipWebDiagnosticsPoller::scheduleNext(std::uint64_t loop)
{
    if (loop != m_loop)
        return;
    m_sleep.disconnect();
    connect(&m_sleep, &QTimer::timeout, this, [this, loop] { pollOnce(loop); });
    m_sleep.start(m_intervalMilliseconds);
}
