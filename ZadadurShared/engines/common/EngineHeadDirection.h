#pragma once
// The head directions as the engines see them: the six cases of the framework's HeadDirection, in its
// order, without its Qt-based raw values. The one conversion lives in engineadapters/EngineAdapters.h.
#include <cstdint>

enum class EngineHeadDirection : std::uint8_t { forward, left, right, up, down, unknown };
