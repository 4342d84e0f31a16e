/*
 * Reads the generic pictures from content and finds the one for an item category.
 */
#include "game/items/catalogue/IconsCollection.h"

namespace Dustreach {

void IconsCollection::Describe(Fields& fields)
{
    fields.Add("genericIcons", _genericIcons);
    // The keys here and below belong to the content format; the fields can be renamed without
    // touching them.
    fields.Add("genericCraftableResourceIcon", _craftableResource);
    fields.Add("genericNotCraftableResourceIcon", _notCraftableResource);
}

Asset<Sprite> IconsCollection::GetGenericIcon(ItemCategory category) const
{
    const auto found = _genericIcons.find(category);
    if (found == _genericIcons.end()) {
        OrvoLogger::LogError("There is no settings for generic icon with category {}", category);
        return nullptr;
    }
    return found->second.Get();
}

}
