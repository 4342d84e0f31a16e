/*
 * Lists a tint colour for each scene that has one and finds it by a linear search.
 */
#pragma once

#include "game/flow/Scene.h"

namespace Dustreach {

struct SceneTintInfo {
    Scene scene = Scene::None;
    Color color;

    void Describe(Fields& fields)
    {
        fields.Add("scene", scene);
        fields.Add("color", color);
    }
};

struct GlobalTintSettings {
    std::vector<SceneTintInfo> tints;

    void Describe(Fields& fields) { fields.Add("tints", tints); }

    /// Null for a scene without a tint.
    [[nodiscard]] const SceneTintInfo* Get(Scene scene) const
    {
        const auto entry = std::ranges::find(tints, scene, &SceneTintInfo::scene);
        // Points into the vector, so it holds only until `tints` changes. If a scene is listed
        // twice, the first entry counts.
        return entry != tints.end() ? &*entry : nullptr;
    }
};

}
