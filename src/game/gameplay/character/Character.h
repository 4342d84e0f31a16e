#pragma once

#include "game/Prelude.h"

namespace Engine {
class CharacterController;
class Collider;
}

namespace Dustreach {
class ShaderFlash;
}

namespace Dustreach::Gameplay {

class CharacterAnimation;
class CharacterVisual;
class Health;
class IInteractable;
class RangeIndicator;
class WorldSpaceUIOwner;

/// The player's figure in a scene. Content has it inactive, and its first spawn shows it.
class Character final : public Component {
public:
    static constexpr Color DamageReceivedFlashColor{1.0f, 0.0f, 0.0f, 1.0f};

    Event<IInteractable&> TriggerEntered;
    Event<IInteractable&> TriggerExited;
    Event<> Died;
    Event<> Spawned;

    void Describe(Fields& fields) override;

    /// Starts a life at full health.
    void Init(float maxHealth);
    /// A negative amount heals. Every call that leaves no health raises `Died`, so ask `IsLiving` first.
    void ApplyDamage(float damage);
    void ProcessDeath() { Died.Raise(); }
    void Flash();

    /// Has health left. (`IsAlive` is about the object's lifetime.)
    [[nodiscard]] bool IsLiving() const;
    [[nodiscard]] CharacterController& GetCharacterController() const;
    [[nodiscard]] CharacterAnimation& Animation() const;
    [[nodiscard]] CharacterVisual& Visual() const;
    [[nodiscard]] RangeIndicator& GetRangeIndicator() const;
    [[nodiscard]] Health& GetHealth() const;
    /// Null before the first spawn.
    [[nodiscard]] WorldSpaceUIOwner* GetWorldSpaceUIOwner() const { return _worldSpaceUIOwner.Get(); }
    /// Those whose triggers it stands in, in the order of entering.
    [[nodiscard]] std::vector<IInteractable*> InteractableObjects() const;

private:
    void OnCreate() override;
    void HandleTriggerEntered(const Collider& trigger);
    void HandleTriggerExited(const Collider& trigger);
    void Forget(const SceneObject& object);

    Handle<CharacterController> _characterController;
    Handle<CharacterAnimation> _animation;
    Handle<CharacterVisual> _visual;
    Handle<RangeIndicator> _rangeIndicator;
    Handle<ShaderFlash> _shaderFlash;
    Handle<Health> _health;
    Asset<Template> _worldSpaceCanvas;
    Ref<WorldSpaceUIOwner> _worldSpaceUIOwner;
    std::vector<Handle<SceneObject>> _touchedObjects;
};

}
