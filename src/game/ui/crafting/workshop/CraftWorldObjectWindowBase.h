#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/bridges/AdPlacement.h"
#include "game/items/ItemId.h"
#include "game/ui/crafting/parts/CompleteView.h"
#include "game/ui/crafting/parts/ItemsForAdView.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeViewModel.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach {
class IModelsHolder;
class InventoryModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach::Gameplay {
class IInteractable;
}

namespace Dustreach::UI {
class SkipTimeView;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// What the windows over buildings and workshops share: a job is prepared, runs, and is claimed.
class ICraftWorldObjectWindowViewModel : public ViewModel {
public:
    enum class Stage { None, Preparing, Running, Completed };

    [[nodiscard]] const IReactiveProperty<bool>& IsCraftAvailableViewVisible() const
    {
        return _isCraftAvailableViewVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftProgressViewVisible() const
    {
        return _isCraftProgressViewVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftCompletedViewVisible() const
    {
        return _isCraftCompletedViewVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftButtonVisible() const { return _isCraftButtonVisible; }
    /// Whether the job can't be started for want of something.
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftUnavailableButtonVisible() const
    {
        return _isCraftUnavailableButtonVisible;
    }
    /// The job can be stopped and hurried while the player stands by it.
    [[nodiscard]] const IReactiveProperty<bool>& IsStopCraftButtonVisible() const { return _isStopCraftButtonVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipButtonVisible() const { return _isSkipButtonVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsClaimButtonVisible() const { return _isClaimButtonVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsGetResourcesButtonVisible() const
    {
        return _isGetResourcesButtonVisible;
    }
    [[nodiscard]] const IReactiveProperty<Ref<IProgressViewModel>>& GetCraftProgressViewModel() const
    {
        return _craftProgressViewModel;
    }
    [[nodiscard]] const IReactiveProperty<Ref<ICompleteViewModel>>& GetCraftCompletedViewModel() const
    {
        return _craftCompletedViewModel;
    }
    [[nodiscard]] const IReactiveProperty<Ref<ISkipTimeViewModel>>& SkipTimeViewModel() const { return _skipTime; }
    [[nodiscard]] const IReactiveProperty<Ref<ItemsForAdViewModel>>& ItemsForAd() const { return _itemsForAd; }

    virtual void HandleCraftButtonClick() = 0;
    virtual void HandleClaimButtonClick() = 0;
    void HandleVisibilityChanged(bool isVisible);
    /// Also lets go of the sub-views' view models, which would otherwise go on following the job.
    void Dispose() override;

protected:
    ICraftWorldObjectWindowViewModel(IModelsHolder& models, const Gameplay::IInteractable& place);

    /// The last step of a subclass's construction.
    void Open();
    /// Shows the job as it stands now; waits while the window is off the screen.
    void UpdateElementsVisibility();
    void ShowStage(Stage stage, bool canStart);
    /// `Undefined` offers nothing.
    void OfferForVideo(ItemId item, AdPlacement placement, const char* source);

    /// Whether a job is running or waits to be claimed, which keeps the window open.
    [[nodiscard]] virtual bool IsBusy() const = 0;
    virtual void UpdateViews() = 0;
    virtual void HideWindow() = 0;

    IModelsHolder& _models;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    UIModel& _ui;
    ReactiveProperty<Ref<IProgressViewModel>> _craftProgressViewModel;
    ReactiveProperty<Ref<ICompleteViewModel>> _craftCompletedViewModel;
    ReactiveProperty<Ref<ISkipTimeViewModel>> _skipTime;

private:
    void HandleInteraction(const Gameplay::IInteractable& other, bool hasStarted);

    /// Only ever compared.
    const Gameplay::IInteractable* _place;
    ReactiveProperty<bool> _isCraftAvailableViewVisible;
    ReactiveProperty<bool> _isCraftProgressViewVisible;
    ReactiveProperty<bool> _isCraftCompletedViewVisible;
    ReactiveProperty<bool> _isCraftButtonVisible;
    ReactiveProperty<bool> _isCraftUnavailableButtonVisible;
    ReactiveProperty<bool> _isStopCraftButtonVisible;
    ReactiveProperty<bool> _isSkipButtonVisible;
    ReactiveProperty<bool> _isClaimButtonVisible;
    ReactiveProperty<bool> _isGetResourcesButtonVisible;
    ReactiveProperty<Ref<ItemsForAdViewModel>> _itemsForAd;
    bool _isPlayerNearby = false;
    bool _isVisible = true;
};

/// The window over a workshop or a building at work. A subclass adds the view in which the job is prepared.
class CraftWorldObjectWindowBase : public WorldObjectWindow {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    /// Binds what every job window shows; a subclass's own `Init` calls it first.
    void Init(Ref<ICraftWorldObjectWindowViewModel> viewModel);

private:
    void OnBecomeVisible() override { ReportVisibility(true); }
    void OnBecomeInvisible() override { ReportVisibility(false); }
    void ReportVisibility(bool isVisible);
    void LateUpdate() override { KeepOnScreen(); }
    void KeepOnScreen();

    Handle<SceneObject> _preparingState;
    Handle<SceneObject> _completedState;
    Handle<ProgressView> _progressView;
    Handle<CompleteView> _completeView;
    Handle<SkipTimeView> _skipTimeView;
    Handle<ItemsForAdView> _itemsForAdView;
    Handle<UIButton> _craftButton;
    Handle<UIButton> _claimButton;
    Ref<ICraftWorldObjectWindowViewModel> _viewModel;
    /// How far the content has slid sideways to stay on the screen, in the window's units.
    float _slide = 0.0f;
    std::optional<Vec2> _contentPosition;
};

}
