/*
 * Declares the story, the saved flag and the model of a location driven by tasks, points and
 * upgrades. The story holds the cinematics and no scene objects; changes to the scene go through
 * the levels of upgradable objects instead. That is why the intro's flag is the one thing this
 * model saves for itself and why it has no step that sets up the scene after loading.
 */
#pragma once

#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/LocationSceneContext.h"

namespace Dustreach {

struct TownCenterStory {
    CinematicConfig introCinematic;
    CinematicConfig talkWithFarmer1Cinematic;
    CinematicConfig rescueCowCinematic;
    CinematicConfig openBarnDoorsCinematic;
    CinematicConfig wifeRibbonCinematic;
    CinematicConfig sherifCocoonCinematic;
    CinematicConfig farmerAskForCowCinematic;
    CinematicConfig tryToMoveMineRailroadCarCinematic;
    CinematicConfig takeCowFromFarmerCinematic;
    CinematicConfig pullTheCowCinematic;
    CinematicConfig startBridgeContraption;
    CinematicConfig forceFieldCinematic;
    CinematicConfig forceFieldExplodeCinematic;
    CinematicConfig toolUpgradeToAlienTechnologyCinematic;
    CinematicConfig saloonEnterCinematic;
    CinematicConfig saloonKillEnemyCinematic;
    CinematicConfig endingCinematic;

    void Describe(Fields& fields);
};

class TownCenterSceneContext final : public LocationSceneContext<TownCenterStory> {};

struct TownCenterCinematicModelData final : ModelDataBase {
    TownCenterCinematicModelData();

    bool wasIntroPlayed = false;
};

/// The last location. What its cinematics raise only in the save is shown from the next load on.
class TownCenterCinematicModel final : public LocationCinematicModel {
public:
    explicit TownCenterCinematicModel(IModelsHolder& models);

    [[nodiscard]] bool TryShowIntro() override;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    void OnTaskLeft(const Gameplay::Task& task) override;
    void OnPointReached(Gameplay::TaskObjectId point) override;
    void OnObjectUpgraded(Gameplay::TaskObjectId object) override;
    // Defined in the source file because it chooses between the ending cinematic and loading the
    // next scene.
    void OnLocationCompleted() override;

    // Called when the point for fetching the cow is reached; `BreakSaloonWall` in contrast is
    // called from a cinematic's callback.
    void TakeCow();
    void BreakSaloonWall();

    // Taken from the active scene when the model is constructed, so that scene must already be
    // there.
    TownCenterStory _story;
    TownCenterCinematicModelData _data;
};

}
