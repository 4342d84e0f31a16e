#pragma once

#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

/// Binds a new entity, after `Created` and before `ShowingStarted`.
template <class T>
using OnCreated = std::function<void(T&)>;

template <std::derived_from<UIEntity> T>
[[nodiscard]] OnCreated<UIEntity> ForAnyEntity(OnCreated<T> onCreated)
{
    return [onCreated = std::move(onCreated)](UIEntity& entity) {
        if (onCreated) {
            onCreated(static_cast<T&>(entity));
        }
    };
}

/// A wish for a window, which may have to wait in the queue.
struct ShowRequest {
    /// `Show` and `Hide` are transition types, or void for the entity's usual ones.
    template <class T, class Show = void, class Hide = void>
    [[nodiscard]] static ShowRequest Of(Engine::Object* caller, OnCreated<T> onCreated)
    {
        return {TypeFilter::Of<T>(), Engine::Ref<Engine::Object>(caller), ForAnyEntity(std::move(onCreated)),
            FilterUnlessVoid<Show>(), FilterUnlessVoid<Hide>()};
    }

    TypeFilter entityType;
    /// Held until the callback has run, so that it may use `this` even when the request has closed the caller's window.
    Engine::Ref<Engine::Object> caller;
    OnCreated<UIEntity> onCreated;
    std::optional<TypeFilter> showTransition;
    std::optional<TypeFilter> hideTransition;

private:
    template <class T>
    static std::optional<TypeFilter> FilterUnlessVoid()
    {
        if constexpr (std::is_void_v<T>) {
            return std::nullopt;
        } else {
            return TypeFilter::Of<T>();
        }
    }
};

}
