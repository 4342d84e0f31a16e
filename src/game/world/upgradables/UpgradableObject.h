#pragma once

#include "game/flow/scenes/IInteractable.h"
#include "game/flow/scenes/TaskObjectId.h"
#include "game/world/locks/ObjectTaskLocker.h"
#include "game/world/upgradables/UpgradableObjectId.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvo::UICore {
class UIOwner;
}

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::Gameplay {

/// The puff and the sound with which an object changes its level. It sits on the object, or on one of its levels.
class UpgradableObjectLevel final : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayParticles() const;

private:
    void OnCreate() override;

    std::vector<Handle<ParticleSystem>> _particles;
    Asset<VarnekAudio::SoundEffect> _particlesSfxOverride;
};

/// A building, a bridge or a cart that the player repairs. It only shows the level that `UpgradableObjectsModel` keeps.
class UpgradableObject final : public Component, public IObjectLockableByTask, public IInteractable {
public:
    void Describe(Fields& fields) override;

    /// With the level, also when that is first set.
    Event<int> Upgraded;
    Event<> Initialized;

    [[nodiscard]] UpgradableObjectId Id() const { return _id; }
    [[nodiscard]] TaskObjectId TaskId() const { return _taskId; }
    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] int MaxLevel() const { return std::max(static_cast<int>(_levels.size()) - 1, 0); }
    [[nodiscard]] UIOwner* GetUIOwner() const;
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsInteractable() const override
    {
        return _isAllowedByTaskLocker && _isAllowedByOtherUpgradables;
    }
    void SetInteractability(bool isInteractable) override;

    void SetLevel(int level, bool isInitialization);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdatePermission();
    void ShowInteractability() const;

    UpgradableObjectId _id{};
    TaskObjectId _taskId = TaskObjectId::None;
    /// One for each level, from 0.
    std::vector<Handle<SceneObject>> _levels;
    std::vector<Handle<UpgradableObject>> _objectsMustBeUpgradedFirst;
    Handle<SceneObject> _interactableState;
    Handle<SceneObject> _notInteractableState;

    int _level = 0;
    bool _isAllowedByTaskLocker = true;
    bool _isAllowedByOtherUpgradables = false;
    bool _isInitialized = false;
};

}
