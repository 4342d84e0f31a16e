#pragma once

#include "engine/Engine.h"

namespace Orvo::UICore {

/// A component type as a value, so that the window system's templates stay thin.
struct TypeFilter {
    template <class T>
    [[nodiscard]] static TypeFilter Of()
    {
        return {&typeid(T), [](const Engine::Component& component) { return !!dynamic_cast<const T*>(&component); }};
    }

    [[nodiscard]] bool IsExactly(const Engine::Component& component) const { return typeid(component) == *type; }
    [[nodiscard]] std::string Name() const { return Engine::TypeName(*type); }

    const std::type_info* type;
    /// True for derived types too.
    bool (*matches)(const Engine::Component&);
};

}
