#pragma once
// What the parts of HeadControlledGameViewModel (HeadControlledGameViewModel*.cpp) share: the engine's
// direction as the game's, and the supply kinds' names. Private to those files.
#include "headtracking/HeadDirection.h"
#include "localization/Localized.h"
#include "starship/StarshipSupply.h"

#include <QString>

namespace HeadControlledGameParts {

inline HeadDirection fromEngine(EngineHeadDirection direction)
{
    return HeadDirection(HeadDirection::Value(int(direction)));
}

inline QString kindName(StarshipSupplyKind kind)
{
    switch (kind) {
    case StarshipSupplyKind::fuel: return localized(QStringLiteral("燃料舱"));
    case StarshipSupplyKind::lifeSupport: return localized(QStringLiteral("生命舱"));
    case StarshipSupplyKind::energy: break;
    }
    return localized(QStringLiteral("能量核"));
}

} // namespace HeadControlledGameParts
