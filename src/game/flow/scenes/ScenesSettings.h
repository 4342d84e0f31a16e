#pragma once

#include "game/flow/Scene.h"

namespace Dustreach {

struct SceneSettings {
    Scene scene = Scene::None;
    /// As the player reads it.
    std::string name;

    void Describe(Fields& fields)
    {
        fields.Add("scene", scene);
        fields.Add("name", name);
    }
};

struct ScenesSettings {
    std::vector<SceneSettings> settings;

    void Describe(Fields& fields) { fields.Add("settings", settings); }

    /// An unlisted scene is logged, and gets the last entry; null when there are none.
    [[nodiscard]] const SceneSettings* Get(Scene scene) const
    {
        if (const auto entry = std::ranges::find(settings, scene, &SceneSettings::scene); entry != settings.end()) {
            return &*entry;
        }
        OrvoLogger::LogError("Scene {} settings not found.", scene);
        return settings.empty() ? nullptr : &settings.back();
    }
};

}
