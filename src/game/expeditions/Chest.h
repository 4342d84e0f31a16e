#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {
class DestructibleObject;
}

namespace Dustreach {

/// A chest of a run, which the character breaks open like any other destructible.
class Chest final : public Component {
public:
    void Describe(Fields& fields) override;

    Event<Chest&> Opened;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<Gameplay::DestructibleObject> _destructibleObject;
};

}
