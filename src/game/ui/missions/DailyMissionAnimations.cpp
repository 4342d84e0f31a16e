/*
 * Runs a mission row's claim animation as one sequence: a pause, a motion, then a callback that
 * puts the row back. Play and Stop hold the shared control and the playing flag, while the
 * subclasses supply the Motion to run and the Reset to the resting state. Play calls Stop first,
 * so a second Play starts over from rest.
 */
#include "game/ui/missions/DailyMissionAnimations.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

namespace {

/// How far past the row's right edge a sliding row goes.
constexpr float SlideOvershoot = 30.0f;
constexpr float PunchScale = 0.1f;
constexpr int PunchVibrations = 2;

}

void TweenedDailyMissionAnimation::Play()
{
    Stop();
    _isPlaying = true;
    // Motion is called while the sequence is being built, not after the pause, so it measures the
    // row as it is now; Stop has already put it at rest.
    _sequence =
        Tweens::Sequence(this).AppendInterval(_startDelay).Append(Motion(_motionDuration)).AppendCallback([this] {
            Reset();
            _isPlaying = false;
        });
}

void TweenedDailyMissionAnimation::Stop()
{
    // Reset runs even when nothing is playing, so the row ends at rest either way; the flag keeps
    // a finished sequence from being killed.
    Reset();
    if (_isPlaying) {
        _sequence.Kill();
        _isPlaying = false;
    }
}

void ScaleUpDailyMissionAnimation::Describe(Fields& fields)
{
    fields.Add("movingRoot", _movingRoot);
    fields.Optional("startDelay", _startDelay).AtLeast(0.0f);
    fields.Optional("scaleUpDuration", _motionDuration).AtLeast(0.0f);
}

Tween ScaleUpDailyMissionAnimation::Motion(float seconds)
{
    return Tweens::Punch(this, Tweens::ScaleOf(_movingRoot), Vec3(PunchScale), seconds, PunchVibrations, 0.0f);
}

void ScaleUpDailyMissionAnimation::Reset()
{
    _movingRoot->SetLocalScale(Vec3(1.0f));
}

void SlideOutDailyMissionAnimation::Describe(Fields& fields)
{
    fields.Add("movingRoot", _movingRoot);
    fields.Optional("startDelay", _startDelay).AtLeast(0.0f);
    fields.Optional("slideToRightDuration", _motionDuration).AtLeast(0.0f);
}

Tween SlideOutDailyMissionAnimation::Motion(float seconds)
{
    // A row 400 wide goes to x 430; y is kept, so the motion is purely sideways.
    const Vec2 out(_movingRoot->Width() + SlideOvershoot, _movingRoot->AnchoredPosition().y);
    return Tweens::MoveAnchored(this, _movingRoot, out, seconds);
}

void SlideOutDailyMissionAnimation::Reset()
{
    // The moving root rests in the middle of its row.
    _movingRoot->SetAnchoredPosition(Vec2(0.0f, _movingRoot->AnchoredPosition().y));
}

}
