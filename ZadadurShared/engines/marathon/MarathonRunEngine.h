#pragma once
// One Marathon run: a runner moving along a course generated from a 64-bit seed, turning at junctions
// (classic) or changing lanes (shenzhen), jumping, crouching, clearing or hitting obstacles, falling off
// the track and finishing the 42,195 m of the shenzhen course. The owner passes every action and every
// time step in seconds and reads snapshot() after each call; nothing reads a clock or draws a random
// number, so the same seed, course and calls give the same snapshots.
// Units and axes as in MarathonRunModel.h. A plain value: a copy is an independent run. Not thread-safe;
// the owner calls it from one thread.
#include "marathon/MarathonRunModel.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class MarathonRunEngine
{
public:
    // No seed means seed 1. Generates the first 18 segments and builds the first snapshot.
    explicit MarathonRunEngine(std::optional<std::uint64_t> seed = std::nullopt,
                               MarathonCourse course = MarathonCourse::classic);

    const MarathonRunSnapshot &snapshot() const { return m_snapshot; }
    bool isPresentationHeld() const { return m_isPresentationHeld; }
    std::uint64_t seed() const { return m_seed; }
    MarathonCourse course() const { return m_course; }
    // Everything generated so far, in generation order (id = index); the lists only grow during a run.
    const std::vector<MarathonTrackSegment> &segments() const { return m_segments; }
    const std::vector<MarathonObstacle> &obstacles() const { return m_obstacles; }

    // A one-shot action; ignored unless running and the presentation is not held.
    void enqueue(MarathonRunnerAction action);
    // Press or release of a held action; ignored unless running (a press also while the presentation is held).
    void setHeld(MarathonRunnerAction action, bool isHeld);
    // Advances the run by a step in seconds. A step that is not a finite positive number does nothing;
    // at most MarathonRunTuning::maxSimulationStepsPerTick sub-steps (1 s) are simulated, the rest dropped.
    void tick(double deltaSeconds);
    // A new run on the same course with the given seed, or with the current seed when none is given.
    void reset(std::optional<std::uint64_t> seed = std::nullopt);
    // shenzhen only: freezes the run while the page plays a presentation (holding only while running).
    void setPresentationHeld(bool isHeld);
    // shenzhen only: the speed to run at, clamped to 0-10 m/s (0-120 with scene inspection, which also
    // turns collisions off); not a finite number gives 0. Takes effect, eased, at the next tick.
    void setRunningSpeed(double speed, bool sceneInspection);
    void stopLocomotion();
    void pauseForTrackingLoss();
    void resumeAfterTrackingLoss();

private:
    // Course generation and lookups (MarathonRunEngineCourse.cpp).
    MarathonSegmentType segmentType(std::int64_t index) const;
    void ensureSegments(std::int64_t count);
    void appendObstacleIfNeeded(const MarathonTrackSegment &segment);
    const MarathonTrackSegment *currentSegment() const;
    double routeDistanceOf(const MarathonObstacle &obstacle) const;
    void ensureSegmentsAhead();
    void updateVisibleWindow(const MarathonTrackSegment *current);

    // Simulation (MarathonRunEngine.cpp).
    void refreshSnapshot();
    void stepSimulation(double deltaSeconds);
    void advanceTimers(double deltaSeconds);
    void advanceFall(double deltaSeconds);
    void startJump();
    void handleTurnAction(MarathonRunnerAction action);
    void executeQueuedTurn();
    void checkMissedTurn();
    void checkObstacleCollisions();
    void startFall(const MarathonRunGameOverReason &reason);
    void capturePoseCarrySpeed();
    void setRouteDistance(double routeDistance);

    MarathonRunSnapshot m_snapshot;
    std::uint64_t m_seed;
    MarathonCourse m_course;
    std::int64_t m_lane = 0;
    bool m_isPresentationHeld = false;
    double m_requestedSpeed = 0;
    double m_poseCarrySpeed = 0;
    bool m_ignoresCollisions = false;
    MarathonRunPhase m_phase = MarathonRunPhase::running;
    std::optional<MarathonRunPhase> m_phaseBeforeTrackingLoss;
    std::vector<MarathonTrackSegment> m_segments;
    std::vector<MarathonObstacle> m_obstacles;
    MarathonVector3 m_nextSegmentStart;
    double m_nextSegmentHeading = 0;
    double m_nextSegmentDistance = 0;
    double m_routeDistance = 0;
    double m_speed = 0;
    std::int64_t m_score = 0;
    std::int64_t m_clearedObstacles = 0;
    MarathonPlayerState m_player;
    std::optional<MarathonRunnerAction> m_queuedTurn;
    double m_turnCooldownRemaining = 0;
    std::set<std::int64_t> m_turnedSegmentIDs;
    std::optional<double> m_jumpElapsed;
    double m_crouchTimeRemaining = 0;
    bool m_isCrouchHeld = false;
    double m_fallingElapsed = 0;
    std::optional<MarathonRunGameOverReason> m_gameOverReason;
    // Obstacles before this index are all passed: the collision check starts here.
    std::size_t m_firstActiveObstacle = 0;
};
