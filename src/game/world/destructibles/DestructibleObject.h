#pragma once

#include "game/flow/scenes/TaskObjectId.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/world/GuidOwner.h"
#include "game/world/Health.h"
#include "game/world/destructibles/DestructibleObjectAnimation.h"
#include "game/world/destructibles/DestructibleParts.h"

namespace Engine {
class Camera;
}

namespace Orvo::UICore {
class UIOwner;
}

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::Gameplay {

class WorldSpaceUIOwner;

/// A tree, a rock or a wall that tools break. As its health falls it passes through states, and each hands out a drop.
/// Its `Health`, collider, drop, states, animation, flash and death effect are the components beside it.
class DestructibleObject final : public GuidOwner {
public:
    DestructibleObject();
    ~DestructibleObject() override;
    void Describe(Fields& fields) override;

    /// Raised before `DamageReceived`; also while loading, for one that was saved as destroyed.
    Event<DestructibleObject&> Destroyed;
    Event<> DamageReceived;
    /// Its saved health has been applied.
    Event<> Initialized;

    [[nodiscard]] TaskObjectId TaskId() const { return _taskId; }
    [[nodiscard]] GatheringToolType RequiredGatheringTool() const { return _requiredGatheringTool; }
    /// Decides its maximum health, and the tool level that can hurt it.
    [[nodiscard]] int Level() const { return _level; }
    /// It has health left.
    [[nodiscard]] bool IsAlive() const { return GetHealth().Current() > 0.0f; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool HasNotDestroyedDependencies() const;
    [[nodiscard]] Health& GetHealth() const { return Host().Get<Health>(); }
    [[nodiscard]] const std::vector<ItemsDropConfig>& DropConfig() const
    {
        return Host().Get<DestructibleDrop>().dropConfig;
    }
    [[nodiscard]] const CustomDropsBehaviour* CustomDrops() const { return Host().Find<CustomDropsBehaviour>(); }
    /// The shares of health at which it enters each state after the intact one, lowest first. Without any it stays
    /// intact until it dies, and drops nothing.
    [[nodiscard]] const std::vector<float>& StatesHealth() const { return _statesHealth; }
    /// Replaces what each state drops; its states stay as they are.
    void OverrideDropConfig(std::vector<ItemsDropConfig> dropConfig)
    {
        Host().Get<DestructibleDrop>().dropConfig = std::move(dropConfig);
    }
    [[nodiscard]] VisualEffectType DestructionVFX() const;
    [[nodiscard]] UIOwner* GetUIOwner() const;
    /// Where its health bar and damage numbers go. Most objects are never hit, so it is made on first use.
    [[nodiscard]] WorldSpaceUIOwner& GetWorldSpaceUIOwner();

    /// The drops of every state that the hit has passed. A dead object takes nothing.
    ItemsDropConfig ApplyDamage(float damage, bool instantDeath, bool makeDirty);
    /// Applies saved health, silently.
    void Init(float health, float maxHealth);
    /// White for a hit that hurts, red for one that can't.
    void Flash(bool canDamage);
    void PlayAnimation(DestructibleObjectAnimation::Type type);
    /// Pulls its bars toward the camera, so that the object doesn't hide them.
    void UpdateCanvasOffset(const Camera& mainCamera);

private:
    void OnCreate() override;
    void OnDestroy() override;

    [[nodiscard]] int StateFromHealth() const;
    [[nodiscard]] ItemsDropConfig DropsBetween(int fromState, int toState) const;
    void ShowState();
    void Die(bool isInstant);
    void PlayHitSounds(const Asset<VarnekAudio::SoundEffect>& own) const;

    int _level = 0;
    TaskObjectId _taskId = TaskObjectId::None;
    GatheringToolType _requiredGatheringTool = GatheringToolType::Main;
    std::vector<Handle<DestructibleObject>> _objectsMustBeDestroyedFirst;
    /// The ascending shares of health at which it enters its next state. By default there is one for each drop.
    std::vector<float> _statesHealth;
    Handle<SceneObject> _visualRoot;
    Asset<Template> _canvasPrototype;
    Vec3 _canvasOffset;
    float _canvasOffsetToTheCamera = 1.0f;
    Asset<VarnekAudio::SoundEffect> _damageSound;
    Asset<VarnekAudio::SoundEffect> _destroySound;
    bool _playBaseHit = true;

    Ref<WorldSpaceUIOwner> _worldSpaceUIOwner;
    Handle<SceneObject> _canvas;
    int _state = 0;
    bool _isDead = false;
    bool _isInitialized = false;
};

}
