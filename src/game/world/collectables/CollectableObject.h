/*
 * Holds what a pickup gives and whether it has been taken. Collect and the loading of a save both
 * set the taken state through Init, which also shows or hides the object. Being locked by a task
 * is a separate flag, so unlocking doesn't bring a taken object back.
 */
#pragma once

#include "game/flow/scenes/IInteractable.h"
#include "game/flow/scenes/TaskObjectId.h"
#include "game/world/GuidOwner.h"
#include "game/world/drops/ItemDropConfig.h"
#include "game/world/locks/ObjectTaskLocker.h"

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::Gameplay {

/// A key or a story item that the character picks up by walking into it.
class CollectableObject final : public GuidOwner, public IInteractable, public IObjectLockableByTask {
public:
    void Describe(Fields& fields) override;

    // Raised by Collect but not by Init, so loading a save stays silent.
    Event<CollectableObject&> Collected;

    [[nodiscard]] TaskObjectId GetTaskObjectId() const { return _taskObjectId; }
    [[nodiscard]] const ItemsDropConfig& Drop() const { return _drop; }
    [[nodiscard]] bool IsCollected() const { return _isCollected; }
    [[nodiscard]] bool IsInteractable() const override { return _isInteractable; }
    [[nodiscard]] bool CanBeActivated() const override { return !_isCollected; }
    void SetInteractability(bool isInteractable) override { _isInteractable = isInteractable; }

    /// Hides it for good. The caller credits the items.
    const ItemsDropConfig& Collect();
    // Also undoes it: false shows the object again.
    void Init(bool isCollected);

private:
    void OnCreate() override;
    void OnDestroy() override;

    TaskObjectId _taskObjectId = TaskObjectId::None;
    ItemsDropConfig _drop;
    Asset<VarnekAudio::SoundEffect> _collectSoundAddon;
    bool _isCollected = false;
    bool _isInteractable = true;
};

}
