#pragma once

#include "engine/Engine.h"

namespace Orvo::Reactive {

/// Says that it has changed; a subscriber reads the new state itself.
class IChangeable : public Engine::Object {
public:
    /// Mutable, because watching doesn't change what is watched.
    mutable Engine::Event<> Changed;
};

/// Equality as observers see it: not-a-number equals itself, and what can't be compared always differs.
template <class T>
[[nodiscard]] bool AreSame(const T& left, const T& right)
{
    if constexpr (std::floating_point<T>) {
        return left == right || (std::isnan(left) && std::isnan(right));
    } else if constexpr (std::same_as<T, Engine::Color>) {
        return AreSame(left.r, right.r) && AreSame(left.g, right.g) && AreSame(left.b, right.b)
            && AreSame(left.a, right.a);
    } else if constexpr (std::equality_comparable<T>) {
        return left == right;
    } else {
        return false;
    }
}

/// A list that is set is a new list, whatever it holds.
template <class T>
[[nodiscard]] bool AreSame(const std::vector<T>&, const std::vector<T>&)
{
    return false;
}

}
