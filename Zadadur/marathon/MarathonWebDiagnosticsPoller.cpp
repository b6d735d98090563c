/*
 * Polls the page with a single-shot timer that is armed again by the reply, not by the request, so
 * a slow page slows the loop down. m_loop ties each reply to the start that asked for it.
 * finishPoll turns a good answer into recorder marks and a stored PollResult, and a failed one
 * into a count and at most one report per run of failures.
 */
#include "MarathonWebDiagnosticsPoller.h"

#include "gamehost/GameRendererPoll.h"
#include "system/MediaClock.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

Q_LOGGING_CATEGORY(lcMarathonPoller, "zadadur.marathon.MarathonWebDiagnosticsPoller", QtInfoMsg)

namespace {
// Whole milliseconds for the timer: at least 0, at most what it can hold.
int intervalMilliseconds(double seconds)
{
    // Written as a negation so that NaN, for which every comparison is false, also gives 0.
    if (!(seconds > 0))
        return 0;
    // Rounding up keeps a tiny interval from becoming 0: 0.0004 s gives 1 ms. The limit is applied
    // before the cast because a double too large for int has no defined conversion.
    return int(std::min(std::ceil(seconds * 1000), double(INT_MAX)));
}
} // namespace

MarathonWebDiagnosticsPoller::MarathonWebDiagnosticsPoller(MarathonDiagnosticsSource &bridge, double intervalSeconds,
                                                           MarathonPerformanceRecorder &recorder,
                                                           MediaClock mediaClock, QObject *parent)
    : QObject(parent),
      m_bridge(bridge),
      m_intervalSeconds(intervalSeconds),
      m_recorder(recorder),
      m_clock(mediaClock ? std::move(mediaClock) : MediaClock(currentMediaTime))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MarathonWebDiagnosticsPoller::pollOnce);
}

void MarathonWebDiagnosticsPoller::start()
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    ++m_loop;
    m_timer.start(0);
}

void MarathonWebDiagnosticsPoller::stop()
{
    if (!m_isRunning)
        return;
    m_isRunning = false;
    // Needed besides stopping the timer, which cannot recall a request already sent. After stop
    // and start during one poll, m_loop has moved on by two, so the old reply does not arm the
    // timer beside the new loop.
    ++m_loop;
    m_timer.stop();
}

void MarathonWebDiagnosticsPoller::pollOnce()
{
    const std::uint64_t loop = m_loop;
    QPointer<MarathonWebDiagnosticsPoller> self(this);
    m_bridge.diagnostics([self, loop](const MarathonDiagnosticsSource::DiagnosticsResult &result) {
        if (!self || self->m_loop != loop)
            return;
        self->finishPoll(result);
        // The callbacks may have stopped the loop.
        if (self && self->m_loop == loop)
            self->m_timer.start(intervalMilliseconds(self->m_intervalSeconds));
    });
}

void MarathonWebDiagnosticsPoller::finishPoll(const MarathonDiagnosticsSource::DiagnosticsResult &result)
{
    if (!result.diagnostics) {
        ++m_failureCount;
        qCDebug(lcMarathonPoller, "diagnostics poll failed: %s", qUtf8Printable(result.errorDescription));
        // Three failures in a row raise failureCount by three but call onPollFailure once; the
        // next good answer clears the flag.
        const bool wasFailing = std::exchange(m_wasFailing, true);
        if (!wasFailing && onPollFailure)
            onPollFailure(result.errorDescription);
        return;
    }
    const MarathonDiagnosticsSource::Diagnostics &page = *result.diagnostics;
    const double now = m_clock();
    m_recorder.mark(MarathonPerformanceRecorder::Event::diagnosticsPolled, now);
    m_recorder.recordRenderedFrames(page.frameCount, now);
    ++m_pollCount;
    PollResult poll;
    poll.running = page.running;
    GameRendererPoll::fill(poll, page, now, page.webGLContextLost.value_or(false));
    // Stored before onContextLost is called, so the handler can read the new answer from
    // lastResult().
    m_lastResult = poll;
    qCDebug(lcMarathonPoller,
            "diagnostics polled at %.3f: sequence=%lld rendererPhase=%s frameCount=%lld frameIntervalMillis=%.3f "
            "longFrameCount=%lld contextLost=%s",
            now, static_cast<long long>(page.sequence.value_or(-1)),
            qUtf8Printable(page.rendererPhase.value_or(QString())), static_cast<long long>(page.frameCount),
            page.frameIntervalMillis.value_or(std::nan("")), static_cast<long long>(m_lastResult->longFrameCount),
            m_lastResult->contextLost ? "true" : "false");
    m_wasFailing = false;
    if (m_lastResult->contextLost && onContextLost)
        onContextLost();
}
