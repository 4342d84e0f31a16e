/*
 * Registers a place under its task id while it exists, so that a task can find it although it
 * starts out inactive.
 */
#include "game/gameplay/tasks/PointOfInterest.h"

#include "game/flow/scenes/SceneObjectsRegistry.h"

namespace Dustreach::Gameplay {

void PointOfInterest::OnCreate()
{
    CharacterTrigger::OnCreate();
    Host().SetActive(false);
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::IncludeTaskObject(_taskId, *this);
    }
}

void PointOfInterest::OnDestroy()
{
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::ExcludeTaskObject<PointOfInterest>(_taskId);
    }
}

}
