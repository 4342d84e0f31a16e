/*
 * Lists the recipes for the models that live for the whole run. Most are made by Sync or Async,
 * which work out the constructor's arguments themselves. The small functions at the top cover what
 * those can't: models that exist already, and one that needs an argument which isn't a dependency.
 */
#include "game/boot/ModelLists.h"
#include "game/boot/ModelRecipes.h"
#include "game/bridges/AudioModel.h"
#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/GameLoadingModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/graphics/CamerasModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ItemsCleanUpModel.h"
#include "game/items/RenewableItemsModel.h"
#include "game/items/StatsReportModel.h"
#include "game/items/perks/PerksModel.h"
#include "game/meta/missions/DailyMissionsModel.h"
#include "game/meta/pass/BattlePassModel.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/models/device/GraphicsQualityModel.h"
#include "game/models/device/HapticModel.h"
#include "game/models/saving/GameUpdateModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/hud/DesktopKeysModel.h"

namespace Dustreach {

namespace {

// Hands out the one existing instance, so that the holder and the code that calls
// SavingModel::Instance() work on the same object.
Ref<IModel> TheSavingModel(const ModelContext&)
{
    return Ref<IModel>(&SavingModel::Instance());
}

// This model too exists before the recipe runs: the holder of the persistent models provides it,
// and nothing is constructed.
Ref<IModel> TheUIModel(const ModelContext& context)
{
    return Ref<IModel>(&context.persistent.UIFacade());
}

// The pool is passed by hand because a Dependency turns only into a model, a holder, the state
// machine or the settings. It goes first, and Construct adds dependencies after it until the
// constructor is satisfied.
Ref<IModel> MakeFlyingResourcesModel(const ModelContext& context)
{
    return Construct<FlyingResourcesModel>(context, context.persistent.FlyingResourceViewsPool());
}

}

ModelList PersistentModels()
{
    // The entries written out in braces name their function themselves. Where they leave out
    // isSync, as the flying resources do, the model loads as an Async one does.
    return {
        {.create = TheSavingModel, .isSync = true},
        {.create = TheUIModel, .isSync = true},
        Sync<ScenesModel>(),
        Sync<CamerasModel>(),
        Sync<SceneSwitchingModel>(),
        Async<GlobalProgressModel>(),
        Async<GameLoadingModel>(),
        Sync<TimeModel>(),
        Async<SettingsModel>(),
        Async<PlexoraModel>(),
        Sync<GameUpdateModel>(),
        Async<StatisticsModel>(),
        Async<InventoryModel>(),
        Async<ItemsCleanUpModel>(),
        {.create = MakeFlyingResourcesModel},
        Async<FlyingResourcesFacadeModel>(),
        Async<RenewableItemsModel>(),
        Async<StatsReportModel>(),
        Async<AudioModel>(),
        Async<HapticModel>(),
        Async<GraphicsQualityModel>(),
        Async<StoreModel>(),
        Async<ExpeditionsModel>(),
        Async<AlienMinesModel>(),
        Async<ExpeditionsFacadeModel>(),
        Async<DailyMissions::DailyMissionsModel>(),
        Async<PerksModel>(),
        Async<DesktopKeysModel>(),
        Async<BattlePass::BattlePassModel>(),
    };
}

}
