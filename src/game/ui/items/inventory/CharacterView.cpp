#include "game/ui/items/inventory/CharacterView.h"

#include "game/gameplay/character/CharacterAnimation.h"
#include "game/gameplay/character/CharacterSettings.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentManager.h"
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
    Dress(figure, EquipmentSlot::Gun);
    for (const EquipmentSlot slot : EquipmentSlotHelper::GetOutfitSlots()) {
        Dress(figure, slot);
    }
}

void CharacterViewModel::Dress(Gameplay::CharacterVisual& figure, EquipmentSlot slot) const
{
    // With nothing to put on, and no default either, the figure keeps what it showed.
    const bool isBare = !_inventory.GetEquipmentManager().GetEquipped(slot);
    if (EquipmentSlotHelper::IsOutfitSlot(slot) && isBare && !_settings.Local().Character().GetDefaultOutfit(slot)) {
        return;
    }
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

void CharacterView::OnDisable()
{
    _refresh.Stop();
}

void CharacterView::Redress(EquipmentSlot slot)
{
    _viewModel->Dress(*_visual, slot);
    if (slot == EquipmentSlot::Gun) {
        Pose(false);
        _refresh.Stop();
        _refresh = StartRoutine(this, RefreshAnimations(Handle<CharacterView>(this)));
    }
}

Routine CharacterView::RefreshAnimations(Handle<CharacterView> view)
{
    co_await Frames(RefreshAnimationsDelayFrames);
    // A gun that came or went mid-clip can leave the figure half in another state.
    Gameplay::CharacterAnimation& animation = *view->_animation;
    animation.UpdateCombatState(view->_viewModel->IsGunVisible());
    animation.UpdateMovementState(false);
    animation.UpdateGatheringState(false, GatheringToolType::Undefined);
    animation.UpdateGatheringFailureState(false, GatheringToolType::Undefined);
    animation.UpdateShootingState(false);
    animation.UpdateShootingCooldownState(false);
}

void CharacterView::Pose(bool skipTransition)
{
    const bool isArmed = _viewModel->IsGunVisible();
    _visual->ShowGun(isArmed, true, true, false);
    _animation->UpdateCombatState(isArmed, skipTransition);
}

}
