#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"

namespace Dustreach {
class UIModel;
}

namespace Dustreach::UI {

class EquipmentSlotViewModel final : public ViewModel {
public:
    EquipmentSlotViewModel(EquipmentSlot slot, InventoryModel& inventory, const SettingsModel& settings, UIModel& ui);

    /// Empty while nothing is worn there.
    [[nodiscard]] const IReactiveProperty<Ref<EquipmentItemViewModel>>& EquipmentView() const { return _equipmentView; }
    [[nodiscard]] Asset<Sprite> Icon() const;

private:
    void ShowWornPiece();
    /// Opens the worn piece's card.
    [[nodiscard]] InventoryItemViewModel::ClickAction OpenOnClick() const;

    EquipmentSlot _slot;
    InventoryModel& _inventory;
    const SettingsModel& _settings;
    UIModel& _ui;
    Ref<IEquipment> _piece;
    ReactiveProperty<Ref<EquipmentItemViewModel>> _equipmentView;
};

/// The slot and its cell, as the inventory window's template pairs them.
struct EquipmentSlotPair {
    EquipmentSlot slot = EquipmentSlot::Unset;
    Handle<class EquipmentSlotView> view;

    void Describe(Fields& fields)
    {
        fields.Add("slot", slot);
        fields.Add("view", view);
    }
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
