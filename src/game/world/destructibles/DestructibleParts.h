#pragma once

#include "game/gameplay/effects/VisualEffectType.h"
#include "game/world/drops/ItemDropConfig.h"

namespace Engine {
struct ModelAsset;
}

// The components beside a `DestructibleObject` that say what it drops and how it looks while it breaks.
namespace Dustreach::Gameplay {

/// Entry i is what the object drops when it leaves state i: `"DestructibleDrop": [{"Wood": 2}, {"Wood": 4}]`.
class DestructibleDrop final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("dropConfig", dropConfig); }

    std::vector<ItemsDropConfig> dropConfig;
};

/// Marks an object whose drops are decided by a feature of its own rather than by its `DestructibleDrop` alone.
class CustomDropsBehaviour : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("isIgnoringPerkModifier", _isIgnoringPerkModifier); }
    [[nodiscard]] bool IsIgnoringPerkModifier() const { return _isIgnoringPerkModifier; }

private:
    bool _isIgnoringPerkModifier = false;
};

class StatesMechanism : public Component {
public:
    /// An index beyond the states shows the last.
    void SwitchState(int stateIndex);
    [[nodiscard]] virtual int StatesCount() const = 0;

private:
    virtual void Show(int stateIndex) = 0;
};

/// Puts one model for each state into the first `Model` below its object.
class StatesMechanismMeshes final : public StatesMechanism {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] int StatesCount() const override { return static_cast<int>(_meshes.size()); }

private:
    void Show(int stateIndex) override;

    std::vector<Asset<ModelAsset>> _meshes;
};

/// Shows one object for each state.
class StatesMechanismObjects final : public StatesMechanism {
public:
    void Describe(Fields& fields) override { fields.Add("states", _states); }
    [[nodiscard]] int StatesCount() const override { return static_cast<int>(_states.size()); }

private:
    void Show(int stateIndex) override;

    std::vector<Handle<SceneObject>> _states;
};

class DestructibleVfxStrategy : public Component {
public:
    [[nodiscard]] virtual VisualEffectType GetDeathEffect() const = 0;
};

class DestructibleVfxStrategyConstant final : public DestructibleVfxStrategy {
public:
    void Describe(Fields& fields) override { fields.Add("visualEffectType", _visualEffectType); }
    [[nodiscard]] VisualEffectType GetDeathEffect() const override { return _visualEffectType; }

private:
    VisualEffectType _visualEffectType = VisualEffectType::None;
};

/// The effect of whatever the object drops most of.
class DestructibleVfxStrategyDropBased final : public DestructibleVfxStrategy {
public:
    [[nodiscard]] VisualEffectType GetDeathEffect() const override;
};

}
