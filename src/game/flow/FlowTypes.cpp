/*
 * Enters the boot component, the persistent models' holder, the UI model, the two scene contexts
 * and the four flow windows in the engine's type registry, through two `Types::Register` calls.
 */
#include "game/flow/FlowTypes.h"

#include "game/flow/Game.h"
#include "game/flow/PersistentModelsHolder.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/flow/windows/GameEndWindow.h"
#include "game/flow/windows/GameLoadingWindow.h"
#include "game/flow/windows/SaveNotice.h"
#include "game/flow/windows/SceneLoadingWindow.h"
#include "game/models/UIModel.h"

namespace Dustreach {

void RegisterFlowTypes()
{
    Types::Register<Game, PersistentModelsHolder, UIModel, SceneContext, GameplaySceneContext>();
    Types::Register<GameLoadingWindow, SceneLoadingWindow, GameEndWindow, SaveNotice>();
}

}
