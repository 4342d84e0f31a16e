/*
 * Adds idle voices to the animation sounds of the base class, choosing the effect when the clip
 * event arrives.
 */
#include "game/sounds/HorseAnimationEventsListener.h"

#include "engine/animation/Animator.h"
#include "game/world/horse/Horse.h"

namespace Dustreach {

void HorseAnimationEventsListener::Describe(Fields& fields)
{
    fields.Optional("horseIdleSick", _horseIdleSick);
    fields.Optional("horseIdleHealthy", _horseIdleHealthy);
}

void HorseAnimationEventsListener::OnCreate()
{
    AnimationSound::OnCreate();
    Host().Get<Animator>().EventReached.Subscribe(this, [this](const std::string& event) {
        if (event == "HorseIdleSound") {
            HorseIdleSound();
        }
    });
}

void HorseAnimationEventsListener::HorseIdleSound() const
{
    // Sickness is read at each event, so a horse that recovers changes its voice at the next one;
    // without a `Horse` nothing plays.
    if (const auto* horse = Host().Find<Gameplay::Horse>()) {
        Sfx3D(horse->IsSick() ? _horseIdleSick : _horseIdleHealthy);
    }
}

}
