#pragma once
// What the runner screen around a run is doing, carried beside every run snapshot to the page: the
// payload turns it and the engine phase into the renderer phase and the running flag, and the scene
// publisher compares it to drop repeated submissions. A plain value, equal when all seven fields are.
#include <cstdint>

struct MarathonRenderLifecycleState
{
    enum class ControlReadiness : std::uint8_t { ready, waitingForCamera, waitingForAirPods };
    enum class SetupStage : std::uint8_t { choosingControlSource, waitingForAirPods, calibratingAirPods, playing };
    enum class ControlSource : std::uint8_t { camera, airPods };

    bool isSessionActive = false;
    bool isTracking = false; // the chosen control tracks the user (body pose or head motion)
    bool isUserPaused = false;
    ControlReadiness controlReadiness = ControlReadiness::ready;
    SetupStage setupStage = SetupStage::choosingControlSource;
    ControlSource selectedControlSource = ControlSource::camera;
    bool isGameOver = false;

    bool operator==(const MarathonRenderLifecycleState &) const = default;
};
