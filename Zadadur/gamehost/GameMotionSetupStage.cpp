/*
 * Gives each setup stage and each control readiness a fixed text, by two plain lookups without
 * state.
 */
#include "gamehost/GameMotionSetupStage.h"

QString setupStageName(GameMotionSetupStage stage)
{
    // There is no default case, so a compiler that checks switches can point out a new enumerator
    // without a name.
    switch (stage) {
    case GameMotionSetupStage::choosingControlSource:
        return QStringLiteral("choosingControlSource");
    case GameMotionSetupStage::waitingForAirPods:
        return QStringLiteral("waitingForAirPods");
    case GameMotionSetupStage::calibratingAirPods:
        return QStringLiteral("calibratingAirPods");
    case GameMotionSetupStage::playing:
        return QStringLiteral("playing");
    }
    return {};
}

QString controlReadinessName(GameControlReadiness readiness)
{
    switch (readiness) {
    case GameControlReadiness::ready:
        return QStringLiteral("ready");
    case GameControlReadiness::waitingForCamera:
        return QStringLiteral("waitingForCamera");
    case GameControlReadiness::waitingForAirPods:
        return QStringLiteral("waitingForAirPods");
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return {};
}
