#pragma once

#include "game/Prelude.h"
#include "game/items/ItemId.h"
#include "game/items/equipment/RarityGrade.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class InventoryModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach {

/// Grants a scavenged loot, and shows it in the rewards window over the scavenge window.
class ScavengeRewardController final : public Object {
public:
    ScavengeRewardController(
        UIModel& ui, const SettingsModel& settings, InventoryModel& inventory, FlyingResourcesFacadeModel& flying);

    /// Amounts of 0 or less are left out. Everything is in the inventory before the window opens.
    void GiveScavengeReward(const std::vector<std::pair<ItemId, int>>& resourcesAndCurrencies,
        const std::vector<std::pair<Rarity, int>>& equipments, int draftCount, const std::string& movementSource);

private:
    [[nodiscard]] ItemId GetRandomEquipmentItemId() const;
    [[nodiscard]] ItemId GetRandomDraftItemId() const;

    UIModel& _ui;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    FlyingResourcesFacadeModel& _flying;
};

}
