/*
 * Declares the story, the single saved flag and the model of the opening location. Besides the
 * intro and the ending, the model overrides `RegisterEvents` and `FinishIntro` to add its own
 * steps around those of the base.
 */
#pragma once

#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/LocationSceneContext.h"

namespace Dustreach {

struct PrisonStory {
    CinematicConfig gameStartCinematic;
    CinematicConfig constructToolCinematic;
    CinematicConfig jailEscapeCinematic;

    void Describe(Fields& fields);
};

class PrisonSceneContext final : public LocationSceneContext<PrisonStory> {};

struct PrisonCinematicModelData final : ModelDataBase {
    PrisonCinematicModelData();

    bool wasGameStartPlayed = false;
};

/// The night of the falling star, the first tool, and the escape.
class PrisonCinematicModel final : public LocationCinematicModel {
public:
    explicit PrisonCinematicModel(IModelsHolder& models);

    [[nodiscard]] bool TryShowIntro() override;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    void RegisterEvents() override;
    void FinishIntro() override;
    // Goes through `PlayEnding`, not the `PlayOptionalEnding` that some other locations use for an
    // ending.
    void OnLocationCompleted() override { PlayEnding(_story.jailEscapeCinematic); }

    void ConstructTool();
    void PutToolOnCharacter();

    PrisonStory _story;
    PrisonCinematicModelData _data;
};

}
