#include "game/boot/ModelLists.h"
#include "game/boot/ModelRecipes.h"
#include "game/flow/ScenesModel.h"
#include "game/graphics/SceneGraphicsModel.h"
#include "game/graphics/ShadersPrewarmModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/models/device/HapticModel.h"

namespace Dustreach {

ModelList GameplayModels()
{
    return {
        Async<SceneGraphicsModel>(),
        Async<ShadersPrewarmModel>(),
        Async<CraftModel>(),
    };
}

ModelList LocationModels()
{
    return {};
}

}
