/*
 * Reads the resource pools of locations, with a maximum for each resource or as bare ids, which
 * become the same pairs so that both kinds answer through one interface.
 */
#include "game/items/rewards/LocationResourcesPool.h"

namespace Dustreach {

void ResourceIdMaxAmountPair::Describe(Fields& fields)
{
    fields.Add("resource", resource);
    fields.Add("maxAmount", maxAmount);
}

bool ILocationResourcesPool::HasItemId(ItemId id) const
{
    return std::ranges::find(Resources(), id, &ResourceIdMaxAmountPair::resource) != Resources().end();
}

void LocationResourcesIds::Describe(Fields& fields)
{
    fields.Add("location", _location);
    fields.Add("resources", _ids);
}

void LocationResourcesIds::AfterRead()
{
    // Emptied first, so that reading again doesn't repeat the pairs.
    _resources.clear();
    for (const ItemId id : _ids) {
        if (id != ItemId::Undefined) {
            // The largest int stands for no maximum.
            _resources.push_back({id, std::numeric_limits<int>::max()});
        }
    }
}

void LocationResources::Describe(Fields& fields)
{
    fields.Add("location", _location);
    fields.Add("resources", _resources);
}

}
