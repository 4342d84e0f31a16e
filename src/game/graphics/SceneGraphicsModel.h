#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class ScenesModel;
class SettingsModel;
struct SceneTintInfo;

/// Gives the current scene its tint.
class SceneGraphicsModel final : public ModelBase {
public:
    SceneGraphicsModel(const SettingsModel& settingsModel, const ScenesModel& scenesModel);

    /// Null switches the tint off.
    static void TrySetupTint(const SceneTintInfo* info);
};

}
