/*
 * Reads the level prices and merge recipes from the settings and answers lookups by row or by
 * rarity and grade.
 */
#include "game/items/equipment/EquipmentUpgradeSettings.h"

#include "game/items/equipment/Equipment.h"

namespace Dustreach {

void MergeRecipe::Describe(Fields& fields)
{
    fields.Add("initial", initial);
    fields.Add("result", result);
    fields.Add("ingredientRarity", ingredientRarity);
    fields.Add("count", ingredientCount).AtLeast(1);
    fields.Optional("sameItem", hasToBeSameItem);
}

void EquipmentUpgradeSettings::Levels::Describe(Fields& fields)
{
    fields.Add("count", count).AtLeast(1);
    fields.Add("coins", coins);
    fields.Add("drafts", drafts);
}

void EquipmentUpgradeSettings::Describe(Fields& fields)
{
    fields.Add("levels", _levels);
    fields.Add("recipes", _recipes);
}

EquipmentUpgrade EquipmentUpgradeSettings::GetRequirementForUpgrade(int index) const
{
    if (index >= _levels.count) {
        OrvoLogger::LogError("Level is too high");
    }
    // Past the end the last row is used: with 10 rows, index 12 gives row 9. The clamp needs at
    // least one row, hence the minimum on `count`.
    const int row = std::clamp(index, 0, _levels.count - 1);
    return {_levels.coins.RoundedAt(row), _levels.drafts.RoundedAt(row)};
}

const MergeRecipe* EquipmentUpgradeSettings::GetRecipeForRarity(RarityGrade rarityGrade) const
{
    // A later recipe replaces an earlier one.
    const auto found = std::ranges::find(_recipes.rbegin(), _recipes.rend(), rarityGrade, &MergeRecipe::initial);
    if (found == _recipes.rend()) {
        OrvoLogger::LogError("Missing recipe for {}", rarityGrade.ToString());
        return nullptr;
    }
    // Points into `_recipes`, so it holds only while that list is unchanged. Callers must expect
    // null for a rarity without a recipe.
    return &*found;
}

const MergeRecipe* EquipmentUpgradeSettings::GetRecipeForItem(const IEquipment& piece) const
{
    return GetRecipeForRarity(piece.GetRarityGrade());
}

}
