/*
 * Registers a zone under its id and records the first entry; one restored as entered never raises
 * OnEnter.
 */
#include "game/world/collectables/SingleEnterTrigger.h"

#include "game/flow/scenes/SceneObjectsRegistry.h"

namespace Dustreach::Gameplay {

void SingleEnterTrigger::OnCreate()
{
    GuidOwner::OnCreate();
    SceneObjectsRegistry::IncludeGuidOwner(Guid(), *this);
}

void SingleEnterTrigger::OnDestroy()
{
    SceneObjectsRegistry::ExcludeGuidOwner<SingleEnterTrigger>(Guid());
}

void SingleEnterTrigger::Init(bool entered)
{
    // Swapping the flag in the test itself means that a listener calling back in can't raise the
    // event twice.
    if (!std::exchange(_isInitialized, true)) {
        _entered = entered;
        OnInitialized.Raise();
    }
}

void SingleEnterTrigger::OnEntered()
{
    if (!std::exchange(_entered, true)) {
        _isDirty = true;
        Log::Info("Enter {} <-> {}", Host().Name(), Guid());
        OnEnter.Raise();
    }
}

}
