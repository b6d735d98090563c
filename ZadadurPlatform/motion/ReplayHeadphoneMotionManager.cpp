/*
 * Plays a recording's events in order to a connection delegate and a motion queue, sharing one
 * cursor, m_next, and one mutex. A recording given by path is read on a serial queue, which ends
 * in ready or refused and wakes whoever waits on m_wake. The first start call begins playback:
 * playLoop() waits for each event's time, stepLoop() for a consumer, while manual pacing has no
 * thread and moves in advanceTo(). All three play events through playNextLocked(), which gives up
 * the lock around calls to the outside.
 */
#include "motion/ReplayHeadphoneMotionManager.h"

#include <QDebug>

#include <chrono>
#include <condition_variable>
#include <mutex>

ReplayHeadphoneMotionManager::ReplayHeadphoneMotionManager(HeadphoneMotionRecording recording, Pacing pacing)
    : m_pacing(pacing)
    , m_recording(std::move(recording))
{
}

ReplayHeadphoneMotionManager::ReplayHeadphoneMotionManager(const QString &path, Pacing pacing)
    : m_pacing(pacing)
    , m_source(Source::reading)
    , m_reader(std::make_unique<SerialQueue>(QStringLiteral("Motion replay")))
{
    m_reader->async([this, path] {
        QString reason;
        auto recording = HeadphoneMotionRecording::readFile(path, &reason);
        if (!recording)
            qWarning().noquote() << "Headphone motion recording not used:" << reason;
        {
            // Taken only after the file has been read and parsed, so callers on other threads do
            // not wait for the disk.
            std::lock_guard lock(m_mutex);
            if (recording) {
                m_recording = std::move(*recording);
                m_source = Source::ready;
            } else {
                m_refusal = reason;
                m_source = Source::refused;
            }
        }
        m_wake.notify_all();
    });
}

ReplayHeadphoneMotionManager::~ReplayHeadphoneMotionManager()
{
    {
        // Set under the lock so that a thread about to sleep cannot miss it between testing its
        // condition and waiting.
        std::lock_guard lock(m_mutex);
        m_shuttingDown = true;
    }
    m_wake.notify_all();
    // The reading task writes into this object: it must be done or dropped before anything goes.
    if (m_reader)
        m_reader->close(SerialQueue::Pending::discard);
    if (m_player.joinable())
        m_player.join();
}

bool ReplayHeadphoneMotionManager::isDeviceMotionAvailable() const
{
    std::lock_guard lock(m_mutex);
    // A file still being read counts as available, so this can turn false later if the file is
    // refused.
    return m_source != Source::refused;
}

bool ReplayHeadphoneMotionManager::isDeviceMotionActive() const
{
    std::lock_guard lock(m_mutex);
    return m_motionUpdates && m_source != Source::refused;
}

void ReplayHeadphoneMotionManager::setDelegate(std::weak_ptr<HeadphoneMotionManagerDelegate> delegate)
{
    std::lock_guard lock(m_mutex);
    m_delegate = std::move(delegate);
}

void ReplayHeadphoneMotionManager::startConnectionStatusUpdates()
{
    std::lock_guard lock(m_mutex);
    m_connectionUpdates = true;
    beginPlaybackLocked();
}

void ReplayHeadphoneMotionManager::stopConnectionStatusUpdates()
{
    std::lock_guard lock(m_mutex);
    // Playback goes on. Connects and disconnects passed meanwhile still change the connected
    // state, but are not reported later.
    m_connectionUpdates = false;
}

void ReplayHeadphoneMotionManager::startDeviceMotionUpdates(HeadphoneMotionQueue queue,
                                                            HeadphoneDeviceMotionHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_motionUpdates = true;
    m_queue = std::move(queue);
    m_handler = std::move(handler);
    beginPlaybackLocked();
    // A stepping replay may wait for exactly this.
    m_wake.notify_all();
}

// A hand-over in progress works with copies of the old queue and handler, so clearing the members
// is not enough and this waits for it to end. A call from the playing thread itself, made inside
// that hand-over, skips the wait, since it would wait for itself. Work already handed over may
// still run afterwards.
void ReplayHeadphoneMotionManager::stopDeviceMotionUpdates()
{
    std::unique_lock lock(m_mutex);
    m_motionUpdates = false;
    m_queue = nullptr;
    m_handler = nullptr;
    // The promise of the interface: once this returns, nothing more reaches the old queue.
    if (std::this_thread::get_id() != m_playingThread)
        m_wake.wait(lock, [this] { return !m_deliveringMotion; });
}

