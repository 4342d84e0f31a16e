#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"

namespace Dustreach::UI {

class EquipmentSlotViewModel final : public ViewModel {
public:
    EquipmentSlotViewModel(EquipmentSlot slot, InventoryModel& inventory, const SettingsModel& settings,
        InventoryItemViewModel::ClickAction onClick);

    /// Empty while nothing is worn there.
    [[nodiscard]] const IReactiveProperty<Ref<EquipmentItemViewModel>>& EquipmentView() const { return _equipmentView; }
    [[nodiscard]] Asset<Sprite> Icon() const;

private:
    void ShowWornPiece();

    EquipmentSlot _slot;
    InventoryModel& _inventory;
    const SettingsModel& _settings;
    InventoryItemViewModel::ClickAction _onClick;
    Ref<IEquipment> _piece;
    ReactiveProperty<Ref<EquipmentItemViewModel>> _equipmentView;
};

/// The piece that is worn in a slot, or the slot's outline.
class EquipmentSlotView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<EquipmentSlotViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _placeholder;
    Handle<EquipmentItemView> _cell;
    Ref<EquipmentSlotViewModel> _viewModel;
};

}
