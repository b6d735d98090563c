#pragma once
// An earbuds recording that the test plays itself (manual pacing): the test decides when each part
// begins, for instance only once the earbuds are calibrated, and every reading is handled before the
// next one plays. Games stamp readings with the clock and measure how long a head is held on it, so a
// part that holds a direction is played at the recording's own pace from the moment the test starts
// it; a loaded machine then only lengthens the holds.
#include "motion/HeadphoneMotionRecording.h"
#include "motion/ReplayHeadphoneMotionManager.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <memory>

class PacedHeadphoneReplay
{
public:
    explicit PacedHeadphoneReplay(HeadphoneMotionRecording recording)
        : m_times(eventTimes(recording)),
          m_manager(std::make_shared<ReplayHeadphoneMotionManager>(std::move(recording),
                                                                   ReplayHeadphoneMotionManager::Pacing::manual))
    {
    }

    const std::shared_ptr<ReplayHeadphoneMotionManager> &manager() const { return m_manager; }
    bool isFinished() const { return m_next >= m_times.size(); }

    // Plays the events up to time `t` at once. `handled` returns once the consumer has handled what was
    // played (e.g. the earbuds service's waitForPendingWork() and the main thread's posted events).
    void playTo(double t, const std::function<void()> &handled)
    {
        while (!isFinished() && m_times[m_next] <= t)
            playNext(handled);
    }

    // Plays the events up to time `t` from now at the recording's pace: the first at once, each later
    // one no sooner than its distance in the recording after the first, and each handled before the next.
    // Stops early once `reached` holds after an event.
    void playAtRecordedPaceTo(double t, const std::function<void()> &handled,
                              const std::function<bool()> &reached = {})
    {
        if (isFinished())
            return;
        QElapsedTimer clock;
        clock.start();
        const double origin = m_times[m_next];
        while (!isFinished() && m_times[m_next] <= t) {
            const qint64 due = qint64((m_times[m_next] - origin) * 1000);
            QTest::qWaitFor([&] { return clock.elapsed() >= due; }, int(due) + 1000);
            playNext(handled);
            if (reached && reached())
                return;
        }
    }

private:
    static QList<double> eventTimes(const HeadphoneMotionRecording &recording)
    {
        QList<double> times;
        for (const HeadphoneMotionEvent &event : recording.events)
            times << event.time;
        return times;
    }

    void playNext(const std::function<void()> &handled)
    {
        const double t = m_times[m_next];
        m_manager->advanceTo(t);
        while (!isFinished() && m_times[m_next] <= t)
            ++m_next;
        if (handled)
            handled();
    }

    QList<double> m_times;
    qsizetype m_next = 0;
    std::shared_ptr<ReplayHeadphoneMotionManager> m_manager;
};