std::optional<SimulatedHeadphones> ReplayHeadphoneMotionManager::simulatedHeadphones() const
{
    std::lock_guard lock(m_mutex);
    if (m_source == Source::refused)
        return std::nullopt;
    // Earbuds that the recording has connecting at its very start are in the ears before it plays: the
    // monitoring offers Start only for connected earbuds, and only Start's listener sets playback going.
    const bool connectedAtStart = m_next == 0 && !m_recording.events.isEmpty()
        && m_recording.events.front().kind == HeadphoneMotionEvent::Kind::connect
        && m_recording.events.front().time == 0;
    return SimulatedHeadphones {m_recording.name, m_connected || connectedAtStart};
}

// Counts in the recording's own time and includes events at exactly t: with events at 0.5, 1.0 and
// 1.5, advanceTo(1.0) plays two, and repeating it plays none.
void ReplayHeadphoneMotionManager::advanceTo(double t)
{
    std::unique_lock lock(m_mutex);
    if (m_pacing != Pacing::manual)
        return;
    m_wake.wait(lock, [this] { return m_source != Source::reading; });
    // Lets a callback run from here call stopDeviceMotionUpdates() without blocking on its own
    // delivery.
    m_playingThread = std::this_thread::get_id();
    while (m_next < m_recording.events.size() && m_recording.events[m_next].time <= t)
        playNextLocked(lock);
    m_playingThread = {};
}

bool ReplayHeadphoneMotionManager::isFinished() const
{
    std::lock_guard lock(m_mutex);
    // The cursor moves before an event is delivered, so this can be true while the last event is
    // still being handed out.
    return m_source != Source::reading && m_next >= m_recording.events.size();
}

bool ReplayHeadphoneMotionManager::waitForRecording(QString *error) const
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_source != Source::reading; });
    if (m_source == Source::ready)
        return true;
    if (error)
        *error = m_refusal;
    return false;
}

void ReplayHeadphoneMotionManager::beginPlaybackLocked()
{
    if (m_playbackBegun)
        return;
    // Never reset, so stopping and starting again continues at the current event rather than from
    // the beginning. The new thread first waits for the mutex that the caller still holds.
    m_playbackBegun = true;
    if (m_pacing == Pacing::realTime)
        m_player = std::thread([this] { playLoop(); });
    else if (m_pacing == Pacing::stepping)
        m_player = std::thread([this] { stepLoop(); });
}

void ReplayHeadphoneMotionManager::stepLoop()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_shuttingDown || m_source != Source::reading; });
    m_playingThread = std::this_thread::get_id();
    while (!m_shuttingDown && m_next < m_recording.events.size()) {
        const HeadphoneMotionEvent::Kind kind = m_recording.events[m_next].kind;
        // Given a connect followed by a motion and no consumer, the connect plays at once and the
        // motion is held until startDeviceMotionUpdates(). While disconnected nothing is held, as
        // playNextLocked() drops such events.
        const bool isMotion = kind == HeadphoneMotionEvent::Kind::motion || kind == HeadphoneMotionEvent::Kind::error;
        // What the earbuds measure waits for someone to take it.
        if (isMotion && m_connected && !(m_motionUpdates && m_queue && m_handler)) {
            m_wake.wait(lock, [this] { return m_shuttingDown || (m_motionUpdates && m_queue && m_handler); });
            continue;
        }
        playNextLocked(lock);
    }
    m_playingThread = {};
}

void ReplayHeadphoneMotionManager::playLoop()
{
    using Clock = HeadphoneMotionPlaybackClock;
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_shuttingDown || m_source != Source::reading; });
    // Taken after the recording has loaded, so a slow read does not make the first events overdue.
    const Clock::time_point origin = Clock::now();
    m_playingThread = std::this_thread::get_id();
    const auto stopping = [this] { return m_shuttingDown; };
    while (!m_shuttingDown && m_next < m_recording.events.size()) {
        // The recording keeps times within the clock's count; added to the origin they may still pass
        // its end, and such an event never comes.
        const auto offset = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(m_recording.events[m_next].time));
        // The remaining room is compared instead of the sum, because origin + offset could itself
        // overflow.
        if (offset > Clock::time_point::max() - origin) {
            m_wake.wait(lock, stopping);
            break;
        }
        // Returns true only when shutting down; other wake-ups go back to waiting. Due times are
        // counted from the origin, so delays do not add up: after a late event, the one at 2.0 is
        // still due two seconds after the origin.
        if (m_wake.wait_until(lock, origin + offset, stopping))
            break;
        playNextLocked(lock);
    }
    m_playingThread = {};
}

