/*
 * Holds the steps and questions from which enemies' behaviour trees are put together. An action
 * does its work in Act and reports success in the same tick, so lasting movement comes from being
 * ticked again. A condition answers through IsMet. Inputs come from the fields named in Describe,
 * many of them shared with the tree, and the registration at the end ties the classes to the names
 * that trees use.
 */
#include "game/world/enemies/EnemyTasks.h"

#include "engine/animation/Tweens.h"
#include "engine/behaviour/Task.h"
#include "game/gameplay/SessionClock.h"
#include "game/world/Health.h"
#include "game/world/enemies/FloatStep.h"

namespace Dustreach {

namespace {

using Behaviour::Condition;
using Behaviour::Shared;
using Behaviour::SharedObject;
using Behaviour::TaskStatus;
using Gameplay::Health;

/// A task that does its work in one tick, and always succeeds.
class Action : public Behaviour::Task {
private:
    // Has no way to report failure: a subclass that finds nothing to do just returns, and the tree
    // carries on.
    virtual void Act() = 0;

    TaskStatus OnTick() final
    {
        Act();
        return TaskStatus::Success;
    }
};

// Switches a whole list of objects on or off; off is the default. Each handle in the list is
// followed without a check, so none may be empty.
class ActivateObjects final : public Action {
public:
    void Describe(Fields& fields) override
    {
        fields.Optional("objects", _objects);
        fields.Optional("active", _active);
    }

private:
    void Act() override
    {
        for (const Handle<SceneObject>& object : _objects.Get()) {
            object->SetActive(_active);
        }
    }

    Shared<Behaviour::ObjectList> _objects;
    bool _active = false;
};

class ApplyDamage final : public Action {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("health", _health);
        fields.Add("damage", _damage);
    }

private:
    void Act() override { _health->ApplyDamage(_damage.Get(), true); }

    SharedObject<Health> _health;
    Shared<float> _damage;
};

class Die final : public Action {
public:
    void Describe(Fields& fields) override { fields.Add("health", _health); }

private:
    // Deals exactly the health that is left, so death goes the same way as any other damage. With
    // none left it does nothing, and a repeated tick does not hurt a dead enemy again.
    void Act() override
    {
        if (const float left = _health->Current(); left > 0.0f) {
            _health->ApplyDamage(left, true);
        }
    }

    SharedObject<Health> _health;
};

/// Only marks, for the reader of a tree, where dying begins.
class SetDie final : public Behaviour::Task {};

// Hovers one frame's step toward the target, or in reverse when the movement is inverted.
class FloatTowards final : public Action {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("target", _target);
        fields.Add("horizontalSpeed", _horizontalSpeed);
        fields.Optional("verticalSpeed", _verticalSpeed);
        fields.Optional("minDistanceFromTarget", _minDistanceFromTarget);
        fields.Optional("height", _height);
        fields.Optional("climbingHeightReduction", _climbingHeightReduction);
        fields.Optional("minClimbingHeight", _minClimbingHeight);
        fields.Optional("invertMovement", _invertMovement);
        fields.Optional("movementInversionForce", _movementInversionForce);
    }

private:
    void Act() override
    {
        // All six values are filled from the task's fields, so the defaults in FloatStep play no
        // part here.
        const Gameplay::FloatStep step{.horizontalSpeed = _horizontalSpeed.Get(),
            .verticalSpeed = _verticalSpeed.Get(),
            .minDistanceFromTarget = _minDistanceFromTarget.Get(),
            .height = _height.Get(),
            .climbingHeightReduction = _climbingHeightReduction.Get(),
            .minClimbingHeight = _minClimbingHeight.Get()};
        // Inversion flips the step and scales it too: with a force of 1.5, a step of 0.2 forward
        // becomes 0.3 backward.
        const float factor = _invertMovement.Get() ? -_movementInversionForce.Get() : 1.0f;
        const Vec3 position = Host().Position();
        Host().SetPosition(position + step.Toward(position, _target->Position()) * factor);
    }

    SharedObject<SceneObject> _target;
    Shared<float> _horizontalSpeed;
    Shared<float> _verticalSpeed;
    Shared<float> _minDistanceFromTarget;
    Shared<float> _height;
    Shared<float> _climbingHeightReduction;
    Shared<float> _minClimbingHeight;
    Shared<bool> _invertMovement;
    Shared<float> _movementInversionForce;
};

// Heads for the character's exact position, height included. Unlike FloatTowards it neither probes
// the ground nor keeps a distance.
class MoveStraight final : public Action {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("character", _character);
        fields.Add("speed", _speed);
    }

private:
    void Act() override
    {
        Host().SetPosition(MoveTowards(Host().Position(), _character->Position(), _speed.Get() * Time::Delta()));
    }

    SharedObject<SceneObject> _character;
    Shared<float> _speed;
};

// Stores the time of the same clock that IsInBlindAttack measures with, so the two can be
// compared.
class GetGameplaySessionTime final : public Action {
public:
    void Describe(Fields& fields) override { fields.Add("storeResult", _storeResult); }

private:
    void Act() override { _storeResult.Set(SessionClock::Now()); }

    Shared<float> _storeResult;
};

// Turns the root to the target at once. Subclasses change only how it turns, through Turn; Act is
// final and keeps the check that both objects are there. If either is missing the task still
// succeeds.
class LookAt : public Action {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("target", _target);
        fields.Add("rotationRoot", _rotationRoot);
    }

