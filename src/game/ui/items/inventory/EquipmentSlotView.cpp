/*
 * Shows the piece worn in one equipment slot, with the slot's own sprite as the placeholder. The
 * view model re-reads the slot whenever the equipment list changes and, if the piece differs,
 * publishes a new cell view model, or null. The view switches its cell on or off to match, and a
 * click on the cell marks the piece as seen and opens its card.
 */
#include "game/ui/items/inventory/EquipmentSlotView.h"

#include "engine/widgets/Image.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/models/SettingsModel.h"
#include "game/ui/items/equipment/EquipmentWindow.h"

namespace Dustreach::UI {

EquipmentSlotViewModel::EquipmentSlotViewModel(
    EquipmentSlot slot, InventoryModel& inventory, const SettingsModel& settings, UIModel& ui)
    : _slot(slot)
    , _inventory(inventory)
    , _settings(settings)
    , _ui(ui)
{
    ShowWornPiece();
    inventory.GetEquipmentManager().EquipmentListChanged.Subscribe(this, &EquipmentSlotViewModel::ShowWornPiece);
}

Asset<Sprite> EquipmentSlotViewModel::Icon() const
{
    return _settings.Local().ItemBackground().GetSlotSprite(_slot);
}

void EquipmentSlotViewModel::ShowWornPiece()
{
    const Ref<IEquipment> worn = _inventory.GetEquipmentManager().GetEquipped(_slot);
    // The exchange stores the new piece and returns the former one, so a list change that leaves
    // this slot alone keeps the current cell. An empty slot at construction compares null with
    // null and publishes nothing.
    if (std::exchange(_piece, worn) != worn) {
        _equipmentView.SetValue(
            worn ? Make<EquipmentItemViewModel>(worn, _inventory, _settings, true, OpenOnClick(), true) : nullptr);
    }
}

InventoryItemViewModel::ClickAction EquipmentSlotViewModel::OpenOnClick() const
{
    // The cell may outlive this view model by a frame, so the click holds only the models.
    return [&ui = _ui, &inventory = _inventory, &settings = _settings](const Ref<IItem>& item) {
        if (const auto piece = item.As<IEquipment>()) {
            inventory.SetSeen(*piece);
            ShowEquipmentWindow({piece, ui, inventory, settings});
        }
    };
}

void EquipmentSlotView::Describe(Fields& fields)
{
    fields.Add("placeholder", _placeholder);
    fields.Add("cell", _cell);
}

void EquipmentSlotView::Init(Ref<EquipmentSlotViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Holds the observer by reference, because each later piece binds the cell anew; the observer
    // has to outlive the subscription.
    observer.Subscribe(_viewModel->EquipmentView(), this, [this, &observer](const Ref<EquipmentItemViewModel>& piece) {
        _cell->Host().SetActive(static_cast<bool>(piece));
        if (piece) {
            _cell->Init(piece, observer, true);
        }
    });
    _placeholder->SetSprite(_viewModel->Icon());
}

}
