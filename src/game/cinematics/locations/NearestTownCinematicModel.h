/*
 * Declares the story, the saved flags and the model of a location whose scene changes as its
 * cinematics are played. The model keeps the story and the flags by value and overrides the base's
 * hooks, which lead either to a cinematic or to one of its private steps. Two of the three flags
 * also decide what stands in the scene.
 */
#pragma once

#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/LocationSceneContext.h"

namespace Dustreach {

struct NearestTownStory {
    CinematicConfig introCinematic;
    CinematicConfig stationEnterCinematic;
    CinematicConfig cocoonApproachCinematic;
    CinematicConfig flamethrowerCrafting;
    CinematicConfig wifeNecklace;
    CinematicConfig inspectLocomotive;
    CinematicConfig smelter;
    CinematicConfig locomotiveFix;
    CinematicConfig fixedTrainLeave;
    CinematicConfig endingCinematic;
    Handle<SceneObject> scientist;
    Handle<SceneObject> train;

    void Describe(Fields& fields);
};

class NearestTownSceneContext final : public LocationSceneContext<NearestTownStory> {};

struct NearestTownCinematicModelData final : ModelDataBase {
    NearestTownCinematicModelData();

    // Unlike the other two flags, this one has no effect on `SetUpScene`; it serves `TryShowIntro`
    // alone.
    bool wasIntroPlayed = false;
    bool wasMeetingWithScientistPlayed = false;
    bool wasTrainLeavingPlayed = false;
};

/// The scientist, the flamethrower and the train. Its flags are saved as soon as they are set, together with the task
/// and the upgrade that they follow.
class NearestTownCinematicModel final : public LocationCinematicModel {
public:
    explicit NearestTownCinematicModel(IModelsHolder& models);

    [[nodiscard]] bool TryShowIntro() override;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    // The flags hold their defaults until loading is done, so the scene is matched to them here.
    void OnDataLoaded() override { SetUpScene(); }
    void OnPointReached(Gameplay::TaskObjectId point) override;
    void OnObjectUpgraded(Gameplay::TaskObjectId object) override;
    void OnObjectCollected(Gameplay::TaskObjectId object) override;
    void OnLocationCompleted() override { PlayOptionalEnding(_story.endingCinematic); }

    void CraftFlamethrower();
    void MeetScientist();
    void SeeTrainOff();
    // Reads the flags and never sets them: a caller that wants a change shown must set its flag
    // first.
    void SetUpScene() const;

    NearestTownStory _story;
    NearestTownCinematicModelData _data;
};

}
