#pragma once
// Plays a HeadphoneMotionRecording as if head-tracking earbuds were connected: motion is available,
// permission is granted, and the recording's events come at their times. Used for demos (through
// ZADADUR_HEADPHONE_MOTION_FILE) and tests.
//
// Playback begins at the first start of connection-status or device-motion updates. Connection events
// change the earbuds' connected state at all times but reach the delegate only while connection-status
// updates run; motion and error lines reach the handler only while device-motion updates run and the
// earbuds are connected, and are dropped otherwise. After the last line the state stays as it is.
//
// Threading: with real-time pacing one thread of the manager's own plays the events; with manual pacing
// advanceTo() plays them on the calling thread (tests). Members are safe from any thread.
#include "motion/HeadphoneMotionManager.h"
#include "motion/HeadphoneMotionRecording.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class ReplayHeadphoneMotionManager final : public HeadphoneMotionManager
{
public:
    enum class Pacing { realTime, manual };

    explicit ReplayHeadphoneMotionManager(HeadphoneMotionRecording recording, Pacing pacing = Pacing::realTime);
    ~ReplayHeadphoneMotionManager() override;

    HeadphoneMotionAuthorizationStatus authorizationStatus() const override
    {
        return HeadphoneMotionAuthorizationStatus::authorized;
    }
    bool isDeviceMotionAvailable() const override { return true; }
    bool isDeviceMotionActive() const override;

    void setDelegate(std::weak_ptr<HeadphoneMotionManagerDelegate> delegate) override;
    void startConnectionStatusUpdates() override;
    void stopConnectionStatusUpdates() override;
    void startDeviceMotionUpdates(HeadphoneMotionQueue queue, HeadphoneDeviceMotionHandler handler) override;
    void stopDeviceMotionUpdates() override;

    std::optional<SimulatedHeadphones> simulatedHeadphones() const override;

    // Manual pacing: plays every event up to and including recording time t.
    void advanceTo(double t);
    // True once every event has been played.
    bool isFinished() const;

private:
    void beginPlaybackLocked();
    void playLoop();
    // Plays events[m_next]; called with the lock held, which it may release and take again.
    void playNextLocked(std::unique_lock<std::mutex> &lock);

    const HeadphoneMotionRecording m_recording;
    const Pacing m_pacing;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::weak_ptr<HeadphoneMotionManagerDelegate> m_delegate;
    bool m_connectionUpdates = false;
    bool m_motionUpdates = false;
    HeadphoneMotionQueue m_queue;
    HeadphoneDeviceMotionHandler m_handler;
    bool m_connected = false;
    bool m_playbackBegun = false;
    bool m_deliveringMotion = false;
    bool m_shuttingDown = false;
    qsizetype m_next = 0;
    std::thread m_player;
    std::thread::id m_playingThread;
};
