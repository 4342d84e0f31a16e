/*
 * Logs how many of the listed resources the destructible objects of each area can drop, and then
 * the sum over all areas. It runs once, on start: `CountIn` gathers the amounts of one area,
 * `OnStart` adds them up, and `Listed` turns a set of amounts into text.
 */
#include "game/developer/ResourcesCalculator.h"

#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach {

void ResourcesCalculator::Describe(Fields& fields)
{
    fields.Add("areas", _areas);
    fields.Add("resourcesList", _resourcesList);
    fields.Add("levelMax", _levelMax);
}

void ResourcesCalculator::OnStart()
{
    Log::Info("RESOURCES v1.1 CALCULATOR: START");
    Log::Info("-");
    ItemAmounts overall;
    for (const Handle<SceneObject>& area : _areas) {
        // Each entry in `_areas` is dereferenced without a test, so none may be left empty.
        const ItemAmounts counts = CountIn(*area);
        Log::Info("-------------: {}: {}", area->Name(), Listed(counts));
        for (const auto& [id, amount] : counts) {
            AddAmount(overall, id, amount);
        }
    }
    Log::Info("------------: ALL: {}", Listed(overall));
    Log::Info("-");
    Log::Info("RESOURCES CALCULATOR: END");
}

ItemAmounts ResourcesCalculator::CountIn(const SceneObject& area) const
{
    ItemAmounts counts;
    for (const auto* object : area.FindAllInChildren<Gameplay::DestructibleObject>()) {
        // The limit is inclusive: with `_levelMax` at 3, an object of level 3 counts and one of
        // level 4 does not.
        if (object->Level() > _levelMax) {
            continue;
        }
        for (const ItemAmounts& drop : object->DropConfig()) {
            for (const auto& [id, amount] : drop) {
                // The count works as a filter: 5 of an id that is not listed adds 0, and listed
                // once it adds 5. An id listed twice would add 10.
                AddAmount(counts, id, amount * static_cast<int>(std::ranges::count(_resourcesList, id)));
            }
        }
    }
    return counts;
}

std::string ResourcesCalculator::Listed(const ItemAmounts& counts) const
{
    std::string text;
    // Follows the order of the list, so the lines for different areas can be compared column by
    // column.
    for (const ItemId id : _resourcesList) {
        text += fmt::format(" {}: {}", id, AmountOf(counts, id));
    }
    return text;
}

}
