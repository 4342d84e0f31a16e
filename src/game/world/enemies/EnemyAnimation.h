#pragma once

#include "game/Prelude.h"

namespace Engine {
class Animator;
}

namespace Dustreach::Gameplay {

ENGINE_ENUM(EnemyAnimationEventType, HitCharacter, AttackEnded, SummonSpawnEnded);

/// Beside an enemy's `Animator`: passes on the clip events "HitCharacter", "AttackEnded" and "Spawn".
class EnemyAnimation final : public Component {
public:
    Event<EnemyAnimationEventType> EventReceived;

    [[nodiscard]] Animator& GetAnimator() const;

    // For an animator with a state machine.
    void TriggerAttackAnimation();
    void ToggleSpawnAnimation(bool isSpawning);
    void TriggerExplodeAnimation();
    void ToggleRunAnimation(bool isRunning);

private:
    void OnCreate() override;
    void HandleClipEvent(const std::string& name);
};

}
