/*
 * Files a pickup under its id, and its task id if it has one, for as long as it exists, and
 * carries out the collecting.
 */
#include "game/world/collectables/CollectableObject.h"

#include "audio/Sounds.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"

namespace Dustreach::Gameplay {

void CollectableObject::Describe(Fields& fields)
{
    GuidOwner::Describe(fields);
    fields.Optional("taskId", _taskObjectId);
    fields.Optional("drop", _drop);
    fields.Optional("collectSoundAddon", _collectSoundAddon);
}

void CollectableObject::OnCreate()
{
    // Comes first, since it may replace the id that the object is registered under below.
    GuidOwner::OnCreate();
    if (_taskObjectId != TaskObjectId::None) {
        SceneObjectsRegistry::IncludeTaskObject(_taskObjectId, *this);
    }
    SceneObjectsRegistry::IncludeGuidOwner(Guid(), *this);
}

void CollectableObject::OnDestroy()
{
    if (_taskObjectId != TaskObjectId::None) {
        SceneObjectsRegistry::ExcludeTaskObject<CollectableObject>(_taskObjectId);
    }
    SceneObjectsRegistry::ExcludeGuidOwner<CollectableObject>(Guid());
}

const ItemsDropConfig& CollectableObject::Collect()
{
    // Marks and hides it before the event, so that listeners already see it as collected.
    Init(true);
    Collected.Raise(*this);
    Play3D(_collectSoundAddon, Host().Position());
    Sounds::Play(&Sounds::collectItem);
    return _drop;
}

void CollectableObject::Init(bool isCollected)
{
    _isCollected = isCollected;
    Host().SetActive(!isCollected);
}

}
