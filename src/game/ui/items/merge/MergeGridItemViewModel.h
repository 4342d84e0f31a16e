#pragma once

#include "game/ui/common/cells/InventoryItemViewModel.h"

namespace Dustreach {
class EquipmentMerger;
}

namespace Dustreach::UI {

/// A piece or a material in the merge grid. It follows the merge that is being put together.
class MergeGridItemViewModel final : public ViewModel {
public:
    MergeGridItemViewModel(Ref<IEquipmentMaterial> item, Ref<EquipmentMerger> merger, const SettingsModel& settings,
        InventoryModel& inventory, InventoryItemViewModel::ClickAction onSelect);

    /// A piece's cell, or a material's with the amount that the merge leaves.
    [[nodiscard]] const Ref<IInventoryItemViewModel>& ItemViewModel() const { return _itemViewModel; }
    /// The chosen piece and its ingredient pieces.
    [[nodiscard]] const IReactiveProperty<bool>& IsSelected() const { return _isSelected; }
    /// What the chosen piece's recipe can't use.
    [[nodiscard]] const IReactiveProperty<bool>& IsLocked() const { return _isLocked; }
    [[nodiscard]] const IReactiveProperty<bool>& IsEquipped() const { return _isEquipped; }
    /// While nothing is chosen: this piece could be merged now.
    [[nodiscard]] const IReactiveProperty<bool>& IsMergeable() const { return _isMergeable; }
    [[nodiscard]] const Ref<IEquipmentMaterial>& Item() const { return _item; }

    /// Also lets go of the cell, which may never have been shown.
    void Dispose() override;

private:
    void UpdateStatus();
    [[nodiscard]] bool CanBeMerged() const;

    InventoryModel& _inventory;
    Ref<IEquipmentMaterial> _item;
    Ref<EquipmentMerger> _merger;
    /// Tries merges out, apart from the player's.
    Ref<EquipmentMerger> _mergeTester;
    Ref<IInventoryItemViewModel> _itemViewModel;
    ReactiveProperty<bool> _isSelected;
    ReactiveProperty<bool> _isLocked;
    ReactiveProperty<bool> _isEquipped;
    ReactiveProperty<bool> _isMergeable;
};

}
