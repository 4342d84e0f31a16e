/*
 * Raises the upgradable to its last level once its destructible is initialised and no longer
 * alive. Both objects' events and the enabling itself lead to the same check.
 */
#include "game/world/upgradables/UpgradableBlocker.h"

#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach::Gameplay {

void UpgradableBlocker::Describe(Fields& fields)
{
    fields.Add("destructibleObject", _destructibleObject);
}

void UpgradableBlocker::OnEnable()
{
    GetUpgradableObject().Initialized.Subscribe(this, &UpgradableBlocker::GiveWayIfDestroyed);
    _destructibleObject->Initialized.Subscribe(this, &UpgradableBlocker::GiveWayIfDestroyed);
    _destructibleObject->Destroyed.Subscribe(this, &UpgradableBlocker::GiveWayIfDestroyed);
    // The events may already have passed before this was enabled, so the state is checked
    // directly.
    GiveWayIfDestroyed();
}

void UpgradableBlocker::GiveWayIfDestroyed()
{
    UpgradableObject& upgradable = GetUpgradableObject();
    if (upgradable.IsInitialized() && _destructibleObject->IsInitialized() && !_destructibleObject->IsAlive()) {
        // Passing false plays the particles and does not raise Initialized, which would call this
        // method again.
        upgradable.SetLevel(upgradable.MaxLevel(), false);
    }
}

}
