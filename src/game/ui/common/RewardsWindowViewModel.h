#pragma once

#include "game/items/rewards/Reward.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach::UI {

/// Shows items that have been granted already; their flights are only for the eye.
class RewardsWindowViewModel final : public ViewModel {
public:
    /// By default resources and currencies fly to the HUD's counters, and the rest to the backpack.
    enum class DestinationSelectionStrategy { Default, BackpackOnly };

    /// Without a backpack, what would fly there stays.
    RewardsWindowViewModel(UIModel& ui, const SettingsModel& settings, FlyingResourcesFacadeModel& flyingResources,
        Handle<IDynamicResourcesFlightDestination> backpack, ItemCellList itemPreviews,
        DestinationSelectionStrategy strategy);
    /// An item that several of the rewards give is one cell.
    RewardsWindowViewModel(UIModel& ui, const SettingsModel& settings, FlyingResourcesFacadeModel& flyingResources,
        Handle<IDynamicResourcesFlightDestination> backpack, const RewardList& rewards,
        DestinationSelectionStrategy strategy);

    [[nodiscard]] const ItemCellList& ItemPreviews() const { return _itemPreviews; }
    void HandleTapToContinue();
    /// From where each preview's cell is on the screen.
    void FlyItem(const std::vector<Vec3>& origins);

private:
    void Fly(ItemId id, int count, Vec3 origin);

    UIModel& _ui;
    const SettingsModel& _settings;
    FlyingResourcesFacadeModel& _flyingResources;
    Handle<IDynamicResourcesFlightDestination> _backpack;
    ItemCellList _itemPreviews;
    DestinationSelectionStrategy _strategy;
};

}
