/*
 * Connects the gameplay models to the `CharacterAnimation` of the current scene's character. The
 * constructor fetches that animation first and then subscribes to each source in turn, and from
 * there on events drive everything. Stats and combat are also shown once at the start, since their
 * current values can be read; the others wait for their next event.
 */
#include "game/gameplay/character/CharacterAnimationModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterMovementModel.h"
#include "game/gameplay/combat/CharacterCombatModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"

namespace Dustreach::Gameplay {

CharacterAnimationModel::CharacterAnimationModel(IModelsHolder& models)
{
    Character& character = *GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter();
    // Has to come before the `Follow` calls, because two of them use the animation straight away.
    _animation = character.Animation();
    FollowLife(character);
    FollowGathering(models.Get<CharacterGatheringModel>());
    FollowMovement(models.Get<CharacterMovementModel>());
    FollowStats(models.Get<InventoryModel>().GetEquipmentManager());
    FollowCombat(models.Get<CharacterCombatModel>());
}

// Clears movement and gathering directly, without waiting for their models to report a stop.
// `Undefined` also stops the timed hits of a tool without a swing.
void CharacterAnimationModel::OnGameplayDisabledByCinematic()
{
    _animation->UpdateMovementState(false);
    _animation->UpdateGatheringState(false, GatheringToolType::Undefined);
}

void CharacterAnimationModel::FollowLife(Character& character)
{
    character.Died.Subscribe(this, [this] {
        // It goes on falling behind a window that pauses the game.
        _animation->ChangeUpdateType(AnimatorUpdateMode::UnscaledTime);
        _animation->UpdateDyingState(true);
    });
    character.Spawned.Subscribe(this, [this] {
        _animation->ChangeUpdateType(AnimatorUpdateMode::Normal);
        // Takes back the dying flag and the trigger that `Died` set, once the animator is on
        // normal time again.
        _animation->UpdateDyingState(false);
    });
}

void CharacterAnimationModel::FollowGathering(CharacterGatheringModel& gathering)
{
    // Builds a handler from a member function and the value to pass. The tool is looked up when
    // the event fires, not when subscribing, so a change of tool in between is respected; with no
    // tool in use the type is `Undefined`. The inner lambda copies `update` and `isOn`, while
    // `gathering` refers to the model itself and so outlives this method.
    const auto show = [this, &gathering](auto update, bool isOn) {
        return [this, &gathering, update, isOn] {
            const auto& tool = gathering.ToolInUse();
            std::invoke(update, *_animation, isOn, tool ? tool->Type() : GatheringToolType::Undefined);
        };
    };
    gathering.GatheringStarted.Subscribe(this, show(&CharacterAnimation::UpdateGatheringState, true));
    gathering.GatheringStopped.Subscribe(this, show(&CharacterAnimation::UpdateGatheringState, false));
    gathering.GatheringFailureStarted.Subscribe(this, show(&CharacterAnimation::UpdateGatheringFailureState, true));
    gathering.GatheringFailureStopped.Subscribe(this, show(&CharacterAnimation::UpdateGatheringFailureState, false));
}

void CharacterAnimationModel::FollowMovement(CharacterMovementModel& movement)
{
    movement.MovementStarted.Subscribe(this, [this] { _animation->UpdateMovementState(true); });
    movement.MovementEnded.Subscribe(this, [this] { _animation->UpdateMovementState(false); });
}

void CharacterAnimationModel::FollowStats(EquipmentManager& equipment)
{
    const auto showStats = [this, &equipment] {
        _animation->UpdateMovementSpeed(equipment.GetPerkBonusValue(EquipmentPerk::MovementSpeedIncrease));
        _animation->UpdateMiningSpeed(equipment.GetPerkBonusValue(EquipmentPerk::HarvestSpeedIncrease));
    };
    equipment.StatsChanged.Subscribe(this, showStats);
    // `StatsChanged` reports later changes, so without this call the speeds would stay unset until
    // the first one.
    showStats();
}

void CharacterAnimationModel::FollowCombat(CharacterCombatModel& combat)
{
    // `Shooting` turns both flags on, `NotInCombat` turns both off, and any other state leaves the
    // figure in combat without shooting.
    const auto showState = [this](CharacterCombatState state) {
        _animation->UpdateCombatState(state != CharacterCombatState::NotInCombat);
        _animation->UpdateShootingState(state == CharacterCombatState::Shooting);
    };
    combat.StateChanged.Subscribe(this, showState);
    combat.ShootingCooldownStarted.Subscribe(this, [this] { _animation->UpdateShootingCooldownState(true); });
    combat.ShootingCooldownEnded.Subscribe(this, [this] { _animation->UpdateShootingCooldownState(false); });
    // Shows a fight that was already on when this model was made.
    showState(combat.State());
}

}
