#pragma once
// What a motion player asks of the runner or the skier: turn left or right, jump, crouch. The runner's
// course and the Ski controls both speak it, whichever input (body, head, earbuds) produced it.
#include "common/EngineRawValue.h"

#include <cstdint>
#include <string_view>

enum class MarathonRunnerAction : std::uint8_t { turnLeft, turnRight, jump, crouch };

template <>
struct EngineRawValues<MarathonRunnerAction>
{
    static constexpr std::array<std::string_view, 4> values{"turnLeft", "turnRight", "jump", "crouch"};
};

constexpr bool isTurn(MarathonRunnerAction action)
{
    return action == MarathonRunnerAction::turnLeft || action == MarathonRunnerAction::turnRight;
}
