/*
 * Holds the tasks that have no child tasks: waits, chances, events, comparisons, changes to
 * variables, and calls to an animator. Most of them answer in the tick in which they begin, while
 * the waiting ones return `Running` and are ticked again. They work on each other and on the game
 * through the tree, by variables in their `Shared` fields and by its events.
 */
#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTypes.h"

namespace Engine::Behaviour {

namespace {

using enum TaskStatus;

class Idle final : public Task {
    TaskStatus OnTick() override { return Running; }
};

class WaitSeconds final : public Task {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("seconds", _seconds);
        fields.Optional("plusUpTo", _randomExtra).AtLeast(0.0);
    }

private:
    void OnBegin() override
    {
        // The extra is drawn anew at each beginning, so a repeated wait of 2 seconds plus up to 1
        // may last 2.3 and then 2.8.
        _left = _seconds.Get() + (_randomExtra > 0.0f ? Random::Range(0.0f, _randomExtra) : 0.0f);
    }

    TaskStatus OnTick() override
    {
        // Tested before this frame's time is taken off: 0.25 seconds at 0.1 a frame run for three
        // ticks and succeed in the fourth. A wait of zero succeeds in its first tick.
        if (_left <= 0.0f) {
            return Success;
        }
        _left -= Time::Delta();
        return Running;
    }

    Shared<float> _seconds;
    float _randomExtra = 0.0f;
    float _left = 0.0f;
};

class Chance final : public Condition {
public:
    void Describe(Fields& fields) override { fields.Add("share", _share); }

private:
    // Drawn anew in each tick that reaches it, so below a `Priority` the answer may change from
    // frame to frame.
    bool IsMet() override { return Random::Value() < _share.Get(); }

    Shared<float> _share;
};

class EventTask : public Task {
public:
    void Describe(Fields& fields) override { fields.Add("event", _event); }

protected:
    std::string _event;
};

class Send final : public EventTask {
    TaskStatus OnTick() override
    {
        // `On` makes the event on first use, so a name without subscribers can be sent too.
        Tree().On(_event).Raise();
        return Success;
    }
};

class Received final : public EventTask {
    TaskStatus OnTick() override { return SuccessIf(Tree().HasReceived(_event)); }
};

// Holds its place in a `Sequence` until the event is there, where `Received` would fail at once.
class WaitFor final : public EventTask {
    TaskStatus OnTick() override { return Tree().HasReceived(_event) ? Success : Running; }
};

class IsTrue final : public Condition {
public:
    void Describe(Fields& fields) override { fields.Add("value", _value); }

private:
    bool IsMet() override { return _value.Get(); }

    Shared<bool> _value;
};

/// A task on two values, written `{"Less": ["$BugsCount", 3]}`.
template <typename T>
class PairTask : public Task {
public:
    void Describe(Fields& fields) override { fields.Add("values", _values); }

    void AfterRead() override
    {
        // `First` and `Second` index the list without a test, so they rely on this.
        if (_values.size() != 2) {
            throw ContentError("expected a list of two values");
        }
    }

protected:
    [[nodiscard]] Shared<T>& First() { return _values[0]; }
    [[nodiscard]] T Second() const { return _values[1].Get(); }

private:
    std::vector<Shared<T>> _values;
};

// `Less` on a variable and 3 succeeds at 2 and fails at 3. Whole variables are read as fractional
// ones.
template <typename Order>
class Compare final : public PairTask<float> {
    TaskStatus OnTick() override { return SuccessIf(Order()(First().Get(), Second())); }
};

template <typename T>
class Assign final : public PairTask<T> {
    TaskStatus OnTick() override
    {
        this->First().Set(this->Second());
        return Success;
    }
};

template <typename Operation>
class Calculate final : public PairTask<float> {
    TaskStatus OnTick() override
    {
        // The first value is both operand and target: subtracting 1 from 3 stores 2. A whole
        // variable rounds what it is given, so adding 0.25 to 3 leaves it at 3, however often it
        // is done.
        First().Set(Operation()(First().Get(), Second()));
        return Success;
    }
};

/// Works on the given animator, or else on the first one at or below the tree's object.
class AnimatorTask : public Task {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("name", _name);
        fields.Optional("animator", _animator);
    }

private:
    virtual void Apply(Animator& animator, const std::string& name) const = 0;

    TaskStatus OnTick() final
    {
        // The test looks the object up, so a given animator that is gone by now also leads to the
        // search, which takes in inactive objects.
        Animator* animator = _animator ? _animator.Find() : Host().FindInChildren<Animator>(Engine::Inactive::Include);
        if (animator) {
            Apply(*animator, _name.Get());
        }
        return SuccessIf(animator != nullptr);
    }

    Shared<std::string> _name;
    SharedObject<Animator> _animator;
};

class PlayAnimation final : public AnimatorTask {
public:
    void Describe(Fields& fields) override
    {
        AnimatorTask::Describe(fields);
        fields.Optional("fade", _fade).AtLeast(0.0);
    }

private:
    void Apply(Animator& animator, const std::string& name) const override { animator.Play(name, _fade); }

    float _fade = Animator::DefaultFade;
};

class SetAnimatorTrigger final : public AnimatorTask {
    void Apply(Animator& animator, const std::string& name) const override { animator.SetTrigger(name); }
};

class SetAnimatorBool final : public AnimatorTask {
public:
    void Describe(Fields& fields) override
    {
        AnimatorTask::Describe(fields);
        fields.Optional("value", _value);
    }

private:
    void Apply(Animator& animator, const std::string& name) const override { animator.SetBool(name, _value.Get()); }

    // Content that leaves the value out switches the bool on.
    Shared<bool> _value{true};
};

}

void RegisterLeaves()
{
    Types::Register<Idle, Chance, Send, Received, WaitFor, IsTrue, PlayAnimation, SetAnimatorTrigger,
        SetAnimatorBool>();
    // Content finds a task by this string, so changing one breaks the trees that use it.
    Types::RegisterAs<WaitSeconds>("Wait");
    Types::RegisterAs<Compare<std::less<>>>("Less");
    Types::RegisterAs<Compare<std::greater<>>>("Greater");
    Types::RegisterAs<Assign<bool>>("SetBool");
    Types::RegisterAs<Assign<float>>("SetNumber");
    Types::RegisterAs<Calculate<std::plus<>>>("Add");
    Types::RegisterAs<Calculate<std::minus<>>>("Subtract");
}

}
