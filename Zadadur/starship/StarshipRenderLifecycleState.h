#pragma once
// Why the Starship scene is or is not moving, as one word for the page ("Running", "UserPaused" …).
// The game model fills one with every scene it publishes; the publisher compares it, and the payload
// sends its renderer phase. A plain value, equal when every field is; usable from any thread.
#include "starship/StarshipRunEngine.h"

#include <QLatin1String>
#include <QString>

#include <cstdint>

struct StarshipRenderLifecycleState
{
    enum class ControlReadiness : std::uint8_t { ready, waitingForCamera, waitingForAirPods };

    // The renderer phases the page knows.
    static constexpr QLatin1String phaseInactive{"Inactive"};
    static constexpr QLatin1String phaseGameOver{"GameOver"};
    static constexpr QLatin1String phaseFinished{"Finished"};
    static constexpr QLatin1String phaseUserPaused{"UserPaused"};
    static constexpr QLatin1String phaseWaitingForRenderer{"WaitingForRenderer"};
    static constexpr QLatin1String phaseWaitingForAirPods{"WaitingForAirPods"};
    static constexpr QLatin1String phaseWaitingForCamera{"WaitingForCamera"};
    static constexpr QLatin1String phaseTrackingLost{"TrackingLost"};
    static constexpr QLatin1String phaseRunning{"Running"};
    static constexpr QLatin1String phaseSuspended{"Suspended"};

    bool isSessionActive = false; // a session runs and the host is not suspended
    bool isTracking = false; // the game timer runs and steering is applied
    bool isUserPaused = false;
    bool isGameOver = false;
    bool isRendererWaiting = false; // held until the page confirms a frame
    ControlReadiness controlReadiness = ControlReadiness::ready;
    StarshipRunEngine::Phase enginePhase = StarshipRunEngine::Phase::running;

    // No session: "Inactive".
    static StarshipRenderLifecycleState inactiveSession();
    // A session that is tracked, with nothing holding it: "Running".
    static StarshipRenderLifecycleState runningSession();

    // The first of these that holds: no session, game over (flag or engine), finished, user pause,
    // renderer wait, AirPods wait, camera wait, tracking loss, running and tracked; else "Suspended".
    QLatin1String rendererPhase() const;
    bool isRendererRunning() const { return rendererPhase() == phaseRunning; }
    // "Calibrating", "Launching", "Running", "PausedForTrackingLoss", "Finished" or "GameOver".
    QLatin1String enginePhaseName() const;

    bool operator==(const StarshipRenderLifecycleState &) const = default;
};
