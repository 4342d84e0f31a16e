/*
 * Gathers the ingredients of one merge, checks them and carries it out. Selecting a piece looks up
 * its recipe, which then decides what fits and how many are needed. The searches for a possible
 * merge fill this same state by trial, and leave the last attempt in it. `FinalizeMerge` checks
 * everything against the store again, consumes the ingredients, raises the selected piece's rarity
 * and then resets the merger.
 */
#include "game/items/equipment/EquipmentMerger.h"

#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/items/equipment/EquipmentRefund.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

EquipmentMerger::EquipmentMerger(InventoryModel& inventory, const SettingsModel& settings)
    : _inventory(inventory)
    , _settings(settings)
{
}

const MergeRecipe* EquipmentMerger::GetMergeRecipe(const IEquipment& piece) const
{
    return _settings.Local().EquipmentBalance().Upgrades().GetRecipeForItem(piece);
}

void EquipmentMerger::SetSelectedItem(Ref<IEquipment> piece)
{
    _selected = std::move(piece);
    // Selection and recipe change together, so a recipe implies a selection. `CanUseInMerge`
    // relies on that when it reads `_selected`.
    _recipe = _selected ? GetMergeRecipe(*_selected) : nullptr;
    MergeStatusChanged.Raise();
}

void EquipmentMerger::Reset()
{
    // Cleared first, so that the event raised by `SetSelectedItem` already shows an empty merge.
    _ingredients.clear();
    SetSelectedItem(nullptr);
}

void EquipmentMerger::AddIngredient(Ref<IEquipmentMaterial> material)
{
    if (_recipe && std::ssize(_ingredients) < _recipe->ingredientCount) {
        _ingredients.push_back(std::move(material));
        MergeStatusChanged.Raise();
    }
}

void EquipmentMerger::RemoveIngredient(Ref<IEquipmentMaterial> material)
{
    // Removes one entry only, since a material has one for each unit. The event follows even if
    // nothing was listed.
    if (const auto listed = std::ranges::find(_ingredients, material); listed != _ingredients.end()) {
        _ingredients.erase(listed);
    }
    MergeStatusChanged.Raise();
}

// Rarity and grade must both match. The last test keeps the selected piece from being its own
// ingredient. Whether something is listed already is not asked here; `AreIngredientsUsable` counts
// that.
bool EquipmentMerger::CanUseInMerge(const IEquipmentMaterial& material) const
{
    return _recipe && material.Slot() == _selected->Slot() && material.GetRarityGrade() == _recipe->ingredientRarity
        && (!_recipe->hasToBeSameItem || material.Id() == _selected->Id()) && &material != _selected.Get();
}

bool EquipmentMerger::IsReadyForMerge() const
{
    return _recipe && std::ssize(_ingredients) == _recipe->ingredientCount;
}

bool EquipmentMerger::TryFillWith(const Ref<IEquipmentMaterial>& material)
{
    if (!CanUseInMerge(*material)) {
        return false;
    }
    AddIngredient(material);
    return IsReadyForMerge();
}

bool EquipmentMerger::AddItemsToMergeUntilReady(const EquipmentList& pieces)
{
    // Stops at the piece that completes the recipe, so later ones are left alone. Those added
    // before it stay listed even when the result is false.
    return std::ranges::any_of(pieces, [this](const Ref<IEquipment>& piece) { return TryFillWith(piece); });
}

bool EquipmentMerger::IsMergePossible(const EquipmentList& pieces)
{
    if (!_recipe) {
        return false;
    }
    for (const Ref<IItem>& item : _inventory.GetItemsOfCategory(ItemCategory::Material)) {
        // More units than the recipe takes are not tried: with 5 held and 2 needed, the loop runs
        // twice at most.
        for (int unit = 0; unit < std::min(item->Amount(), _recipe->ingredientCount); ++unit) {
            if (TryFillWith(item.As<IEquipmentMaterial>())) {
                return true;
            }
        }
    }
    // Pieces fill what the materials left open: if 3 are needed and one material fits, two pieces
    // are enough.
    return AddItemsToMergeUntilReady(pieces);
}

bool EquipmentMerger::IsAutoMergeAvailable()
{
    return IsAnyReady(AutoMergeRarities, &EquipmentMerger::AddItemsToMergeUntilReady);
}

