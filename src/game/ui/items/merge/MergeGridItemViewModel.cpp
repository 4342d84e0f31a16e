/*
 * Turns the state of the shared merge into flags for one grid cell. The constructor picks the kind
 * of cell by whether the item is a piece, and from then on each change of the shared merger
 * recomputes the flags. Whether the piece could be merged is tried on a merger of the cell's own,
 * which leaves the shared one untouched.
 */
#include "game/ui/items/merge/MergeGridItemViewModel.h"

#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentMerger.h"
#include "game/ui/items/merge/MergeInventoryItemViewModel.h"

namespace Dustreach::UI {

MergeGridItemViewModel::MergeGridItemViewModel(Ref<IEquipmentMaterial> item, Ref<EquipmentMerger> merger,
    const SettingsModel& settings, InventoryModel& inventory, InventoryItemViewModel::ClickAction onSelect)
    : _inventory(inventory)
    , _item(std::move(item))
    , _merger(std::move(merger))
    , _mergeTester(Make<EquipmentMerger>(inventory, settings))
{
    if (const Ref<IEquipment> piece = _item.As<IEquipment>()) {
        _itemViewModel = Make<EquipmentItemViewModel>(piece, inventory, settings, false, std::move(onSelect), true);
        // This is read once, here; UpdateStatus does not refresh it.
        _isEquipped.SetValue(inventory.GetEquipmentManager().IsEquipped(*piece));
    } else {
        _itemViewModel =
            Make<MergeInventoryItemViewModel>(_item, inventory, settings, _merger, false, std::move(onSelect));
    }
    UpdateStatus();
    _merger->MergeStatusChanged.Subscribe(this, &MergeGridItemViewModel::UpdateStatus);
}

void MergeGridItemViewModel::Dispose()
{
    _itemViewModel->Dispose();
    ViewModel::Dispose();
}

void MergeGridItemViewModel::UpdateStatus()
{
    const Ref<IEquipment> piece = _item.As<IEquipment>();
    _isMergeable.SetValue(CanBeMerged());
    // A material is never marked as selected, even when it serves as an ingredient, because
    // `piece` is null for it.
    _isSelected.SetValue(
        piece && (piece == _merger->SelectedItem() || std::ranges::count(_merger->Ingredients(), _item) > 0));
    // This must follow the line that sets `_isSelected`, whose new value it reads. A chosen piece
    // or ingredient is thus not locked, even when the merger would take no more of it.
    _isLocked.SetValue(_merger->SelectedItem() && !_merger->CanUseInMerge(*_item) && !_isSelected.Value());
}

bool MergeGridItemViewModel::CanBeMerged() const
{
    const Ref<IEquipment> piece = _item.As<IEquipment>();
    // The cheap checks come first, so the search through all equipment runs only while nothing is
    // chosen, and only for pieces up to Legendary.
    if (_merger->SelectedItem() || !piece || piece->GetRarityGrade().rarity > Rarity::Legendary) {
        return false;
    }
    _mergeTester->SetSelectedItem(piece);
    const bool isPossible = _mergeTester->IsMergePossible(_inventory.GetEquipmentManager().GetAllEquipment());
    // The tester is left empty again, so it holds no piece between updates.
    _mergeTester->Reset();
    return isPossible;
}

}