private:
    virtual void Turn(SceneObject& root, Vec3 aim) const { root.LookAt(aim); }

    void Act() final
    {
        if (_target && _rotationRoot) {
            Turn(*_rotationRoot, _target->Position());
        }
    }

    SharedObject<SceneObject> _target;
    SharedObject<SceneObject> _rotationRoot;
};

class LookAtSmoothly final : public LookAt {
public:
    void Describe(Fields& fields) override
    {
        LookAt::Describe(fields);
        fields.Optional("rotateOnlyHorizontally", _rotateOnlyHorizontally);
    }

private:
    // Share of the remaining turn covered per second. A frame of 0.02 s covers 0.08 of it, and one
    // of 0.25 s or longer completes it, as the clamp stops it from overshooting.
    static constexpr float TurnRate = 4.0f;

    void Turn(SceneObject& root, Vec3 aim) const override
    {
        const Vec3 toAim = aim - root.Position();
        const Vec3 direction = Normalized(_rotateOnlyHorizontally ? Flat(toAim) : toAim);
        // There is no direction to face when the aim is at the root itself, or straight above or
        // below it in the horizontal case. The rotation then stays as it is.
        if (direction != Vec3(0.0f)) {
            root.SetRotation(
                Slerp(root.Rotation(), LookRotation(direction, root.Up()), Clamp01(Time::Delta() * TurnRate)));
        }
    }

    bool _rotateOnlyHorizontally = false;
};

// Jumps to the given scale and eases back to 1. The task is over in its first tick while the tween
// runs on, and the host ends at scale 1 whatever it had before.
class ScaleKnockback final : public Action {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("scaleFactor", _scaleFactor);
        fields.Add("duration", _duration);
    }

private:
    void Act() override
    {
        Host().SetLocalScale(_scaleFactor.Get());
        Tweens::Scale(&Host(), Host(), 1.0f, _duration.Get());
    }

    Shared<float> _scaleFactor;
    Shared<float> _duration;
};

// One class for both questions: the flag says which answer counts as met. Health of exactly zero
// counts as dead.
template <bool WantsHealthLeft>
class HealthCondition final : public Condition {
public:
    void Describe(Fields& fields) override { fields.Add("health", _health); }

private:
    bool IsMet() override { return (_health->Current() > 0.0f) == WantsHealthLeft; }

    SharedObject<Health> _health;
};

/// Fails for "interval" seconds from a tick in which "isAttacking" is true, and succeeds otherwise.
class IsInBlindAttack final : public Condition {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("interval", _interval);
        fields.Optional("isAttacking", _isAttacking);
    }

private:
    [[nodiscard]] bool HasPassed() const
    {
        // Before the first attack there is no start time, which counts as passed.
        return !_attackStartTime || _interval.Get() <= SessionClock::Now() - *_attackStartTime;
    }

    bool IsMet() override
    {
        // Only a finished interval can be restarted, so attacking throughout does not keep pushing
        // the end back. With an interval of 2 and an attack at 10, ticks fail from 10 until 12. If
        // "isAttacking" is still true at 12, a new interval starts there and that tick fails as
        // well.
        if (HasPassed() && _isAttacking.Get()) {
            _attackStartTime = SessionClock::Now();
        }
        // Asked again because the start time may just have been set.
        return HasPassed();
    }

    Shared<float> _interval;
    Shared<bool> _isAttacking;
    std::optional<float> _attackStartTime;
};

class IsInFront final : public Condition {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("goal", _goal);
        fields.Add("head", _head);
    }

private:
    // In degrees to either side, so the whole cone is 40 wide. The goal's direction is flattened
    // but the head's forward is not: a head tilted up or down by 20 degrees or more sees nothing
    // in front.
    static constexpr float WidestAngle = 20.0f;

    bool IsMet() override
    {
        const Vec3 direction = Normalized(Flat(_goal->Position() - _head->Position()));
        // A goal directly above or below the head has no horizontal direction, and is not in
        // front.
        return direction != Vec3(0.0f) && AngleBetween(direction, _head->Forward()) < WidestAngle;
    }

    SharedObject<SceneObject> _goal;
    SharedObject<SceneObject> _head;
};

/// The range is read once in a life.
class IsInRange final : public Condition {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("goal", _goal);
        fields.Add("range", _range);
    }

private:
    // Squared once to spare a root in each check: a range of 3 becomes 9, and a goal exactly 3
    // away is still in range. Height counts toward the distance.
    void OnAwake() override { _rangeSqr = _range.Get() * _range.Get(); }
    bool IsMet() override { return LengthSquared(_goal->Position() - Host().Position()) <= _rangeSqr; }

    SharedObject<SceneObject> _goal;
    Shared<float> _range;
    float _rangeSqr = 0.0f;
};

}

void RegisterEnemyTasks()
{
    Types::Register<ActivateObjects, ApplyDamage, Die, SetDie, FloatTowards, GetGameplaySessionTime, LookAt,
        LookAtSmoothly, ScaleKnockback, IsInBlindAttack, IsInFront, IsInRange>();
    // These go by names other than their classes'. Trees refer to the names, so renaming one here
    // breaks the trees that use it.
    Types::RegisterAs<MoveStraight>("MoveTowards");
    Types::RegisterAs<HealthCondition<true>>("IsAlive");
    Types::RegisterAs<HealthCondition<false>>("IsDead");
}

}
