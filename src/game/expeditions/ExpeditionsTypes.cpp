/*
 * Registers the goal kinds under the names of their enum values, and the scene objects through the
 * plain Register call.
 */
#include "game/expeditions/ExpeditionsTypes.h"

#include "game/expeditions/Chest.h"
#include "game/expeditions/ExpeditionSceneContext.h"
#include "game/expeditions/ExpeditionSettings.h"
#include "game/world/props/ExpeditionEntrance.h"

namespace Dustreach {

namespace {

// Each kind is default-constructed only to ask for its Type, so a goal kind needs a default
// constructor.
template <class... Kinds>
void RegisterGoalKinds()
{
    (Types::RegisterAs<Kinds>(EnumName(Kinds().Type())), ...);
}

}

void RegisterExpeditionsTypes()
{
    RegisterGoalKinds<ExpeditionGoalKillEnemiesSettings, ExpeditionsGoalFindChestsSettings,
        ExpeditionGoalCollectItemSettings, ExpeditionGoalDestroyObjectSettings>();
    Types::Register<ExpeditionSceneContext, Chest, ExpeditionEntrance, ExpeditionExit>();
}

}
