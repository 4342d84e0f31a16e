#pragma once

#include "game/flow/scenes/IInteractable.h"
#include "game/flow/scenes/TaskObjectId.h"
#include "game/world/locks/ObjectTaskLocker.h"
#include "game/world/props/Companions.h"

namespace Dustreach {

/// Where a story location's expeditions, or the mines, are entered: touching it opens its window.
class ExpeditionEntrance final : public Component, public Gameplay::IInteractable, public IObjectLockableByTask {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] UIOwner* GetUIOwner() const { return Host().FindInChildren<UIOwner>(Inactive::Include); }
    [[nodiscard]] Gameplay::TriggerId GetTriggerId() const { return _triggerId; }
    [[nodiscard]] bool IsInteractable() const override { return true; }
    [[nodiscard]] ObjectTaskLocker* Locker() const { return Host().Find<ObjectTaskLocker>(); }
    [[nodiscard]] bool CanBeActivated() const override { return _isInteractable; }
    void SetInteractability(bool isInteractable) override { _isInteractable = isInteractable; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Gameplay::TriggerId _triggerId = Gameplay::TriggerId::None;
    Gameplay::TaskObjectId _taskId = Gameplay::TaskObjectId::None;
    bool _isInteractable = true;
};

/// The way out of a run's scene: touching it opens its window.
class ExpeditionExit final : public Gameplay::WindowAnchor {};

}