bool EquipmentMerger::IsAnyMergeAvailable()
{
    if (IsAutoMergeAvailable()) {
        return true;
    }
    // The rarities merged by hand are tried in the order in which the store first holds them.
    std::vector<Rarity> held;
    for (const Ref<IEquipment>& piece : _inventory.GetEquipmentManager().GetAllEquipment()) {
        const Rarity rarity = piece->GetRarityGrade().rarity;
        if (std::ranges::find(NormalMergeRarities, rarity) != NormalMergeRarities.end()
            && std::ranges::find(held, rarity) == held.end()) {
            held.push_back(rarity);
        }
    }
    return IsAnyReady(held, &EquipmentMerger::IsMergePossible);
}

// Tries each piece of a rarity as the selected one, with the others of that rarity as possible
// ingredients. On success the merge that was found stays selected and filled.
bool EquipmentMerger::IsAnyReady(std::span<const Rarity> rarities, bool (EquipmentMerger::*fill)(const EquipmentList&))
{
    for (const Rarity rarity : rarities) {
        EquipmentList group = _inventory.GetEquipmentManager().GetAllEquipment();
        std::erase_if(group, [rarity](const auto& piece) { return piece->GetRarityGrade().rarity != rarity; });
        for (const Ref<IEquipment>& piece : group) {
            // Drops the ingredients of the previous attempt, which would otherwise count towards
            // this one.
            Reset();
            SetSelectedItem(piece);
            if ((this->*fill)(group)) {
                return true;
            }
        }
    }
    return false;
}

Ref<IEquipment> EquipmentMerger::FinalizeMerge(bool reportMerge)
{
    if (!IsReadyForMerge()) {
        OrvoLogger::LogError("Ingredient count is wrong");
        return nullptr;
    }
    if (!AreIngredientsUsable()) {
        OrvoLogger::LogError("Merge can't be completed with these items");
        return nullptr;
    }

    // The piece and the result are copied, because consuming raises events whose listeners may
    // change the selection.
    const Ref<IEquipment> merged = _selected;
    const RarityGrade result = _recipe->result;
    EquipmentManager& equipment = _inventory.GetEquipmentManager();
    const Ref<IEquipment> wornIngredient = ConsumeIngredients();
    // Comes after the removals, which refresh nothing themselves: this call marks the piece for
    // saving and renews the stats for all of them.
    equipment.SetRarity(*merged, result);

    if (reportMerge && wornIngredient) {
        // An ingredient shares the slot of the selected piece, so the piece goes where the worn
        // one was. `EquipItem` also announces the list, which the next branch has to request.
        equipment.EquipItem(*merged);
    } else if (reportMerge) {
        equipment.RequestUpdate();
    } else if (wornIngredient) {
        // The slot stays empty, and the character must not go on wearing what is gone.
        equipment.EquippedItemsChanged.Raise(
            wornIngredient, ResourceMovementType::Income, ResourceMovementSource::EquipmentUnequipped);
    }
    Reset();
    return merged;
}

bool EquipmentMerger::AreIngredientsUsable() const
{
    // What is listed more often than it is held, or was replaced by a restored save, would make the merge cheaper.
    const EquipmentList& stored = _inventory.GetEquipmentManager().GetAllEquipment();
    const auto heldCount = [&](const Ref<IEquipmentMaterial>& item) -> std::ptrdiff_t {
        const Ref<IEquipment> piece = item.As<IEquipment>();
        // A stored piece is counted by its reference, a material by the amount held. A piece
        // listed twice but stored once is refused, and so are 3 units of a material when 2 are
        // held.
        return piece ? std::ranges::count(stored, piece) : _inventory.AmountOf(item->Id());
    };
    // The selected piece must itself still be in the store.
    return heldCount(_selected) > 0
        && std::ranges::all_of(_ingredients, [&](const Ref<IEquipmentMaterial>& ingredient) {
               return CanUseInMerge(*ingredient)
                   && std::ranges::count(_ingredients, ingredient) <= heldCount(ingredient);
           });
}

Ref<IEquipment> EquipmentMerger::ConsumeIngredients()
{
    EquipmentManager& equipment = _inventory.GetEquipmentManager();
    Ref<IEquipment> worn;
    // Walks a copy, since removing and refunding may reach listeners that edit the ingredients.
    for (const Ref<IEquipmentMaterial>& ingredient : std::vector(_ingredients)) {
        const Ref<IEquipment> piece = ingredient.As<IEquipment>();
        if (!piece) {
            _inventory.Remove(ingredient->Id(), 1, ResourceMovementSource::EquipmentMerge);
            continue;
        }
        // The refund must come before the removal, because it looks the piece up in the store and
        // would find nothing afterwards.
        EquipmentRefund(piece, _settings, _inventory).LevelDown();
        // Asked before the removal too, which takes the piece off.
        if (equipment.IsEquipped(*piece)) {
            worn = piece;
        }
        equipment.RemoveEquipment(*piece);
    }
    return worn;
}

}
