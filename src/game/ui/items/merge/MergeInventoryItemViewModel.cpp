/*
 * Replaces the plain owned amount of a material with what remains after the current merge, and
 * recounts whenever the merger reports a change.
 */
#include "game/ui/items/merge/MergeInventoryItemViewModel.h"

#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentMerger.h"

namespace Dustreach::UI {

MergeInventoryItemViewModel::MergeInventoryItemViewModel(Ref<IEquipmentMaterial> item, InventoryModel& inventory,
    const SettingsModel& settings, Ref<EquipmentMerger> merger, bool initAmount, ClickAction onClick)
    : InventoryItemViewModel(item, inventory, settings, initAmount, std::move(onClick), false)
    , _material(std::move(item))
    , _merger(std::move(merger))
{
    ShowAmountLeft();
    _merger->MergeStatusChanged.Subscribe(this, &MergeInventoryItemViewModel::ShowAmountLeft);
}

void MergeInventoryItemViewModel::ShowAmountLeft()
{
    // Ingredients are matched by id, and each entry counts as one unit. With 5 owned and 2 placed,
    // the cell shows 3; nothing leaves the inventory here.
    const auto taken = std::ranges::count_if(
        _merger->Ingredients(), [this](const auto& ingredient) { return ingredient->Id() == _material->Id(); });
    _itemCount = _inventory.AmountOf(_material->Id()) - static_cast<int>(taken);
    _amount.SetValue(fmt::to_string(_itemCount));
}

}
