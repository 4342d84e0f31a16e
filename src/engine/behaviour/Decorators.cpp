#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTypes.h"

namespace Engine::Behaviour {

namespace {

using enum TaskStatus;

class Decorator : public Task {
public:
    void Describe(Fields& fields) override { fields.Add("do", _child); }

protected:
    TaskStatus TickChild() { return _child->Tick(Tree()); }
    void OnEnd() override { _child->Abort(); }

    Branch _child;
};

class Not final : public Decorator {
    TaskStatus OnTick() override
    {
        const TaskStatus status = TickChild();
        return status == Running ? Running : SuccessIf(status == Failure);
    }
};

/// Succeeds however its child ends.
class Try final : public Decorator {
    TaskStatus OnTick() override { return TickChild() == Running ? Running : Success; }
};

/// Begins its child again in the tick after it has ended, however it did: `times` in all, or for ever.
class Repeat final : public Decorator {
public:
    void Describe(Fields& fields) override
    {
        Decorator::Describe(fields);
        fields.Optional("times", _times);
    }

private:
    void OnBegin() override { _rounds = 0; }

    TaskStatus OnTick() override
    {
        if (TickChild() == Running) {
            return Running;
        }
        return ++_rounds == _times.Get() ? Success : Running;
    }

    Shared<int> _times;
    int _rounds = 0;
};

/// Repeats its child until that ends in `Goal`, and then succeeds.
template <TaskStatus Goal>
class RepeatUntil final : public Decorator {
    TaskStatus OnTick() override { return TickChild() == Goal ? Success : Running; }
};

/// Repeats its child for a time, and then succeeds.
class For final : public Decorator {
public:
    void Describe(Fields& fields) override
    {
        Decorator::Describe(fields);
        fields.Add("seconds", _seconds);
    }

private:
    void OnBegin() override { _left = _seconds.Get(); }

    TaskStatus OnTick() override
    {
        if (_left <= 0.0f) {
            return Success;
        }
        _left -= Time::Delta();
        TickChild();
        return Running;
    }

    Shared<float> _seconds;
    float _left = 0.0f;
};

/// Runs its child only as long as a condition holds, which it asks in every tick.
class While final : public Decorator {
public:
    void Describe(Fields& fields) override
    {
        Decorator::Describe(fields);
        fields.Add("is", _condition);
    }

private:
    TaskStatus OnTick() override { return _condition->Tick(Tree()) == Success ? TickChild() : Failure; }

    Branch _condition;
};

/// Fails for a time after its child has succeeded.
class Cooldown final : public Decorator {
public:
    void Describe(Fields& fields) override
    {
        Decorator::Describe(fields);
        fields.Add("seconds", _seconds);
    }

private:
    TaskStatus OnTick() override
    {
        if (Time::Now() < _readyAt) {
            return Failure;
        }
        const TaskStatus status = TickChild();
        if (status == Success) {
            _readyAt = Time::Now() + _seconds.Get();
        }
        return status;
    }

    Shared<float> _seconds;
    float _readyAt = 0.0f;
};

/// Runs for ever, and begins its child afresh whenever the event arrives. Below a `Parallel` it misses none.
class On final : public Decorator {
public:
    void Describe(Fields& fields) override
    {
        Decorator::Describe(fields);
        fields.Add("event", _event);
    }

private:
    TaskStatus OnTick() override
    {
        const bool hasArrived = Tree().HasReceived(_event);
        if (hasArrived) {
            _child->Abort();
        }
        if (hasArrived || _child->IsRunning()) {
            TickChild();
        }
        return Running;
    }

    std::string _event;
};

}

void RegisterDecorators()
{
    Types::Register<Not, Try, Repeat, For, While, Cooldown, On>();
    Types::RegisterAs<RepeatUntil<Success>>("UntilSuccess");
    Types::RegisterAs<RepeatUntil<Failure>>("UntilFailure");
}

}
