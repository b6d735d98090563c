#include "marathon/MarathonRunEngine.h"

#include "marathon/MarathonCourseIndex.h"
#include "marathon/MarathonRunTuning.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double marathonDistance = 42195; // the shenzhen course ends here
constexpr double laneSpacing = 2.7; // x of the side lanes
constexpr double laneEasingRate = 14; // per second
constexpr double speedUpRate = 6; // per second, toward a higher target speed
constexpr double slowDownRate = 10;
constexpr double stopSpeed = 0.08; // below this, with a target of 0, the runner stands
constexpr double maxRunningSpeed = 10;
constexpr double maxInspectionSpeed = 120;
constexpr double maxCarriedInspectionSpeed = 6;
constexpr double fallSlideFactor = 0.35; // share of the speed kept while sliding off the track
constexpr double missedTurnMargin = 3; // past a turn's end by up to this much without turning
constexpr double runnerHalfFootprint = 0.42;
constexpr double collisionBand = 1.2; // route distance around an obstacle where it can be hit
constexpr double obstaclePassedMargin = 1;
constexpr double crouchingHeight = 0.82;
constexpr double standingHeight = 1.6;

// Share of the way an eased value covers in dt at this rate.
double easingShare(double rate, double deltaSeconds)
{
    return 1 - std::exp(-rate * deltaSeconds);
}
} // namespace

MarathonRunEngine::MarathonRunEngine(std::optional<std::uint64_t> seed, MarathonCourse course)
    : m_seed(seed.value_or(1))
    , m_course(course)
    , m_speed(course == MarathonCourse::classic ? MarathonRunTuning::initialSpeed : 0)
{
    ensureSegments(MarathonRunTuning::generatedAheadSegmentCount);
    refreshSnapshot();
}

void MarathonRunEngine::enqueue(MarathonRunnerAction action)
{
    if (m_phase != MarathonRunPhase::running || m_isPresentationHeld)
        return;
    switch (action) {
    case MarathonRunnerAction::turnLeft:
    case MarathonRunnerAction::turnRight:
        handleTurnAction(action);
        break;
    case MarathonRunnerAction::jump:
        if (m_jumpElapsed)
            return;
        startJump();
        break;
    case MarathonRunnerAction::crouch:
        if (m_jumpElapsed)
            return;
        if (!m_player.isCrouching)
            capturePoseCarrySpeed();
        m_player.isCrouching = true;
        m_crouchTimeRemaining = MarathonRunTuning::timedCrouchDuration;
        break;
    }
    refreshSnapshot();
}

void MarathonRunEngine::setHeld(MarathonRunnerAction action, bool isHeld)
{
    if (m_phase != MarathonRunPhase::running || (isHeld && m_isPresentationHeld))
        return;
    switch (action) {
    case MarathonRunnerAction::turnLeft:
    case MarathonRunnerAction::turnRight:
        if (isHeld)
            handleTurnAction(action);
        break;
    case MarathonRunnerAction::jump:
        if (isHeld) {
            if (m_jumpElapsed)
                return;
            startJump();
        }
        break;
    case MarathonRunnerAction::crouch:
        m_isCrouchHeld = isHeld;
        if (!isHeld) {
            m_player.isCrouching = false;
        } else if (!m_jumpElapsed) { // pressed during a jump, the crouch begins on landing
            if (!m_player.isCrouching)
                capturePoseCarrySpeed();
            m_player.isCrouching = true;
            m_crouchTimeRemaining = 0;
        }
        break;
    }
    refreshSnapshot();
}

void MarathonRunEngine::tick(double deltaSeconds)
{
    // NaN, infinities and steps of 0 or less are no time: nothing changes, not even the snapshot.
    if (!(deltaSeconds > 0) || !std::isfinite(deltaSeconds))
        return;
    // Beyond a second per tick (the first tick after the computer slept) the rest of the step is
    // dropped, as the time left over when a fall begins is.
    if (m_phase == MarathonRunPhase::running && !m_isPresentationHeld) {
        double remaining = deltaSeconds;
        for (int step = 0; step < MarathonRunTuning::maxSimulationStepsPerTick && remaining > 0
             && m_phase == MarathonRunPhase::running;
             ++step) {
            const double subStep = std::min(remaining, MarathonRunTuning::maxSimulationStep);
            stepSimulation(subStep);
            remaining -= subStep;
        }
    } else if (m_phase == MarathonRunPhase::offTrackFalling) {
        advanceFall(std::min(deltaSeconds,
                             MarathonRunTuning::maxSimulationStepsPerTick * MarathonRunTuning::maxSimulationStep));
    }
    refreshSnapshot();
}

