/*
 * Grants a scavenging reward and shows it in a rewards window. GiveScavengeReward adds the fixed
 * amounts, draws random equipment and drafts one by one, and collects a preview cell for each
 * kind. Everything is in the inventory before the window is asked for, so the grant does not
 * depend on what the player does there.
 */
#include "game/expeditions/scavenge/ScavengeRewardController.h"

#include "game/items/InventoryModel.h"
#include "game/items/ItemIdHelper.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/RewardsWindowViewModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/scavenge/ScavengeWindow.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach {

namespace {

/// Counts in the order in which each key first came.
template <class Key>
void CountIn(std::vector<std::pair<Key, int>>& counts, const Key& key)
{
    // A linear search instead of a map keeps the order of the draws: A, B, A becomes A with 2,
    // then B with 1.
    const auto found = std::ranges::find(counts, key, &std::pair<Key, int>::first);
    if (found == counts.end()) {
        counts.emplace_back(key, 1);
    } else {
        ++found->second;
    }
}

}

ScavengeRewardController::ScavengeRewardController(
    UIModel& ui, const SettingsModel& settings, InventoryModel& inventory, FlyingResourcesFacadeModel& flying)
    : _ui(ui)
    , _settings(settings)
    , _inventory(inventory)
    , _flying(flying)
{
}

void ScavengeRewardController::GiveScavengeReward(const std::vector<std::pair<ItemId, int>>& resourcesAndCurrencies,
    const std::vector<std::pair<Rarity, int>>& equipments, int draftCount, const std::string& movementSource)
{
    UI::ItemCellList previews;
    for (const auto& [id, amount] : resourcesAndCurrencies) {
        // An amount of zero gets neither a cell nor an inventory entry, so callers may pass every
        // currency they know.
        if (amount > 0) {
            previews.push_back(Make<UI::ItemPreviewViewModel>(id, amount, _settings));
            _inventory.Add(id, amount, movementSource);
        }
    }

    // Keyed by item and rarity together, so the same item in two rarities gets two cells.
    std::vector<std::pair<std::pair<ItemId, Rarity>, int>> pieces;
    for (const auto& [rarity, count] : equipments) {
        for (int drawn = 0; drawn < count; ++drawn) {
            const ItemId id = GetRandomEquipmentItemId();
            if (id == ItemId::Undefined) {
                // Undefined means that there is no equipment to draw from, so further draws would
                // fail as well.
                break;
            }
            CountIn(pieces, std::pair{id, rarity});
            // Each piece is created on its own, even when the preview shows several as one cell
            // with a count.
            _inventory.GetEquipmentManager().CreateNewEquipment(movementSource, id, rarity, Grade::GradeI, true);
        }
    }
    for (const auto& [piece, count] : pieces) {
        previews.push_back(Make<UI::ItemPreviewViewModel>(
            piece.first, RarityGrade{piece.second, Grade::GradeI}, _settings, count, false));
    }

    std::vector<std::pair<ItemId, int>> drafts;
    for (int drawn = 0; drawn < draftCount; ++drawn) {
        const ItemId id = GetRandomDraftItemId();
        if (id == ItemId::Undefined) {
            break;
        }
        CountIn(drafts, id);
        _inventory.Add(id, 1, movementSource);
    }
    for (const auto& [id, count] : drafts) {
        previews.push_back(Make<UI::ItemPreviewViewModel>(id, count, _settings));
    }

    // Stays empty when the scavenge window is not open. The error is logged, but the rewards
    // window is still shown.
    Handle<IDynamicResourcesFlightDestination> backpack;
    if (const UI::ScavengeWindow* window = _ui.GetWindow<UI::ScavengeWindow>()) {
        backpack = window->DynamicFlightDestination();
    } else {
        OrvoLogger::LogError("ScavengeWindow is missing.. Can not display ScavengeRewardInspectWindow.");
    }
    // The callback owns the previews and the handle, so it does not rely on this method's local
    // variables.
    _ui.ShowWindow<UI::RewardsWindow>(this, ShowInHierarchyStrategy::OnTop,
        [this, backpack, previews = std::move(previews)](UI::RewardsWindow& window) {
            window.Init(Make<UI::RewardsWindowViewModel>(_ui, _settings, _flying, backpack, previews,
                UI::RewardsWindowViewModel::DestinationSelectionStrategy::Default));
        });
}

ItemId ScavengeRewardController::GetRandomEquipmentItemId() const
{
    const std::vector<ItemId> ids = ItemIdHelper::GetAllEquipmentIds(_settings.Local().Items());
    // The size is the upper bound, so this relies on Range leaving that bound out. The empty check
    // comes first because an empty list has no element to index. Rarity has no influence on which
    // item is drawn.
    return ids.empty() ? ItemId::Undefined : ids[Random::Range(0, static_cast<int>(ids.size()))];
}

ItemId ScavengeRewardController::GetRandomDraftItemId() const
{
    const auto& drafts = _settings.Local().Items().Drafts();
    return drafts.empty() ? ItemId::Undefined : drafts[Random::Range(0, static_cast<int>(drafts.size()))].id;
}

}
