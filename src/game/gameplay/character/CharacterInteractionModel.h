#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class ScenesModel;
}

namespace Dustreach::Gameplay {

class Character;
class IInteractable;

/// Tells the other models what the character walks into and out of. `dynamic_cast` tells what that is.
class CharacterInteractionModel final : public ModelBase {
public:
    explicit CharacterInteractionModel(ScenesModel& scenes);

    Event<IInteractable&> InteractionStarted;
    Event<IInteractable&> InteractionEnded;

    [[nodiscard]] std::vector<IInteractable*> ObjectsUnderInteraction() const;
    void Dispose() override { EndSubscriptions(); }

private:
    Handle<Character> _character;
};

}
