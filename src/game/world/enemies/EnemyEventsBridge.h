#pragma once

#include "game/Prelude.h"

namespace Engine {
class BehaviourTree;
}

namespace Dustreach::Gameplay {

class Enemy;

/// Turns the named events that an enemy's tree sends out into plain ones.
class EnemyEventsBridge final : public Object {
public:
    /// The wind-up has begun.
    Event<Enemy&> AttackTriggered;
    /// The blow has fallen, whether or not it hit.
    Event<Enemy&> AttackAttemptPerformed;
    Event<Enemy&> DamageCharacter;
    Event<> DamageApplied;
    Event<Enemy&> Died;

    void Init(Enemy& enemy, BehaviourTree& tree);
    /// Stops listening to the tree. Its own subscribers stay.
    void Dispose() { EndSubscriptions(); }
};

}
