#pragma once

#include "game/flow/GameStateBase.h"

namespace Dustreach {

/// The base of the states in which the game is played.
class GameStateGameplay : public GameStateBase {
protected:
    using GameStateBase::GameStateBase;

    /// Overrides call this first.
    void OnModelsLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Replaces the loading screen; nothing once the state has been left.
    void ShowGameplayWindow();

private:
    /// Lives from entering the state until leaving it, so that a window queued for one visit is dropped, not built
    /// over the models of a visit that has ended.
    Ref<Object> _visit;
};

/// One of the story's locations.
class GameStateGameplayLocation final : public GameStateGameplay {
public:
    GameStateGameplayLocation(GameStateContext context, GameStateType type, Scene requiredScene, ModelList models)
        : GameStateGameplay(context, type, requiredScene, std::move(models))
    {
    }

private:
    void OnModelsLoaded() override;
    void StartGameplay();
};

class GameStateExpedition final : public GameStateGameplay {
public:
    GameStateExpedition(GameStateContext context, ModelList models)
        : GameStateGameplay(context, GameStateType::Expedition, Scene::None, std::move(models))
    {
    }

private:
    void OnModelsLoaded() override;
};

class GameStateAlienMines final : public GameStateGameplay {
public:
    GameStateAlienMines(GameStateContext context, ModelList models)
        : GameStateGameplay(context, GameStateType::AlienMines, Scene::None, std::move(models))
    {
    }

private:
    void OnModelsLoaded() override;
};

}
