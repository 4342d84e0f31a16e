/*
 * Dresses the character once, then follows events: gathering and combat changes decide what is in
 * its hands, and equipment changes also replace what it wears. These all end in UpdateVisibility,
 * which works out the result afresh from the two models and keeps no state of its own.
 */
#include "game/gameplay/character/CharacterVisualModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/gameplay/combat/CharacterCombatModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::Gameplay {

CharacterVisualModel::CharacterVisualModel(IModelsHolder& models)
    : _gathering(models.Get<CharacterGatheringModel>())
    , _combat(models.Get<CharacterCombatModel>())
    , _visual(GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter()->Visual())
{
    auto& inventory = models.Get<InventoryModel>();
    const CharacterSettings& settings = models.Get<SettingsModel>().Local().Character();
    _visual->WearEverything(inventory, settings, true);
    // Has to follow WearEverything, which creates the gun that this shows or hides.
    UpdateVisibility(true);

    const auto refresh = [this] { UpdateVisibility(false); };
    for (Event<>* event : {&_gathering.GatheringStarted, &_gathering.GatheringStopped,
             &_gathering.GatheringFailureStarted, &_gathering.GatheringFailureStopped}) {
        event->Subscribe(this, refresh);
    }
    _combat.StateChanged.Subscribe(this, refresh);
    inventory.GetEquipmentManager().EquippedItemsChanged.Subscribe(
        this, [this, &inventory, &settings](const Ref<IEquipment>& piece, ResourceMovementType, const std::string&) {
            _visual->WearEquipped(piece->Slot(), inventory, settings, true);
            // A new gun starts hidden, whatever it says of itself.
            UpdateVisibility(piece->Slot() == EquipmentSlot::Gun);
        });
}

// Shooting beats work, and work beats merely being in combat. Gathering while InCombat shows the
// tool, InCombat without work shows the gun, and NotInCombat without work shows neither.
void CharacterVisualModel::UpdateVisibility(bool force)
{
    const bool isWorking = _gathering.IsGatheringInProgress() || _gathering.IsGatheringFailureInProgress();
    const bool isShooting = _combat.State() == CharacterCombatState::Shooting;
    const bool holdsGun = isShooting || (_combat.State() == CharacterCombatState::InCombat && !isWorking);
    _visual->ShowTool(isWorking && !isShooting, false);
    // The last argument repeats holdsGun, so drawing the gun asks for sound and putting it away
    // does not.
    _visual->ShowGun(holdsGun, false, force, holdsGun);
}

}
