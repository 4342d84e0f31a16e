#pragma once

#include "game/models/ModelBase.h"
#include "game/ui/crafting/WorkshopAccess.h"

namespace Dustreach {
class IModelsHolder;
class UIModel;
class Workshop;
}

namespace Dustreach::Gameplay {
class BigObjective;
class IInteractable;
class Task;
class UpgradableObject;
}

namespace Orvo::UICore {
class UIOwner;
}

namespace Dustreach::Gameplay {

/// Decides which window opens over whatever the character walks up to. Those of buildings and workshops close
/// themselves, since they stay while a job runs.
class WorldObjectsUIModel final : public ModelBase {
public:
    explicit WorldObjectsUIModel(IModelsHolder& models);

    void Dispose() override { EndSubscriptions(); }

private:
    void RestoreWindows();
    void OnInteractionStarted(IInteractable& interactable);
    void OnInteractionEnded(IInteractable& interactable);
    void OnCurrentTaskChanged(const Task* previous, const Task* current);
    void OnToolMaxLevelReached();

    void ShowBuilding(UpgradableObject& building);
    void ShowWorkshop(Workshop& workshop);
    void ShowTaskGiver(const BigObjective& giver);
    void ShowDestroyTask(const Task& task, UIOwner& target);
    [[nodiscard]] bool CanUpgradeTool() const;

    /// Does nothing without an owner, or when that has such a window already.
    template <class T>
    void Show(UIOwner* owner, std::function<void(T&)> init);
    template <class T>
    void Hide(UIOwner* owner);

    IModelsHolder& _models;
    UIModel& _ui;
};

}
