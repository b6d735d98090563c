/*
 * Turns each pose into one sample of time, torso length and hip height, then runs it through one
 * of three stages. Without a ground it collects samples until the hip is steady; with a ground it
 * watches for a fast rise; in flight it waits for a landing. Heights are compared as fractions of
 * the torso length stored with the ground. Smoothing and ground following use elapsed time, so
 * timestamps must increase from call to call. A full reset leads back to learning.
 */
#include "bodycontrol/MarathonHipJumpRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {

// Lost poses for this long keep the ground and a flight; a longer gap starts learning again.
constexpr double continuityGap = 0.65;
// Must stay longer than groundedWindow: learning needs history reaching back at least that far,
// and older samples are trimmed to this length.
constexpr double learningWindow = 0.4;
constexpr double groundedWindow = 0.18;
constexpr double runningHeightsWindow = 2.5;
constexpr double hipSmoothingRate = 45; // per second
constexpr double groundFollowRate = 0.35; // per second
constexpr double longestFlight = 1.4;

bool confidentInFrame(const std::optional<MarathonBodyControlPoint> &point, double minimumConfidence)
{
    // The comparisons are written so that a NaN coordinate fails them. Points exactly on the
    // border are refused too, and a missing confidence counts as 1.
    if (!point || !(point->x > 0 && point->x < 1) || !(point->y > 0 && point->y < 1))
        return false;
    const double confidence = point->confidence.value_or(1);
    return std::isfinite(confidence) && confidence >= minimumConfidence;
}

std::optional<MarathonHipJumpRecognizer::Sample> sampleOf(const MarathonBodyControlPose *pose, double time,
                                                          double minimumConfidence)
{
    if (!pose)
        return std::nullopt;
    // The caller's limit can only be lowered here: 0.5 becomes 0.35, while 0.2 stays 0.2. Jump
    // tracking thus survives joints that the caller itself would refuse.
    const double lowest = std::min(minimumConfidence, 0.35);
    for (const auto *joint : {&pose->leftShoulder, &pose->rightShoulder, &pose->leftHip, &pose->rightHip}) {
        if (!confidentInFrame(*joint, lowest))
            return std::nullopt;
    }
    const double shoulderX = (pose->leftShoulder->x + pose->rightShoulder->x) / 2;
    const double shoulderY = (pose->leftShoulder->y + pose->rightShoulder->y) / 2;
    const double hipX = (pose->leftHip->x + pose->rightHip->x) / 2;
    const double hipY = (pose->leftHip->y + pose->rightHip->y) / 2;
    const double torso = std::hypot(hipX - shoulderX, hipY - shoulderY);
    // The torso length is the divisor of later height measurements, so a tiny one would blow small
    // jitters up into jumps.
    if (!(torso > 0.04))
        return std::nullopt;
    return MarathonHipJumpRecognizer::Sample{time, torso, hipY};
}

// The sorted hips of the samples.
std::vector<double> sortedHips(const std::vector<MarathonHipJumpRecognizer::Sample> &samples)
{
    std::vector<double> hips;
    hips.reserve(samples.size());
    for (const auto &sample : samples)
        hips.push_back(sample.hip);
    std::sort(hips.begin(), hips.end());
    return hips;
}

} // namespace

