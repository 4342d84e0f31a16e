#pragma once

#include "engine/behaviour/Variable.h"

namespace Engine {

class BehaviourTree;

}

namespace Engine::Behaviour {

ENGINE_ENUM(TaskStatus, Inactive, Failure, Success, Running);

[[nodiscard]] constexpr TaskStatus SuccessIf(bool condition)
{
    return condition ? TaskStatus::Success : TaskStatus::Failure;
}

/// A node of a behaviour tree. Derive from it, describe its inputs, and register the type; content then names it.
/// Every tree has its own copy of each task.
class Task : public Object {
public:
    virtual void Describe(Fields&) {}
    /// May check the fields, and throw a `ContentError`.
    virtual void AfterRead() {}

    TaskStatus Tick(BehaviourTree& tree);
    /// Ends it now if it is running, so that its next tick begins afresh.
    void Abort();
    [[nodiscard]] bool IsRunning() const { return _isRunning; }

protected:
    [[nodiscard]] BehaviourTree& Tree() const { return *_tree; }
    /// The object that the tree steers.
    [[nodiscard]] SceneObject& Host() const;

    /// Once in the tree's life, before the first tick.
    virtual void OnAwake() {}
    /// Before each tick that does not go on from `Running`.
    virtual void OnBegin() {}
    virtual TaskStatus OnTick() { return TaskStatus::Success; }
    /// After it has succeeded, failed or been aborted.
    virtual void OnEnd() {}

private:
    BehaviourTree* _tree = nullptr;
    bool _isRunning = false;
};

/// A task that only looks.
class Condition : public Task {
private:
    [[nodiscard]] virtual bool IsMet() = 0;

    TaskStatus OnTick() final { return SuccessIf(IsMet()); }
};

/// A child of a task. In content it is `"Type"`, `{"Type": fields}`, a list (which is a sequence), or "@file".
struct Branch {
    Task* operator->() const { return task.operator->(); }

    Ref<Task> task;
};

}

namespace Engine {

template <>
struct Codec<Behaviour::Branch> {
    static void Read(Behaviour::Branch& branch, const Json& json, Reader& reader);
    static void Copy(Behaviour::Branch& to, const Behaviour::Branch& from, const Cloner& cloner);
};

}
