/*
 * Registers a trigger under its id on creation and removes it on destruction; None is skipped in
 * both, which keeps the calls paired.
 */
#include "game/world/props/Companions.h"

#include "game/flow/scenes/SceneObjectsRegistry.h"

namespace Dustreach::Gameplay {

void ComingSoonTrigger::OnCreate()
{
    if (_triggerId != TriggerId::None) {
        SceneObjectsRegistry::Include(static_cast<int>(_triggerId), *this);
    }
}

void ComingSoonTrigger::OnDestroy()
{
    if (_triggerId != TriggerId::None) {
        SceneObjectsRegistry::Exclude<ComingSoonTrigger>(static_cast<int>(_triggerId));
    }
}

}
