/*
 * Looks up the current scene's tint once, on construction, and writes it to the global shader
 * state.
 */
#include "game/graphics/SceneGraphicsModel.h"

#include "engine/render/Graphics.h"
#include "game/flow/ScenesModel.h"
#include "game/graphics/GlobalTintSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

SceneGraphicsModel::SceneGraphicsModel(const SettingsModel& settingsModel, const ScenesModel& scenesModel)
{
    TrySetupTint(settingsModel.Local().GlobalTint().Get(scenesModel.CurrentScene()));
}

void SceneGraphicsModel::TrySetupTint(const SceneTintInfo* info)
{
    // Set in both cases, since the keyword is global and would otherwise keep the state of an
    // earlier scene.
    Graphics::SetKeyword(GraphicsName::UseGlobalTintKeyword, info != nullptr);
    if (info) {
        Graphics::SetGlobalColor(GraphicsName::GlobalTintColor, info->color);
    }
}

}
