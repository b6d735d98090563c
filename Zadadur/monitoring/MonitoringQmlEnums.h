#pragma once
// The set-up stages by name in QML, so the flow compares with
// CervicalMonitoringSetup.CervicalMonitoringSetupStage.monitoring instead of a number (a scoped
// enumeration is reached through its enumeration's name). The type lives in a namespace without QML
// registration; this only names its Q_ENUM.
#include "monitoring/CervicalMonitoringSetupStage.h"

#include <QtQml/qqmlregistration.h>

namespace CervicalMonitoringSetupForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CervicalMonitoringSetup)
QML_NAMED_ELEMENT(CervicalMonitoringSetup)
} // namespace CervicalMonitoringSetupForeign
