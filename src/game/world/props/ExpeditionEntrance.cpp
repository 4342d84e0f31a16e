/*
 * Registers an entrance in the scene registry on creation and removes it on destruction, under a
 * trigger id, a task object id, both or neither.
 */
#include "game/world/props/ExpeditionEntrance.h"

#include "game/flow/scenes/SceneObjectsRegistry.h"

namespace Dustreach {

void ExpeditionEntrance::Describe(Fields& fields)
{
    fields.Optional("triggerId", _triggerId);
    fields.Optional("taskId", _taskId);
}

void ExpeditionEntrance::OnCreate()
{
    if (_triggerId != Gameplay::TriggerId::None) {
        Gameplay::SceneObjectsRegistry::Include(static_cast<int>(_triggerId), *this);
    }
    // The two ids are independent, so each has its own test.
    if (_taskId != Gameplay::TaskObjectId::None) {
        Gameplay::SceneObjectsRegistry::IncludeTaskObject(_taskId, *this);
    }
}

void ExpeditionEntrance::OnDestroy()
{
    // The tests mirror those in OnCreate, so only what was registered is removed.
    if (_triggerId != Gameplay::TriggerId::None) {
        Gameplay::SceneObjectsRegistry::Exclude<ExpeditionEntrance>(static_cast<int>(_triggerId));
    }
    if (_taskId != Gameplay::TaskObjectId::None) {
        Gameplay::SceneObjectsRegistry::ExcludeTaskObject<ExpeditionEntrance>(_taskId);
    }
}

}
