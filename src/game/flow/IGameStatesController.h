#pragma once

#include "game/flow/GameStateBase.h"

namespace Dustreach {

/// How models reach the state machine.
class IGameStatesController {
public:
    virtual ~IGameStatesController() = default;

    /// With the previous and the new state; the first switch comes from `None`.
    Event<GameStateType, GameStateType> StateSwitched;
    /// A model has thrown while it was made or loaded, so its holder will never finish loading.
    Event<> LoadingFailed;

    /// In the order of their creation.
    [[nodiscard]] virtual const std::vector<Ref<GameStateBase>>& GameStates() const = 0;
    /// The current one.
    [[nodiscard]] virtual GameStateBase& GetState() const = 0;
    virtual GameStateBase& SwitchState(GameStateType type) = 0;

    template <class T>
    T& SwitchState()
    {
        for (const auto& state : GameStates()) {
            if (const auto wanted = state.template As<T>()) {
                SwitchState(wanted->GetStateType());
                return *wanted;
            }
        }
        throw std::logic_error(fmt::format("There is no game state {}", TypeName<T>()));
    }

    template <class T>
    [[nodiscard]] bool IsCurrentState() const
    {
        return dynamic_cast<const T*>(&GetState()) != nullptr;
    }
};

}
