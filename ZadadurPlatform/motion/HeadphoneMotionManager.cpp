/*
 * Chooses the head-motion source from the environment and converts attitudes between Euler angles
 * and quaternions. Replays made here are also entered in a process-wide, mutex-guarded list of
 * weak pointers, through which connection checks and tests find the ones still in use. The angle
 * getters normalise the quaternion first, so a stored attitude need not have unit length.
 */
#include "motion/HeadphoneMotionManager.h"

#include "motion/ReplayHeadphoneMotionManager.h"
#include "motion/UnavailableHeadphoneMotionManager.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

// Weak entries, so that being listed does not keep a replay alive. Whoever touches the list holds
// the mutex.
struct CreatedReplays {
    std::mutex mutex;
    std::vector<std::weak_ptr<ReplayHeadphoneMotionManager>> sources;
};

CreatedReplays &createdReplays()
{
    static CreatedReplays replays;
    return replays;
}

HeadphoneQuaternion normalized(const HeadphoneQuaternion &q)
{
    const double norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Written as a negation so that a NaN length is caught as well as zero; the result is then the
    // identity rotation, with w = 1.
    if (!(norm > 0))
        return {};
    return {q.x / norm, q.y / norm, q.z / norm, q.w / norm};
}

} // namespace

// Works with half angles. A yaw of π/2 alone gives cz = sz = √½, hence z = w = √½ and x = y = 0;
// yaw() then computes atan2(1, 0), which is π/2 again.
HeadphoneAttitude HeadphoneAttitude::fromEulerAngles(double pitch, double roll, double yaw)
{
    // q = q_z(yaw) · q_x(pitch) · q_y(roll): the inverse of the angle extraction below.
    const double cz = std::cos(yaw / 2), sz = std::sin(yaw / 2);
    const double cx = std::cos(pitch / 2), sx = std::sin(pitch / 2);
    const double cy = std::cos(roll / 2), sy = std::sin(roll / 2);
    // q_z · q_x
    const double w1 = cz * cx, x1 = cz * sx, y1 = sz * sx, z1 = sz * cx;
    // (q_z · q_x) · q_y
    HeadphoneQuaternion q;
    q.w = w1 * cy - y1 * sy;
    q.x = x1 * cy - z1 * sy;
    q.y = w1 * sy + y1 * cy;
    q.z = z1 * cy + x1 * sy;
    return {q};
}

double HeadphoneAttitude::pitch() const
{
    const HeadphoneQuaternion q = normalized(quaternion);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    return std::asin(std::clamp(2 * (q.w * q.x + q.y * q.z), -1.0, 1.0));
}

double HeadphoneAttitude::roll() const
{
    const HeadphoneQuaternion q = normalized(quaternion);
    return std::atan2(2 * (q.w * q.y - q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
}

double HeadphoneAttitude::yaw() const
{
    const HeadphoneQuaternion q = normalized(quaternion);
    return std::atan2(2 * (q.w * q.z - q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z));
}

std::shared_ptr<HeadphoneMotionManager> createHeadphoneMotionManager()
{
    const QString path = qEnvironmentVariable(headphoneMotionFileVariable);
    if (path.isEmpty())
        return std::make_shared<UnavailableHeadphoneMotionManager>();
    // Read in the background: the program's start never waits for the file.
    const QString pacingName = qEnvironmentVariable(headphoneMotionPacingVariable);
    using Pacing = ReplayHeadphoneMotionManager::Pacing;
    // An unset or unknown pacing name plays in real time.
    const Pacing pacing = pacingName == QLatin1String("stepping") ? Pacing::stepping
                          : pacingName == QLatin1String("manual") ? Pacing::manual
                                                                   : Pacing::realTime;
    auto replay = std::make_shared<ReplayHeadphoneMotionManager>(path, pacing);
    CreatedReplays &replays = createdReplays();
    std::lock_guard lock(replays.mutex);
    // Dead entries are cleared at each creation, which keeps the list from growing. Appending at
    // the end keeps it oldest first.
    std::erase_if(replays.sources, [](const auto &source) { return source.expired(); });
    replays.sources.push_back(replay);
    return replay;
}

std::vector<std::shared_ptr<ReplayHeadphoneMotionManager>> createdHeadphoneReplays()
{
    CreatedReplays &replays = createdReplays();
    std::vector<std::shared_ptr<ReplayHeadphoneMotionManager>> live;
    std::lock_guard lock(replays.mutex);
    for (const auto &source : replays.sources) {
        // The strong pointers returned keep each replay alive after the registry's lock is
        // released.
        if (auto locked = source.lock())
            live.push_back(std::move(locked));
    }
    return live;
}

bool isAnyCreatedHeadphoneReplayConnected()
{
    // Asked outside the registry's lock: each source takes its own.
    const std::vector<std::shared_ptr<ReplayHeadphoneMotionManager>> live = createdHeadphoneReplays();
    return std::any_of(live.cbegin(), live.cend(), [](const auto &source) {
        const std::optional<SimulatedHeadphones> headphones = source->simulatedHeadphones();
        return headphones && headphones->connected;
    });
}
