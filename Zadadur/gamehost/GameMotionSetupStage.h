#pragma once
// Where a motion game's setup stands (the runner's and the Ski game's), and whether the chosen
// input may drive the game. Plain values.
#include <QString>

#include <cstdint>

enum class GameMotionSetupStage : std::uint8_t { choosingControlSource, waitingForAirPods, calibratingAirPods, playing };

enum class GameControlReadiness : std::uint8_t { ready, waitingForCamera, waitingForAirPods };

// The case names ("choosingControlSource" …, "ready" …), as screens and logs see them.
QString setupStageName(GameMotionSetupStage stage);
QString controlReadinessName(GameControlReadiness readiness);
