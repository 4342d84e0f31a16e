/*
 * Keeps the surface under the character up to date from trigger events and plays the matching step
 * sound when the animation reports a footfall. Entering or staying in a marked volume takes that
 * volume's surface; leaving one casts a ray down to see what remains. `PlayFootstep` reads the
 * surface only at the moment of the step.
 */
#include "game/sounds/CharacterFootsteps.h"

#include "audio/Sounds.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/character/CharacterAnimation.h"

namespace Dustreach {

namespace {

constexpr float RayLength = 10.0f;

}

void CharacterFootsteps::PlayFootstep()
{
    const Sounds* sounds = Sounds::Current();
    if (sounds && sounds->dynamicFootstepsEnabled) {
        if (const auto footstep = sounds->footstepSoundsData.TryGetFootstepSounds(_surface)) {
            _footstep = footstep;
        }
    }
    Play3D(_footstep, Host().Position());
}

void CharacterFootsteps::OnCreate()
{
    auto& body = Host().Get<Collider>();
    body.TriggerEntered.Subscribe(this, &CharacterFootsteps::HandleTriggerTouched);
    body.TriggerStayed.Subscribe(this, &CharacterFootsteps::HandleTriggerTouched);
    body.TriggerExited.Subscribe(this, &CharacterFootsteps::HandleTriggerExited);
    // Inactive children count too, so an animation that is switched off at creation is still heard
    // once it runs.
    if (auto* animation = Host().FindInChildren<Gameplay::CharacterAnimation>(Inactive::Include)) {
        animation->AnimationEventReceived.Subscribe(this, [this](Gameplay::CharacterAnimationEventType type) {
            if (type == Gameplay::CharacterAnimationEventType::FootStepSound) {
                PlayFootstep();
            }
        });
    }
}

void CharacterFootsteps::HandleTriggerTouched(const Collider& trigger)
{
    if (!_surfaceLayerMask.Contains(trigger.Host().GetLayer())) {
        return;
    }
    if (const auto* ground = trigger.Host().Find<FootstepsSurfaceId>()) {
        _surface = ground->Surface();
    }
}

void CharacterFootsteps::HandleTriggerExited(const Collider& trigger)
{
    if (!_surfaceLayerMask.Contains(trigger.Host().GetLayer())) {
        return;
    }
    const auto hit = Physics::Raycast(Host().Position(), -Axis::Up, RayLength, _surfaceLayerMask);
    const FootstepsSurfaceId* ground = hit ? hit->collider->Host().Find<FootstepsSurfaceId>() : nullptr;
    // A miss means dirt. If the ray misses a volume that is still touched, that volume's next stay
    // event sets the surface again.
    _surface = ground ? ground->Surface() : SurfaceType::Dirt;
}

}
