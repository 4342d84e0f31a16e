/*
 * Picks a random item by collecting the candidates' ids in a list and then drawing one index, so
 * each entry of the list has the same chance.
 */
#include "game/shop/ShopDraws.h"

#include "game/items/catalogue/ItemsSettings.h"

namespace Dustreach {

namespace {

// Relies on an exclusive upper bound: three ids give index 0, 1 or 2. An empty list returns before
// anything is drawn.
ItemId DrawFrom(const std::vector<ItemId>& ids)
{
    return ids.empty() ? ItemId::Undefined : ids[Random::Range(0, static_cast<int>(ids.size()))];
}

}

ItemId DrawEquipmentItemId(const ItemsSettings& catalogue)
{
    std::vector<ItemId> equipment;
    for (const auto& [id, item] : catalogue.AllDictionary()) {
        if (item->category == ItemCategory::Equipment) {
            equipment.push_back(id);
        }
    }
    return DrawFrom(equipment);
}

bool HasEquipment(const ItemsSettings& catalogue)
{
    return std::ranges::any_of(
        catalogue.AllDictionary(), [](const auto& entry) { return entry.second->category == ItemCategory::Equipment; });
}

ItemId DrawDraftId(const ItemsSettings& catalogue)
{
    std::vector<ItemId> drafts;
    for (const DraftSettings& draft : catalogue.Drafts()) {
        drafts.push_back(draft.id);
    }
    return DrawFrom(drafts);
}

}
