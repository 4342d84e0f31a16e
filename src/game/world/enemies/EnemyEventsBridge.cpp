/*
 * Relays a behaviour tree's named events to typed ones, adding the enemy where a listener needs to
 * know which one it was.
 */
#include "game/world/enemies/EnemyEventsBridge.h"

#include "engine/behaviour/BehaviourTree.h"

namespace Dustreach::Gameplay {

void EnemyEventsBridge::Init(Enemy& enemy, BehaviourTree& tree)
{
    // Without this, a second Init would leave the old subscriptions in place beside the new.
    Dispose();
    const auto forward = [&](const std::string& name, const Event<Enemy&>& event) {
        // Holds references, so the enemy and this bridge must outlive the subscription.
        tree.On(name).Subscribe(this, [&event, &enemy] { event.Raise(enemy); });
    };
    forward("AttackTriggered", AttackTriggered);
    forward("AttackAttemptPerformed", AttackAttemptPerformed);
    forward("DamageCharacter", DamageCharacter);
    forward("Died", Died);
    tree.On("DamageApplied").Subscribe(this, [this] { DamageApplied.Raise(); });
}

}
