/*
 * Splits the catalogue's ids into equipment and everything else with one shared filter, and finds
 * the draft that belongs to an equipment slot.
 */
#include "game/items/ItemIdHelper.h"

namespace Dustreach::ItemIdHelper {

namespace {

std::vector<ItemId> IdsWhere(const ItemsSettings& catalogue, bool isEquipment)
{
    std::vector<ItemId> ids;
    for (const auto& [id, definition] : catalogue.AllDictionary()) {
        // `Undefined` goes into neither list; any other id of the catalogue lands in exactly one
        // of the two.
        if (id != ItemId::Undefined && (definition->category == ItemCategory::Equipment) == isEquipment) {
            ids.push_back(id);
        }
    }
    return ids;
}

}

std::vector<ItemId> GetAllCommonItemIds(const ItemsSettings& catalogue)
{
    return IdsWhere(catalogue, false);
}

std::vector<ItemId> GetAllEquipmentIds(const ItemsSettings& catalogue)
{
    return IdsWhere(catalogue, true);
}

ItemId GetDraftIdForSlot(EquipmentSlot slot, const std::vector<DraftSettings>& drafts)
{
    // The first match wins if several drafts name the same slot.
    const auto draft = std::ranges::find(drafts, slot, &DraftSettings::equipmentSlot);
    if (draft == drafts.end()) {
        OrvoLogger::LogError("Draft id for slot could not be found");
        return ItemId::DraftTop;
    }
    return draft->id;
}

}
