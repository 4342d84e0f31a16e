/*
 * Merges equipment one rarity at a time and records which pieces went in and which came out.
 * MergeAmong tries the pieces of a rarity in turn as the one to raise, with those still left as
 * possible ingredients. One outcome runs through all the rarities, so a later pass can remove
 * results of an earlier one.
 */
#include "game/ui/items/merge/AutoMerge.h"

#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentMerger.h"

namespace Dustreach::UI {

namespace {

/// Every round takes at least one piece out, so only a store far larger than any player's runs out of rounds.
constexpr int RoundBudget = 10000;

void MergeAmong(EquipmentList candidates, EquipmentMerger& merger, AutoMergeOutcome& outcome)
{
    int budget = RoundBudget;
    while (candidates.size() > 1) {
        if (budget <= 0) {
            break;
        }
        --budget;
        // The piece leaves the list first, so that it isn't offered as its own ingredient. If the
        // merger doesn't get ready, it is dropped for this rarity.
        const Ref<IEquipment> piece = candidates.front();
        candidates.erase(candidates.begin());
        merger.Reset();
        merger.SetSelectedItem(piece);
        if (!merger.AddItemsToMergeUntilReady(candidates)) {
            continue;
        }
        for (const Ref<IEquipmentMaterial>& ingredient : merger.Ingredients()) {
            std::erase(candidates, ingredient.As<IEquipment>());
            std::erase(outcome.results, ingredient.As<IEquipment>());
            outcome.history.push_back({ingredient->Id(), ingredient->GetRarityGrade()});
        }
        // Noted before FinalizeMerge, so that the history holds the grade the piece went in with.
        outcome.history.push_back({piece->Id(), piece->GetRarityGrade()});
        merger.FinalizeMerge(false);
        // A piece raised in two passes is listed once.
        if (std::ranges::count(outcome.results, piece) == 0) {
            outcome.results.push_back(piece);
        }
    }
    if (budget <= 0) {
        OrvoLogger::LogError("Either too much items or loop could go infinite");
    }
}

}

AutoMergeOutcome AutoMerge(InventoryModel& inventory, const SettingsModel& settings)
{
    AutoMergeOutcome outcome;
    for (const Rarity rarity : EquipmentMerger::AutoMergeRarities) {
        // Taken afresh, so that what the rarity below was raised to joins in.
        EquipmentList candidates = inventory.GetEquipmentManager().GetAllEquipment();
        std::erase_if(candidates, [rarity](const auto& piece) { return piece->GetRarityGrade().rarity != rarity; });
        MergeAmong(std::move(candidates), *Make<EquipmentMerger>(inventory, settings), outcome);
    }
    return outcome;
}

}
