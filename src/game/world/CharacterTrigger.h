#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

class Character;

/// A component that notices the character in the trigger on its own object.
class CharacterTrigger : public Component {
protected:
    void OnCreate() override;
    virtual void OnCharacterEntered(Character& character) = 0;
    virtual void OnCharacterLeft() {}
};

}
