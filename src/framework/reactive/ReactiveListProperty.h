#pragma once

#include "framework/reactive/IChangeable.h"

#include <algorithm>
#include <stdexcept>

namespace Orvo::Reactive {

/// The read-only side of an observable list. An index outside it throws, and it must not change during a walk.
template <class T>
class IReactiveListProperty : public IChangeable {
public:
    [[nodiscard]] int Count() const { return static_cast<int>(_values.size()); }
    [[nodiscard]] const T& operator[](int index) const { return _values.at(index); }
    [[nodiscard]] const std::vector<T>& Values() const { return _values; }
    [[nodiscard]] auto begin() const { return _values.begin(); }
    [[nodiscard]] auto end() const { return _values.end(); }

    [[nodiscard]] bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when it is absent.
    [[nodiscard]] int IndexOf(const T& item) const
    {
        const auto found = std::ranges::find_if(_values, [&](const T& value) { return AreSame(value, item); });
        return found != end() ? static_cast<int>(found - begin()) : -1;
    }

    /// The first item that matches, or an empty one.
    template <class Predicate>
    [[nodiscard]] T Find(Predicate match) const
    {
        const auto found = std::ranges::find_if(_values, match);
        return found != end() ? *found : T{};
    }

protected:
    std::vector<T> _values;
};

/// An observable list. Each operation raises `Changed` once, but for removing what isn't there.
template <class T>
class ReactiveListProperty final : public IReactiveListProperty<T> {
public:
    ReactiveListProperty() = default;
    explicit ReactiveListProperty(std::vector<T> values) { this->_values = std::move(values); }

    void Add(T item) { Insert(this->Count(), std::move(item)); }

    void Set(int index, T item)
    {
        this->_values.at(index) = std::move(item);
        this->Changed.Raise();
    }

    void Insert(int index, T item)
    {
        this->_values.insert(Position(index, this->Count()), std::move(item));
        this->Changed.Raise();
    }

    void RemoveAt(int index)
    {
        this->_values.erase(Position(index, this->Count() - 1));
        this->Changed.Raise();
    }

    bool Remove(const T& item)
    {
        const int index = this->IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void Clear()
    {
        if (this->Count() > 0) {
            UpdateContent({});
        }
    }

    void UpdateContent(std::vector<T> values)
    {
        this->_values = std::move(values);
        this->Changed.Raise();
    }

private:
    [[nodiscard]] auto Position(int index, int lastAllowed) const
    {
        if (index < 0 || index > lastAllowed) {
            throw std::out_of_range(fmt::format("Index {} is outside a list of {} items", index, this->Count()));
        }
        return this->begin() + index;
    }
};

}
