#pragma once

#include "game/items/equipment/Equipment.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
}

namespace Dustreach::UI {

/// A piece as it was when a merge took it.
struct ItemPreviewPair {
    ItemId id;
    RarityGrade rarityGrade;
};

struct AutoMergeOutcome {
    std::vector<ItemPreviewPair> history;
    /// The raised pieces that no later merge consumed.
    EquipmentList results;
};

/// Merges all that it can from Common up to Rare. The caller has the stats and the lists refreshed.
AutoMergeOutcome AutoMerge(InventoryModel& inventory, const SettingsModel& settings);

}
