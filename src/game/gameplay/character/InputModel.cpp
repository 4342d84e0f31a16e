/*
 * Keeps one direction per frame, taken from the keys or the joystick.
 */
#include "game/gameplay/character/InputModel.h"

#include "engine/platform/Input.h"

namespace Dustreach::Gameplay {

void InputModel::ProcessInputDirection(Vec2 joystickDirection)
{
    const Vec2 keys = Input::Axes();
    _inputDirection = keys == Vec2(0.0f) ? joystickDirection : keys;
}

bool InputModel::InputExists() const
{
    constexpr float smallestSquaredLength = 1e-10f;
    // Squared, so a push shorter than 0.00001 counts as none.
    return glm::dot(_inputDirection, _inputDirection) >= smallestSquaredLength;
}

}
