/*
 * Lists the recipes for the models of play: those for playable scenes in general and those that
 * only story locations add. Each entry is made by Async, which wraps the construction of one model
 * in a function, so calling these lists creates no model. The states join the lists and keep the
 * order of the entries. Includes that match no entry, such as InventoryModel and TimeModel, name
 * persistent models that a constructor here can ask for.
 */
#include "game/analytics/AnalyticsModel.h"
#include "game/boot/ModelLists.h"
#include "game/boot/ModelRecipes.h"
#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/gameplay/character/CharacterAnimationModel.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/gameplay/character/CharacterMovementModel.h"
#include "game/gameplay/character/CharacterSpawnModel.h"
#include "game/gameplay/character/CharacterVisualModel.h"
#include "game/gameplay/character/InputModel.h"
#include "game/gameplay/combat/CharacterCombatModel.h"
#include "game/gameplay/combat/EnemiesCombatModel.h"
#include "game/gameplay/effects/VisualEffectsModel.h"
#include "game/gameplay/gathering/BoostersModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/gameplay/world-ui/WorldSpaceUIModel.h"
#include "game/graphics/SceneGraphicsModel.h"
#include "game/graphics/ShadersPrewarmModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/RenewableItemsModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/meta/notifications/LocalNotificationsModel.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/meta/statistics/StatisticsMonitoringModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/models/device/HapticModel.h"
#include "game/shop/StoreModel.h"
#include "game/shop/offers/SpecialOffersModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/ui/hud/TutorialModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/hud/features/NewFeatureModel.h"
#include "game/ui/hud/notifications/NotificationsModel.h"
#include "game/ui/world/WorldObjectsUIModel.h"
#include "game/world/areas/PathBlockagesModel.h"
#include "game/world/collectables/CollectableObjectsModel.h"
#include "game/world/collectables/SingleEnterTriggerModel.h"
#include "game/world/destructibles/DestructibleObjectsModel.h"
#include "game/world/drops/ItemsDropModel.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/horse/HorseModel.h"
#include "game/world/locks/TaskDependedObjectsModel.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach {

using namespace Gameplay;

// Async finds a model's constructor arguments by trial at compile time: Construct adds one
// Dependency after another until the class can be built from them. A constructor with three
// references is tried with none, one and two, and is called with three. A Dependency refuses to
// turn into the model's own class, since otherwise the attempt with one argument could pick the
// copy constructor.
ModelList GameplayModels()
{
    // A model joins the playable scenes by a line here, without naming its dependencies. Its
    // constructor may take up to 24 references, and beyond that the build stops with a message.
    return {
        Async<SceneGraphicsModel>(),
        Async<BoostersModel>(),
        Async<InputModel>(),
        Async<WorldSpaceUIModel>(),
        Async<CharacterInteractionModel>(),
        Async<VisualEffectsModel>(),
        Async<TutorialModel>(),
        Async<ItemsDropModel>(),
        Async<GameplayCameraModel>(),
        Async<UIFacadeModel>(),
        Async<CraftModel>(),
        Async<DestructibleObjectsModel>(),
        Async<CollectableObjectsModel>(),
        Async<UpgradableObjectsModel>(),
        Async<SingleEnterTriggerModel>(),
        Async<CharacterGatheringModel>(),
        Async<EnemiesSpawnModel>(),
        Async<EnemiesCombatModel>(),
        Async<CharacterCombatModel>(),
        Async<CharacterVisualModel>(),
        Async<GameplaySessionModel>(),
        Async<HorseModel>(),
        Async<CharacterSpawnModel>(),
        Async<CharacterMovementModel>(),
        Async<ShadersPrewarmModel>(),
        Async<CharacterAnimationModel>(),
        Async<ScavengeModel>(),
        Async<SpecialOffersModel>(),
        Async<AnalyticsModel>(),
        Async<LocalNotificationsModel>(),
        Async<NewFeatureModel>(),
        Async<StatisticsMonitoringModel>(),
        Async<WorldObjectsUIModel>(),
    };
}

// Kept apart from the gameplay models because the expedition and the alien mines take those
// without these.
ModelList LocationModels()
{
    // In a location these come after the gameplay models and before the cinematic model.
    return {
        Async<NotificationsModel>(),
        Async<PathBlockagesModel>(),
        Async<TaskDependedObjectsModel>(),
    };
}

}
