#pragma once
// Plays a HeadphoneMotionRecording as if head-tracking earbuds were connected: motion is available,
// permission is granted, and the recording's events come at their times. Used for demos (through
// ZADADUR_HEADPHONE_MOTION_FILE) and tests.
//
// Playback begins at the first start of connection-status or device-motion updates; until its first event
// has played, a recording that opens with a connect at time 0 counts as connected. Connection events
// change the earbuds' connected state at all times but reach the delegate only while connection-status
// updates run; motion and error lines reach the handler only while device-motion updates run and the
// earbuds are connected, and are dropped otherwise. After the last line the state stays as it is.
//
// Made from a path, the manager reads the file on a queue of its own, so that making it never waits for
// the file: until the recording is read the earbuds count as not connected and playback waits for it
// (its times then count from when both have happened). A file that is refused is logged and leaves the
// manager behaving as the system source: motion unavailable, no earbuds, nothing delivered.
//
// Pacing: in real time each event plays at its time. Stepping (for tests) plays every event once, in
// order, with the recording's own times, as fast as its consumer goes: a motion or error line waits
// until device-motion updates run, and the next event plays once the handler has had this one on its
// queue (or the queue dropped it). A loaded machine then sees the same updates as an idle one.
//
// Threading: with real-time or stepping pacing one thread of the manager's own plays the events; with
// manual pacing advanceTo() plays them on the calling thread (tests). Members are safe from any thread.
#include "motion/HeadphoneMotionManager.h"
#include "motion/HeadphoneMotionRecording.h"
#include "threading/SerialQueue.h"

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class ReplayHeadphoneMotionManager final : public HeadphoneMotionManager
{
public:
    enum class Pacing { realTime, stepping, manual };

    explicit ReplayHeadphoneMotionManager(HeadphoneMotionRecording recording, Pacing pacing = Pacing::realTime);
    // Reads the recording at `path` in the background (see above).
    explicit ReplayHeadphoneMotionManager(const QString &path, Pacing pacing = Pacing::realTime);
    ~ReplayHeadphoneMotionManager() override;

    HeadphoneMotionAuthorizationStatus authorizationStatus() const override
    {
        return HeadphoneMotionAuthorizationStatus::authorized;
    }
    bool isDeviceMotionAvailable() const override;
    bool isDeviceMotionActive() const override;

    void setDelegate(std::weak_ptr<HeadphoneMotionManagerDelegate> delegate) override;
    void startConnectionStatusUpdates() override;
    void stopConnectionStatusUpdates() override;
    void startDeviceMotionUpdates(HeadphoneMotionQueue queue, HeadphoneDeviceMotionHandler handler) override;
    void stopDeviceMotionUpdates() override;

    std::optional<SimulatedHeadphones> simulatedHeadphones() const override;

    Pacing pacing() const { return m_pacing; }
    // Manual pacing: plays every event up to and including recording time t.
    void advanceTo(double t);
    // True once every event has been played.
    bool isFinished() const;
    // Waits until the recording is read: true when it plays, else false with the reason (path first) in
    // *error.
    bool waitForRecording(QString *error = nullptr) const;

private:
    enum class Source { reading, ready, refused };

    void beginPlaybackLocked();
    void playLoop();
    void stepLoop();
    // Plays events[m_next]; called with the lock held, which it may release and take again.
    void playNextLocked(std::unique_lock<std::mutex> &lock);

    const Pacing m_pacing;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_wake;
    HeadphoneMotionRecording m_recording; // set once, when read
    Source m_source = Source::ready;
    QString m_refusal;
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
    std::unique_ptr<SerialQueue> m_reader;
};
