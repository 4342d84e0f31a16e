/*
 * Swaps and shows the objects that the character wears and holds. A tool exists as two copies, one
 * in the hand and one on the back, and PlaceTool shows one while it hides the other; the gun is a
 * single copy that is shown or hidden. Replacing either destroys the old object, instantiates the
 * new one under a holder named by its template and overrides the animator with its clips.
 * Collected items can wait here until an animation event releases them.
 */
#include "game/gameplay/character/CharacterVisual.h"

#include "engine/render/Model.h"
#include "game/gameplay/character/CharacterBoostVisual.h"
#include "game/gameplay/character/CharacterSettings.h"
#include "game/gameplay/combat/GunView.h"
#include "game/gameplay/gathering/GatheringToolView.h"
#include "game/items/InventoryModel.h"
#include "game/items/equipment/Gun.h"

namespace Dustreach::Gameplay {

namespace {

/// The first holder stands in for a missing one.
template <class Type>
SceneObject* HolderOf(const std::map<Type, Handle<SceneObject>>& holders, Type type, std::string_view kind)
{
    if (holders.contains(type)) {
        return holders.at(type).Get();
    }
    Log::Error("{} holder with type {} is not set on the character.", kind, EnumName(type));
    // With no holders at all the result is null, and so is the parent passed on to Instantiate.
    return holders.empty() ? nullptr : holders.begin()->second.Get();
}

// Takes the whole scene object away, not just the component. Null is fine, as for the first tool
// or gun.
void DestroyObjectOf(const Component* view)
{
    if (view) {
        view->Host().Destroy();
    }
}

}

// clang-format off
GatheringToolView* CharacterVisual::GetGatheringToolView() const { return _handTool.Get(); }
GunView* CharacterVisual::GetGunView() const { return _gun.Get(); }
CharacterBoostVisual* CharacterVisual::BoostVisual() const { return _boostVisual.Get(); }
// clang-format on

void CharacterVisual::Describe(Fields& fields)
{
    fields.Add("animation", _animation);
    fields.Add("satchel", _satchel);
    fields.Add("hatInHand", _hatInHand);
    fields.Add("backHolder", _backHolder);
    fields.Add("toolTrail", _toolTrail);
    fields.Optional("boostVisual", _boostVisual);
    fields.Add("gunHolders", _gunHolders);
    fields.Add("toolHolders", _toolHolders);
    fields.Add("outfitSlots", _outfitSlots);
}

void CharacterVisual::OnCreate()
{
    // The hat stays out of sight except between the two hat picking events.
    _hatInHand->SetActive(false);
    _animation->AnimationEventReceived.Subscribe(this, &CharacterVisual::HandleAnimationEvent);
}

void CharacterVisual::UpdateToolTemplate(const Asset<Template>& toolTemplate, int level)
{
    // Asked before the old copies go, so that the new tool turns up in the same place.
    const bool wasInHand = _handTool && _handTool->IsShown();
    DestroyObjectOf(_handTool.Get());
    DestroyObjectOf(_backTool.Get());

    // Read from the prototype, since the parent must be known before there is an instance.
    const auto holder = toolTemplate->Prototype().Get<GatheringToolView>().Holder();
    _handTool = toolTemplate->Instantiate<GatheringToolView>(HolderOf(_toolHolders, holder, "Gathering tool"));
    _handTool->Init(false, level);
    _backTool = toolTemplate->Instantiate<GatheringToolView>(_backHolder.Get());
    _backTool->Init(true, level);

    _animation->OverrideAnimator(_handTool->AnimationClips());
    // The effect belongs to the tool objects, so fresh copies need it applied again.
    if (_boostVisual) {
        _boostVisual->ApplyEffectToTool({_handTool.Get(), _backTool.Get()});
    }
    // Calls PlaceTool directly: ShowTool does nothing when the hand copy already matches, and the
    // back copy would then be left unplaced.
    PlaceTool(wasInHand, true);
}

void CharacterVisual::ShowTool(bool show, bool immediately)
{
    // The hand copy speaks for both. Repeated calls with the same value end here and do not
    // restart the change.
    if (_handTool && _handTool->IsShown() != show) {
        PlaceTool(show, immediately);
    }
}

void CharacterVisual::PlaceTool(bool isInHand, bool immediately)
{
    // The trail needs both: a tool in the hand, and one that asks for a trail.
    _toolTrail->SetActive(isInHand && _handTool->ShowTrail());
    if (isInHand) {
        _handTool->Show(immediately, true, false);
        _backTool->Hide(immediately);
    } else {
        _handTool->Hide(immediately);
        _backTool->Show(immediately, false, true);
    }
}

void CharacterVisual::UpdateGun(const Asset<Template>& gunTemplate, bool isGameplay)
{
    DestroyObjectOf(_gun.Get());
    if (!gunTemplate) {
        return;
    }
    const auto holder = gunTemplate->Prototype().Get<GunView>().Holder();
    _gun = gunTemplate->Instantiate<GunView>(HolderOf(_gunHolders, holder, "Gun"));
    _gun->Host().SetActive(false);
    _animation->OverrideAnimator(_gun->AnimationClips(), isGameplay);
}

void CharacterVisual::ShowGun(bool show, bool immediately, bool force, bool withSound)
{
    // Force overrides the check for an unchanged state, but not the lack of a gun.
    if (!_gun || (_gun->IsShown() == show && !force)) {
        return;
    }
    if (show) {
        _gun->Show(immediately, withSound);
    } else {
        _gun->Hide(immediately, withSound);
    }
}

void CharacterVisual::UpdateOutfit(EquipmentSlot slot, const CharacterOutfitAssets* assets)
{
    if (!_outfitSlots.contains(slot)) {
        Log::Error("Slot type {} was not found on the character template. Outfit was not updated.", EnumName(slot));
        return;
    }
    // Null assets clear the piece, so the old outfit does not linger.
    _outfitSlots.at(slot)->SetAsset(assets ? Asset<ModelAsset>::Load(assets->model) : nullptr);
}

// Slots that are neither the gun's nor an outfit's are passed over without a log. An empty gun
// slot hands UpdateGun a null template, while an empty outfit slot falls back on the settings,
// which may have nothing for it either.
void CharacterVisual::WearEquipped(
    EquipmentSlot slot, const InventoryModel& inventory, const CharacterSettings& settings, bool isGameplay)
{
    const EquipmentManager& equipment = inventory.GetEquipmentManager();
    if (slot == EquipmentSlot::Gun) {
        const auto gun = equipment.GetEquipped<Gun>(slot);
        UpdateGun(gun ? gun->View() : nullptr, isGameplay);
    } else if (EquipmentSlotHelper::IsOutfitSlot(slot)) {
        const auto outfit = equipment.GetEquipped<Outfit>(slot);
        UpdateOutfit(slot, outfit ? &outfit->Assets() : settings.GetDefaultOutfit(slot));
    }
}

void CharacterVisual::WearEverything(
    const InventoryModel& inventory, const CharacterSettings& settings, bool isGameplay)
{
    ShowSatchel(inventory.Has(ItemId::Satchel));
    WearEquipped(EquipmentSlot::Gun, inventory, settings, isGameplay);
    for (const EquipmentSlot slot : EquipmentSlotHelper::GetOutfitSlots()) {
        WearEquipped(slot, inventory, settings, isGameplay);
    }
}

void CharacterVisual::ShowSatchel(bool show)
{
    _satchel->SetActive(show);
}

void CharacterVisual::SetCollectableItem(ItemId item, bool applyInstantly)
{
    // There is room for one item: a second call before the animation ends replaces the first.
    _waitingCollectable = item;
    if (applyInstantly) {
        ApplyCollectableItem();
    }
}

void CharacterVisual::ApplyCollectableItem()
{
    // The exchange empties the place as it reads it, so a later event does not apply the item
    // twice. An item other than the satchel is dropped without effect.
    if (std::exchange(_waitingCollectable, ItemId::Undefined) == ItemId::Satchel) {
        ShowSatchel(true);
    }
}

void CharacterVisual::HandleAnimationEvent(CharacterAnimationEventType type)
{
    if (type == CharacterAnimationEventType::HatPickingStarted) {
        _hatInHand->SetActive(true);
    } else if (type == CharacterAnimationEventType::HatPickingEnded) {
        _hatInHand->SetActive(false);
        ApplyCollectableItem();
    }
}

}
