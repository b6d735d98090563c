#pragma once
// What the monitoring code may ask of a headphone head-tracking source: whether head motion can be
// delivered at all, the user's permission, connect and disconnect events, and device-motion updates
// (head attitude as a unit quaternion, rotation rate, timestamp).
//
// Frame and units follow the earbuds' reference frame as head-tracking headphones report it: the
// attitude rotates that reference frame into the current head orientation; Euler angles are pitch
// about x, roll about y, yaw about z (rotation order z, x, y), in radians; rotation rate in radians per
// second about x, y, z; timestamps in seconds of the source's own monotonic time base.
//
// Threading: every member may be called from any thread. Connection events reach the delegate on a
// thread of the source's choosing, never while the source holds a lock. Device-motion updates are
// handed to the queue given at start, one unit of work per update; after stopDeviceMotionUpdates()
// returns no further work is handed to that queue.
//
// Linux has no service that reports headphone head attitude, so the system source reports motion as
// unavailable; a recorded file can be replayed instead (see ReplayHeadphoneMotionManager.h).
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class HeadphoneMotionAuthorizationStatus { notDetermined, restricted, denied, authorized };

struct HeadphoneQuaternion
{
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;
};

struct HeadphoneAttitude
{
    HeadphoneQuaternion quaternion;

    // Builds the attitude of the given Euler angles (radians): yaw about z, then pitch about x, then
    // roll about y.
    static HeadphoneAttitude fromEulerAngles(double pitch, double roll, double yaw);

    // Euler angles of the normalised quaternion; pitch lies in −π/2…π/2.
    double pitch() const;
    double roll() const;
    double yaw() const;
};

struct HeadphoneRotationRate
{
    double x = 0;
    double y = 0;
    double z = 0;
};

struct HeadphoneDeviceMotion
{
    HeadphoneAttitude attitude;
    HeadphoneRotationRate rotationRate;
    double timestamp = 0;
};

struct HeadphoneMotionError
{
    QString message;
};

// Receives connection events. Held weakly by the manager.
class HeadphoneMotionManagerDelegate
{
public:
    virtual ~HeadphoneMotionManagerDelegate() = default;
    virtual void headphoneMotionManagerDidConnect() = 0;
    virtual void headphoneMotionManagerDidDisconnect() = 0;
};

// Where device-motion work runs: the manager passes one unit of work per update.
using HeadphoneMotionQueue = std::function<void(std::function<void()>)>;
// Called on the queue with an update or an error (exactly one of them is present).
using HeadphoneDeviceMotionHandler =
    std::function<void(const std::optional<HeadphoneDeviceMotion> &, const std::optional<HeadphoneMotionError> &)>;

// Earbuds that a non-system source stands for, so that connection tests can see them beside the
// devices Bluetooth knows.
struct SimulatedHeadphones
{
    QString name;
    bool connected = false;
};

class HeadphoneMotionManager
{
public:
    virtual ~HeadphoneMotionManager() = default;

    virtual HeadphoneMotionAuthorizationStatus authorizationStatus() const = 0;
    virtual bool isDeviceMotionAvailable() const = 0;
    virtual bool isDeviceMotionActive() const = 0;

    virtual void setDelegate(std::weak_ptr<HeadphoneMotionManagerDelegate> delegate) = 0;
    virtual void startConnectionStatusUpdates() = 0;
    virtual void stopConnectionStatusUpdates() = 0;
    virtual void startDeviceMotionUpdates(HeadphoneMotionQueue queue, HeadphoneDeviceMotionHandler handler) = 0;
    virtual void stopDeviceMotionUpdates() = 0;

    // None for the system source; the replayed earbuds for a replay.
    virtual std::optional<SimulatedHeadphones> simulatedHeadphones() const { return std::nullopt; }
};

// The environment variable that names a recording to replay instead of the system source.
inline constexpr char headphoneMotionFileVariable[] = "ZADADUR_HEADPHONE_MOTION_FILE";
// "stepping" replays that recording paced by its consumer instead of in real time, "manual" only as far
// as a test advances it (see createdHeadphoneReplays()); both for tests.
inline constexpr char headphoneMotionPacingVariable[] = "ZADADUR_HEADPHONE_MOTION_PACING";

// The source the application uses: a replay of the file named by ZADADUR_HEADPHONE_MOTION_FILE when the
// variable is set (paced as ZADADUR_HEADPHONE_MOTION_PACING says), otherwise the system source (motion
// unavailable). Returns at once: the file is read in
// the background, and one that cannot be used is logged with its reason (path and line) and leaves the
// replay behaving as the system source (see ReplayHeadphoneMotionManager).
std::shared_ptr<HeadphoneMotionManager> createHeadphoneMotionManager();

// Whether a source made by createHeadphoneMotionManager() and still in use has its earbuds connected.
// Each part of the program (the monitoring, a game) plays the recording in a source of its own, but
// they all stand for one pair of earbuds: connected for one is connected for all.
bool isAnyCreatedHeadphoneReplayConnected();

class ReplayHeadphoneMotionManager;
// The replays made by createHeadphoneMotionManager() that are still in use, oldest first: a test reaches
// the replay that a part of the program made for itself, to advance a manual one.
std::vector<std::shared_ptr<ReplayHeadphoneMotionManager>> createdHeadphoneReplays();
