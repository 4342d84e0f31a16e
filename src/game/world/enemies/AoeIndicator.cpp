/*
 * Scales ground markers up from nothing to announce an attack. Both kinds share Grow and Stop: the
 * tanker's goes on to pulse when grown, while the master's starts and stops after delays and takes
 * its height from the ground.
 */
#include "game/world/enemies/AoeIndicator.h"

#include "engine/animation/Tweens.h"
#include "game/world/enemies/legs/Mimic.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float PopSeconds = 0.25f;
constexpr float PulseShare = 0.85f;
constexpr float PulseSeconds = 0.5f;
constexpr float SpreadSeconds = 2.5f;

}

void GroundMarker::Describe(Fields& fields)
{
    fields.Add("effectHolder", _effectHolder);
    fields.Add("size", _size);
}

void GroundMarker::Stop()
{
    // The tween goes first, or it would go on writing the scale that the next line sets to zero.
    _motion.Kill();
    _effectHolder->SetLocalScale(0.0f);
    _isActive = false;
}

Tween GroundMarker::Grow(float seconds)
{
    Stop();
    _isActive = true;
    _motion = Tweens::Scale(this, _effectHolder, _size, seconds).Eased(Ease::OutSine);
    return _motion;
}

void GroundMarker::Pulse(float share, float seconds)
{
    // With a size of 2 and a share of 0.85 the scale swings between 2 and 1.7.
    _motion = Tweens::Scale(this, _effectHolder, _size * share, seconds)
                  .Eased(Ease::OutSine)
                  .Loops(Tween::Forever, LoopKind::Yoyo);
}

void AoeIndicator::Animate()
{
    Grow(PopSeconds).OnComplete([this] { Pulse(PulseShare, PulseSeconds); });
}

void AoeMasterIndicator::Describe(Fields& fields)
{
    GroundMarker::Describe(fields);
    fields.Optional("speed", _speed).AtLeast(0.01);
    fields.Optional("startDelay", _startDelay);
    fields.Optional("stopDelay", _stopDelay);
    fields.Optional("basicYPosition", _basicYPosition);
}

void AoeMasterIndicator::AnimateDelayed()
{
    Schedule(_pendingStart, _startDelay, [this] { Animate(); });
}

void AoeMasterIndicator::StopDelayed()
{
    Schedule(_pendingStop, _stopDelay, [this] { Stop(); });
}

void AoeMasterIndicator::Cancel()
{
    _pendingStart.Stop();
    Stop();
}

void AoeMasterIndicator::Animate()
{
    // With no foothold below, the height of the last appearance stays in use.
    if (const auto ground = Mimic::FindFoothold(Host().Position())) {
        _currentYPosition = ground->y + _basicYPosition;
    }
    // A speed of 2 spreads it in 1.25 seconds. The lower bound on speed in Describe keeps the
    // divisor above zero.
    Grow(SpreadSeconds / _speed);
}

void AoeMasterIndicator::Schedule(RoutineHandle& pending, float seconds, std::function<void()> call)
{
    // A new call replaces the one still waiting in the same slot.
    pending.Stop();
    if (seconds > 0.0f) {
        pending = CallAfter(this, seconds, std::move(call));
    } else {
        call();
    }
}

}