void MarathonRunEngine::reset(std::optional<std::uint64_t> seed)
{
    *this = MarathonRunEngine(seed.value_or(m_seed), m_course);
}

void MarathonRunEngine::setPresentationHeld(bool isHeld)
{
    if (m_course != MarathonCourse::shenzhen || (isHeld && m_phase != MarathonRunPhase::running))
        return;
    m_isPresentationHeld = isHeld;
    refreshSnapshot();
}

void MarathonRunEngine::setRunningSpeed(double speed, bool sceneInspection)
{
    if (m_course != MarathonCourse::shenzhen)
        return;
    const double limit = sceneInspection ? maxInspectionSpeed : maxRunningSpeed;
    m_requestedSpeed = std::isfinite(speed) ? std::clamp(speed, 0.0, limit) : 0;
    m_ignoresCollisions = sceneInspection;
}

void MarathonRunEngine::stopLocomotion()
{
    m_requestedSpeed = 0;
    m_poseCarrySpeed = 0;
    if (m_course == MarathonCourse::shenzhen)
        m_speed = 0;
    refreshSnapshot();
}

void MarathonRunEngine::pauseForTrackingLoss()
{
    if (m_phase != MarathonRunPhase::running)
        return;
    m_phaseBeforeTrackingLoss = m_phase;
    m_phase = MarathonRunPhase::pausedForTrackingLoss;
    refreshSnapshot();
}

void MarathonRunEngine::resumeAfterTrackingLoss()
{
    if (m_phase != MarathonRunPhase::pausedForTrackingLoss)
        return;
    m_phase = m_phaseBeforeTrackingLoss.value_or(MarathonRunPhase::running);
    m_phaseBeforeTrackingLoss.reset();
    refreshSnapshot();
}

void MarathonRunEngine::refreshSnapshot()
{
    ensureSegmentsAhead();
    const MarathonTrackSegment *current = currentSegment();
    updateVisibleWindow(current);

    MarathonRunSnapshot &snapshot = m_snapshot;
    const double untilEnd = current ? current->distanceStart + current->length - m_routeDistance : 0;
    snapshot.isInTurnWindow = current && isTurn(current->type) && m_phase == MarathonRunPhase::running
        && untilEnd >= 0 && untilEnd <= MarathonRunTuning::turnToleranceDistance;
    snapshot.course = m_course;
    snapshot.lane = m_lane;
    snapshot.phase = m_phase;
    snapshot.player = m_player;
    snapshot.score = m_score;
    snapshot.clearedObstacles = m_clearedObstacles;
    snapshot.gameOverReason = m_gameOverReason;
    snapshot.queuedTurn = m_queuedTurn;
    snapshot.isSceneInspection = m_ignoresCollisions;
    snapshot.distanceMeters = m_routeDistance;
    snapshot.speed = m_isPresentationHeld ? 0 : m_speed;
    snapshot.currentSegmentID = current ? std::optional(current->id) : std::nullopt;
    snapshot.completed =
        m_course == MarathonCourse::shenzhen && m_routeDistance >= marathonDistance && !m_gameOverReason;
}

void MarathonRunEngine::stepSimulation(double deltaSeconds)
{
    advanceTimers(deltaSeconds);

    if (m_course == MarathonCourse::shenzhen) {
        const bool carries = m_player.isCrouching || m_player.isJumping;
        const double target = carries ? std::max(m_requestedSpeed, m_poseCarrySpeed) : m_requestedSpeed;
        const double rate = target > m_speed ? speedUpRate : slowDownRate;
        m_speed += (target - m_speed) * easingShare(rate, deltaSeconds);
        if (m_speed < stopSpeed && target == 0)
            m_speed = 0;
        m_player.position.x +=
            (static_cast<double>(m_lane) * laneSpacing - m_player.position.x) * easingShare(laneEasingRate, deltaSeconds);
    }

    double distance = deltaSeconds * m_speed;
    if (m_course == MarathonCourse::shenzhen)
        distance = std::min(distance, marathonDistance - m_routeDistance);
    setRouteDistance(m_routeDistance + distance);
    const MarathonVector3 forward = marathonForward(m_player.directionRadians);
    m_player.position.x += forward.x * distance;
    m_player.position.z += forward.z * distance;

    ensureSegmentsAhead();
    executeQueuedTurn();
    checkMissedTurn();
    checkObstacleCollisions();
    m_player.position.y = std::max(0.0, m_player.position.y);

    if (m_course == MarathonCourse::shenzhen && m_routeDistance >= marathonDistance
        && m_phase == MarathonRunPhase::running) {
        m_speed = 0;
        m_phase = MarathonRunPhase::gameOver; // completed: no reason
    }
}

