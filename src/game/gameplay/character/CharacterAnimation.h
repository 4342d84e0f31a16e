#pragma once

#include "game/items/catalogue/ItemSettings.h"

namespace Engine {
class Animator;
}

namespace Dustreach::Gameplay {

class FlameThrowerFakeAnimation;

ENGINE_ENUM(CharacterAnimationEventType, GatheringHit, GatheringFailedHit, GatheringEnded, GatheringFailedEnded,
    GunShot, HatPickingStarted, HatPickingEnded, GunShotEnded, FootStepSound, DeathAnimationEnded);

/// The names of the clips that go with a gun.
struct GunAnimationClips {
    std::string shootClip;
    std::string idleClip;
    std::string idleMenuClip;
    std::string runClip;
    std::string cooldownClip;

    void Describe(Fields& fields);
};

struct GatheringToolAnimationClips {
    std::string gatherClip = "SwingSide";

    void Describe(Fields& fields) { fields.Add("gatherClip", gatherClip); }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Drives the `Animator` beside it, and turns the events of its clips into those that drive the game.
class CharacterAnimation final : public Component {
public:
    Event<CharacterAnimationEventType> AnimationEventReceived;

    /// Outside gameplay the gun is held for show.
    void OverrideAnimator(const GunAnimationClips& clips, bool isGameplay);
    void OverrideAnimator(const GatheringToolAnimationClips& clips);

    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    void UpdateMovementState(bool isMoving);
    void UpdateGatheringState(bool isGathering, GatheringToolType toolType);
    void UpdateGatheringFailureState(bool isFailing, GatheringToolType toolType);
    void UpdateCombatState(bool isInCombat, bool skipTransition = false);
    void UpdateShootingState(bool isShooting);
    void UpdateShootingCooldownState(bool isOnCooldown);
    void UpdateDyingState(bool isDying);
    void UpdateMovementSpeed(float multiplier);
    void UpdateMiningSpeed(float multiplier);
    void ChangeUpdateType(AnimatorUpdateMode mode);

    /// Acts as if a clip had reached the event of that name.
    void ReceiveClipEvent(const std::string& name);

private:
    void OnCreate() override;
    [[nodiscard]] Animator& GetAnimator() const;
    /// Null for a tool that has a swing to time its hits.
    [[nodiscard]] FlameThrowerFakeAnimation* FakeAnimationFor(GatheringToolType toolType) const;

    RoutineHandle _pendingCombatFlag;
    bool _isMoving = false;
};

/// The flamethrower has no swing, so this times its hits. It goes beside the `CharacterAnimation`.
class FlameThrowerFakeAnimation final : public Component {
public:
    static constexpr float HitFrequency = 0.5f;

    void SetGathering(bool isGathering);
    /// A failure is one failed hit that ends at once.
    void SetGatheringFailure(bool isFailing);

private:
    static constexpr float Never = std::numeric_limits<float>::max();

    void Update() override;

    float _nextHitTime = Never;
};

}
