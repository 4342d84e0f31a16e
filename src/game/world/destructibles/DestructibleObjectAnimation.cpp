/*
 * Plays the reaction of an object's visuals to a hit. A Play that animates first returns them to
 * rest and then starts tweens that end there, so hits in quick succession don't add up.
 */
#include "game/world/destructibles/DestructibleObjectAnimation.h"

#include "engine/animation/Tweens.h"

namespace Dustreach::Gameplay {

namespace {

struct Impact {
    Vec3 punch;
    int shake;
    float seconds;
};

// Rows follow the enum order Hit, StrongHit, UltraStrongHit. HitFailed has no row and would make
// at throw, so both Play methods deal with it first.
const Impact& ImpactOf(DestructibleObjectAnimation::Type hit)
{
    static constexpr std::array<Impact, 3> Impacts{
        {{{1.25f, 0.35f, 1.25f}, 5, 0.3f}, {{2.0f, 0.25f, 2.0f}, 10, 0.3f}, {{2.5f, 0.125f, 2.5f}, 15, 0.4f}}};
    return Impacts.at(static_cast<std::size_t>(hit));
}

}

void DestructibleObjectAnimation::ReturnToRest()
{
    // Running tweens must end first, or they would overwrite the reset scale and rotation.
    EndActivities();
    _objectToAnimate->SetLocalScale(1.0f);
    _objectToAnimate->SetLocalRotation({});
}

void DestructibleObjectAnimation::Shake(Type hit)
{
    const Impact& impact = ImpactOf(hit);
    Tweens::Shake(this, Tweens::AnglesOf(_objectToAnimate), static_cast<float>(impact.shake), impact.seconds,
        {.vibrato = impact.shake, .randomness = 0.0f})
        .Eased(Ease::OutBack);
}

void DefaultDestructibleObjectAnimation::Play(Type animationType)
{
    ReturnToRest();
    if (animationType == Type::HitFailed) {
        Wobble();
        return;
    }
    const Impact& impact = ImpactOf(animationType);
    Tweens::Scale(this, _objectToAnimate, 1.0f, impact.seconds).From(impact.punch).Eased(Ease::OutBack);
    Shake(animationType);
}

void DefaultDestructibleObjectAnimation::Wobble()
{
    Tweens::Scale(this, _objectToAnimate, 1.0f, 0.5f).From(1.2f).Eased(Ease::OutSine);
    Tweens::Shake(this, Tweens::AnglesOf(_objectToAnimate), 5.0f, 0.2f, {.vibrato = 5, .randomness = 5.0f})
        .Eased(Ease::InOutSine);
}

void InflammableDestructibleObjectAnimation::Play(Type animationType)
{
    // A failed hit leaves a shake that is still running alone.
    if (animationType != Type::HitFailed) {
        ReturnToRest();
        Shake(animationType);
    }
}

}
