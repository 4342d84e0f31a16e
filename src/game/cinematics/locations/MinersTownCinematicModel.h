/*
 * Holds the miners town's configs and saved flags and declares the model that plays them. Most
 * cinematics start from overrides that the base class calls, while MeetSquidAlien is subscribed
 * separately to the squid's event.
 */
#pragma once

#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/LocationSceneContext.h"

namespace Dustreach {

// Has configs only and no handles to scene objects, so the model has nothing to set up again once
// its data is loaded.
struct MinersTownStory {
    CinematicConfig wakeUpCinematic;
    CinematicConfig pickHatCinematic;
    CinematicConfig priestGivingAGunCinematic;
    CinematicConfig alienSquidAppearanceCinematic;
    CinematicConfig dynamiteExplosionCinematic;
    CinematicConfig driveHandCarCinematic;

    void Describe(Fields& fields);
};

class MinersTownSceneContext final : public LocationSceneContext<MinersTownStory> {};

// The lumber yard saves under the same group, so a key added here must not match one of its keys.
struct MinersTownCinematicModelData final : ModelDataBase {
    MinersTownCinematicModelData();

    bool wasWakeUpPlayed = false;
    bool wasSquidAlienPlayed = false;
};

/// From waking in the dust to leaving on the hand car.
class MinersTownCinematicModel final : public LocationCinematicModel {
public:
    explicit MinersTownCinematicModel(IModelsHolder& models);

    [[nodiscard]] bool TryShowIntro() override;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    void RegisterEvents() override;
    void OnPointReached(Gameplay::TaskObjectId point) override;
    void OnObjectCollected(Gameplay::TaskObjectId object) override;
    void OnLocationCompleted() override { PlayEnding(_story.driveHandCarCinematic); }

    void ReceiveGun();
    void MeetSquidAlien();

    MinersTownStory _story;
    MinersTownCinematicModelData _data;
};

}
