/*
 * Turns calls from the game into animator flags, speeds and clip overrides, and turns named clip
 * events back into typed ones. Clip events come in through `ReceiveClipEvent`, which raises
 * `AnimationEventReceived` and plays the sounds that belong to them. For tools other than the main
 * one, `FlameThrowerFakeAnimation` takes part too: it raises hits from the session clock and sends
 * its failures through the same entry point.
 */
#include "game/gameplay/character/CharacterAnimation.h"

#include "audio/Sounds.h"
#include "engine/animation/Animator.h"
#include "game/gameplay/SessionClock.h"

namespace Dustreach::Gameplay {

namespace {

/// The name of a state, and of its clip.
constexpr const char* CombatIdle = "MainChar_combat_idle";
constexpr const char* Death = "Death";

// The footstep clip event is spelled with a small s, unlike the enumerator, so it is matched by
// hand. A name that fits no enumerator gives an empty result.
std::optional<CharacterAnimationEventType> TypeOfClipEvent(std::string_view name)
{
    if (name == "FootstepSound") {
        return CharacterAnimationEventType::FootStepSound;
    }
    return ParseEnum<CharacterAnimationEventType>(name);
}

}

void GunAnimationClips::Describe(Fields& fields)
{
    fields.Add("shootClip", shootClip);
    fields.Add("idleClip", idleClip);
    fields.Add("idleMenuClip", idleMenuClip);
    fields.Add("runClip", runClip);
    fields.Add("cooldownClip", cooldownClip);
}

void CharacterAnimation::OnCreate()
{
    GetAnimator().EventReached.Subscribe(this, &CharacterAnimation::ReceiveClipEvent);
}

void CharacterAnimation::OverrideAnimator(const GunAnimationClips& clips, bool isGameplay)
{
    Animator& animator = GetAnimator();
    // The state keeps its name whichever clip is put in, so `Play(CombatIdle)` works both in
    // gameplay and in the menu.
    animator.OverrideClip(CombatIdle, isGameplay ? clips.idleClip : clips.idleMenuClip);
    animator.OverrideClip("MainChar_combat_shooting5", clips.shootClip);
    animator.OverrideClip("MainChar_combat_run", clips.runClip);
    animator.OverrideClip("MainChar_combat_idle2", clips.cooldownClip);
}

void CharacterAnimation::OverrideAnimator(const GatheringToolAnimationClips& clips)
{
    GetAnimator().OverrideClip("MainChar_Mining_SideHit4", clips.gatherClip);
}

void CharacterAnimation::UpdateMovementState(bool isMoving)
{
    _isMoving = isMoving;
    GetAnimator().SetBool("IsMoving", isMoving);
}

void CharacterAnimation::UpdateGatheringState(bool isGathering, GatheringToolType toolType)
{
    GetAnimator().SetBool("IsGathering", isGathering);
    // Null for the main tool, whose swing clip sends the hits itself, and also where the component
    // is absent.
    if (auto* fake = FakeAnimationFor(toolType)) {
        fake->SetGathering(isGathering);
    }
}

void CharacterAnimation::UpdateGatheringFailureState(bool isFailing, GatheringToolType toolType)
{
    GetAnimator().SetBool("IsGatheringFailure", isFailing);
    if (auto* fake = FakeAnimationFor(toolType)) {
        fake->SetGatheringFailure(isFailing);
    }
}

void CharacterAnimation::UpdateCombatState(bool isInCombat, bool skipTransition)
{
    // Captures the value rather than a reference, because the routine calls this after the method
    // has returned.
    const auto setFlag = [this, isInCombat] { GetAnimator().SetBool("IsInCombat", isInCombat); };
    if (!skipTransition) {
        // Entering combat sets the flag, jumps to the idle state and sets the flag again a frame
        // later. Leaving it just sets the flag a frame later. A second skipping call made while
        // one is pending does nothing.
        setFlag();
    } else if (!_pendingCombatFlag.IsRunning()) {
        if (isInCombat) {
            // With the flag still off, the state machine would leave the state in this very frame.
            setFlag();
            GetAnimator().Play(CombatIdle);
        }
        _pendingCombatFlag = CallNextFrame(this, setFlag);
    }
}

void CharacterAnimation::UpdateShootingState(bool isShooting)
{
    GetAnimator().SetBool("IsShooting", isShooting);
}

void CharacterAnimation::UpdateShootingCooldownState(bool isOnCooldown)
{
    GetAnimator().SetBool("IsShootingOnCooldown", isOnCooldown);
}

void CharacterAnimation::UpdateDyingState(bool isDying)
{
    GetAnimator().SetBool("IsDying", isDying);
    if (isDying) {
        GetAnimator().SetTrigger("Die");
        // At once: the respawn a frame later takes the trigger back, maybe before the animator has stepped.
        GetAnimator().Play(Death);
    } else {
        // A trigger that the animator has not used yet would otherwise make the respawned figure
        // fall again.
        GetAnimator().ResetTrigger("Die");
    }
}

void CharacterAnimation::UpdateMovementSpeed(float multiplier)
{
    GetAnimator().SetFloat("MovementSpeed", multiplier);
}

void CharacterAnimation::UpdateMiningSpeed(float multiplier)
{
    GetAnimator().SetFloat("MiningSpeed", multiplier);
}

void CharacterAnimation::ChangeUpdateType(AnimatorUpdateMode mode)
{
    GetAnimator().SetUnscaled(mode == AnimatorUpdateMode::UnscaledTime);
}

void CharacterAnimation::ReceiveClipEvent(const std::string& name)
{
    const auto type = TypeOfClipEvent(name);
    if (type) {
        AnimationEventReceived.Raise(*type);
    }
    // An empty type compares unequal here. `ToolSwingSound` is no enumerator, so it plays its
    // sound without raising an event.
    if (type == CharacterAnimationEventType::GatheringFailedHit) {
        Sounds::Play(&Sounds::hitBase);
    } else if (name == "ToolSwingSound") {
        Sounds::Play(&Sounds::swingTool);
    }
}

Animator& CharacterAnimation::GetAnimator() const
{
    return Host().Get<Animator>();
}

FlameThrowerFakeAnimation* CharacterAnimation::FakeAnimationFor(GatheringToolType toolType) const
{
    // `Undefined` counts as not the main tool, so a stop without a known tool still reaches the
    // timer.
    return toolType == GatheringToolType::Main ? nullptr : Host().Find<FlameThrowerFakeAnimation>();
}

void FlameThrowerFakeAnimation::SetGathering(bool isGathering)
{
    // The first hit comes one interval after the start: begun at 10.0, it falls due at 10.5.
    // `Never` is the largest float, which the clock does not reach.
    _nextHitTime = isGathering ? SessionClock::Now() + HitFrequency : Never;
}

void FlameThrowerFakeAnimation::SetGatheringFailure(bool isFailing)
{
    if (isFailing) {
        auto& animation = Host().Get<CharacterAnimation>();
        // Hit and end go out in the same call, in the order a clip would send them, and the hit
        // plays its sound on the way.
        animation.ReceiveClipEvent("GatheringFailedHit");
        animation.ReceiveClipEvent("GatheringFailedEnded");
    }
}

void FlameThrowerFakeAnimation::Update()
{
    // At most one hit per update, and lost time is not made up: a hit due at 10.5 but seen at 10.6
    // puts the next at 11.1.
    if (_nextHitTime <= SessionClock::Now()) {
        // Set first, so that a listener which stops the gathering has the last word.
        _nextHitTime = SessionClock::Now() + HitFrequency;
        Host().Get<CharacterAnimation>().AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringHit);
    }
}

}
