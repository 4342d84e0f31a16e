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

void ScaleUpDailyMissionAnimation::Describe(Fields& fields)
{
    fields.Add("movingRoot", _movingRoot);
    fields.Optional("startDelay", _startDelay).AtLeast(0.0f);
    fields.Optional("scaleUpDuration", _scaleUpDuration).AtLeast(0.0f);
}

void ScaleUpDailyMissionAnimation::Play()
{
    Stop();
    _isPlaying = true;
    _sequence = Tweens::Sequence(this)
                    .AppendInterval(_startDelay)
                    .Append(Tweens::Punch(
                        this, Tweens::ScaleOf(_movingRoot), Vec3(PunchScale), _scaleUpDuration, PunchVibrations, 0.0f))
                    .AppendCallback([this] {
                        _isPlaying = false;
                        Reset();
                    });
}

void ScaleUpDailyMissionAnimation::Stop()
{
    Reset();
    if (_isPlaying) {
        _sequence.Kill();
        _isPlaying = false;
    }
}

void ScaleUpDailyMissionAnimation::Reset()
{
    _movingRoot->SetLocalScale(Vec3(1.0f));
}

void SlideOutDailyMissionAnimation::Describe(Fields& fields)
{
    fields.Add("movingRoot", _movingRoot);
    fields.Optional("startDelay", _startDelay).AtLeast(0.0f);
    fields.Optional("slideToRightDuration", _slideToRightDuration).AtLeast(0.0f);
}

void SlideOutDailyMissionAnimation::Play()
{
    Stop();
    _isPlaying = true;
    const Vec2 out(_movingRoot->Width() + SlideOvershoot, _movingRoot->AnchoredPosition().y);
    _sequence = Tweens::Sequence(this)
                    .AppendInterval(_startDelay)
                    .Append(Tweens::MoveAnchored(this, _movingRoot, out, _slideToRightDuration))
                    .AppendCallback([this] {
                        Reset();
                        _isPlaying = false;
                    });
}

void SlideOutDailyMissionAnimation::Stop()
{
    Reset();
    if (_isPlaying) {
        _sequence.Kill();
        _isPlaying = false;
    }
}

void SlideOutDailyMissionAnimation::Reset()
{
    // The moving root rests in the middle of its row.
    _movingRoot->SetAnchoredPosition(Vec2(0.0f, _movingRoot->AnchoredPosition().y));
}

}
