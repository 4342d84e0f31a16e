#pragma once

#include "game/Prelude.h"
#include "game/items/equipment/Equipment.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach::UI {

/// The piece that the equipment and recycle windows hand to each other, with the models that both work on.
struct PieceContext {
    Ref<IEquipment> piece;
    UIModel& ui;
    InventoryModel& inventory;
    const SettingsModel& settings;
};

}
