#pragma once

#include "game/gameplay/GameplaySessionModel.h"

namespace Dustreach::UI {

/// Whether the story has come to that absolute task. A finished location has passed every gate.
[[nodiscard]] inline bool HasReachedTask(const Gameplay::GameplaySessionModel& session, int number)
{
    return !session.CurrentTask() || session.CurrentAbsoluteTaskNumber() >= number;
}

}
