/*
 * Plays the natives' cinematics as tasks are completed, and switches the scavenger between two
 * characters in the scene. Finding the alien tool is recognised by the task that asked for it,
 * which is why OnTaskLeft is extended; points and upgrades still come through the base version.
 * The horse is made sick as the intro begins and healed by an upgrade later in the story.
 */
#include "game/cinematics/locations/NativeCinematicModel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "game/gameplay/tasks/Task.h"
#include "game/ui/hud/features/NewFeatureModel.h"
#include "game/world/horse/HorseModel.h"

namespace Dustreach {

using namespace Gameplay;

void NativeStory::Describe(Fields& fields)
{
    fields.Optional("introCinematic", introCinematic);
    fields.Optional("talkToMaleCinematic", talkToMaleCinematic);
    fields.Optional("talkToFemaleCinematic", talkToFemaleCinematic);
    fields.Optional("moveBouldersCinematic", moveBouldersCinematic);
    fields.Optional("healHorseCinematic", healHorseCinematic);
    fields.Optional("alienWeaponDiscoveryCinematic", alienWeaponDiscoveryCinematic);
    fields.Optional("alienMinesCinematic", alienMinesCinematic);
    fields.Optional("endingCinematic", endingCinematic);
    fields.Optional("scavengerCinematicCharacter", scavengerCinematicCharacter);
    fields.Optional("scavengerCampCharacter", scavengerCampCharacter);
}

NativeCinematicModelData::NativeCinematicModelData()
    : ModelDataBase(DataGroup::NativeCinematicModel)
{
    Keep("WasNativeIntroCinematicPlayed", wasIntroPlayed);
    Keep("WasMeetingWithTheScavengerCinematicPlayed", wasMeetingWithTheScavengerPlayed);
}

NativeCinematicModel::NativeCinematicModel(IModelsHolder& models)
    : LocationCinematicModel(models)
    , _story(NativeSceneContext::ActiveStory(Get<ScenesModel>()))
{
}

bool NativeCinematicModel::TryShowIntro()
{
    // Both reasons for not playing are ruled out first, so that the horse falls sick only together
    // with the intro and not again on a later visit.
    if (_data.wasIntroPlayed || !_story.introCinematic.timeline) {
        return false;
    }
    Get<Gameplay::HorseModel>().MakeSick();
    return PlayIntroOnce(_story.introCinematic, _data.wasIntroPlayed);
}

void NativeCinematicModel::OnTaskLeft(const Task& task)
{
    // Keeps the usual routing: without it, OnPointReached and OnObjectUpgraded would not be
    // called.
    LocationCinematicModel::OnTaskLeft(task);
    const auto isAlienTool = [](const ItemTypeAmountPair& item) { return item.id == ItemId::AlienTool1; };
    const auto* collect = task.SettingsAs<CollectItemsTaskSettings>();
    // One matching entry among several is enough, and its amount isn't looked at. For a task of
    // another kind the pointer is null and the search is skipped.
    if (collect && std::ranges::any_of(collect->resources, isAlienTool)) {
        PlayCinematic(_story.alienWeaponDiscoveryCinematic);
    }
}

void NativeCinematicModel::OnPointReached(TaskObjectId point)
{
    switch (point) {
    case TaskObjectId::CrafterNativesPOI: PlayCinematic(_story.talkToFemaleCinematic); break;
    case TaskObjectId::CompanionNativesPOI:
        // Set before playing, because SetUpScavenger chooses the character by it in the callback.
        _data.wasMeetingWithTheScavengerPlayed = true;
        PlayCinematic(_story.talkToMaleCinematic, [this] {
            // The characters are swapped while the cinematic window is still there, and the new
            // feature is offered after that window has been told to close.
            SetUpScavenger();
            CloseCinematicWindow();
            Get<NewFeatureModel>().TryShowNewFeatureWindow(NewFeatureType::Scavenge, CompanionType::GreyWolf);
        });
        break;
    case TaskObjectId::CaveEntrancePullPOI:
        PlayRaising(_story.moveBouldersCinematic, UpgradableObjectId::CaveEntrance);
        break;
    default: break;
    }
}

void NativeCinematicModel::OnObjectUpgraded(TaskObjectId object)
{
    if (object == TaskObjectId::SickHorseNatives) {
        // Done at once and not in a callback, so the healing doesn't depend on the cinematic
        // reaching its end.
        Get<Gameplay::HorseModel>().Heal();
        PlayCinematic(_story.healHorseCinematic);
    }
}

// The two are switched in opposite directions: before the meeting the cinematic character is shown
// and the one in camp hidden, and afterwards the reverse.
void NativeCinematicModel::SetUpScavenger() const
{
    const bool isInCamp = _data.wasMeetingWithTheScavengerPlayed;
    SetShown(_story.scavengerCinematicCharacter, !isInCamp);
    SetShown(_story.scavengerCampCharacter, isInCamp);
    // SetShown copes with a missing object, but reaching its animator needs a test of its own. The
    // trigger is set after the character has been made active.
    if (isInCamp && _story.scavengerCampCharacter) {
        _story.scavengerCampCharacter->Get<Animator>().SetTrigger("ScavengerIdle_InCamp");
    }
}

}
