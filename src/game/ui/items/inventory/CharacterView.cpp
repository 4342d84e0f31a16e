#include "game/ui/items/inventory/CharacterView.h"

#include "game/gameplay/character/CharacterAnimation.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

CharacterViewModel::CharacterViewModel(const SettingsModel& settings, InventoryModel& inventory)
    : _settings(settings)
    , _inventory(inventory)
{
    inventory.GetEquipmentManager().EquippedItemsChanged.Subscribe(
        this, [this](const Ref<IEquipment>& piece, ResourceMovementType, const std::string&) {
            SlotChanged.Raise(piece->Slot());
        });
}

bool CharacterViewModel::IsGunVisible() const
{
    return static_cast<bool>(_inventory.GetEquipmentManager().GetEquipped(EquipmentSlot::Gun));
}

void CharacterViewModel::Dress(Gameplay::CharacterVisual& figure) const
{
    figure.WearEverything(_inventory, _settings.Local().Character(), false);
}

void CharacterViewModel::Dress(Gameplay::CharacterVisual& figure, EquipmentSlot slot) const
{
    figure.WearEquipped(slot, _inventory, _settings.Local().Character(), false);
}

void CharacterView::Describe(Fields& fields)
{
    fields.Add("visual", _visual);
    fields.Add("animation", _animation);
}

void CharacterView::Init(Ref<CharacterViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _viewModel->SlotChanged.Subscribe(this, &CharacterView::Redress);
    _visual->ShowTool(false, false);
    _viewModel->Dress(*_visual);
    Pose(true);
}

void CharacterView::OnEnable()
{
    // The gun is changed from a window that hides the figure, so it comes back already posed.
    if (_viewModel) {
        Pose(true);
    }
}

void CharacterView::Redress(EquipmentSlot slot)
{
    _viewModel->Dress(*_visual, slot);
    if (slot == EquipmentSlot::Gun) {
        Pose(false);
    }
}

void CharacterView::Pose(bool skipTransition)
{
    const bool isArmed = _viewModel->IsGunVisible();
    _visual->ShowGun(isArmed, true, true, false);
    _animation->UpdateCombatState(isArmed, skipTransition);
}

}
