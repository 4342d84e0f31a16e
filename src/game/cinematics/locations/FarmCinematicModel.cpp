/*
 * Picks the farm's cinematics by the points that the player reaches, and keeps the horse in step
 * with the story. The configs and the horse's handle are taken from the active scene context when
 * the model is built. SetUpHorse applies the saved flag of the meeting both after loading and at
 * the end of the horse's cinematic, so the two paths give the same scene.
 */
#include "game/cinematics/locations/FarmCinematicModel.h"

#include "engine/animation/Timeline.h"

namespace Dustreach {

using namespace Gameplay;

// The strings are the names used in content. Changing one cuts the field off from scenes that
// already fill it.
void FarmStory::Describe(Fields& fields)
{
    fields.Optional("introCinematic", introCinematic);
    fields.Optional("meetingWithTheFarmerCinematic", meetingWithTheFarmerCinematic);
    fields.Optional("meetingWithTheHorseCinematic", meetingWithTheHorseCinematic);
    fields.Optional("gatesOpeningCinematic", gatesOpeningCinematic);
    fields.Optional("fixTheHouseCinematic", fixTheHouseCinematic);
    fields.Optional("saddleUpCinematic", saddleUpCinematic);
    fields.Optional("endingCinematic", endingCinematic);
    fields.Optional("horseBeforeMeetingWithCharacter", horseBeforeMeetingWithCharacter);
}

FarmCinematicModelData::FarmCinematicModelData()
    : ModelDataBase(DataGroup::FarmCinematicModel)
{
    Keep("WasFarmIntroCinematicPlayed", wasIntroPlayed);
    Keep("WasMeetingWithTheHorseCinematicPlayed", wasMeetingWithTheHorsePlayed);
}

FarmCinematicModel::FarmCinematicModel(IModelsHolder& models)
    : LocationCinematicModel(models)
    , _story(FarmSceneContext::ActiveStory(Get<ScenesModel>()))
{
}

bool FarmCinematicModel::TryShowIntro()
{
    // Without a timeline PlayIntroOnce isn't reached and the flag stays false, so the intro is
    // still due if the scene gains one later.
    return _story.introCinematic.timeline && PlayIntroOnce(_story.introCinematic, _data.wasIntroPlayed);
}

void FarmCinematicModel::OnPointReached(TaskObjectId point)
{
    switch (point) {
    case TaskObjectId::FarmerPOI: PlayCinematic(_story.meetingWithTheFarmerCinematic); break;
    case TaskObjectId::FarmerAfterFixWindmillPOI:
        PlayRaising(_story.gatesOpeningCinematic, UpgradableObjectId::FarmGates);
        break;
    case TaskObjectId::HorsePOI:
        // Set before playing, because SetUpHorse reads it in the callback and would otherwise
        // leave the horse visible.
        _data.wasMeetingWithTheHorsePlayed = true;
        PlayCinematic(_story.meetingWithTheHorseCinematic, [this] {
            SetUpHorse();
            CloseCinematicWindow();
        });
        break;
    case TaskObjectId::FarmerBeforeHouseFixPOI: PlayCinematic(_story.fixTheHouseCinematic); break;
    default: break;
    }
}

void FarmCinematicModel::SetUpHorse() const
{
    // Only hides the horse. Before the meeting its state is left as the scene has it.
    if (_data.wasMeetingWithTheHorsePlayed) {
        SetShown(_story.horseBeforeMeetingWithCharacter, false);
    }
}

}
