/*
 * Shows an upgradable's level by activating one of its level objects, and works out whether the
 * player may interact with it. SetLevel is the entry point: it switches the level, plays the
 * particles unless it is initialising, renews the permission and then raises the events.
 * Interaction needs both the task locker's consent and that of the other upgradables, and either
 * change refreshes the two state objects.
 */
#include "game/world/upgradables/UpgradableObject.h"

#include "audio/Sounds.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach::Gameplay {

void UpgradableObjectLevel::Describe(Fields& fields)
{
    fields.Add("particles", _particles);
    fields.Optional("particlesSfxOverride", _particlesSfxOverride);
}

void UpgradableObjectLevel::OnCreate()
{
    for (const Handle<ParticleSystem>& particles : _particles) {
        // The particle objects stay hidden until PlayParticles activates them.
        particles->Host().SetActive(false);
    }
}

void UpgradableObjectLevel::PlayParticles() const
{
    for (const Handle<ParticleSystem>& particles : _particles) {
        // Switching off first makes the next line a fresh activation, even if the object is still
        // active from the last level change.
        particles->Host().SetActive(false);
        particles->Host().SetActive(true);
        if (_particlesSfxOverride) {
            Play3D(_particlesSfxOverride, Host().Position());
        } else {
            Sounds::Play3D(&Sounds::upgradeParticles, Host().Position());
        }
    }
}

void UpgradableObject::Describe(Fields& fields)
{
    fields.Optional("id", _id);
    fields.Optional("taskId", _taskId);
    fields.Optional("levels", _levels);
    fields.Optional("objectsMustBeUpgradedFirst", _objectsMustBeUpgradedFirst);
    fields.Optional("interactableState", _interactableState);
    fields.Optional("notInteractableState", _notInteractableState);
}

void UpgradableObject::OnCreate()
{
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::IncludeTaskObject(_taskId, *this);
    }
    SceneObjectsRegistry::Include(static_cast<int>(_id), *this);
    for (const Handle<UpgradableObject>& dependency : _objectsMustBeUpgradedFirst) {
        // Upgraded is also raised when a dependency gets its first level, so the order in which
        // the objects are initialised does not matter.
        dependency->Upgraded.Subscribe(this, &UpgradableObject::UpdatePermission);
    }
    // Until the first SetLevel the permission flag is false, so the object shows as not
    // interactable.
    ShowInteractability();
}

void UpgradableObject::OnDestroy()
{
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::ExcludeTaskObject<UpgradableObject>(_taskId);
    }
    SceneObjectsRegistry::Exclude<UpgradableObject>(static_cast<int>(_id));
}

UIOwner* UpgradableObject::GetUIOwner() const
{
    return Host().FindInChildren<UIOwner>(Inactive::Include);
}

void UpgradableObject::SetInteractability(bool isInteractable)
{
    _isAllowedByTaskLocker = isInteractable;
    ShowInteractability();
}

void UpgradableObject::SetLevel(int level, bool isInitialization)
{
    // The level is stored first, because UpdatePermission and the listeners read it.
    _level = level;
    for (int index = 0; index < std::ssize(_levels); ++index) {
        // At level 1 of three objects only index 1 is active; a level beyond the list leaves all
        // of them hidden.
        _levels[index]->SetActive(index == level);
    }
    if (!isInitialization) {
        for (const UpgradableObjectLevel* shown : Host().FindAllInChildren<UpgradableObjectLevel>(Inactive::Include)) {
            shown->PlayParticles();
        }
    }
    // This precedes the events, so listeners already see the new permission.
    UpdatePermission();
    if (isInitialization) {
        // The flag is set before the event, since a listener such as UpgradableBlocker tests it.
        _isInitialized = true;
        Initialized.Raise();
    }
    Upgraded.Raise(level);
}

void UpgradableObject::UpdatePermission()
{
    const auto isUpgraded = [](const Handle<UpgradableObject>& dependency) { return dependency->Level() > 0; };
    // With three levels MaxLevel() is 2, so levels 0 and 1 can still be upgraded and 2 cannot.
    // Each dependency must be above level 0; an empty list passes.
    _isAllowedByOtherUpgradables = _level < MaxLevel() && std::ranges::all_of(_objectsMustBeUpgradedFirst, isUpgraded);
    ShowInteractability();
}

void UpgradableObject::ShowInteractability() const
{
    // Both state objects are optional, and when both are set exactly one is active.
    if (_interactableState) {
        _interactableState->SetActive(IsInteractable());
    }
    if (_notInteractableState) {
        _notInteractableState->SetActive(!IsInteractable());
    }
}

}
