/*
 * Drives the life of a task and reads tasks from content. `Tick` wakes, begins, ticks and ends a
 * task as its state asks, and tasks with children call it on those in turn. Reading brings each
 * form of a branch down to a type name and its fields.
 */
#include "engine/behaviour/Task.h"

#include "engine/behaviour/BehaviourTree.h"

namespace Engine::Behaviour {

TaskStatus Task::Tick(BehaviourTree& tree)
{
    // The tree is null only before the first tick, and is set first so that `OnAwake` can use it.
    if (!std::exchange(_tree, &tree)) {
        OnAwake();
    }
    if (!std::exchange(_isRunning, true)) {
        OnBegin();
    }
    const TaskStatus status = OnTick();
    if (status != TaskStatus::Running) {
        Abort();
    }
    return status;
}

void Task::Abort()
{
    // Cleared before the call, so `OnEnd` runs once for each beginning, and aborting an idle task
    // does nothing.
    if (std::exchange(_isRunning, false)) {
        OnEnd();
    }
}

SceneObject& Task::Host() const
{
    // Valid only from the first tick on, when `_tree` is set.
    return _tree->Host();
}

}

namespace Engine {

using namespace Behaviour;

namespace {

void ReadTask(Branch& branch, const std::string& type, const Json& fields, Reader& reader)
{
    branch.task = Types::Create<Task>(type);
    if (!branch.task) {
        reader.Mismatch("the name of a task", Json(type));
        return;
    }
    Codec<Task>::Read(*branch.task, fields, reader);
}

}

void Codec<Branch>::Read(Branch& branch, const Json& json, Reader& reader)
{
    if (reader.ReadIncluded(json, [&](const Json& included) { Read(branch, included, reader); })) {
        return;
    }
    if (json.IsString()) {
        ReadTask(branch, json.AsString(), Json::MakeObject(), reader);
    } else if (json.IsArray()) {
        ReadTask(branch, "Sequence", json, reader);
    } else if (json.Members().size() == 1) {
        const auto& [type, fields] = json.Members().front();
        const Reader::Step step(reader, type);
        ReadTask(branch, type, fields, reader);
    } else {
        reader.Mismatch("a task, as {\"Type\": fields}", json);
    }
}

void Codec<Branch>::Copy(Branch& to, const Branch& from, const Cloner& cloner)
{
    CopyValue(to.task, from.task, cloner);
}

}
