/*
 * Turns the destruction of the linked destructible into the chest's own `Opened` event, which
 * passes the chest along.
 */
#include "game/expeditions/Chest.h"

#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach {

void Chest::Describe(Fields& fields)
{
    fields.Add("destructibleObject", _destructibleObject);
}

void Chest::OnCreate()
{
    _destructibleObject->Destroyed.Subscribe(this, [this] { Opened.Raise(*this); });
}

void Chest::OnDestroy()
{
    // The destructible may be gone before its chest.
    if (_destructibleObject) {
        _destructibleObject->Destroyed.Unsubscribe(this);
    }
}

}
