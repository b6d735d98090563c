#include "marathon/MarathonLocomotionEstimator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double minimumConfidence = 0.5;
constexpr double window = 0.45;
constexpr double longestStep = 0.3; // a longer gap starts over from 0
constexpr double shortestTorso = 0.06;
constexpr double minimumAmplitude = 0.12; // torso lengths; less is a still player
constexpr double fullAmplitudeRange = 0.18; // amplitude above the minimum that counts in full
constexpr double maximumPathRate = 5; // torso lengths per second
constexpr double pathGap = 0.12; // consecutive entries further apart are not joined
constexpr double minimumScoreRatio = 0.12;
constexpr double speedPerScore = 4.8; // m/s per unit of weighted score
constexpr double maximumSpeed = 10;
constexpr double riseRate = 8; // per second
constexpr double fallRate = 14; // per second
constexpr double snapToZeroBelow = 0.08;

bool trackedConfidently(const std::optional<MarathonBodyControlPoint> &point)
{
    return point && std::isfinite(point->x) && std::isfinite(point->y)
        && point->confidence.value_or(1) >= minimumConfidence;
}

} // namespace

double MarathonLocomotionEstimator::update(const std::optional<MarathonBodyControlPose> &pose,
                                           MarathonBodyAction action, double timestamp)
{
    const double t = timestamp;
    if (!std::isfinite(t) || !pose || action == MarathonBodyAction::noPose || action == MarathonBodyAction::calibrating
        || !trackedConfidently(pose->leftShoulder) || !trackedConfidently(pose->rightShoulder) || !trackedConfidently(pose->leftHip)
        || !trackedConfidently(pose->rightHip)) {
        reset();
        return 0;
    }

    double dt = 0;
    if (m_lastTimestamp) {
        dt = t - *m_lastTimestamp;
        if (dt < 0 || dt > longestStep) {
            m_speed = 0;
            m_samples.clear();
        }
    }
    m_lastTimestamp = t;

    if (action == MarathonBodyAction::jumping || action == MarathonBodyAction::squatting) {
        m_samples.clear();
        return m_speed;
    }

    const double hipX = (pose->leftHip->x + pose->rightHip->x) / 2;
    const double hipY = (pose->leftHip->y + pose->rightHip->y) / 2;
    const double torsoX = (pose->leftShoulder->x + pose->rightShoulder->x) / 2 - hipX;
    const double torsoY = (pose->leftShoulder->y + pose->rightShoulder->y) / 2 - hipY;
    const double length = std::hypot(torsoX, torsoY);
    if (!(length > shortestTorso)) {
        reset();
        return 0;
    }
    const double ux = torsoX / length;
    const double uy = torsoY / length;

    Sample sample{t, {}};
    const std::optional<MarathonBodyControlPoint> *tracked[] = {&pose->leftWrist, &pose->rightWrist, &pose->leftKnee,
                                                                &pose->rightKnee, &pose->leftAnkle, &pose->rightAnkle};
    for (std::size_t i = 0; i < sample.joints.size(); ++i) {
        if (!trackedConfidently(*tracked[i]))
            continue;
        const double dx = (*tracked[i])->x - hipX;
        const double dy = (*tracked[i])->y - hipY;
        sample.joints[i] = MarathonBodyControlPoint{(uy * dx - ux * dy) / length, (ux * dx + uy * dy) / length};
    }
    m_samples.push_back(sample);
    std::erase_if(m_samples, [&](const Sample &kept) { return t - kept.time > window; });

    // Each joint scores how fast it travels (path per second, capped) times how far it swings (its
    // bounding-box diagonal above the still-player minimum, full at 0.3 torso lengths).
    constexpr double weights[] = {0.175, 0.175, 0.175, 0.175, 0.15, 0.15};
    double score = 0;
    double totalWeight = 0;
    for (std::size_t i = 0; i < sample.joints.size(); ++i) {
        if (!sample.joints[i])
            continue;
        totalWeight += weights[i];
        double firstTime = 0, lastTime = 0, minX = 0, maxX = 0, minY = 0, maxY = 0, path = 0;
        std::size_t entries = 0;
        const Sample *previous = nullptr;
        for (const Sample &kept : m_samples) {
            const auto &point = kept.joints[i];
            if (!point)
                continue;
            if (entries == 0) {
                firstTime = kept.time;
                minX = maxX = point->x;
                minY = maxY = point->y;
            } else {
                minX = std::min(minX, point->x);
                maxX = std::max(maxX, point->x);
                minY = std::min(minY, point->y);
                maxY = std::max(maxY, point->y);
                if (kept.time - previous->time < pathGap)
                    path += std::hypot(point->x - previous->joints[i]->x, point->y - previous->joints[i]->y);
            }
            lastTime = kept.time;
            previous = &kept;
            ++entries;
        }
        const double span = lastTime - firstTime;
        if (entries < 4 || span < 0.1)
            continue;
        const double amplitude = std::hypot(maxX - minX, maxY - minY);
        if (!(amplitude > minimumAmplitude))
            continue;
        score += weights[i] * std::min(path / span, maximumPathRate)
               * std::min((amplitude - minimumAmplitude) / fullAmplitudeRange, 1.0);
    }

    const double ratio = totalWeight > 0 ? score / totalWeight : 0;
    const double target = ratio > minimumScoreRatio ? std::min(maximumSpeed, speedPerScore * ratio) : 0;
    const double k = std::clamp(dt, 0.0, 0.1);
    const double rate = target > m_speed ? riseRate : fallRate;
    m_speed += (target - m_speed) * (1 - std::exp(-rate * k));
    if (m_speed < snapToZeroBelow && target == 0)
        m_speed = 0;
    return m_speed;
}
