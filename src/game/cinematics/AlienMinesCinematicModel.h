#pragma once

#include "game/cinematics/AlienMinesSceneContext.h"
#include "game/cinematics/CinematicModelBase.h"

namespace Dustreach::Gameplay {
class IInteractable;
}

namespace Dustreach {

class BossArea;

struct AlienMinesCinematicModelData final : ModelDataBase {
    AlienMinesCinematicModelData();

    bool wasAlienMinesBossCinematicPlayed = false;
};

/// The way down into the mines at every entry, and the first boss the first time the character meets one.
class AlienMinesCinematicModel final : public CinematicModelBase {
public:
    explicit AlienMinesCinematicModel(IModelsHolder& models);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

    /// Also shows the gameplay window once it is over, or at once when the scene has no intro.
    void ShowIntro();

private:
    void RegisterEvents() override;
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void TryToShowBossIntroduction(const BossArea& area);

    CinematicConfig _introCinematic;
    CinematicConfig _bossIntroCinematic;
    AlienMinesCinematicModelData _data;
};

}
