#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// A mark on the ground that says where an attack is about to land. It scales its "effectHolder" up to its "size".
class GroundMarker : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    void Stop();

protected:
    /// Starts over from nothing, and returns the growth.
    Tween Grow(float seconds);
    /// Swings between its size and this share of it, until it is stopped.
    void Pulse(float share, float seconds);

private:
    Handle<SceneObject> _effectHolder;
    float _size = 1.0f;
    Tween _motion;
    bool _isActive = false;
};

/// The tanker's marker, which pops up and pulses.
class AoeIndicator final : public GroundMarker {
public:
    void Animate();
    void SetPosition(Vec3 position) { Host().SetPosition(position); }
};

/// The master's marker, which spreads slowly and keeps to the height at which it appeared.
class AoeMasterIndicator final : public GroundMarker {
public:
    void Describe(Fields& fields) override;

    void AnimateDelayed();
    void StopDelayed();
    /// Stops, and drops a start that is still to come.
    void Cancel();
    void SetPosition(Vec3 position) { Host().SetPosition({position.x, _currentYPosition, position.z}); }

private:
    void Animate();
    void Schedule(RoutineHandle& pending, float seconds, std::function<void()> call);

    float _speed = 1.0f;
    float _startDelay = 0.0f;
    float _stopDelay = 1.5f;
    float _basicYPosition = 0.1f;
    float _currentYPosition = 0.0f;
    RoutineHandle _pendingStart;
    RoutineHandle _pendingStop;
};

}