void MarathonRunEngine::setRouteDistance(double routeDistance)
{
    m_routeDistance = routeDistance;
    m_score = static_cast<std::int64_t>(std::floor(m_routeDistance));
}

void MarathonRunEngine::advanceTimers(double deltaSeconds)
{
    m_turnCooldownRemaining = std::max(0.0, m_turnCooldownRemaining - deltaSeconds);

    if (m_jumpElapsed) {
        const double elapsed = *m_jumpElapsed + deltaSeconds;
        double height = 0;
        if (elapsed >= MarathonRunTuning::jumpDuration) {
            m_jumpElapsed.reset();
            m_player.isJumping = false;
        } else {
            m_jumpElapsed = elapsed;
            // A parabola through 0 at both ends that peaks at jumpHeight half-way.
            const double progress = elapsed / MarathonRunTuning::jumpDuration;
            height = 4 * MarathonRunTuning::jumpHeight * progress * (1 - progress);
        }
        m_player.position.y = std::max(0.0, height);
    }

    if (m_isCrouchHeld) {
        m_player.isCrouching = !m_jumpElapsed; // a held crouch lifts during a jump and returns on landing
    } else if (m_player.isCrouching) {
        m_crouchTimeRemaining = std::max(0.0, m_crouchTimeRemaining - deltaSeconds);
        if (m_crouchTimeRemaining == 0)
            m_player.isCrouching = false;
    }
}

void MarathonRunEngine::advanceFall(double deltaSeconds)
{
    m_fallingElapsed += deltaSeconds;
    const double slide = m_speed * fallSlideFactor * deltaSeconds;
    const MarathonVector3 forward = marathonForward(m_player.directionRadians);
    m_player.position.x += forward.x * slide;
    m_player.position.z += forward.z * slide;
    m_player.position.y = std::max(0.0, m_player.position.y);
    if (m_fallingElapsed >= MarathonRunTuning::offTrackFallDuration) {
        m_phase = MarathonRunPhase::gameOver;
        m_player.isFalling = false;
    }
}

void MarathonRunEngine::startJump()
{
    capturePoseCarrySpeed();
    m_isCrouchHeld = false;
    m_crouchTimeRemaining = 0;
    m_player.isJumping = true;
    m_player.isCrouching = false;
    m_jumpElapsed = 0;
}

void MarathonRunEngine::handleTurnAction(MarathonRunnerAction action)
{
    if (!isTurn(action))
        return;
    if (m_course == MarathonCourse::shenzhen) {
        m_lane = std::clamp<std::int64_t>(m_lane + (action == MarathonRunnerAction::turnLeft ? -1 : 1), -1, 1);
        return;
    }
    if (m_turnCooldownRemaining != 0)
        return;
    const MarathonTrackSegment *current = currentSegment();
    if (!current) {
        startFall(MarathonRunGameOverReason::offTrack());
        return;
    }
    const std::optional<MarathonRunnerAction> segmentTurn = marathonTurnAction(current->type);
    if (segmentTurn) {
        const double remaining = current->distanceStart + current->length - m_routeDistance;
        if (remaining < 0 || remaining > MarathonRunTuning::turnToleranceDistance)
            return;
        // A queued turn is not locked: the other turn before the junction is a wrong turn.
        if (action == *segmentTurn) {
            m_queuedTurn = action;
            return;
        }
    }
    m_player.directionRadians = marathonTurnedHeading(current->headingRadians, action);
    startFall(segmentTurn ? MarathonRunGameOverReason::wrongTurn(*segmentTurn, action)
                          : MarathonRunGameOverReason::offTrack());
}

