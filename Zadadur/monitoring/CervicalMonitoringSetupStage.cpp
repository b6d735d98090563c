#include "monitoring/CervicalMonitoringSetupStage.h"

using namespace Qt::StringLiterals;

const std::array<CervicalMonitoringSetupStage, 4> &allCervicalMonitoringSetupStages()
{
    static const std::array<CervicalMonitoringSetupStage, 4> stages = {
        CervicalMonitoringSetupStage::choosingSource,
        CervicalMonitoringSetupStage::cameraPermission,
        CervicalMonitoringSetupStage::calibratingAirPods,
        CervicalMonitoringSetupStage::monitoring,
    };
    return stages;
}

QString rawValue(CervicalMonitoringSetupStage stage)
{
    switch (stage) {
    case CervicalMonitoringSetupStage::choosingSource: return u"choosingSource"_s;
    case CervicalMonitoringSetupStage::cameraPermission: return u"cameraPermission"_s;
    case CervicalMonitoringSetupStage::calibratingAirPods: return u"calibratingAirPods"_s;
    case CervicalMonitoringSetupStage::monitoring: return u"monitoring"_s;
    }
    return {};
}

std::optional<CervicalMonitoringSetupStage> cervicalMonitoringSetupStage(const QString &text)
{
    for (CervicalMonitoringSetupStage stage : allCervicalMonitoringSetupStages()) {
        if (rawValue(stage) == text)
            return stage;
    }
    return std::nullopt;
}
