/*
 * Ties together the parts of the player's figure and reports its life and contacts as events.
 * `Init` starts each life and raises `Spawned`, and damage that leaves no health raises `Died`.
 * Trigger callbacks from the controller keep `_touchedObjects` current, and `InteractableObjects`
 * turns that list into interfaces on request.
 */
#include "game/gameplay/character/Character.h"

#include "engine/physics/CharacterController.h"
#include "engine/widgets/Canvas.h"
#include "game/flow/scenes/IInteractable.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/gameplay/combat/RangeIndicator.h"
#include "game/gameplay/world-ui/WorldSpaceUIOwner.h"
#include "game/graphics/ShaderFlash.h"
#include "game/world/Health.h"

namespace Dustreach::Gameplay {

// clang-format off
CharacterController& Character::GetCharacterController() const { return *_characterController; }
CharacterAnimation& Character::Animation() const { return *_animation; }
CharacterVisual& Character::Visual() const { return *_visual; }
RangeIndicator& Character::GetRangeIndicator() const { return *_rangeIndicator; }
Health& Character::GetHealth() const { return *_health; }
// clang-format on

void Character::Describe(Fields& fields)
{
    fields.Add("characterController", _characterController);
    fields.Add("animation", _animation);
    fields.Add("visual", _visual);
    fields.Add("rangeIndicator", _rangeIndicator);
    fields.Add("shaderFlash", _shaderFlash);
    fields.Add("health", _health);
    fields.Add("worldSpaceCanvas", _worldSpaceCanvas);
}

void Character::OnCreate()
{
    _characterController->TriggerEntered.Subscribe(this, &Character::HandleTriggerEntered);
    _characterController->TriggerExited.Subscribe(this, &Character::HandleTriggerExited);
}

void Character::Init(float maxHealth)
{
    _health->Init(maxHealth);
    // The canvas is made on the first spawn and kept for later ones, so a respawn neither adds a
    // second nor raises it again. A template at height 1.2 ends up at 2.0.
    if (!_worldSpaceUIOwner) {
        constexpr float metresAboveUsual = 0.8f;
        SceneObject& canvas = _worldSpaceCanvas->Instantiate(&Host());
        canvas.SetLocalPosition(canvas.LocalPosition() + metresAboveUsual * Axis::Up);
        _worldSpaceUIOwner = Make<WorldSpaceUIOwner>(canvas.Get<Canvas>());
    }
    // Raised last, so listeners find the health set and the canvas owner in place.
    Spawned.Raise();
}

void Character::ApplyDamage(float damage)
{
    _health->ApplyDamage(damage, true);
    if (!IsLiving()) {
        Died.Raise();
    }
}

void Character::Flash()
{
    _shaderFlash->Flash(DamageReceivedFlashColor);
}

bool Character::IsLiving() const
{
    return _health->Current() > 0.0f;
}

// Looks the interface up afresh and skips objects that have gone since. The pointers don't own
// anything, so use them at once rather than store them.
std::vector<IInteractable*> Character::InteractableObjects() const
{
    std::vector<IInteractable*> interactables;
    for (const Handle<SceneObject>& object : _touchedObjects) {
        if (auto* interactable = object ? object->Find<IInteractable>() : nullptr) {
            interactables.push_back(interactable);
        }
    }
    return interactables;
}

void Character::HandleTriggerEntered(const Collider& trigger)
{
    SceneObject& object = trigger.Host();
    if (auto* interactable = object.Find<IInteractable>()) {
        // Removing first keeps one entry per object and puts a repeated entry last: with A and B
        // touched, A entering again leaves B, A.
        Forget(object);
        _touchedObjects.emplace_back(object);
        TriggerEntered.Raise(*interactable);
    }
}

void Character::HandleTriggerExited(const Collider& trigger)
{
    // Done before the event, so a listener that asks for the touched objects no longer gets this
    // one.
    Forget(trigger.Host());
    if (auto* interactable = trigger.Host().Find<IInteractable>()) {
        TriggerExited.Raise(*interactable);
    }
}

void Character::Forget(const SceneObject& object)
{
    // Also drops handles whose objects are gone, which may never send an exit.
    std::erase_if(_touchedObjects, [&](const auto& touched) { return !touched || touched.Get() == &object; });
}

}
