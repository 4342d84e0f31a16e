/*
 * Brings together the farm's scene content, its saved flags and the model that reads both. The
 * model keeps its own FarmStory, taken from the scene context, and gives out its data by reference
 * for saving and loading.
 */
#pragma once

#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/LocationSceneContext.h"

namespace Dustreach {

struct FarmStory {
    CinematicConfig introCinematic;
    CinematicConfig meetingWithTheFarmerCinematic;
    CinematicConfig meetingWithTheHorseCinematic;
    CinematicConfig gatesOpeningCinematic;
    CinematicConfig fixTheHouseCinematic;
    CinematicConfig saddleUpCinematic;
    CinematicConfig endingCinematic;
    Handle<SceneObject> horseBeforeMeetingWithCharacter;

    void Describe(Fields& fields);
};

class FarmSceneContext final : public LocationSceneContext<FarmStory> {};

struct FarmCinematicModelData final : ModelDataBase {
    FarmCinematicModelData();

    bool wasIntroPlayed = false;
    bool wasMeetingWithTheHorsePlayed = false;
};

/// The farmer, his gates and his house, and the horse.
class FarmCinematicModel final : public LocationCinematicModel {
public:
    explicit FarmCinematicModel(IModelsHolder& models);

    [[nodiscard]] bool TryShowIntro() override;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    // By now the flags hold what was saved, so a horse that has been met already is hidden again.
    void OnDataLoaded() override { SetUpHorse(); }
    void OnPointReached(Gameplay::TaskObjectId point) override;
    // Uses the plain ending, which loads the next scene from the cinematic's callback.
    void OnLocationCompleted() override { PlayEnding(_story.endingCinematic); }

    void SetUpHorse() const;

    FarmStory _story;
    FarmCinematicModelData _data;
};

}