// The lock must be held on entry and is held again on return, but may be released in between, so
// callers must read the shared state afresh afterwards.
void ReplayHeadphoneMotionManager::playNextLocked(std::unique_lock<std::mutex> &lock)
{
    const HeadphoneMotionEvent &event = m_recording.events[m_next++];
    switch (event.kind) {
    case HeadphoneMotionEvent::Kind::connect:
    case HeadphoneMotionEvent::Kind::disconnect: {
        const bool connect = event.kind == HeadphoneMotionEvent::Kind::connect;
        // Updated even when nobody listens, and before the delegate is called, so a delegate that
        // asks back sees the new state.
        m_connected = connect;
        if (!m_connectionUpdates)
            return;
        // The strong pointer keeps the delegate alive during the unlocked call.
        const auto delegate = m_delegate.lock();
        if (!delegate)
            return;
        // Never call out with the lock held: the receiver may ask this manager again.
        lock.unlock();
        if (connect)
            delegate->headphoneMotionManagerDidConnect();
        else
            delegate->headphoneMotionManagerDidDisconnect();
        lock.lock();
        return;
    }
    case HeadphoneMotionEvent::Kind::motion:
    case HeadphoneMotionEvent::Kind::error: {
        // Disconnected earbuds send nothing.
        if (!m_connected || !m_motionUpdates || !m_queue || !m_handler)
            return;
        // Copied because stopDeviceMotionUpdates() may clear the members once the lock is
        // released.
        const HeadphoneMotionQueue queue = m_queue;
        const HeadphoneDeviceMotionHandler handler = m_handler;
        std::optional<HeadphoneDeviceMotion> motion;
        std::optional<HeadphoneMotionError> error;
        if (event.kind == HeadphoneMotionEvent::Kind::motion)
            motion = event.motion;
        else
            error = HeadphoneMotionError {event.errorMessage};
        // Stepping: gone once the queue has run the update or dropped it.
        struct Processed
        {
            std::mutex mutex;
            std::condition_variable done;
            bool finished = false;
        };
        // Reports from its destructor, so work that is discarded without running releases the
        // stepping thread just like work that ran. Copies of the work share one receipt, and the
        // last to go reports.
        struct Receipt
        {
            explicit Receipt(std::shared_ptr<Processed> processed)
                : processed(std::move(processed))
            {
            }
            ~Receipt()
            {
                std::lock_guard lock(processed->mutex);
                processed->finished = true;
                processed->done.notify_all();
            }
            std::shared_ptr<Processed> processed;
        };
        // Shared with the receipt, so a receipt destroyed after this function has left on shutdown
        // still finds valid memory.
        const auto processed = std::make_shared<Processed>();
        auto receipt = m_pacing == Pacing::stepping ? std::make_shared<Receipt>(processed) : nullptr;
        m_deliveringMotion = true;
        lock.unlock();
        queue([handler, motion, error, receipt] { handler(motion, error); });
        // Gives up this function's own reference; otherwise the receipt would outlive the work and
        // the wait below would not end.
        receipt.reset();
        lock.lock();
        m_deliveringMotion = false;
        // Releases a stopDeviceMotionUpdates() that is waiting for this hand-over.
        m_wake.notify_all();
        if (m_pacing != Pacing::stepping)
            return;
        // The consumer may call this manager while handling the update, so the lock is not held
        // during the wait.
        lock.unlock();
        for (bool finished = false; !finished;) {
            {
                std::unique_lock waiting(processed->mutex);
                // Shutdown is announced on m_wake, not on this condition, so the wait breaks off
                // every 20 milliseconds to look at the flag.
                finished = processed->done.wait_for(waiting, std::chrono::milliseconds(20),
                                                    [&] { return processed->finished; });
            }
            if (!finished) {
                std::lock_guard stopping(m_mutex);
                if (m_shuttingDown)
                    break;
            }
        }
        lock.lock();
        return;
    }
    }
}
