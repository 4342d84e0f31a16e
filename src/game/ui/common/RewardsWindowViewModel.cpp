/*
 * Turns rewards into preview cells and, once the window is tapped, into flights of icons. Rewards
 * are first summed by item, so the previews, the cells and the flights' origins share one order,
 * and an index means the same item in each. The target of a flight depends on the item's category,
 * the strategy and whether there is a backpack.
 */
#include "game/ui/common/RewardsWindowViewModel.h"

#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"

namespace Dustreach::UI {

namespace {

// Goes to both kinds of flight beside the real count, which is not cut down here.
constexpr int MaxIconsPerItem = 10;

ItemCellList ConstructItemsPreviews(const RewardList& rewards, const SettingsModel& settings)
{
    // Summed first, so that 5 and 3 of one item give a single cell of 8 instead of two.
    ItemAmounts totals;
    for (const Ref<Reward>& reward : rewards) {
        for (const auto& [id, amount] : reward->GetItems()) {
            AddAmount(totals, id, amount);
        }
    }
    ItemCellList previews;
    for (const auto& [id, total] : totals) {
        // `Undefined` stands for no item, so it gets no cell.
        if (id != ItemId::Undefined) {
            previews.push_back(Make<ItemPreviewViewModel>(id, total, settings));
        }
    }
    return previews;
}

}

RewardsWindowViewModel::RewardsWindowViewModel(UIModel& ui, const SettingsModel& settings,
    FlyingResourcesFacadeModel& flyingResources, Handle<IDynamicResourcesFlightDestination> backpack,
    ItemCellList itemPreviews, DestinationSelectionStrategy strategy)
    : _ui(ui)
    , _settings(settings)
    , _flyingResources(flyingResources)
    , _backpack(std::move(backpack))
    , _itemPreviews(std::move(itemPreviews))
    , _strategy(strategy)
{
}

// Builds the previews and leaves the rest to the constructor above.
RewardsWindowViewModel::RewardsWindowViewModel(UIModel& ui, const SettingsModel& settings,
    FlyingResourcesFacadeModel& flyingResources, Handle<IDynamicResourcesFlightDestination> backpack,
    const RewardList& rewards, DestinationSelectionStrategy strategy)
    : RewardsWindowViewModel(
        ui, settings, flyingResources, std::move(backpack), ConstructItemsPreviews(rewards, settings), strategy)
{
}

void RewardsWindowViewModel::HandleTapToContinue()
{
    _ui.HideWindow<RewardsWindow>();
}

void RewardsWindowViewModel::FlyItem(const std::vector<Vec3>& origins)
{
    // Stops at the shorter list, so a missing origin means no flight rather than a read past the
    // end.
    for (std::size_t index = 0; index < std::min(_itemPreviews.size(), origins.size()); ++index) {
        const IInventoryItemViewModel& preview = *_itemPreviews[index];
        if (preview.PreviewItemId() != ItemId::Undefined) {
            // A preview without a count, left at 0, still sends one.
            Fly(preview.PreviewItemId(), std::max(preview.ItemCount(), 1), origins[index]);
        }
    }
}

void RewardsWindowViewModel::Fly(ItemId id, int count, Vec3 origin)
{
    const ItemCategory category = _settings.Local().Items().CategoryOf(id);
    // Only these two categories can go to the items panel, and under `BackpackOnly` not even they
    // do.
    const bool hasCounter = category == ItemCategory::Resource || category == ItemCategory::Currency;
    if (hasCounter && _strategy == DestinationSelectionStrategy::Default) {
        _flyingResources.StartFlightToItemsPanel(id, count, origin, MaxIconsPerItem);
    } else if (_backpack) {
        // Also reached by a resource or currency under `BackpackOnly`. With no backpack either,
        // nothing flies.
        _flyingResources.StartFlightToDynamicInventory(id, count, origin, *_backpack, nullptr, true, MaxIconsPerItem);
    }
}

}
