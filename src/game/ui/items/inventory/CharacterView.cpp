/*
 * Keeps a figure of the hero dressed in whatever is equipped. The view model listens to the
 * equipment manager and turns each change into property values: the gun's look, whether there is a
 * gun, and the outfit slot to redraw. The view subscribes to these and passes them to the visual
 * and the animation. Gun changes also schedule a delayed reset of the animation states, and
 * enabling the figure again poses it afresh.
 */
#include "game/ui/items/inventory/CharacterView.h"

#include "game/gameplay/character/CharacterAnimation.h"
#include "game/gameplay/character/CharacterSettings.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentManager.h"
#include "game/items/equipment/Gun.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

CharacterViewModel::CharacterViewModel(const SettingsModel& settings, InventoryModel& inventory)
    : _settings(settings)
    , _inventory(inventory)
{
    UpdateGun();
    for (const EquipmentSlot slot : EquipmentSlotHelper::GetOutfitSlots()) {
        UpdateOutfit(slot);
    }
    inventory.GetEquipmentManager().EquippedItemsChanged.Subscribe(
        this, [this](const Ref<IEquipment>& piece, ResourceMovementType, const std::string&) {
            const EquipmentSlot slot = piece->Slot();
            if (slot == EquipmentSlot::Gun) {
                UpdateGun();
                return;
            }
            // The look goes into the map before the slot is published, because Redraw fetches it
            // from there.
            UpdateOutfit(slot);
            _outfitSlotToRedraw.SetValue(slot);
            _outfitSlotToRedraw.SetValue(EquipmentSlot::Unset);
        });
}

void CharacterViewModel::UpdateGun()
{
    const auto gun = _inventory.GetEquipmentManager().GetEquipped<Gun>(EquipmentSlot::Gun);
    // The look is published before the visibility, so by the time a newly equipped gun is made
    // visible its model is already in place.
    _equippedGun.SetValue(gun ? gun->View() : nullptr);
    _isGunVisible.SetValue(static_cast<bool>(gun));
}

void CharacterViewModel::UpdateOutfit(EquipmentSlot slot)
{
    const auto outfit = _inventory.GetEquipmentManager().GetEquipped<Outfit>(slot);
    _equippedOutfit[slot] = outfit ? &outfit->Assets() : _settings.Local().Character().GetDefaultOutfit(slot);
}

void CharacterView::Describe(Fields& fields)
{
    fields.Add("visual", _visual);
    fields.Add("animation", _animation);
}

void CharacterView::Init(Ref<CharacterViewModel> viewModel, IReactivePropertyObserver& observer)
{
    _visual->ShowTool(false, false);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->EquippedGun(), this, &CharacterView::ShowGun);
    observer.Subscribe(
        _viewModel->IsGunVisible(), this, [this](bool isShown) { _visual->ShowGun(isShown, true, true, false); });
    // No immediate call here: Pose at the end of Init sets the starting combat state itself.
    observer.SubscribeWithoutImmediateCall(
        _viewModel->IsGunVisible(), this, [this](bool isArmed) { _animation->UpdateCombatState(isArmed); });
    observer.Subscribe(_viewModel->OutfitSlotToRedraw(), this, &CharacterView::Redraw);
    // The subscription above starts from Unset, which draws nothing, so each known slot is drawn
    // once by hand.
    for (const auto& [slot, assets] : _viewModel->EquippedOutfit()) {
        Redraw(slot);
    }
    Pose();
}

void CharacterView::OnEnable()
{
    // The gun is changed from a window that hides the figure, so it comes back already posed.
    if (_viewModel) {
        Pose();
    }
}

void CharacterView::OnDisable()
{
    // A pending refresh is dropped; OnEnable poses the figure again instead.
    _refresh.Stop();
}

void CharacterView::ShowGun(const Asset<Template>& gun)
{
    _visual->UpdateGun(gun, false);
    // Swapping one gun for another leaves IsGunVisible at true, so the new model has to be shown
    // from here.
    if (_viewModel->IsGunVisible().Value()) {
        _visual->ShowGun(true, true, true, false);
    }
    // A further change restarts the wait, so only one refresh is pending: with guns changed at
    // frames 0 and 4, it runs near frame 14, not 10.
    _refresh.Stop();
    _refresh = StartRoutine(this, RefreshAnimations(Handle<CharacterView>(this)));
}

void CharacterView::Redraw(EquipmentSlot slot)
{
    if (slot == EquipmentSlot::Unset) {
        return;
    }
    const auto& outfit = _viewModel->EquippedOutfit();
    // With nothing to put on, and no default either, the figure keeps what it showed.
    if (const auto found = outfit.find(slot); found != outfit.end() && found->second) {
        _visual->UpdateOutfit(slot, found->second);
    }
}

Routine CharacterView::RefreshAnimations(Handle<CharacterView> view)
{
    co_await Frames(RefreshAnimationsDelayFrames);
    // A gun that came or went mid-clip can leave the figure half in another state.
    Gameplay::CharacterAnimation& animation = *view->_animation;
    // Visibility is read after the wait, so the reset matches the gun state of that moment.
    animation.UpdateCombatState(view->_viewModel->IsGunVisible().Value());
    animation.UpdateMovementState(false);
    animation.UpdateGatheringState(false, GatheringToolType::Undefined);
    animation.UpdateGatheringFailureState(false, GatheringToolType::Undefined);
    animation.UpdateShootingState(false);
    animation.UpdateShootingCooldownState(false);
}

void CharacterView::Pose() const
{
    const bool isArmed = _viewModel->IsGunVisible().Value();
    _visual->ShowGun(isArmed, true, true, false);
    _animation->UpdateCombatState(isArmed, true);
}

}
