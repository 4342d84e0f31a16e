/*
 * Finds how much of a product a scene has use for in two linear searches, the scene's row first
 * and then the product within it. Both take the first match, so a duplicate further down has no
 * effect.
 */
#include "game/items/crafting/CraftingLimitsSettings.h"

namespace Dustreach {

void ResourceLimitPair::Describe(Fields& fields)
{
    fields.Add("resource", resource);
    fields.Add("limit", limit);
}

void SceneCraftingLimits::Describe(Fields& fields)
{
    fields.Add("scene", scene);
    fields.Add("limitsByResource", limitsByResource);
}

int SceneCraftingLimits::GetLimit(ItemId id) const
{
    const auto found = std::ranges::find(limitsByResource, id, &ResourceLimitPair::resource);
    return found == limitsByResource.end() ? 0 : found->limit;
}

void CraftingLimitsSettings::Describe(Fields& fields)
{
    fields.Add("limitsByScene", _limitsByScene);
}

SceneCraftingLimits CraftingLimitsSettings::GetForScene(Scene scene) const
{
    const auto found = std::ranges::find(_limitsByScene, scene, &SceneCraftingLimits::scene);
    return found == _limitsByScene.end() ? SceneCraftingLimits{scene, {}} : *found;
}

}
