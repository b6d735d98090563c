#pragma once
// Names for the monitoring enumerations in QML, so views write CervicalMonitoringSource.airPods or
// AirPodsMonitoringStatus.active instead of a number. The types themselves live in the framework,
// which has no QML module; these only name their Q_ENUMs.
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/CervicalMonitoringSetupStage.h"
#include "monitoring/CervicalPostureState.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"

#include <QtQml/qqmlregistration.h>

namespace CervicalMonitoringSourceForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CervicalMonitoringSource)
QML_NAMED_ELEMENT(CervicalMonitoringSource)
} // namespace CervicalMonitoringSourceForeign

namespace AirPodsMonitoringStatusForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AirPodsMonitoringStatus)
QML_NAMED_ELEMENT(AirPodsMonitoringStatus)
} // namespace AirPodsMonitoringStatusForeign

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
