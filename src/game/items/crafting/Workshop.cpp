/*
 * Makes a scene workshop findable and shows the state it is given. It is registered by workshop
 * id, and by task id where it has one, from OnCreate to OnDestroy. SetState then drives the
 * animation and tells the listeners.
 */
#include "game/items/crafting/Workshop.h"

#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/items/crafting/WorkshopAnimation.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach {

using Gameplay::SceneObjectsRegistry;
using Gameplay::TaskObjectId;

void Workshop::Describe(Fields& fields)
{
    fields.Add("id", _id);
    fields.Optional("taskId", _taskId);
    fields.Add("product", _product);
    fields.Optional("name", _name);
    fields.Optional("icon", _icon);
    fields.Optional("uiOwner", _uiOwner);
    fields.Optional("productionAvailableContainer", _productionAvailableContainer);
    fields.Optional("workshopAnimation", _workshopAnimation);
    fields.Optional("craftResultPosition", _craftResultPosition);
}

void Workshop::OnCreate()
{
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::IncludeTaskObject(_taskId, *this);
    }
    SceneObjectsRegistry::Include(static_cast<int>(_id), *this);
}

void Workshop::OnDestroy()
{
    // The same test as in OnCreate, so a task id is excluded only if it was included.
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::ExcludeTaskObject<Workshop>(_taskId);
    }
    SceneObjectsRegistry::Exclude<Workshop>(static_cast<int>(_id));
}

Vec3 Workshop::CraftResultPosition() const
{
    // Without a marker object the position is that of the workshop's own host.
    return (_craftResultPosition ? *_craftResultPosition : Host()).Position();
}

void Workshop::SetState(bool isProductionInProcess)
{
    // Stored before the event is raised, so a listener that asks IsProductionInProcess gets the
    // new value. The event goes out on every call, even when the state is the same as before.
    _isProductionInProcess = isProductionInProcess;
    if (_workshopAnimation) {
        _workshopAnimation->SetState(isProductionInProcess);
    }
    StateChanged.Raise(isProductionInProcess);
}

void Workshop::SetProductionAvailability(bool isAvailable)
{
    if (_productionAvailableContainer) {
        _productionAvailableContainer->SetActive(isAvailable);
    }
}

}
