/*
 * Declares the lumber yard's story content, its saved flags and the model that links them. The
 * model takes its LumberYardStory at construction and reads configs from it from then on, reaching
 * scene objects through handles that may be empty. Its overrides are called by the base class, and
 * the private helpers do the work that several of them share.
 */
#pragma once

#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/LocationSceneContext.h"

namespace Dustreach {

// The configs say what to play; the handles are the objects whose place or visibility follows the
// saved flags.
struct LumberYardStory {
    CinematicConfig introCinematic;
    CinematicConfig lumberJackMeetingCinematic;
    CinematicConfig moveMailmanCinematic;
    CinematicConfig fixedLumberMillCinematic;
    CinematicConfig alienWeaponDiscoveryCinematic;
    CinematicConfig lumberJackReceiveToolCinematic;
    CinematicConfig ferryMasterMeetingCinematic;
    CinematicConfig inspectFerryCinematic;
    CinematicConfig ferryMasterReceivePipeCinematic;
    CinematicConfig alienMinesCinematic;
    CinematicConfig endingCinematic;
    Handle<SceneObject> mailmanCampCompanion;
    Handle<SceneObject> lumberJackCharacter;
    Handle<SceneObject> lumberJackFeeSpot;
    Handle<SceneObject> lumberJackCompletedSpot;
    Handle<SceneObject> captainInCabin;
    Handle<SceneObject> captainOnFerry;

    void Describe(Fields& fields);
};

class LumberYardSceneContext final : public LocationSceneContext<LumberYardStory> {};

// All start false, so without loaded values the location counts as not yet played. The constructor
// ties each one to its save key.
struct LumberYardCinematicModelData final : ModelDataBase {
    LumberYardCinematicModelData();

    bool wasIntroPlayed = false;
    bool wasMailmanSavePlayed = false;
    bool wasGatesOpenPlayed = false;
    bool wasFerryInspectPlayed = false;
    bool wasCaptainInFerryPlayed = false;
};

/// The lumberjack, the mailman and the captain. Every cinematic here ends with a fresh gameplay window.
class LumberYardCinematicModel final : public LocationCinematicModel {
public:
    explicit LumberYardCinematicModel(IModelsHolder& models);

    [[nodiscard]] bool TryShowIntro() override;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    // Never null, so the base class subscribes here to the introduction of the mines. The pointer
    // leads into _story and is good for as long as the model.
    [[nodiscard]] const CinematicConfig* AlienMinesIntroduction() const override { return &_story.alienMinesCinematic; }
    void OnDataLoaded() override;
    void OnPointReached(Gameplay::TaskObjectId point) override;
    void OnObjectUpgraded(Gameplay::TaskObjectId object) override;
    void OnObjectCollected(Gameplay::TaskObjectId object) override;
    // With no ending timeline in the scene, the next scene is loaded straight away.
    void OnLocationCompleted() override { PlayOptionalEnding(_story.endingCinematic); }

    void PlayAndReturn(const CinematicConfig& config);
    void SetUpMailman() const;
    void SetUpLumberjack() const;
    void SetUpCaptain() const;

    LumberYardStory _story;
    LumberYardCinematicModelData _data;
};

}
