#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/parts/CraftAmountView.h"
#include "game/ui/crafting/parts/CraftItemView.h"
#include "game/ui/crafting/parts/ProgressView.h"

namespace Dustreach {
class CraftModel;
class IModelsHolder;
class IWorkshopInfo;
class SettingsModel;
struct ItemCraftSettings;
struct ItemSettings;
}

namespace Dustreach::Gameplay {
struct BigObjectiveTaskConfig;
}

namespace Dustreach::UI {

/// The cover of a row while its product waits for a stretch of the story.
struct CrafterWindowItemLockedViewModel final : Object {
    CrafterWindowItemLockedViewModel(std::string reason, Asset<Sprite> picture)
        : lockReasonText(std::move(reason))
        , itemSprite(std::move(picture))
    {
    }

    std::string lockReasonText;
    Asset<Sprite> itemSprite;
};

/// One product of a crafter. Its buttons work from anywhere, and it doesn't follow the inventory.
class CrafterWindowItemViewModel final : public ViewModel {
public:
    CrafterWindowItemViewModel(IModelsHolder& models, const IWorkshopInfo& workshop, const ItemSettings& product,
        const ItemCraftSettings& recipe);

    [[nodiscard]] const std::string& ProductName() const { return _productName; }
    /// Empty for a row that the story never locks here.
    [[nodiscard]] const Ref<CrafterWindowItemLockedViewModel>& LockedPanelViewModel() const { return _locked; }
    [[nodiscard]] const Ref<CraftAmountViewModel>& Amount() const { return _amount; }
    [[nodiscard]] const IReactiveProperty<Ref<IProgressViewModel>>& Progress() const { return _progress; }
    [[nodiscard]] const IReactiveProperty<Ref<ICompleteViewModel>>& CompletedPanelViewModel() const
    {
        return _complete;
    }
    [[nodiscard]] const IReactiveProperty<bool>& AreRequirementsVisible() const { return _areRequirementsVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsProgressBarVisible() const { return _isRunning; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCompletedPanelVisible() const { return _isCompleted; }
    /// A batch can be stopped exactly while it can be hurried, and claimed once it is done.
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipButtonVisible() const { return _canSkip; }
    [[nodiscard]] const IReactiveProperty<bool>& IsStopButtonVisible() const { return _canSkip; }
    [[nodiscard]] const IReactiveProperty<bool>& IsClaimButtonVisible() const { return _isCompleted; }
    [[nodiscard]] const IReactiveProperty<bool>& IsProductNamePanelVisible() const { return _isNameVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftButtonVisible() const { return _canCraft; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftUnavailableButtonVisible() const { return _isCraftUnavailable; }
    [[nodiscard]] const IReactiveProperty<bool>& IsLockedPanelVisible() const { return _isLocked; }

    void HandleCraftButtonClick();
    void HandleSkipButtonClick();
    void HandleStopCraftButtonClick();
    void HandleClaimButtonClick();

private:
    void UpdateState();
    void UpdateSkipButtons();
    void WatchLock(const Gameplay::BigObjectiveTaskConfig& requirement);

    IModelsHolder& _models;
    const SettingsModel& _settings;
    CraftModel& _craft;
    WorkshopId _workshop;
    const ItemSettings& _product;
    std::string _productName;
    Ref<CrafterWindowItemLockedViewModel> _locked;
    Ref<CraftAmountViewModel> _amount;
    ReactiveProperty<Ref<IProgressViewModel>> _progress;
    ReactiveProperty<Ref<ICompleteViewModel>> _complete;
    ReactiveProperty<bool> _areRequirementsVisible;
    ReactiveProperty<bool> _isRunning;
    ReactiveProperty<bool> _isCompleted;
    ReactiveProperty<bool> _canSkip;
    ReactiveProperty<bool> _isNameVisible;
    ReactiveProperty<bool> _canCraft;
    ReactiveProperty<bool> _isCraftUnavailable;
    ReactiveProperty<bool> _isLocked;
};

}
