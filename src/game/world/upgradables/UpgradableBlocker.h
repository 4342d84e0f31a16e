#pragma once

#include "game/world/upgradables/UpgradableObject.h"

namespace Dustreach::Gameplay {

class DestructibleObject;

/// Makes the upgradable beside it show its last level once a destructible is gone. The saved record stays as it is.
class UpgradableBlocker final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] UpgradableObject& GetUpgradableObject() const { return Host().Get<UpgradableObject>(); }

private:
    void OnEnable() override;
    void OnDisable() override { EndSubscriptions(); }
    void GiveWayIfDestroyed();

    Handle<DestructibleObject> _destructibleObject;
};

}
