/*
 * Plays this location's cinematics in answer to points reached, objects upgraded and objects
 * collected, and keeps the scene in step with the saved flags. Plain events go straight to
 * `PlayCinematic`, while three of them have a method of their own that changes progress first and
 * finishes the work in the cinematic's callback. What must last is set before the cinematic
 * starts; what the player should see changed waits for its end. `SetUpScene` derives what is shown
 * from the flags, both after loading and after a cinematic.
 */
#include "game/cinematics/locations/NearestTownCinematicModel.h"

#include "engine/animation/Timeline.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/tools/GatheringTool.h"
#include "game/models/saving/SavingModel.h"
#include "game/ui/hud/features/NewFeatureModel.h"

namespace Dustreach {

using namespace Gameplay;

void NearestTownStory::Describe(Fields& fields)
{
    fields.Optional("introCinematic", introCinematic);
    fields.Optional("stationEnterCinematic", stationEnterCinematic);
    fields.Optional("cocoonApproachCinematic", cocoonApproachCinematic);
    fields.Optional("flamethrowerCrafting", flamethrowerCrafting);
    fields.Optional("wifeNecklace", wifeNecklace);
    fields.Optional("inspectLocomotive", inspectLocomotive);
    fields.Optional("smelter", smelter);
    fields.Optional("locomotiveFix", locomotiveFix);
    fields.Optional("fixedTrainLeave", fixedTrainLeave);
    fields.Optional("endingCinematic", endingCinematic);
    fields.Optional("scientist", scientist);
    fields.Optional("train", train);
}

NearestTownCinematicModelData::NearestTownCinematicModelData()
    : ModelDataBase(DataGroup::NearestTownCinematicModel)
{
    // These strings name the flags in the saved data and differ from the member names, so a member
    // can be renamed freely while its string has to stay.
    Keep("WasNearestTownIntroCinematicPlayed", wasIntroPlayed);
    Keep("WasMeetingWithScientistCinematicPlayed", wasMeetingWithScientistPlayed);
    Keep("WasTrainLeavingCinematicPlayed", wasTrainLeavingPlayed);
}

// The base is built before `_story`, whose initializer already needs `Get` to reach the scenes.
NearestTownCinematicModel::NearestTownCinematicModel(IModelsHolder& models)
    : LocationCinematicModel(models)
    , _story(NearestTownSceneContext::ActiveStory(Get<ScenesModel>()))
{
}

bool NearestTownCinematicModel::TryShowIntro()
{
    // The timeline is tested first, so without one the flag is never handed to `PlayIntroOnce` and
    // nothing is saved.
    if (!_story.introCinematic.timeline || !PlayIntroOnce(_story.introCinematic, _data.wasIntroPlayed)) {
        return false;
    }
    SavingModel::Instance().SaveAllNowAndAtEndOfFrame();
    return true;
}

void NearestTownCinematicModel::OnPointReached(TaskObjectId point)
{
    switch (point) {
    case TaskObjectId::EnterTheStation: PlayCinematic(_story.stationEnterCinematic); break;
    case TaskObjectId::InspectCocoon: MeetScientist(); break;
    case TaskObjectId::LocomotivePOI: PlayCinematic(_story.inspectLocomotive); break;
    default: break;
    }
}

void NearestTownCinematicModel::OnObjectUpgraded(TaskObjectId object)
{
    switch (object) {
    case TaskObjectId::ScientistTable: CraftFlamethrower(); break;
    case TaskObjectId::Locomotive: PlayCinematic(_story.locomotiveFix); break;
    case TaskObjectId::Smelter: PlayCinematic(_story.smelter); break;
    case TaskObjectId::TrainStart: SeeTrainOff(); break;
    default: break;
    }
}

void NearestTownCinematicModel::OnObjectCollected(TaskObjectId object)
{
    if (object == TaskObjectId::WifeBroche) {
        PlayCinematic(_story.wifeNecklace);
    }
}

void NearestTownCinematicModel::CraftFlamethrower()
{
    auto& gathering = Get<CharacterGatheringModel>();
    // The level in the save and the tool itself are granted before the cinematic starts, so
    // neither depends on the callback being reached. Only the selection and the shown level wait
    // for it.
    RaiseSavedLevel(UpgradableObjectId::NearestTownScientistTable);
    gathering.GiveInitialFlameThrower();
    // Capturing `gathering` by reference is sound here: it refers to the model, not to a local
    // object that ends with this function.
    PlayCinematic(_story.flamethrowerCrafting, [this, &gathering] {
        // Without a flamethrower only the selection is skipped; the table is still raised and the
        // window still closed.
        if (const auto flamethrower = gathering.GetGatheringTool(GatheringToolType::Flamethrower)) {
            gathering.SelectTool(flamethrower);
        }
        RaiseShownLevel(UpgradableObjectId::NearestTownScientistTable);
        CloseCinematicWindow();
    });
}

void NearestTownCinematicModel::MeetScientist()
{
    // The flag has to be set before the save, or the save would miss it. The scientist appears
    // when the callback runs `SetUpScene`, which reads the same flag.
    _data.wasMeetingWithScientistPlayed = true;
    SavingModel::Instance().SaveAllNowAndAtEndOfFrame();
    PlayCinematic(_story.cocoonApproachCinematic, [this] {
        SetUpScene();
        CloseCinematicWindow();
        Get<NewFeatureModel>().TryShowNewFeatureWindow(NewFeatureType::Scientist, CompanionType::Scientist);
    });
}

void NearestTownCinematicModel::SeeTrainOff()
{
    _data.wasTrainLeavingPlayed = true;
    SavingModel::Instance().SaveAllNowAndAtEndOfFrame();
    PlayCinematic(_story.fixedTrainLeave, [this] {
        SetUpScene();
        CloseCinematicWindow();
    });
}

void NearestTownCinematicModel::SetUpScene() const
{
    // Depends on nothing but the two flags, so it can be repeated at no cost to the state. With
    // both false the scientist is hidden and the train shown; once both are true it is the other
    // way round.
    SetShown(_story.scientist, _data.wasMeetingWithScientistPlayed);
    SetShown(_story.train, !_data.wasTrainLeavingPlayed);
}

}
