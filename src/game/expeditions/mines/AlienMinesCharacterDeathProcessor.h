#pragma once

#include "engine/animation/Tween.h"
#include "game/gameplay/character/CharacterDeathProcessor.h"

namespace Dustreach {

class ExpeditionsFacadeModel;
class GameplaySceneContext;
class UIModel;

/// In the mines the character stays down until the results window revives it, and then gets up where it fell.
class AlienMinesCharacterDeathProcessor final : public Gameplay::ICharacterDeathProcessor {
public:
    AlienMinesCharacterDeathProcessor(UIModel& ui, ExpeditionsFacadeModel& facade, Gameplay::Character& character,
        GameplaySceneContext& context, std::function<void()> respawn);

    void HandleDeath(Gameplay::Character& character) override;
    [[nodiscard]] bool ShouldRespawnAtDeathSpot() const override { return true; }
    void Dispose() override;

private:
    UIModel& _uiModel;
    ExpeditionsFacadeModel& _expeditionsFacadeModel;
    Handle<Gameplay::Character> _character;
    GameplaySceneContext& _alienMinesSceneContext;
    std::function<void()> _onRespawn;
    Tween _cameraAnimation;
};

}
