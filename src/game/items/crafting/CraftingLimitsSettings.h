#pragma once

#include "game/flow/Scene.h"
#include "game/items/ItemId.h"

namespace Dustreach {

struct ResourceLimitPair {
    ItemId resource = ItemId::Undefined;
    int limit = 0;

    void Describe(Fields& fields);
};

/// How much of each product a location has use for. Making more is warned about, never refused.
struct SceneCraftingLimits {
    Scene scene = Scene::PersistentScene;
    std::vector<ResourceLimitPair> limitsByResource;

    void Describe(Fields& fields);
    /// 0 for an item that is not listed.
    [[nodiscard]] int GetLimit(ItemId id) const;
};

class CraftingLimitsSettings {
public:
    void Describe(Fields& fields);

    /// Empty for a scene that is not listed.
    [[nodiscard]] SceneCraftingLimits GetForScene(Scene scene) const;

private:
    std::vector<SceneCraftingLimits> _limitsByScene;
};

}
