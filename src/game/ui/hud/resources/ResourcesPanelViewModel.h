#pragma once

#include "framework/reactive/ReactiveListProperty.h"
#include "game/ui/hud/resources/ResourcesPanelItemViewModel.h"

namespace Dustreach::UI {

struct ResourcesPanelOptions {
    std::vector<ItemCategory> categories;
    bool hideIfZeroAmountItems = false;
    /// Shows the currencies before the story has introduced them.
    bool forceShowStatic = true;
    std::vector<ItemId> itemsToExclude{};
};

/// The item counters: currencies, which always stay, and the other items, of which only the latest few show until the
/// list is extended.
class ResourcesPanelViewModel final : public ViewModel {
public:
    using Counters = std::vector<Ref<ResourcesPanelItemViewModel>>;

    static constexpr int MaxItemsForDisplay = 3;

    ResourcesPanelViewModel(IModelsHolder& models, ResourcesPanelOptions options);

    [[nodiscard]] const IReactiveProperty<bool>& CanShowStatic() const { return _canShowStatic; }
    [[nodiscard]] const IReactiveProperty<bool>& IsExtendArrowVisible() const { return _isExtendArrowVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsExtended() const { return _isExtended; }
    [[nodiscard]] const IReactiveProperty<int>& VisibleItemsCount() const { return _visibleItemsCount; }
    /// The view shows all three lists from their last entry to their first.
    [[nodiscard]] const Counters& StaticItemViewModels() const { return _staticItems; }
    [[nodiscard]] const Counters& ItemsViewModels() const { return _items; }
    [[nodiscard]] const IReactiveListProperty<Ref<ResourcesPanelItemViewModel>>& RecentItems() const
    {
        return _recentItems;
    }

    void HandleArrowButtonClick();
    void HandleJoystickInput();
    void Dispose() override;

private:
    void CreateCounters();
    void UpdateStaticRow();
    void CountVisibleItems();
    void HandleItemChanged(ItemId id);
    void RefillRecent();
    void RefreshRecent();

    IModelsHolder& _models;
    InventoryModel& _inventory;
    ResourcesPanelOptions _options;
    Counters _items;
    Counters _staticItems;
    /// Oldest first.
    std::vector<ItemId> _recentIds;
    ReactiveListProperty<Ref<ResourcesPanelItemViewModel>> _recentItems;
    ReactiveProperty<bool> _canShowStatic;
    ReactiveProperty<bool> _isExtendArrowVisible;
    ReactiveProperty<bool> _isExtended;
    ReactiveProperty<int> _visibleItemsCount;
};

}
