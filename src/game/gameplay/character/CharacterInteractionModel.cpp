/*
 * Passes the character's trigger events on to its own listeners within the same call. It keeps no
 * contact list, so `ObjectsUnderInteraction` builds a fresh one from the character each time.
 */
#include "game/gameplay/character/CharacterInteractionModel.h"

#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/character/Character.h"

namespace Dustreach::Gameplay {

CharacterInteractionModel::CharacterInteractionModel(ScenesModel& scenes)
    : _character(GameplaySceneContext::Of(scenes).GetCharacter())
{
    _character->TriggerEntered.Subscribe(this, [this](IInteractable& object) { InteractionStarted.Raise(object); });
    _character->TriggerExited.Subscribe(this, [this](IInteractable& object) { InteractionEnded.Raise(object); });
}

std::vector<IInteractable*> CharacterInteractionModel::ObjectsUnderInteraction() const
{
    return _character->InteractableObjects();
}

}
