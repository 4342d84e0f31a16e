/*
 * Turns the hand with an endless relative tween and punches the face's scale at each loop. `Rest`
 * brings both objects back to a known pose, on enabling as well as on disabling.
 */
#include "ui-core/animations/ClockAnimation.h"

#include "engine/animation/Tweens.h"

namespace Dustreach::UI {

using namespace Engine;

namespace {

constexpr Vec3 FullTurn{0.0f, 0.0f, -360.0f};
constexpr float TurnSeconds = 4.0f;
constexpr float TurnOvershoot = 1.2f;
constexpr Vec3 FaceScale{1.0f, 1.0f, 0.0f};
constexpr Vec3 ChimeStrength{0.2f, 0.2f, 0.0f};
constexpr float ChimeSeconds = 0.2f;
constexpr int ChimeVibrato = 17;

}

void ClockAnimation::Describe(Fields& fields)
{
    fields.Add("clockBackgroundRect", _clockBackgroundRect);
    fields.Add("minuteHandPivotRect", _minuteHandPivotRect);
}

void ClockAnimation::OnEnable()
{
    Rest();
    Tweens::RotateBy(this, _minuteHandPivotRect, FullTurn, TurnSeconds)
        .Eased(Ease::OutBack, TurnOvershoot)
        .Loops(Tween::Forever)
        .OnLoop([this] { Chime(); });
}

void ClockAnimation::Rest()
{
    // The tweens go first, since one still running would write over the pose set below.
    Tweens::Kill(_minuteHandPivotRect);
    Tweens::Kill(_clockBackgroundRect);
    _minuteHandPivotRect->SetLocalRotation({});
    _clockBackgroundRect->SetLocalScale(FaceScale);
}

void ClockAnimation::Chime()
{
    // Each punch starts from the plain scale, so leftovers of an earlier one can't add up.
    _clockBackgroundRect->SetLocalScale(FaceScale);
    Tweens::Punch(this, Tweens::ScaleOf(_clockBackgroundRect), ChimeStrength, ChimeSeconds, ChimeVibrato);
}

}
