/*
 * Drives the lumber yard's story from points reached, objects upgraded and items found. Where a
 * cinematic changes the scene, the saved flag is set first, and the callback then updates the
 * characters and brings gameplay back. The SetUp methods work from the flags alone, so the same
 * code serves a loaded save and the end of a cinematic.
 */
#include "game/cinematics/locations/LumberYardCinematicModel.h"

#include "engine/animation/Timeline.h"
#include "game/ui/hud/features/NewFeatureModel.h"
#include "game/world/horse/HorseModel.h"

namespace Dustreach {

using namespace Gameplay;

// Each field may be absent from a scene. An absent object leaves its handle empty, which SetShown
// and SetUpLumberjack check for.
void LumberYardStory::Describe(Fields& fields)
{
    fields.Optional("introCinematic", introCinematic);
    fields.Optional("lumberJackMeetingCinematic", lumberJackMeetingCinematic);
    fields.Optional("moveMailmanCinematic", moveMailmanCinematic);
    fields.Optional("fixedLumberMillCinematic", fixedLumberMillCinematic);
    fields.Optional("alienWeaponDiscoveryCinematic", alienWeaponDiscoveryCinematic);
    fields.Optional("lumberJackReceiveToolCinematic", lumberJackReceiveToolCinematic);
    fields.Optional("ferryMasterMeetingCinematic", ferryMasterMeetingCinematic);
    fields.Optional("inspectFerryCinematic", inspectFerryCinematic);
    fields.Optional("ferryMasterReceivePipeCinematic", ferryMasterReceivePipeCinematic);
    fields.Optional("alienMinesCinematic", alienMinesCinematic);
    fields.Optional("endingCinematic", endingCinematic);
    fields.Optional("mailmanCampCompanion", mailmanCampCompanion);
    fields.Optional("lumberJackCharacter", lumberJackCharacter);
    fields.Optional("lumberJackFeeSpot", lumberJackFeeSpot);
    fields.Optional("lumberJackCompletedSpot", lumberJackCompletedSpot);
    fields.Optional("captainInCabin", captainInCabin);
    fields.Optional("captainOnFerry", captainOnFerry);
}

// It shares the miners town's group. Saves depend on that, and on the odd key of the ferry.
LumberYardCinematicModelData::LumberYardCinematicModelData()
    : ModelDataBase(DataGroup::MinersTownCinematicModel)
{
    Keep("WasLumberYardIntroCinematicPlayed", wasIntroPlayed);
    Keep("WasLumberYardMailmanSaveCinematicPlayed", wasMailmanSavePlayed);
    Keep("WasLumberYardGatesOpenCinematicPlayed", wasGatesOpenPlayed);
    Keep("WasFerryInspectCinematicPlayed", wasFerryInspectPlayed);
    Keep("WasLumberYardCaptainInFerryCinematicPlayed", wasCaptainInFerryPlayed);
}

LumberYardCinematicModel::LumberYardCinematicModel(IModelsHolder& models)
    : LocationCinematicModel(models)
    , _story(LumberYardSceneContext::ActiveStory(Get<ScenesModel>()))
{
}

bool LumberYardCinematicModel::TryShowIntro()
{
    // Tested here although PlayIntroOnce tests the flag too: by then the horse would have been
    // made sick again on every later visit.
    if (_data.wasIntroPlayed || !_story.introCinematic.timeline) {
        return false;
    }
    Get<Gameplay::HorseModel>().MakeSick();
    return PlayIntroOnce(_story.introCinematic, _data.wasIntroPlayed);
}

// The three don't depend on one another, but each needs the loaded flags.
void LumberYardCinematicModel::OnDataLoaded()
{
    SetUpMailman();
    SetUpLumberjack();
    SetUpCaptain();
}

void LumberYardCinematicModel::OnPointReached(TaskObjectId point)
{
    switch (point) {
    case TaskObjectId::LumberyardEntrancePOI: PlayAndReturn(_story.lumberJackMeetingCinematic); break;
    case TaskObjectId::TrappedMailmanMovePOI:
        // Done by hand instead of through PlayRaising, because the callback has more to do than
        // close the window: it also shows the mailman in camp, returns to gameplay and offers the
        // mail feature.
        RaiseSavedLevel(UpgradableObjectId::LumberyardTrappedMan);
        _data.wasMailmanSavePlayed = true;
        PlayCinematic(_story.moveMailmanCinematic, [this] {
            RaiseShownLevel(UpgradableObjectId::LumberyardTrappedMan);
            // Reads the flag set before the cinematic; with it still false, the companion would be
            // hidden here.
            SetUpMailman();
            ReturnToGameplay();
            Get<NewFeatureModel>().TryShowNewFeatureWindow(NewFeatureType::Mail, CompanionType::Mailman);
        });
        break;
    case TaskObjectId::FerryPlacePOI:
        // The exchange returns the old value while setting the new one. The first visit gets false
        // and plays; a second gets true and goes straight to the break.
        if (!std::exchange(_data.wasFerryInspectPlayed, true)) {
            PlayAndReturn(_story.inspectFerryCinematic);
        }
        break;
    case TaskObjectId::CaptainPOI: PlayAndReturn(_story.ferryMasterMeetingCinematic); break;
    default: break;
    }
}

void LumberYardCinematicModel::OnObjectUpgraded(TaskObjectId object)
{
    switch (object) {
    case TaskObjectId::LumberjackFee:
        // Has to be true before the callback runs, as SetUpLumberjack chooses the lumberjack's
        // place by it.
        _data.wasGatesOpenPlayed = true;
        RaiseSavedLevel(UpgradableObjectId::LumberyardEntranceFee);
        PlayCinematic(_story.lumberJackReceiveToolCinematic, [this] {
            RaiseShownLevel(UpgradableObjectId::LumberyardEntranceFee);
            ReturnToGameplay();
            SetUpLumberjack();
        });
        break;
    case TaskObjectId::Furnace: PlayAndReturn(_story.fixedLumberMillCinematic); break;
    case TaskObjectId::CaptainFee:
        // No level is raised for the captain. The flag is the only record, and SetUpCaptain moves
        // him by it.
        _data.wasCaptainInFerryPlayed = true;
        PlayCinematic(_story.ferryMasterReceivePipeCinematic, [this] {
            ReturnToGameplay();
            SetUpCaptain();
        });
        break;
    default: break;
    }
}

void LumberYardCinematicModel::OnObjectCollected(TaskObjectId object)
{
    // Other finds pass without a cinematic.
    if (object == TaskObjectId::AlienTool2) {
        PlayAndReturn(_story.alienWeaponDiscoveryCinematic);
    }
}

// For cinematics that leave no mark on the scene. It keeps no record of having played, so a caller
// that must not repeat one guards it itself, as the ferry does.
void LumberYardCinematicModel::PlayAndReturn(const CinematicConfig& config)
{
    PlayCinematic(config, [this] { ReturnToGameplay(); });
}

// Works both ways: the companion in camp is switched off until the mailman has been saved, and on
// from then.
void LumberYardCinematicModel::SetUpMailman() const
{
    SetShown(_story.mailmanCampCompanion, _data.wasMailmanSavePlayed);
}

// Runs again after each load and puts the character under the spot that fits the flag: the fee
// spot before the fee is paid, the completed spot after.
void LumberYardCinematicModel::SetUpLumberjack() const
{
    if (!_story.lumberJackCharacter) {
        return;
    }
    // Only switches him on. Before the fee is paid, whether he is visible is left to the scene.
    if (_data.wasGatesOpenPlayed) {
        _story.lumberJackCharacter->SetActive(true);
    }
    const auto& spot = _data.wasGatesOpenPlayed ? _story.lumberJackCompletedSpot : _story.lumberJackFeeSpot;
    _story.lumberJackCharacter->SetParent(spot.Get());
}

void LumberYardCinematicModel::SetUpCaptain() const
{
    // Cabin and ferry change together, so the captain isn't seen in both. With the flag false,
    // neither is touched.
    if (_data.wasCaptainInFerryPlayed) {
        SetShown(_story.captainInCabin, false);
        SetShown(_story.captainOnFerry, true);
    }
}

}
