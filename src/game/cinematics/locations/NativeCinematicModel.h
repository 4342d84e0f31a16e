/*
 * Connects the gameplay of one location to its cinematics. The model holds a story of cinematics
 * and character handles, a block of flags handed out through `SaveableData`, and overrides of the
 * `LocationCinematicModel` hooks that react to tasks, points, upgrades and completion. Once the
 * saved data has been loaded, `SetUpScavenger` runs.
 */
#pragma once

#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/LocationSceneContext.h"

namespace Dustreach {

struct NativeStory {
    CinematicConfig introCinematic;
    CinematicConfig talkToMaleCinematic;
    CinematicConfig talkToFemaleCinematic;
    CinematicConfig moveBouldersCinematic;
    CinematicConfig healHorseCinematic;
    CinematicConfig alienWeaponDiscoveryCinematic;
    CinematicConfig alienMinesCinematic;
    CinematicConfig endingCinematic;
    Handle<SceneObject> scavengerCinematicCharacter;
    Handle<SceneObject> scavengerCampCharacter;

    void Describe(Fields& fields);
};

class NativeSceneContext final : public LocationSceneContext<NativeStory> {};

struct NativeCinematicModelData final : ModelDataBase {
    NativeCinematicModelData();

    bool wasIntroPlayed = false;
    bool wasMeetingWithTheScavengerPlayed = false;
};

/// The people of the river camp, the cave, and the cure for the horse.
class NativeCinematicModel final : public LocationCinematicModel {
public:
    explicit NativeCinematicModel(IModelsHolder& models);

    [[nodiscard]] bool TryShowIntro() override;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    // Points into `_story`, which the model holds by value, so the pointer lasts no longer than
    // the model does.
    [[nodiscard]] const CinematicConfig* AlienMinesIntroduction() const override { return &_story.alienMinesCinematic; }
    void OnDataLoaded() override { SetUpScavenger(); }
    void OnTaskLeft(const Gameplay::Task& task) override;
    void OnPointReached(Gameplay::TaskObjectId point) override;
    void OnObjectUpgraded(Gameplay::TaskObjectId object) override;
    void OnLocationCompleted() override { PlayOptionalEnding(_story.endingCinematic); }

    // Being const, it can read the flags in `_data` but cannot change them; whoever calls it must
    // set them first.
    void SetUpScavenger() const;

    NativeStory _story;
    NativeCinematicModelData _data;
};

}
