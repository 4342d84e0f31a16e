/*
 * Declares the view model of a crafter's row and the fixed model of its cover. The row model
 * extends the amount selection with the state of one workshop's batch and offers it as read-only
 * reactive properties. Several accessors share one property where widgets must appear and vanish
 * together. Private update methods write the properties; the view only reads them and calls the
 * click handlers.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ReactiveProperty.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/parts/CompleteView.h"
#include "game/ui/crafting/parts/CraftAmountView.h"

namespace Dustreach {
class CraftModel;
class IModelsHolder;
class IWorkshopInfo;
class SettingsModel;
class TimeModel;
struct ItemCraftSettings;
struct ItemSettings;
}

namespace Dustreach::Gameplay {
struct BigObjectiveTaskConfig;
}

namespace Dustreach::UI {

/// The cover of a row while its product waits for a stretch of the story.
class CrafterWindowItemLockedViewModel final : public Object {
public:
    // Takes both by value and moves them in, so the cover keeps its own text.
    CrafterWindowItemLockedViewModel(std::string lockReasonText, Asset<Sprite> itemSprite)
        : _lockReasonText(std::move(lockReasonText))
        , _itemSprite(std::move(itemSprite))
    {
    }

    [[nodiscard]] const std::string& LockReasonText() const { return _lockReasonText; }
    [[nodiscard]] const Asset<Sprite>& ItemSprite() const { return _itemSprite; }

private:
    std::string _lockReasonText;
    Asset<Sprite> _itemSprite;
};

/// One product of a crafter. Its buttons work from anywhere, and it doesn't follow the inventory.
class CrafterWindowItemViewModel final : public CraftAmountViewModel {
public:
    CrafterWindowItemViewModel(IModelsHolder& models, const IWorkshopInfo& workshop, const ItemSettings& product,
        const ItemCraftSettings& recipe);

    [[nodiscard]] const std::string& ProductName() const { return _productName; }
    /// Empty for a row that the story never locks here.
    [[nodiscard]] const Ref<CrafterWindowItemLockedViewModel>& LockedPanelViewModel() const { return _locked; }
    // Holds null while the workshop is idle or running.
    [[nodiscard]] const IReactiveProperty<Ref<ICompleteViewModel>>& CompletedPanelViewModel() const
    {
        return _complete;
    }
    /// Before a batch is started, when not even one can be paid for.
    [[nodiscard]] const IReactiveProperty<bool>& IsNotEnoughResourcesPanelVisible() const
    {
        return _isNotEnoughResourcesPanelVisible;
    }
    // True when idle and also while a batch runs, when the amounts are those of the batch; false
    // once it is done.
    [[nodiscard]] const IReactiveProperty<bool>& AreRequirementsVisible() const { return _areRequirementsVisible; }
    // Stays true to the end of the batch, even after the skip and stop buttons have gone.
    [[nodiscard]] const IReactiveProperty<bool>& IsProgressBarVisible() const { return _isRunning; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCompletedPanelVisible() const { return _isCompleted; }
    /// A batch can be stopped exactly while it can be hurried, and claimed once it is done.
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipButtonVisible() const { return _canSkip; }
    [[nodiscard]] const IReactiveProperty<bool>& IsStopButtonVisible() const { return _canSkip; }
    [[nodiscard]] const IReactiveProperty<bool>& IsClaimButtonVisible() const { return _isCompleted; }
    // The exact opposite of the skip flag, so the name also shows when idle, when done and in the
    // last moments of a batch.
    [[nodiscard]] const IReactiveProperty<bool>& IsProductNamePanelVisible() const { return _isNameVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftButtonVisible() const { return _canCraft; }
    // Depends on the selected amount being zero, while the not-enough panel depends on the largest
    // amount that can be made.
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftUnavailableButtonVisible() const { return _isCraftUnavailable; }
    [[nodiscard]] const IReactiveProperty<bool>& IsLockedPanelVisible() const { return _isLocked; }
    /// Of the running batch, from 0 to 1.
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }
    // Changes only while a batch runs; afterwards the last text stays, hidden with the progress
    // bar.
    [[nodiscard]] const IReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }

    void HandleCraftButtonClick();
    void HandleSkipButtonClick();
    void HandleStopCraftButtonClick();
    void HandleClaimButtonClick();

private:
    // Run at construction and at batch events. It ends with UpdateProgress, so the skip flag
    // matches the new batch without waiting for a frame.
    void UpdateState();
    void UpdateProgress();
    // Called at most once, from the constructor, and only for a workshop with a task requirement.
    void WatchLock(const Gameplay::BigObjectiveTaskConfig& requirement);

    // Kept for the skip window and for finding the session in WatchLock.
    IModelsHolder& _models;
    const SettingsModel& _settings;
    CraftModel& _craft;
    TimeModel& _time;
    WorkshopId _workshop;
    // A reference into the item settings, which must outlive the row.
    const ItemSettings& _product;
    std::string _productName;
    // Made once by WatchLock and kept after the row opens; _isLocked alone tells whether the cover
    // shows.
    Ref<CrafterWindowItemLockedViewModel> _locked;
    /// The running batch.
    Ref<ICraftingItem> _craftingItem;
    // Given a new model at each update that finds a finished batch, otherwise null.
    ReactiveProperty<Ref<ICompleteViewModel>> _complete;
    ReactiveProperty<bool> _isNotEnoughResourcesPanelVisible;
    ReactiveProperty<bool> _areRequirementsVisible;
    ReactiveProperty<bool> _isRunning;
    ReactiveProperty<bool> _isCompleted;
    // Drives the skip and stop buttons, and inverted the product name.
    ReactiveProperty<bool> _canSkip;
    ReactiveProperty<bool> _isNameVisible;
    ReactiveProperty<bool> _canCraft;
    ReactiveProperty<bool> _isCraftUnavailable;
    ReactiveProperty<bool> _isLocked;
    ReactiveProperty<float> _progress;
    ReactiveProperty<std::string> _timeLeft;
};

}
