/*
 * Defines the state and commands that a loot panel binds to, with an idle and a hunt variant. The
 * base class holds the cells, the listener and the reactive properties and exposes the properties
 * read-only; the variants write them from their manager's events and supply the header, cost,
 * slider range and click action. A view can read the fixed values once and subscribe to the rest.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/DateTimeExtensions.h"
#include "game/items/ItemId.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"

namespace Dustreach {
class ExpeditionsFacadeModel;
class ScavengeHuntLootManager;
class ScavengeIdleLootManager;
class ScavengeModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach::UI {

/// Tells when the scavenge window has finished opening, and when it starts to close.
class ScavengeUIModelEventListener final : public Object, public IDisposable {
public:
    explicit ScavengeUIModelEventListener(UIModel& ui);

    Event<> HidingStarted;
    Event<> ShowingCompleted;

    void Dispose() override { EndSubscriptions(); }
};

/// One panel of the scavenge window: its cells, its progress and its one button.
class IScavengeLootViewModel : public ViewModel {
public:
    /// Currencies and resources, in order.
    [[nodiscard]] std::vector<Ref<IInventoryItemViewModel>> InventoryItems() const;
    /// One cell for the drafts and one for the equipment.
    [[nodiscard]] std::vector<Ref<IInventoryItemViewModel>> EquipmentAndDraftItems() const;
    [[nodiscard]] virtual std::string Header() const = 0;
    [[nodiscard]] virtual bool UseIdleLootHeaderSprite() const = 0;
    /// What starting costs; 0 and no icon for a panel that costs nothing.
    [[nodiscard]] virtual int ItemAmountLabel() const = 0;
    [[nodiscard]] virtual Asset<Sprite> ItemAmountIcon() const = 0;
    /// In seconds.
    [[nodiscard]] virtual int MaxSliderTime() const = 0;

    [[nodiscard]] const IReactiveProperty<std::string>& ButtonText() const { return _buttonText; }
    [[nodiscard]] const IReactiveProperty<bool>& ProgressBarAnimationToggle() const { return _progressBarAnimation; }
    // In the idle panel this follows the manager's minimum-time event and is separate from
    // completion; in the hunt panel both are set together.
    [[nodiscard]] const IReactiveProperty<bool>& CanCollectLoot() const { return _canCollectLoot; }
    // Written by the hunt panel only, so the idle button's look depends on CanCollectLoot alone.
    [[nodiscard]] const IReactiveProperty<bool>& CanStartLoot() const { return _canStartLoot; }
    [[nodiscard]] const IReactiveProperty<bool>& IsProgressing() const { return _isProgressing; }
    [[nodiscard]] const IReactiveProperty<bool>& IsFullyCompleted() const { return _isFullyCompleted; }
    [[nodiscard]] const IReactiveProperty<bool>& ToggleItemAmountComponent() const { return _showCost; }
    // The cell lists are plain vectors and give no notice of their own; this tells a view to fetch
    // them again.
    [[nodiscard]] const IReactiveProperty<bool>& ShouldGraphicsUpdateAfterStorePurchase() const
    {
        return _shouldRedraw;
    }
    [[nodiscard]] const IReactiveProperty<std::string>& ProgressTime() const { return _progressTime; }
    [[nodiscard]] const IReactiveProperty<std::int64_t>& SliderProgress() const { return _sliderProgress; }

    // In the hunt panel a click with nothing ready to collect tries to start a hunt instead.
    virtual void HandleCollectLoot() = 0;
    void Dispose() override;

protected:
    explicit IScavengeLootViewModel(UIModel& ui);

    // Keys should be unique, as a lookup stops at the first match, and insertion order is display
    // order.
    std::vector<std::pair<ItemId, Ref<ItemPreviewViewModel>>> _items;
    std::vector<std::pair<ItemCategory, Ref<ItemPreviewViewModel>>> _categories;
    Ref<ScavengeUIModelEventListener> _listener;
    ReactiveProperty<std::string> _buttonText;
    // Follows the window, not the loot: true once it has finished opening, false from the start of
    // closing.
    ReactiveProperty<bool> _progressBarAnimation;
    ReactiveProperty<bool> _canCollectLoot;
    ReactiveProperty<bool> _canStartLoot;
    ReactiveProperty<bool> _isProgressing;
    // Idle loot derives this from the time remaining, hunt loot from the manager's ready event.
    ReactiveProperty<bool> _isFullyCompleted;
    ReactiveProperty<bool> _showCost;
    ReactiveProperty<bool> _shouldRedraw;
    ReactiveProperty<std::string> _progressTime;
    // Seconds passed, not remaining, so it is measured against MaxSliderTime.
    ReactiveProperty<std::int64_t> _sliderProgress;
};

// Collects loot that builds up over time: cells start at 0 and follow the manager's count events.
// Nothing has to be paid, so the cost stays hidden.
class ScavengeIdleLootViewModel final : public IScavengeLootViewModel {
public:
    static constexpr const char* HeaderText = "Idle Loot";
    static constexpr const char* ButtonLabel = "Collect";

    ScavengeIdleLootViewModel(
        const SettingsModel& settings, UIModel& ui, ScavengeModel& scavenge, const ExpeditionsFacadeModel& expeditions);

    [[nodiscard]] std::string Header() const override { return HeaderText; }
    [[nodiscard]] bool UseIdleLootHeaderSprite() const override { return true; }
    [[nodiscard]] int ItemAmountLabel() const override { return 0; }
    [[nodiscard]] Asset<Sprite> ItemAmountIcon() const override { return nullptr; }
    [[nodiscard]] int MaxSliderTime() const override;

    void HandleCollectLoot() override;

private:
    void CreateItemsViewModels();
    void UpdateCell(ItemId id, int amount);
    void UpdateCell(ItemCategory category, int amount);
    void HandleProgress(TimeSpan remaining, std::int64_t passedSeconds);

    const SettingsModel& _settings;
    ScavengeModel& _scavenge;
    // Borrowed from the scavenge model in the constructor, which needs it to be non-null there.
    ScavengeIdleLootManager& _manager;
    const ExpeditionsFacadeModel& _expeditionsFacadeModel;
};

// Runs a hunt that costs energy to start and can be collected once the manager reports it ready.
// Amounts are worked out when the cells are made, not while time passes.
class ScavengeHuntLootViewModel final : public IScavengeLootViewModel {
public:
    static constexpr const char* HeaderText = "Expedition Loot";
    static constexpr const char* ButtonCollect = "Collect";
    static constexpr const char* ButtonStart = "Start";

    ScavengeHuntLootViewModel(const SettingsModel& settings, UIModel& ui, ScavengeModel& scavenge);

    [[nodiscard]] std::string Header() const override { return HeaderText; }
    [[nodiscard]] bool UseIdleLootHeaderSprite() const override { return false; }
    [[nodiscard]] int ItemAmountLabel() const override;
    [[nodiscard]] Asset<Sprite> ItemAmountIcon() const override;
    [[nodiscard]] int MaxSliderTime() const override;

    /// The cells now show the bought multiplier.
    void UpdateGraphicsAfterRewardMultiplierPurchase();
    void HandleCollectLoot() override;

private:
    void CreateItemsViewModels();
    void HandleReady(bool isReady);
    void HandleProgress(TimeSpan remaining, std::int64_t passedSeconds);
    void HandleInProgress(bool isInProgress);

    const SettingsModel& _settings;
    ScavengeHuntLootManager& _manager;
};

}
