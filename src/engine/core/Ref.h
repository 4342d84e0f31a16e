#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Engine {

[[noreturn]] void ThrowEmptyRef();
[[noreturn]] void ThrowDeadHandle();

/// The object behind a pointer, also when that points at one of its interfaces.
template <class T>
[[nodiscard]] Object* ObjectOf(T* pointer)
{
    if constexpr (std::derived_from<T, Object>) {
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    } else {
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
    }
}

/// The untyped half of `Ref`, which is what lets a header hold a `Ref` to a type that it only declares.
class StrongLink {
public:
    StrongLink() = default;
    explicit StrongLink(Object* object)
        : _object(object)
    {
        if (_object) {
            ++_object->_references;
        }
    }
    StrongLink(const StrongLink& other)
        : StrongLink(other._object)
    {
    }
    StrongLink(StrongLink&& other) noexcept
        : _object(std::exchange(other._object, nullptr))
    {
    }
    ~StrongLink()
    {
        if (_object && --_object->_references == 0) {
            _object->ReleaseLastReference();
        }
    }
    StrongLink& operator=(StrongLink other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }

    [[nodiscard]] Object* Target() const { return _object; }
    /// Takes over the reference that an object is born with.
    void Adopt() { --_object->_references; }

private:
    Object* _object = nullptr;
};

/// The untyped half of `Handle`.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(const Object* object)
        : _lifeline(object ? object->Watch() : nullptr)
    {
    }
    WeakLink(const WeakLink& other)
        : _lifeline(other._lifeline)
    {
        if (_lifeline) {
            ++_lifeline->watchers;
        }
    }
    WeakLink(WeakLink&& other) noexcept
        : _lifeline(std::exchange(other._lifeline, nullptr))
    {
    }
    ~WeakLink()
    {
        if (_lifeline && --_lifeline->watchers == 0) {
            Free(_lifeline);
        }
    }
    WeakLink& operator=(WeakLink other) noexcept
    {
        std::swap(_lifeline, other._lifeline);
        return *this;
    }

    [[nodiscard]] bool IsAlive() const { return _lifeline && _lifeline->isAlive; }
    [[nodiscard]] std::uint32_t Epoch() const { return _lifeline ? _lifeline->epoch : 0; }
    [[nodiscard]] std::uint32_t SubscriptionEpoch() const { return _lifeline ? _lifeline->subscriptionEpoch : 0; }
    bool operator==(const WeakLink&) const = default;

private:
    static void Free(Lifeline* lifeline);

    Lifeline* _lifeline = nullptr;
};

/// Owns an object, together with every other `Ref` to it. `T` may be an interface that the object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* pointer)
        : _pointer(pointer)
        , _link(ObjectOf(pointer))
    {
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _pointer(other.Get())
        , _link(other._link)
    {
    }

    [[nodiscard]] T* Get() const { return _link.Target() ? _pointer : nullptr; }
    /// The same object as a `U`; empty when it is none.
    template <class U>
    [[nodiscard]] Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    void Reset() { *this = nullptr; }

    explicit operator bool() const { return _link.Target() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_link.Target()) {
            ThrowEmptyRef();
        }
        return _pointer;
    }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _link.Target() == other._link.Target();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Handle;
    template <class U, class... Arguments>
    friend Ref<U> Make(Arguments&&...);

    T* _pointer = nullptr;
    StrongLink _link;
};

template <class T, class... Arguments>
[[nodiscard]] Ref<T> Make(Arguments&&... arguments)
{
    Ref<T> made(new T(std::forward<Arguments>(arguments)...));
    made._link.Adopt();
    return made;
}

/// Points at an object without owning it. It tests false once that is destroyed, and using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* pointer)
        : _pointer(pointer)
        , _link(ObjectOf(pointer))
    {
    }
    Handle(T& object)
        : Handle(&object)
    {
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : _pointer(other.Get())
        , _link(other._link)
    {
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Ref<U>& other)
        : _pointer(other.Get())
        , _link(other._link.Target())
    {
    }

    /// Null when the object is gone.
    [[nodiscard]] T* Get() const { return _link.IsAlive() ? _pointer : nullptr; }
    template <class U>
    [[nodiscard]] Handle<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }
    void Reset() { *this = nullptr; }

    explicit operator bool() const { return _link.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_link.IsAlive()) {
            ThrowDeadHandle();
        }
        return _pointer;
    }
    /// Two handles to one object stay equal after it is destroyed.
    template <class U>
    bool operator==(const Handle<U>& other) const
    {
        return _link == other._link;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Handle;

    T* _pointer = nullptr;
    WeakLink _link;
};

/// Ties a routine, a delayed call or a tween to the object that started it.
class ActivityOwner {
public:
    ActivityOwner() = default;
    ActivityOwner(const Object* owner)
        : _link(owner)
        , _epoch(_link.Epoch())
    {
    }

    /// False once the owner is destroyed or has called `EndActivities`.
    [[nodiscard]] bool IsCurrent() const { return _link.IsAlive() && _link.Epoch() == _epoch; }
    [[nodiscard]] bool Is(const Object* object) const { return _link == WeakLink(object); }

private:
    WeakLink _link;
    std::uint32_t _epoch = 0;
};

}
