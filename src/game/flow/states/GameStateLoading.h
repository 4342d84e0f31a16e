#pragma once

#include "game/flow/GameStateBase.h"

namespace Dustreach {

class GameLoadingWindow;

/// The first state of a run. It shows the loading screen, and starts `GameLoadingModel` as soon as both exist.
class GameStateLoading final : public GameStateBase {
public:
    explicit GameStateLoading(GameStateContext context);

private:
    Routine CreateModelsAsync() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void HandlePersistentModel(IModel& model);
    void TryStartLoading();

    Handle<GameLoadingWindow> _gameLoadingWindow;
};

}
