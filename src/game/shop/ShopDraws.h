#pragma once

#include "game/items/ItemId.h"

namespace Dustreach {

class ItemsSettings;

/// Uniform over the catalogue's equipment, in the order of their ids. `Undefined` when it has none.
[[nodiscard]] ItemId DrawEquipmentItemId(const ItemsSettings& catalogue);
/// Whether a draw of equipment could give anything; it takes nothing from the random stream.
[[nodiscard]] bool HasEquipment(const ItemsSettings& catalogue);
/// Uniform over the catalogue's drafts. `Undefined` when it has none.
[[nodiscard]] ItemId DrawDraftId(const ItemsSettings& catalogue);

}
