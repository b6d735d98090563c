#pragma once
// Names for the monitoring enumerations in QML, so views compare with
// CervicalMonitoringSetup.CervicalMonitoringSetupStage.monitoring or CervicalPostureState.Value.active
// instead of a number (scoped enumerations are reached through their enumeration's name). The types
// themselves live in the framework, which has no QML module; these only name their Q_ENUMs.
#include "monitoring/CervicalMonitoringSetupStage.h"
#include "monitoring/CervicalPostureState.h"

#include <QtQml/qqmlregistration.h>

namespace CervicalPostureStateForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CervicalPostureState)
QML_NAMED_ELEMENT(CervicalPostureState)
} // namespace CervicalPostureStateForeign

namespace CervicalMonitoringSetupForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CervicalMonitoringSetup)
QML_NAMED_ELEMENT(CervicalMonitoringSetup)
} // namespace CervicalMonitoringSetupForeign
