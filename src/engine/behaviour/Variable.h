#pragma once

#include "engine/Engine.h"

namespace Engine::Behaviour {

using ObjectList = std::vector<Handle<SceneObject>>;

template <typename T>
concept Number = std::same_as<T, int> || std::same_as<T, float>;

/// A named value of one tree, shared by its tasks and the game. It keeps the type that it was declared with; whole and
/// fractional numbers stand in for each other.
class Variable final : public Object {
public:
    using Value = std::variant<bool, int, float, std::string, Handle<Object>, ObjectList>;

    Variable(std::string name, Value value)
        : _name(std::move(name))
        , _value(std::move(value))
    {
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const Value& Current() const { return _value; }

    template <typename T>
    [[nodiscard]] bool Holds() const
    {
        return Number<T> ? HoldsNumber() : std::holds_alternative<T>(_value);
    }

    /// Both throw for a type that it does not hold.
    template <typename T>
    [[nodiscard]] T Get() const
    {
        if (!Holds<T>()) {
            ThrowWrongType();
        }
        if constexpr (Number<T>) {
            const int* whole = std::get_if<int>(&_value);
            return whole ? static_cast<T>(*whole) : static_cast<T>(std::get<float>(_value));
        } else {
            return std::get<T>(_value);
        }
    }
    void Set(Value value);

private:
    [[nodiscard]] bool HoldsNumber() const;
    [[noreturn]] void ThrowWrongType() const;

    std::string _name;
    Value _value;
};

/// A field of a task: in content a plain value, or "$Name" for one of the tree's variables.
/// `T` is bool, int, float, `std::string`, `Handle<Object>` or `ObjectList`; the last two are always variables.
template <typename T>
class Shared {
public:
    Shared(T value = {})
        : _plain(std::move(value))
    {
    }

    [[nodiscard]] T Get() const { return _variable ? _variable->Get<T>() : _plain; }
    void Set(T value)
    {
        if (_variable) {
            _variable->Set(std::move(value));
        } else {
            _plain = std::move(value);
        }
    }

private:
    friend struct Codec<Shared>;

    T _plain;
    Ref<Variable> _variable;
};

/// An object variable, seen as a scene object, a component or an interface. A scene object and its components stand in
/// for each other.
template <typename T>
class SharedObject : public Shared<Handle<Object>> {
public:
    /// Null when the variable is empty, or its object is gone or has no `T`.
    [[nodiscard]] T* Find() const
    {
        Object* object = Get().Get();
        if (T* found = dynamic_cast<T*>(object)) {
            return found;
        }
        auto* component = dynamic_cast<Component*>(object);
        SceneObject* host = component ? &component->Host() : dynamic_cast<SceneObject*>(object);
        if constexpr (std::same_as<T, SceneObject>) {
            return host;
        } else {
            return host ? host->Find<T>() : nullptr;
        }
    }

    explicit operator bool() const { return Find() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        T* found = Find();
        if (!found) {
            ThrowDeadHandle();
        }
        return found;
    }
};

}

namespace Engine {

template <typename T>
struct Codec<Behaviour::Shared<T>> {
    static void Read(Behaviour::Shared<T>& shared, const Json& json, Reader& reader)
    {
        if (json.AsString().starts_with('$')) {
            reader.Refer(json.AsString().substr(1), typeid(T), [&shared](Object& candidate) {
                shared._variable = Ref<Behaviour::Variable>(dynamic_cast<Behaviour::Variable*>(&candidate));
                return shared._variable && shared._variable->template Holds<T>();
            });
        } else if constexpr (PlainValue<T>) {
            Codec<T>::Read(shared._plain, json, reader);
        } else {
            reader.Mismatch("a variable, as \"$Name\"", json);
        }
    }

    static void Copy(Behaviour::Shared<T>& to, const Behaviour::Shared<T>& from, const Cloner& cloner)
    {
        to._plain = from._plain;
        if (from._variable) {
            to._variable =
                Ref<Behaviour::Variable>(static_cast<Behaviour::Variable*>(cloner.CopyOf(from._variable.Get())));
        }
    }
};

template <typename T>
struct Codec<Behaviour::SharedObject<T>> : Codec<Behaviour::Shared<Handle<Object>>> {
};

}
