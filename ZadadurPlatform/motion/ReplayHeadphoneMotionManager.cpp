#include "motion/ReplayHeadphoneMotionManager.h"

#include <chrono>

ReplayHeadphoneMotionManager::ReplayHeadphoneMotionManager(HeadphoneMotionRecording recording, Pacing pacing)
    : m_recording(std::move(recording))
    , m_pacing(pacing)
{
}

ReplayHeadphoneMotionManager::~ReplayHeadphoneMotionManager()
{
    {
        std::lock_guard lock(m_mutex);
        m_shuttingDown = true;
    }
    m_wake.notify_all();
    if (m_player.joinable())
        m_player.join();
}

bool ReplayHeadphoneMotionManager::isDeviceMotionActive() const
{
    std::lock_guard lock(m_mutex);
    return m_motionUpdates;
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
}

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
    return SimulatedHeadphones {m_recording.name, m_connected};
}

void ReplayHeadphoneMotionManager::advanceTo(double t)
{
    std::unique_lock lock(m_mutex);
    if (m_pacing != Pacing::manual)
        return;
    m_playingThread = std::this_thread::get_id();
    while (m_next < m_recording.events.size() && m_recording.events[m_next].time <= t)
        playNextLocked(lock);
    m_playingThread = {};
}

bool ReplayHeadphoneMotionManager::isFinished() const
{
    std::lock_guard lock(m_mutex);
    return m_next >= m_recording.events.size();
}

void ReplayHeadphoneMotionManager::beginPlaybackLocked()
{
    if (m_playbackBegun)
        return;
    m_playbackBegun = true;
    if (m_pacing == Pacing::realTime)
        m_player = std::thread([this] { playLoop(); });
}

void ReplayHeadphoneMotionManager::playLoop()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point origin = Clock::now();
    std::unique_lock lock(m_mutex);
    m_playingThread = std::this_thread::get_id();
    while (!m_shuttingDown && m_next < m_recording.events.size()) {
        const auto due = origin
            + std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(m_recording.events[m_next].time));
        if (m_wake.wait_until(lock, due, [this] { return m_shuttingDown; }))
            break;
        playNextLocked(lock);
    }
    m_playingThread = {};
}

void ReplayHeadphoneMotionManager::playNextLocked(std::unique_lock<std::mutex> &lock)
{
    const HeadphoneMotionEvent &event = m_recording.events[m_next++];
    switch (event.kind) {
    case HeadphoneMotionEvent::Kind::connect:
    case HeadphoneMotionEvent::Kind::disconnect: {
        const bool connect = event.kind == HeadphoneMotionEvent::Kind::connect;
        m_connected = connect;
        if (!m_connectionUpdates)
            return;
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
        const HeadphoneMotionQueue queue = m_queue;
        const HeadphoneDeviceMotionHandler handler = m_handler;
        std::optional<HeadphoneDeviceMotion> motion;
        std::optional<HeadphoneMotionError> error;
        if (event.kind == HeadphoneMotionEvent::Kind::motion)
            motion = event.motion;
        else
            error = HeadphoneMotionError {event.errorMessage};
        m_deliveringMotion = true;
        lock.unlock();
        queue([handler, motion, error] { handler(motion, error); });
        lock.lock();
        m_deliveringMotion = false;
        m_wake.notify_all();
        return;
    }
    }
}
