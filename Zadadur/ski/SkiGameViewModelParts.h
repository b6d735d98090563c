#pragma once
// What the parts of SkiGameViewModel (SkiGameViewModel*.cpp) share: short names of the model's types and
// the lookup keys of the texts more than one part shows. Private to those files.
#include "ski/SkiGameViewModel.h"

#include <QString>

namespace SkiGameParts {

using Readiness = GameControlReadiness;
using Stage = GameMotionSetupStage;
using Status = AirPodsMonitoringStatus;
using Source = CervicalMonitoringSource;
using HeldAction = SkiWebSceneBridge::HeldAction;

inline const QString calibrateCameraKey = QStringLiteral("Face the camera and stand naturally with arms uncrossed to calibrate…");
inline const QString airPodsCalibratedKey = QStringLiteral("AirPods calibrated");

} // namespace SkiGameParts
