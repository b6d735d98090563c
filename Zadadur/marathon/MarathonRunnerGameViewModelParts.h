#pragma once
// What the parts of MarathonRunnerGameViewModel (MarathonRunnerGameViewModel*.cpp) share: short names of
// the model's types, the lookup keys of texts more than one part shows, and the helpers more than one
// part calls. Private to those files.
#include "marathon/MarathonRunnerGameViewModel.h"

#include <QString>

namespace MarathonRunnerParts {

using Readiness = GameControlReadiness;
using Stage = GameMotionSetupStage;
using Status = AirPodsMonitoringStatus;
using Source = CervicalMonitoringSource;
using Action = MarathonRunnerAction;
using Phase = MarathonRunPhase;

inline const QString startRunningKey = QStringLiteral("开始跑酷");

inline HeadDirection directionOf(Action action)
{
    switch (action) {
    case Action::turnLeft:
        return HeadDirection::left;
    case Action::turnRight:
        return HeadDirection::right;
    case Action::jump:
        return HeadDirection::up;
    case Action::crouch:
        return HeadDirection::down;
    }
    return HeadDirection::unknown;
}

} // namespace MarathonRunnerParts