MarathonHipJumpFlags MarathonHipJumpRecognizer::update(const MarathonBodyControlPose *pose, double time,
                                                       double minimumConfidence)
{
    const std::optional<Sample> raw = std::isfinite(time) ? sampleOf(pose, time, minimumConfidence) : std::nullopt;
    if (!raw) {
        // A lost pose breaks the smoothing and any take-off candidate, since speed cannot be
        // measured across the gap. The ground and a flight survive a short gap; a time that is not
        // finite always leads to the full reset.
        m_candidateSince.reset();
        m_candidateFrames = 0;
        m_previous.reset();
        m_history.clear();
        if (std::isfinite(time) && m_lastReliableTime && time - *m_lastReliableTime <= continuityGap)
            return {.airborne = m_airborneSince.has_value()};
        fullReset();
        return {};
    }

    // A repeated or earlier timestamp also starts over, which keeps dt positive below.
    if (m_lastReliableTime && (time <= *m_lastReliableTime || time - *m_lastReliableTime > continuityGap))
        fullReset();
    // Walking toward or away from the camera changes every height: learn again.
    if (m_ground && std::abs(raw->scale / m_ground->scale - 1) > 0.4)
        fullReset();

    m_lastReliableTime = time;
    double dt = 0;
    double hip = raw->hip;
    if (m_previous) {
        dt = time - m_previous->time;
        // Exponential smoothing that depends on time, not on frame count. At 30 frames per second
        // the old value keeps a weight of exp(-1.5), about 0.22, so the hip follows quickly while
        // single-frame jitter is damped.
        hip = raw->hip + (m_previous->hip - raw->hip) * std::exp(-hipSmoothingRate * dt);
    }
    const Sample current{time, raw->scale, hip};
    m_previous = current;

    m_history.push_back(current);
    const double historyWindow = m_ground ? groundedWindow : learningWindow;
    std::erase_if(m_history, [&](const Sample &sample) { return time - sample.time > historyWindow; });

    if (!m_ground) {
        if (m_history.size() < 3 || time - m_history.front().time < groundedWindow)
            return {};
        const std::vector<double> hips = sortedHips(m_history);
        const std::size_t n = hips.size();
        // Compares the values near the 20th and 80th percentiles, so a few outliers do not block
        // learning. With a torso of 0.25 they must lie less than 0.025 apart. The median then
        // becomes the ground; otherwise the window keeps sliding.
        if (hips[4 * n / 5] - hips[n / 5] < 0.1 * raw->scale) {
            m_ground = Sample{time, raw->scale, hips[n / 2]};
            m_runningHeights = m_history;
            m_history = {current};
            return {.ready = true};
        }
        return {};
    }

    const double groundHip = m_ground->hip;
    const double groundScale = m_ground->scale;
    std::vector<Sample> older;
    for (const Sample &sample : m_runningHeights) {
        // Recent samples are left out so that a take-off under way does not raise the threshold it
        // has to pass.
        if (time - sample.time > 0.35)
            older.push_back(sample);
    }
    const std::vector<double> olderHips = sortedHips(older);
    const std::size_t m = olderHips.size();
    // A smaller y is higher, so p10 stands for the top of the running bounce. With ground 0.50,
    // torso 0.25, p10 0.48 and p90 0.51, low is 0.08, spread is 0.12 and threshold is 0.065 + 0.08
    // = 0.145.
    const double p10 = m == 0 ? groundHip : olderHips[m / 10];
    const double p90 = m == 0 ? groundHip : olderHips[9 * m / 10];
    const double low = std::max(0.0, (groundHip - p10) / groundScale);
    const double spread = (p90 - p10) / groundScale;
    const double threshold = std::max(0.065, 0.35 * spread) + low;
    const double rise = (groundHip - hip) / groundScale;
    const double riseRaw = (groundHip - raw->hip) / groundScale;

    if (m_airborneSince) {
        const double air = time - *m_airborneSince;
        // The hip must stay near the ground for 0.08 s before the flight ends, so one low reading
        // does not count as a landing. The limit sits above the usual bounce: a low of 0.08 gives
        // 0.105. The first 0.12 s of flight are exempt.
        if (rise < std::max(0.07, low + 0.025) && air > 0.12) {
            if (!m_landingSince)
                m_landingSince = time;
            if (time - *m_landingSince >= 0.08) {
                m_airborneSince.reset();
                m_landingSince.reset();
                m_history = {current};
                return {.ready = true};
            }
        } else {
            m_landingSince.reset();
        }
        // A flight this long means the ground level no longer fits the player, so it is learned
        // again.
        if (air > longestFlight) {
            fullReset();
            return {};
        }
        return {.ready = true, .airborne = true};
    }

    const Sample &first = m_history.front();
    const double span = time - first.time;
    const double jumpThreshold = std::max(threshold, 0.23);
    // The smoothed hip lags on the way up and the raw hip can spike, so both must be high.
    const bool isHigh = rise > jumpThreshold && riseRaw > jumpThreshold;
    std::optional<double> candidateStart;
    if (isHigh && span >= 0.035) {
        // Torso lengths per second since the oldest sample in the window. With a torso of 0.25, a
        // hip going from 0.50 to 0.43 in 0.1 s gives 0.07 / 0.25 / 0.1 = 2.8.
        const double riseSpeed = (first.hip - hip) / groundScale / span;
        // A fast rise opens a candidate or continues it; near the top, where the rise slows, an
        // existing one is kept for up to 0.2 s.
        if (riseSpeed > 0.25)
            candidateStart = m_candidateSince.value_or(time);
        else if (m_candidateSince && time - *m_candidateSince < 0.2)
            candidateStart = m_candidateSince;
    }
    if (candidateStart) {
        m_candidateSince = candidateStart;
        ++m_candidateFrames;
        // At 30 frames per second the second candidate frame confirms the jump; at 60 it takes the
        // third, 0.033 s after the first.
        if (m_candidateFrames >= 2 && time - *candidateStart >= 0.03) {
            // The rise itself must not be remembered as ordinary running, or the next jump would
            // face a higher threshold.
            std::erase_if(m_runningHeights, [&](const Sample &sample) { return time - sample.time < 0.4; });
            m_airborneSince = time;
            m_landingSince.reset();
            m_candidateSince.reset();
            m_candidateFrames = 0;
            return {.ready = true, .airborne = true, .jump = true};
        }
        return {.ready = true, .candidate = true};
    }

    m_candidateSince.reset();
    m_candidateFrames = 0;
    // Only heights near the ground teach it. A hip more than 0.15 torso lengths below, as in a
    // crouch, is ignored and does not drag the ground down.
    if (rise > -0.15 && rise < jumpThreshold && riseRaw < jumpThreshold) {
        m_runningHeights.push_back(current);
        std::erase_if(m_runningHeights,
                      [&](const Sample &sample) { return time - sample.time > runningHeightsWindow; });
        const std::vector<double> hips = sortedHips(m_runningHeights);
        // Bouncing lifts the hip above standing level, so the ground follows the lower positions,
        // those with a large y. At 30 frames per second it moves about 1.2 percent of the way per
        // frame.
        const double p80 = hips[4 * hips.size() / 5];
        if (dt > 0)
            m_ground->hip += (1 - std::exp(-groundFollowRate * dt)) * (p80 - m_ground->hip);
    }
    return {.ready = true};
}
