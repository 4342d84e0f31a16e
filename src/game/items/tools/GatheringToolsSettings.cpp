/*
 * Reads the level caps by scene and the hit cones by tool type, and finds them by a linear search
 * in which the first match wins. A failed lookup logs an error and falls back to another value, so
 * callers get no sign of it.
 */
#include "game/items/tools/GatheringToolsSettings.h"

namespace Dustreach {

void GatheringToolTypeSettings::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("raycastDistance", raycastDistance).AtLeast(0.0);
    fields.Add("raycastAngle", raycastAngle).AtLeast(0.0).AtMost(360.0);
    fields.Optional("dealsAoeDamage", dealsAoeDamage);
}

void GatheringToolsSettings::Describe(Fields& fields)
{
    fields.Optional("capsByScene", _capsByScene);
    fields.Add("settingsByType", _settingsByType);
}

void GatheringToolsSettings::AfterRead() const
{
    // `GetSettingsForType` falls back to the last entry, which an empty list does not have, so
    // such content is refused here.
    if (_settingsByType.empty()) {
        throw ContentError("expected the settings of at least one type of tool");
    }
}

int GatheringToolsSettings::GetMainToolCap(Scene scene) const
{
    for (const auto& [cappedScene, cap] : _capsByScene) {
        if (cappedScene == scene) {
            return cap;
        }
    }
    OrvoLogger::LogError("Gathering tool level cap is not setup for scene {}.", scene);
    // With no caps at all the level is unlimited; otherwise the last entry in list order counts,
    // not the highest.
    return _capsByScene.empty() ? std::numeric_limits<int>::max() : _capsByScene.back().second;
}

const GatheringToolTypeSettings& GatheringToolsSettings::GetSettingsForType(GatheringToolType type) const
{
    const auto found = std::ranges::find(_settingsByType, type, &GatheringToolTypeSettings::type);
    if (found == _settingsByType.end()) {
        OrvoLogger::LogError("Gathering tool type {} is not configurated.", type);
        return _settingsByType.back();
    }
    return *found;
}

}
