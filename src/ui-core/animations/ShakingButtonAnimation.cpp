/*
 * Throbs a button by scaling its own object, always from the plain size, because starting first
 * stops and resets.
 */
#include "ui-core/animations/ShakingButtonAnimation.h"

#include "engine/animation/Tweens.h"

namespace Dustreach::UI {

using namespace Engine;

namespace {

constexpr float SwollenScale = 1.15f;
constexpr float HalfCycleSeconds = 0.1f;
constexpr int HalfCycles = 4;

}

void ShakingButtonAnimation::StartAnimation()
{
    if (Host().IsActiveInHierarchy()) {
        StopAnimation();
        // Four halves of 0.1 seconds: out, back, out, back. An even count ends at scale 1.
        Tweens::Scale(this, Host(), SwollenScale, HalfCycleSeconds).Loops(HalfCycles, LoopKind::Yoyo);
    }
}

void ShakingButtonAnimation::StopAnimation()
{
    Tweens::Kill(Host());
    Host().SetLocalScale(1.0f);
}

}
