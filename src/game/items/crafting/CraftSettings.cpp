/*
 * Turns the designers' recipes into one map by product id. Recipes come written out for single
 * items, or as runs of tool levels whose times and amounts follow a series. AfterRead merges both,
 * and Get looks only at that map, so it finds nothing before AfterRead has run.
 */
#include "game/items/crafting/CraftSettings.h"

#include "game/items/catalogue/GatheringToolLadder.h"

namespace Dustreach {

void ItemCraftRequirement::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("count", amount).AtLeast(1);
    fields.Optional("spendOnClaim", spendOnClaim);
}

ItemAmounts CraftRequirements::Amounts(bool spendOnClaim, int count) const
{
    ItemAmounts amounts;
    for (const ItemCraftRequirement& item : _items) {
        if (item.spendOnClaim == spendOnClaim) {
            // With 3 for each product and a count of 4 this asks for 12. An id listed twice gives
            // two entries, which are not added up.
            amounts.push_back({item.id, item.amount * count});
        }
    }
    return amounts;
}

void ItemCraftSettings::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("duration", duration).AtLeast(0.0);
    fields.Add("requirements", requirements);
}

void CraftSettings::RisingRequirement::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("count", count);
    fields.Optional("spendOnClaim", spendOnClaim);
}

void CraftSettings::ToolUpgrades::Describe(Fields& fields)
{
    fields.Add("from", from).AtLeast(1);
    fields.Add("to", to).AtMost(GatheringToolLadder::MaxLevel);
    fields.Add("duration", duration);
    fields.Add("requirements", requirements);
}

ItemCraftSettings CraftSettings::ToolUpgrades::RecipeOfLevel(int level) const
{
    std::vector<ItemCraftRequirement> inputs;
    for (const RisingRequirement& input : requirements) {
        // The series starts at the run's own first level: for a run from 5, level 7 reads position
        // 2.
        inputs.push_back({input.id, input.count.RoundedAt(level - from), input.spendOnClaim});
    }
    return {GatheringToolLadder::IdOfLevel(level), duration.At(level - from), CraftRequirements(std::move(inputs))};
}

void CraftSettings::Describe(Fields& fields)
{
    fields.Add("items", _items);
    fields.Optional("toolUpgrades", _toolUpgrades);
}

void CraftSettings::AfterRead()
{
    _itemsById.clear();
    for (const ItemCraftSettings& recipe : _items) {
        // The first entry for an id stays: a written-out recipe beats a run, and of two runs that
        // share a level the earlier wins.
        _itemsById.try_emplace(recipe.id, recipe);
    }
    for (const ToolUpgrades& run : _toolUpgrades) {
        for (int level = run.from; level <= run.to; ++level) {
            _itemsById.try_emplace(GatheringToolLadder::IdOfLevel(level), run.RecipeOfLevel(level));
        }
    }
}

const ItemCraftSettings* CraftSettings::Get(ItemId id, bool isNullExpected) const
{
    const auto found = _itemsById.find(id);
    if (found != _itemsById.end()) {
        // Points into the map, so it is good until the next AfterRead.
        return &found->second;
    }
    if (!isNullExpected) {
        OrvoLogger::LogError("Craft settings not found for item with id {}", id);
    }
    return nullptr;
}

}
