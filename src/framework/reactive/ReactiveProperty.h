#pragma once

#include "framework/reactive/IChangeable.h"

namespace Orvo::Reactive {

/// The read-only side of an observable value: what a view model shows to its view.
template <class T>
class IReactiveProperty : public IChangeable {
public:
    [[nodiscard]] const T& Value() const { return _value; }

protected:
    explicit IReactiveProperty(T value)
        : _value(std::move(value))
    {
    }

    T _value;
};

/// An observable value.
template <class T>
class ReactiveProperty final : public IReactiveProperty<T> {
public:
    ReactiveProperty()
        : IReactiveProperty<T>(Zero())
    {
    }

    explicit ReactiveProperty(T value)
        : IReactiveProperty<T>(std::move(value))
    {
    }

    /// Raises `Changed` unless the value is the current one. An empty reference is never the current one.
    void SetValue(T value)
    {
        if (HoldsNothing() || !AreSame(this->_value, value)) {
            this->_value = std::move(value);
            this->Changed.Raise();
        }
    }

private:
    static T Zero()
    {
        if constexpr (std::same_as<T, Engine::Color>) {
            return Engine::Color::Clear();
        } else {
            return T{};
        }
    }

    [[nodiscard]] bool HoldsNothing() const
    {
        if constexpr (std::is_pointer_v<T> || requires { this->_value.Get(); }) {
            return !this->_value;
        } else {
            return false;
        }
    }
};

}
