/*
 * Maps the fields of each task kind to the keys used in content. Every Describe runs the base
 * version first, so the common fields are registered before its own.
 */
#include "game/gameplay/tasks/TaskKindSettings.h"

namespace Dustreach::Gameplay {

void DestroyObjectTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("objectId", objectId);
    fields.Optional("makeTargetBlinkConstantly", makeTargetBlinkConstantly);
    fields.Optional("showDestroyTaskWindow", showDestroyTaskWindow);
}

// Setting either of the two counting flags stops CollectItemsTask from subtracting items still in
// flight.
void CollectItemsTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("resources", resources);
    fields.Optional("cameraTarget", cameraTarget);
    fields.Optional("checkTotalAmountEverCollected", checkTotalAmountEverCollected);
    fields.Optional("countFromStart", countFromStart);
}

// The id must name a gathering tool, whose level becomes the goal.
void UpgradeGatheringToolTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("toolId", toolId);
}

void UpgradeObjectTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("objectId", objectId);
    fields.Optional("level", level);
}

void ApproachPointOfInterestTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("objectId", objectId);
}

// The resources matter only until the object rises above objectLevel.
void ApplyItemsTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("objectId", objectId);
    fields.Optional("objectLevel", objectLevel);
    fields.Add("resources", resources);
}

void CompleteExpeditionTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("expeditionIndex", expeditionIndex);
}

// Indices are not checked here; KillEnemiesTask drops those that the scene lacks.
void KillEnemiesTaskSettings::Describe(Fields& fields)
{
    TaskSettings::Describe(fields);
    fields.Add("spawnPointIndices", spawnPointIndices);
}

}
