/*
 * Polls the clock each frame and starts a short scale sequence once the next pulse is due. A press
 * stops the pulse and holds further ones back; release or enabling sets the wait anew.
 */
#include "ui-core/animations/PulsationAnimation.h"

#include "engine/animation/Tweens.h"

namespace Dustreach::UI {

using namespace Engine;

namespace {

constexpr Vec3 SwollenScale{1.07f, 1.07f, 1.0f};
constexpr float HalfBeatSeconds = 0.4f;
constexpr int Beats = 2;

}

void PulsationAnimation::Update()
{
    if (_isUnderPointer || Time::Now() < _nextPulsationTime) {
        return;
    }
    Stop();
    _pulsationAnimation = Tweens::Sequence(this)
                              .Append(Tweens::Scale(this, Host(), SwollenScale, HalfBeatSeconds).Eased(Ease::OutBack))
                              .Append(Tweens::Scale(this, Host(), 1.0f, HalfBeatSeconds).Eased(Ease::OutBack))
                              .Loops(Beats);
    // Counted from the start of the pulse: the next comes after 0.8 + 2 = 2.8 seconds, of which
    // the two beats fill 1.6.
    _nextPulsationTime = Time::Now() + 2.0f * HalfBeatSeconds + PulsationCooldown;
}

void PulsationAnimation::OnPointerDown(const PointerEvent&)
{
    Stop();
    _isUnderPointer = true;
}

void PulsationAnimation::Rearm()
{
    _isUnderPointer = false;
    _nextPulsationTime = Time::Now() + PulsationCooldown;
}

void PulsationAnimation::Stop()
{
    // With no pulse running, the scale is left to whatever else may be setting it.
    if (_pulsationAnimation.IsActive()) {
        _pulsationAnimation.Kill();
        Host().SetLocalScale(1.0f);
    }
}

}
