/*
 * Registers the types that a location is built from, together with the settings classes of its
 * tasks. RegisterWorldTypes is the single entry point and runs through the groups in a fixed
 * order. Task settings go first, under the name of their enum value; enemies are left to a
 * function of their own; the rest are passed by class alone. A type that is in none of these lists
 * is not registered from here.
 */
#include "game/world/WorldTypes.h"

#include "game/gameplay/effects/VisualEffectView.h"
#include "game/gameplay/tasks/BigObjective.h"
#include "game/gameplay/tasks/PointOfInterest.h"
#include "game/gameplay/tasks/TaskKindSettings.h"
#include "game/gameplay/world-ui/FloatingLabels.h"
#include "game/gameplay/world-ui/InflammableHealthProgressBarView.h"
#include "game/world/areas/LockableArea.h"
#include "game/world/areas/PathBlockagesModel.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/collectables/CollectableObjectSpawnPoint.h"
#include "game/world/collectables/SingleEnterTrigger.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/destructibles/ShaderConstantBlink.h"
#include "game/world/drops/Item3d.h"
#include "game/world/enemies/EnemyTypes.h"
#include "game/world/horse/Horse.h"
#include "game/world/locks/TaskDependedObjectsModel.h"
#include "game/world/props/Building.h"
#include "game/world/props/SceneProps.h"
#include "game/world/upgradables/UpgradableBlocker.h"

namespace Dustreach {

using namespace Gameplay;

namespace {

// Makes a throwaway instance of each kind just to ask for its Type(), then registers the class
// under that value's name. Each kind therefore needs a default constructor, and its Type() must
// already be right on a fresh instance. Renaming the enum value changes the registered name, while
// renaming the class does not.
template <class... Kinds>
void RegisterTaskKinds()
{
    (Types::RegisterAs<Kinds>(EnumName(Kinds().Type())), ...);
}

}

void RegisterWorldTypes()
{
    RegisterTaskKinds<DestroyObjectTaskSettings, CollectItemsTaskSettings, UpgradeGatheringToolTaskSettings,
        UpgradeObjectTaskSettings, ApproachPointOfInterestTaskSettings, ApplyItemsTaskSettings, KillEnemiesTaskSettings,
        CompleteExpeditionTaskSettings>();
    RegisterEnemyTypes();
    Types::Register<PointOfInterest, BigObjective, ObjectTaskLocker, IndependentSceneObject>();
    Types::Register<DestructibleObject, Health, DestructibleDrop, CustomDropsBehaviour, StatesMechanismMeshes,
        StatesMechanismObjects, DefaultDestructibleObjectAnimation, InflammableDestructibleObjectAnimation,
        DestructibleVfxStrategyConstant, DestructibleVfxStrategyDropBased, ShaderConstantBlink>();
    Types::Register<VisualEffectView, RandomizedVisualEffect, ProjectileVisualEffect>();
    Types::Register<HealthProgressBarView, CharacterHealthProgressBarView, EnemyHealthProgressBarView,
        InflammableHealthProgressBarView, ReceivedDamageView, InflammableDamageView, LowLevelView, GunRequiredView>();
    Types::Register<PathBlockageGun, Item3d, CollectableObject, SingleEnterTrigger, LockableArea>();
    Types::Register<CollectableObjectSpawnPoint, CollectableObjectChestSpawnPoint>();
    Types::Register<UpgradableObject, UpgradableObjectLevel, UpgradableBlocker>();
    Types::Register<Horse, Building, BuildingEntrance, BuildingExit, ComingSoonTrigger, MailmanCompanion,
        ScavengeCompanion>();
    Types::Register<DirectionPointer, Fade_Out_On_Close_By, RailwayAnimation, PlayEffectArea, LookAtObject>();
}

}
