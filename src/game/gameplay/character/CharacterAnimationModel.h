/*
 * Declares a one-way link: events of the gameplay models come in, and calls on a single
 * `CharacterAnimation` go out.
 */
#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class EquipmentManager;
class IModelsHolder;
}

namespace Dustreach::Gameplay {

class Character;
class CharacterAnimation;
class CharacterCombatModel;
class CharacterGatheringModel;
class CharacterMovementModel;

/// Tells the character's animation what the other models are having it do.
class CharacterAnimationModel final : public ModelBase {
public:
    explicit CharacterAnimationModel(IModelsHolder& models);

    // Clears the flags once and blocks nothing, so a later start event sets them again.
    void OnGameplayDisabledByCinematic();
    // The handlers capture `this`, so they must not outlive the model.
    void Dispose() override { EndSubscriptions(); }

private:
    void FollowLife(Character& character);
    void FollowGathering(CharacterGatheringModel& gathering);
    void FollowMovement(CharacterMovementModel& movement);
    void FollowStats(EquipmentManager& equipment);
    void FollowCombat(CharacterCombatModel& combat);

    Handle<CharacterAnimation> _animation;
};

}
