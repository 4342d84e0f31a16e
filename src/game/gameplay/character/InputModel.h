#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach::Gameplay {

/// Where the player wants to go: x is to the right of the screen, and y up it.
class InputModel final : public ModelBase {
public:
    /// The gameplay window calls this every frame. The keys override the joystick.
    void ProcessInputDirection(Vec2 joystickDirection);

    [[nodiscard]] Vec2 InputDirection() const { return _inputDirection; }
    void SetInputDirection(Vec2 direction) { _inputDirection = direction; }
    [[nodiscard]] bool InputExists() const;

private:
    Vec2 _inputDirection;
};

}
