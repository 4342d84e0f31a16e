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

    void ToggleSpawnAnimation(bool isSpawning);

private:
    void OnCreate() override;
    void HandleClipEvent(const std::string& name);
};

}
