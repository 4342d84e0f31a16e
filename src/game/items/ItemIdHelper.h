#pragma once

#include "game/items/catalogue/ItemsSettings.h"

namespace Dustreach::ItemIdHelper {

/// The old hat lives on only in saves from before hats were equipment.
[[nodiscard]] constexpr bool IsObsolete(ItemId id)
{
    return id == ItemId::Hat;
}

/// The items that stack, and those that are pieces of their own. Both ascend.
[[nodiscard]] std::vector<ItemId> GetAllCommonItemIds(const ItemsSettings& catalogue);
[[nodiscard]] std::vector<ItemId> GetAllEquipmentIds(const ItemsSettings& catalogue);
/// `DraftTop`, with an error in the log, for a slot that has no draft.
[[nodiscard]] ItemId GetDraftIdForSlot(EquipmentSlot slot, const std::vector<DraftSettings>& drafts);

}
