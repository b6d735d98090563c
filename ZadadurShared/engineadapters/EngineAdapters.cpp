#include "engineadapters/EngineAdapters.h"

EngineHeadDirection toEngineHeadDirection(HeadDirection direction)
{
    switch (direction) {
    case HeadDirection::forward: return EngineHeadDirection::forward;
    case HeadDirection::left: return EngineHeadDirection::left;
    case HeadDirection::right: return EngineHeadDirection::right;
    case HeadDirection::up: return EngineHeadDirection::up;
    case HeadDirection::down: return EngineHeadDirection::down;
    case HeadDirection::unknown: return EngineHeadDirection::unknown;
    }
    return EngineHeadDirection::unknown;
}