void MarathonRunEngine::executeQueuedTurn()
{
    if (!m_queuedTurn)
        return;
    const MarathonTrackSegment *current = currentSegment();
    if (!current || marathonTurnAction(current->type) != m_queuedTurn)
        return;
    const double end = current->distanceStart + current->length;
    if (end - m_routeDistance > MarathonRunTuning::turnExecuteThreshold)
        return;

    // Keep the segment's values: the lookups below may grow the list.
    const std::int64_t turnedID = current->id;
    const MarathonVector3 forward = marathonForward(current->headingRadians);
    const MarathonVector3 &start = current->startPosition;
    m_player.position = {start.x + forward.x * current->length, start.y, start.z + forward.z * current->length};
    m_player.directionRadians = marathonTurnedHeading(current->headingRadians, *m_queuedTurn);
    // The score follows the distance, which the junction may move forward.
    setRouteDistance(std::max(m_routeDistance, end));
    m_turnedSegmentIDs.insert(turnedID);
    m_queuedTurn.reset();
    m_turnCooldownRemaining = MarathonRunTuning::turnCooldownDuration;
    ensureSegmentsAhead();
}

void MarathonRunEngine::checkMissedTurn()
{
    const MarathonTrackSegment *passed = MarathonCourseIndex::turnSegmentJustPassed(m_segments, m_routeDistance,
                                                                                    missedTurnMargin);
    if (passed && !m_turnedSegmentIDs.contains(passed->id))
        startFall(MarathonRunGameOverReason::offTrack());
}

void MarathonRunEngine::checkObstacleCollisions()
{
    if (m_phase != MarathonRunPhase::running)
        return;
    while (m_firstActiveObstacle < m_obstacles.size() && !m_obstacles[m_firstActiveObstacle].isActive)
        ++m_firstActiveObstacle;

    for (std::size_t i = m_firstActiveObstacle; i < m_obstacles.size(); ++i) {
        MarathonObstacle &obstacle = m_obstacles[i];
        if (!obstacle.isActive)
            continue;
        const double at = routeDistanceOf(obstacle);
        if (m_routeDistance > at + obstaclePassedMargin) {
            obstacle.isActive = false;
            ++m_clearedObstacles;
            continue;
        }
        if (m_ignoresCollisions)
            continue;

        // Footprints overlap across and along the obstacle's heading.
        const double heading = marathonSnappedHeading(obstacle.headingRadians);
        const double dx = m_player.position.x - obstacle.position.x;
        const double dz = m_player.position.z - obstacle.position.z;
        const double across = std::abs(dx * std::cos(heading) + dz * std::sin(heading));
        const double along = std::abs(dx * std::sin(heading) - dz * std::cos(heading));
        if (across > obstacle.size.x / 2 + runnerHalfFootprint || along > obstacle.size.z / 2 + runnerHalfFootprint
            || std::abs(m_routeDistance - at) > collisionBand)
            continue;

        bool collides;
        if (obstacle.type == MarathonObstacleType::overheadBar) {
            collides = !m_player.isCrouching; // jumping does not clear a bar
        } else {
            const double runnerBottom = m_player.position.y;
            const double runnerTop = runnerBottom + (m_player.isCrouching ? crouchingHeight : standingHeight);
            const double hurdleBottom = obstacle.position.y;
            const double hurdleTop = hurdleBottom + obstacle.size.y;
            collides = runnerBottom <= hurdleTop && hurdleBottom <= runnerTop;
        }
        if (collides) {
            startFall(MarathonRunGameOverReason::obstacleCollision(obstacle.type));
            return;
        }
    }
}

void MarathonRunEngine::startFall(const MarathonRunGameOverReason &reason)
{
    if (m_phase != MarathonRunPhase::running)
        return;
    m_phase = MarathonRunPhase::offTrackFalling;
    m_gameOverReason = reason;
    m_turnCooldownRemaining = 0;
    m_player.isJumping = false;
    m_player.isCrouching = false;
    m_player.isFalling = true;
    m_queuedTurn.reset();
    m_jumpElapsed.reset();
    m_player.position.y = 0;
    m_crouchTimeRemaining = 0;
    m_isCrouchHeld = false;
    m_fallingElapsed = 0;
}

void MarathonRunEngine::capturePoseCarrySpeed()
{
    m_poseCarrySpeed = m_ignoresCollisions ? std::min(maxCarriedInspectionSpeed, m_speed) : m_speed;
}
