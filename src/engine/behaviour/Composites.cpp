#include "engine/behaviour/BehaviourTypes.h"
#include "engine/behaviour/Task.h"

namespace Engine::Behaviour {

namespace {

using enum TaskStatus;

class Composite : public Task {
public:
    void Describe(Fields& fields) override { fields.Add("children", _children); }

protected:
    void OnEnd() override { AbortFrom(0); }

    void AbortFrom(size_t first)
    {
        for (size_t index = first; index < _children.size(); ++index) {
            _children[index]->Abort();
        }
    }

    std::vector<Branch> _children;
};

/// Runs its children in turn for as long as they end in `GoOn`, and remembers which one is running.
template <TaskStatus GoOn>
class InTurn : public Composite {
protected:
    void OnBegin() override { _current = 0; }

private:
    TaskStatus OnTick() override
    {
        for (; _current < _children.size(); ++_current) {
            if (const TaskStatus status = _children[_current]->Tick(Tree()); status != GoOn) {
                return status;
            }
        }
        return GoOn;
    }

    size_t _current = 0;
};

using Sequence = InTurn<Success>;
using Selector = InTurn<Failure>;

class RandomSelector final : public Selector {
    void OnBegin() override
    {
        Selector::OnBegin();
        for (int left = static_cast<int>(_children.size()); left > 1; --left) {
            std::swap(_children[left - 1], _children[Random::Range(0, left)]);
        }
    }
};

/// A selector that asks from the top in every tick, so an earlier child takes over from a running later one.
class Priority final : public Composite {
    TaskStatus OnTick() override
    {
        for (size_t index = 0; index < _children.size(); ++index) {
            if (const TaskStatus status = _children[index]->Tick(Tree()); status != Failure) {
                AbortFrom(index + 1);
                return status;
            }
        }
        return Failure;
    }
};

/// Runs all of its children at once, until one fails or all have succeeded.
class Parallel final : public Composite {
    void OnBegin() override { _isFirstTick = true; }

    TaskStatus OnTick() override
    {
        const bool startsAll = std::exchange(_isFirstTick, false);
        for (const Branch& child : _children) {
            if ((startsAll || child->IsRunning()) && child->Tick(Tree()) == Failure) {
                return Failure;
            }
        }
        return std::ranges::any_of(_children, [](const Branch& child) { return child->IsRunning(); }) ? Running
                                                                                                      : Success;
    }

    bool _isFirstTick = true;
};

/// Runs all of its children at once, and ends as the first of them does.
class Race final : public Composite {
    TaskStatus OnTick() override
    {
        for (const Branch& child : _children) {
            if (const TaskStatus status = child->Tick(Tree()); status != Running) {
                return status;
            }
        }
        return Running;
    }
};

}

void RegisterComposites()
{
    Types::RegisterAs<Sequence>("Sequence");
    Types::RegisterAs<Selector>("Selector");
    Types::Register<RandomSelector, Priority, Parallel, Race>();
}

}
