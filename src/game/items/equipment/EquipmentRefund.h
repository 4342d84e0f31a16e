#pragma once

#include "game/items/equipment/Equipment.h"

namespace Dustreach {

class InventoryModel;
class SettingsModel;

/// Takes one piece back to where it started, and returns what it had cost.
class EquipmentRefund {
public:
    EquipmentRefund(Ref<IEquipment> piece, const SettingsModel& settings, InventoryModel& inventory);

    /// The coins and drafts of its levels.
    [[nodiscard]] ItemAmounts GetLevelDownRefund(const IEquipment& piece) const;
    /// The materials of its grades, and its levels too. Nothing at grade I.
    [[nodiscard]] ItemAmounts GetDowngradeRefund(const IEquipment& piece) const;

    void LevelDown();
    void Downgrade();

private:
    Ref<IEquipment> _piece;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
};

}
