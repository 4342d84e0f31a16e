#pragma once

#include "game/ui/common/cells/InventoryItemViewModel.h"

namespace Dustreach {
class EquipmentMerger;
}

namespace Dustreach::UI {

/// A material in the merge grid: it counts what the merge has not taken yet.
class MergeInventoryItemViewModel final : public InventoryItemViewModel {
public:
    MergeInventoryItemViewModel(Ref<IEquipmentMaterial> item, InventoryModel& inventory, const SettingsModel& settings,
        Ref<EquipmentMerger> merger, bool initAmount, ClickAction onClick);

private:
    void ShowAmountLeft();

    Ref<IEquipmentMaterial> _material;
    Ref<EquipmentMerger> _merger;
};

}
