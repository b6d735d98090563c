#include "marathon/MarathonRunnerSetupStage.h"

QString setupStageName(MarathonRunnerSetupStage stage)
{
    switch (stage) {
    case MarathonRunnerSetupStage::choosingControlSource:
        return QStringLiteral("choosingControlSource");
    case MarathonRunnerSetupStage::waitingForAirPods:
        return QStringLiteral("waitingForAirPods");
    case MarathonRunnerSetupStage::calibratingAirPods:
        return QStringLiteral("calibratingAirPods");
    case MarathonRunnerSetupStage::playing:
        return QStringLiteral("playing");
    }
    return {};
}

QString controlReadinessName(MarathonControlReadiness readiness)
{
    switch (readiness) {
    case MarathonControlReadiness::ready:
        return QStringLiteral("ready");
    case MarathonControlReadiness::waitingForCamera:
        return QStringLiteral("waitingForCamera");
    case MarathonControlReadiness::waitingForAirPods:
        return QStringLiteral("waitingForAirPods");
    }
    return {};
}
