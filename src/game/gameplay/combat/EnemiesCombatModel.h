/*
 * Declares the model that sits between the enemies' events and the character, the effects and the
 * world-space bars. Its handlers are private and run from subscriptions, which Dispose ends.
 */
#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {

class Character;
class Enemy;
class VisualEffectsModel;
class WorldSpaceUIModel;

/// Turns what enemies decide to do into damage and effects, and announces their deaths.
class EnemiesCombatModel final : public ModelBase {
public:
    explicit EnemiesCombatModel(IModelsHolder& models);

    // Raised after the enemy's health bar is told to hide, and before the expedition runs hear of
    // the death.
    Event<Enemy&> EnemyDied;

    void Dispose() override { EndSubscriptions(); }

private:
    void ListenTo(Enemy& enemy);
    void StopListeningTo(Enemy& enemy);
    void HandleAttackTriggered(Enemy& enemy);
    void HandleAttackAttempt(Enemy& enemy);
    void DamageCharacter(Enemy& enemy);
    void PresentWound(const Enemy& attacker);
    void HandleDied(Enemy& enemy);

    IModelsHolder& _models;
    VisualEffectsModel& _effects;
    WorldSpaceUIModel& _worldUI;
    Handle<Character> _character;
};

}
