#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class GlobalProgressModel;
class InventoryModel;
class SettingsModel;

/// Takes away what is left of a location's unique parts when the location is completed.
class ItemsCleanUpModel final : public ModelBase {
public:
    ItemsCleanUpModel(SettingsModel& settings, InventoryModel& inventory, GlobalProgressModel& globalProgress);

private:
    void RemoveUniqueResources();

    const SettingsModel& _settings;
    InventoryModel& _inventory;
};

}
