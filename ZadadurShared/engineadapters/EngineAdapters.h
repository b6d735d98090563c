#pragma once
// Conversions from the framework's Qt-side types to the standard-library types of the game engines
// (engines/), which cannot include them. Plain functions; any thread.
#include "common/EngineHeadDirection.h"
#include "headtracking/HeadDirection.h"

EngineHeadDirection toEngineHeadDirection(HeadDirection direction);
