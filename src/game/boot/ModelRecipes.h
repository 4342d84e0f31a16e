#pragma once

#include "game/flow/IGameStatesController.h"
#include "game/flow/PersistentModelsHolder.h"

namespace Dustreach {

/// Stands for one parameter of a model's constructor, and turns into whatever reference that asks for: another model
/// (by its class or by an interface), the holder, the state machine or the designers' settings.
template <class Owner>
struct Dependency {
    const ModelContext& context;

    template <class T>
    requires(!std::same_as<std::remove_const_t<T>, Owner>) operator T&() const
    {
        using Wanted = std::remove_const_t<T>;
        if constexpr (std::same_as<Wanted, IModelsHolder>) {
            return context.models;
        } else if constexpr (std::same_as<Wanted, IPersistentModelsHolder>) {
            return context.persistent;
        } else if constexpr (std::same_as<Wanted, IGameStatesController>) {
            return context.states;
        } else if constexpr (std::same_as<Wanted, ScriptableSettingsCollection>) {
            return context.persistent.SettingsCollection();
        } else {
            return context.models.template Get<Wanted>();
        }
    }
};

/// Makes a `T` from the given arguments, followed by as many dependencies as its constructor takes.
template <class T, class... Arguments>
Ref<IModel> Construct(const ModelContext& context, Arguments&&... arguments)
{
    if constexpr (std::constructible_from<T, Arguments...>) {
        return Make<T>(std::forward<Arguments>(arguments)...);
    } else {
        constexpr std::size_t mostParameters = 24;
        static_assert(
            sizeof...(Arguments) < mostParameters, "A model needs a public constructor that takes references");
        return Construct<T>(context, std::forward<Arguments>(arguments)..., Dependency<T>{context});
    }
}

/// A model that may take frames to load, and whose saved data is migrated.
template <class T>
ModelRecipe Async()
{
    return {.create = [](const ModelContext& context) { return Construct<T>(context); }};
}

/// A persistent model that loads within the call that creates it.
template <class T>
ModelRecipe Sync()
{
    return {.create = Async<T>().create, .isSync = true};
}

}
