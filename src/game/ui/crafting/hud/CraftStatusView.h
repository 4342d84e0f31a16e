/*
 * Declares the HUD's status display for one workshop. The view model turns the workshop's batch
 * into three visibility flags and a progress model, and the view shows them without knowing about
 * batches.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/parts/ProgressView.h"

namespace Dustreach {
class AdSettings;
class IModelsHolder;
}

namespace Dustreach::UI {
class ProgressView;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Whether one workshop is at work or done, as the HUD shows it.
class CraftStatusViewModel final : public ViewModel {
public:
    CraftStatusViewModel(IModelsHolder& models, WorkshopId workshop);

    [[nodiscard]] const IReactiveProperty<bool>& IsCraftingStateVisible() const { return _isCrafting; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftingCompleteStateVisible() const { return _isComplete; }
    // Can be false while crafting, when too little time is left.
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipTimeVisible() const { return _isSkipTimeVisible; }
    // Null unless a batch is running.
    [[nodiscard]] const IReactiveProperty<Ref<IProgressViewModel>>& Progress() const { return _progress; }

    void HandleSkipTimeClick();
    // Also empties the progress property, after the base class has done its part.
    void Dispose() override;

private:
    void UpdateCraftingState();
    // Run every frame as well as after each state update.
    void UpdateSkipButton();

    IModelsHolder& _models;
    // The settings object is looked up once, but its time limit is read at each check.
    const AdSettings& _ads;
    WorkshopId _workshop;
    ReactiveProperty<bool> _isCrafting;
    ReactiveProperty<bool> _isComplete;
    ReactiveProperty<bool> _isSkipTimeVisible;
    ReactiveProperty<Ref<IProgressViewModel>> _progress;
};

class CraftStatusView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftStatusViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<ProgressView> _progressView;
    Handle<SceneObject> _completeState;
    Handle<UIButton> _skipButton;
    Handle<SceneObject> _skipTimeDescription;
    // Set by Init, which must run before the skip button can be clicked.
    Ref<CraftStatusViewModel> _viewModel;
};

}
