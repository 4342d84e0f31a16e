/*
 * Turns the collider's enter and exit events into the two virtual calls of a subclass, passing on
 * only visitors whose own object carries a Character; the leave call doesn't say which.
 */
#include "game/world/CharacterTrigger.h"

#include "engine/physics/Collider.h"
#include "game/gameplay/character/Character.h"

namespace Dustreach::Gameplay {

void CharacterTrigger::OnCreate()
{
    Collider& trigger = Host().Get<Collider>();
    trigger.TriggerEntered.Subscribe(this, [this](Collider& visitor) {
        if (auto* character = visitor.Host().Find<Character>()) {
            OnCharacterEntered(*character);
        }
    });
    trigger.TriggerExited.Subscribe(this, [this](Collider& visitor) {
        if (visitor.Host().Find<Character>()) {
            OnCharacterLeft();
        }
    });
}

}
