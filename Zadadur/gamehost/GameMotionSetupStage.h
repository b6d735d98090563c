#pragma once
// Where a motion game's setup stands (the runner's, reused by the Ski game), and whether the chosen
// input may drive the game. Plain values.
#include <QString>

#include <cstdint>

enum class MarathonRunnerSetupStage : std::uint8_t { choosingControlSource, waitingForAirPods, calibratingAirPods, playing };

enum class MarathonControlReadiness : std::uint8_t { ready, waitingForCamera, waitingForAirPods };

// The case names ("choosingControlSource" …, "ready" …), as screens and logs see them.
QString setupStageName(MarathonRunnerSetupStage stage);
QString controlReadinessName(MarathonControlReadiness readiness);
