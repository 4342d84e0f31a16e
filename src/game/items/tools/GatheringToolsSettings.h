#pragma once

#include "game/flow/Scene.h"
#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach {

/// The cone in which a kind of tool hits.
struct GatheringToolTypeSettings {
    GatheringToolType type = GatheringToolType::Undefined;
    float raycastDistance = 0.0f;
    /// The whole cone, in degrees.
    float raycastAngle = 0.0f;
    bool dealsAoeDamage = true;

    void Describe(Fields& fields);
};

class GatheringToolsSettings {
public:
    void Describe(Fields& fields);
    void AfterRead() const;

    /// The highest level of the main tool that can be made in a scene. One that is not listed has the last cap.
    [[nodiscard]] int GetMainToolCap(Scene scene) const;
    /// A type that is not listed has the last settings.
    [[nodiscard]] const GatheringToolTypeSettings& GetSettingsForType(GatheringToolType type) const;
    [[nodiscard]] const std::vector<GatheringToolTypeSettings>& SettingsForTypes() const { return _settingsByType; }

private:
    std::vector<std::pair<Scene, int>> _capsByScene;
    std::vector<GatheringToolTypeSettings> _settingsByType;
};

}
