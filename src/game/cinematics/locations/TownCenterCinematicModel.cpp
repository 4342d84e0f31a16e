/*
 * Maps the tasks, points and upgrades of this location to its cinematics and to the levels of the
 * objects they change. An object has a saved level and a shown level, and the two are raised
 * apart: some events raise just the saved one before a cinematic, while `TakeCow` and
 * `BreakSaloonWall` raise both. Where a cinematic and one raised object belong together,
 * `PlayRaising` takes the pair. Completion either plays the ending or moves on to the next scene.
 */
#include "game/cinematics/locations/TownCenterCinematicModel.h"

#include "engine/animation/Timeline.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/gameplay/tasks/Task.h"
#include "game/models/saving/SavingModel.h"

namespace Dustreach {

using namespace Gameplay;

void TownCenterStory::Describe(Fields& fields)
{
    fields.Optional("introCinematic", introCinematic);
    fields.Optional("talkWithFarmer1Cinematic", talkWithFarmer1Cinematic);
    fields.Optional("rescueCowCinematic", rescueCowCinematic);
    fields.Optional("openBarnDoorsCinematic", openBarnDoorsCinematic);
    fields.Optional("wifeRibbonCinematic", wifeRibbonCinematic);
    fields.Optional("sherifCocoonCinematic", sherifCocoonCinematic);
    fields.Optional("farmerAskForCowCinematic", farmerAskForCowCinematic);
    fields.Optional("tryToMoveMineRailroadCarCinematic", tryToMoveMineRailroadCarCinematic);
    fields.Optional("takeCowFromFarmerCinematic", takeCowFromFarmerCinematic);
    fields.Optional("pullTheCowCinematic", pullTheCowCinematic);
    fields.Optional("startBridgeContraption", startBridgeContraption);
    fields.Optional("forceFieldCinematic", forceFieldCinematic);
    fields.Optional("forceFieldExplodeCinematic", forceFieldExplodeCinematic);
    fields.Optional("toolUpgradeToAlienTechnologyCinematic", toolUpgradeToAlienTechnologyCinematic);
    fields.Optional("saloonEnterCinematic", saloonEnterCinematic);
    fields.Optional("saloonKillEnemyCinematic", saloonKillEnemyCinematic);
    fields.Optional("endingCinematic", endingCinematic);
}

TownCenterCinematicModelData::TownCenterCinematicModelData()
    : ModelDataBase(DataGroup::TownCenterCinematicModel)
{
    // The string is the flag's name in the saved data, so it must stay the same even if the member
    // is renamed.
    Keep("WasTownCenterIntroCinematicPlayed", wasIntroPlayed);
}

TownCenterCinematicModel::TownCenterCinematicModel(IModelsHolder& models)
    : LocationCinematicModel(models)
    , _story(TownCenterSceneContext::ActiveStory(Get<ScenesModel>()))
{
}

bool TownCenterCinematicModel::TryShowIntro()
{
    // With no intro timeline this stops before `PlayIntroOnce`, so the flag is left alone and no
    // save is made.
    if (!_story.introCinematic.timeline || !PlayIntroOnce(_story.introCinematic, _data.wasIntroPlayed)) {
        return false;
    }
    SavingModel::Instance().SaveAllNowAndAtEndOfFrame();
    return true;
}

void TownCenterCinematicModel::OnTaskLeft(const Task& task)
{
    // The base handles the task as well, so this call has to stay in the override.
    LocationCinematicModel::OnTaskLeft(task);
    // Each pointer is null unless the task has settings of that type, hence the null tests before
    // the ids are compared. At most one branch runs. For a task to destroy `BlockerSaloonDoors`,
    // `tool` is null, the second branch matches, and the task's type is not looked at.
    const auto* tool = task.SettingsAs<UpgradeGatheringToolTaskSettings>();
    const auto* destroy = task.SettingsAs<DestroyObjectTaskSettings>();
    if (tool && tool->toolId == ItemId::GatheringToolT8L4) {
        PlayCinematic(_story.toolUpgradeToAlienTechnologyCinematic);
    } else if (destroy && destroy->objectId == TaskObjectId::BlockerSaloonDoors) {
        PlayRaising(_story.saloonEnterCinematic, UpgradableObjectId::SaloonDoors);
    } else if (task.Type() == TaskType::KillEnemies) {
        PlayCinematic(_story.saloonKillEnemyCinematic, [this] { BreakSaloonWall(); });
    }
}

void TownCenterCinematicModel::BreakSaloonWall()
{
    // Unlike the other raises, the wall gives way only once the fight has been seen to its end.
    RaiseSavedLevel(UpgradableObjectId::SaloonWall);
    RaiseShownLevel(UpgradableObjectId::SaloonWall);
    CloseCinematicWindow();
}

void TownCenterCinematicModel::OnPointReached(TaskObjectId point)
{
    // Points without a case of their own fall to `default` and have no effect here.
    switch (point) {
    case TaskObjectId::TalkWithFarmer1POI: PlayCinematic(_story.talkWithFarmer1Cinematic); break;
    case TaskObjectId::TalkWithFarmerAfterCowResquePOI:
        PlayRaising(_story.openBarnDoorsCinematic, UpgradableObjectId::BarnDoors);
        break;
    case TaskObjectId::BarnEnterPOI: PlayCinematic(_story.wifeRibbonCinematic); break;
    case TaskObjectId::BarnCocoonPOI: PlayCinematic(_story.sherifCocoonCinematic); break;
    case TaskObjectId::MineEntrancePOI: PlayCinematic(_story.tryToMoveMineRailroadCarCinematic); break;
    case TaskObjectId::TalkWithFarmerAskingCowPOI: PlayCinematic(_story.farmerAskForCowCinematic); break;
    case TaskObjectId::GetTheCowForMinePOI: TakeCow(); break;
    case TaskObjectId::PullTheCowPOI:
        // Raised before the cinematic starts, so the progress does not hang on its being watched
        // to the end. The shown level is not touched.
        RaiseSavedLevel(UpgradableObjectId::MineEntranceContraption);
        PlayCinematic(_story.pullTheCowCinematic);
        break;
    case TaskObjectId::PullBridgeContraptionPOI:
        PlayRaising(_story.startBridgeContraption, UpgradableObjectId::L6Bridge2);
        break;
    case TaskObjectId::ForcefieldPOI: PlayCinematic(_story.forceFieldCinematic); break;
    case TaskObjectId::ForcefieldExplodePOI:
        // The same order as for the cow's pull: the save is raised first, and the shown level is
        // left alone.
        RaiseSavedLevel(UpgradableObjectId::ForceField);
        PlayCinematic(_story.forceFieldExplodeCinematic);
        break;
    default: break;
    }
}

void TownCenterCinematicModel::OnObjectUpgraded(TaskObjectId object)
{
    // The cow is raised in the save here and again in `TakeCow`, which also raises its shown
    // level. After both events the saved level has been raised twice and the shown level once.
    if (object == TaskObjectId::Cow) {
        RaiseSavedLevel(UpgradableObjectId::Cow);
        PlayCinematic(_story.rescueCowCinematic);
    }
}

void TownCenterCinematicModel::OnLocationCompleted()
{
    // A missing timeline means there is no ending to wait for, so the next scene is loaded at
    // once.
    if (_story.endingCinematic.timeline) {
        // The player stays in the town afterwards.
        PlayCinematic(_story.endingCinematic);
    } else {
        Get<GlobalProgressModel>().LoadNextScene();
    }
}

void TownCenterCinematicModel::TakeCow()
{
    // Both objects are raised in the save and in the scene before the cinematic starts, so the
    // change is already in place while it plays.
    for (const UpgradableObjectId id : {UpgradableObjectId::MineEntranceCow, UpgradableObjectId::Cow}) {
        RaiseSavedLevel(id);
        RaiseShownLevel(id);
    }
    PlayCinematic(_story.takeCowFromFarmerCinematic);
}

}
