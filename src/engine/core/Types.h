#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A type's name without its namespaces.
[[nodiscard]] std::string TypeName(const std::type_info& type);

template <class T>
[[nodiscard]] std::string TypeName()
{
    return TypeName(typeid(T));
}

/// The types that content can name: components, and the subtypes that a list chooses by "type".
class Types {
public:
    using Factory = Ref<Object> (*)();

    /// Each under its own class name.
    template <class... T>
    static void Register()
    {
        (Register(TypeName<T>(), typeid(T), &Construct<T>), ...);
    }

    /// Under a name of its own. Types with different bases may share a name.
    template <class T>
    static void RegisterAs(std::string name)
    {
        Register(std::move(name), typeid(T), &Construct<T>);
    }

    template <class T>
    [[nodiscard]] static Ref<Object> Construct()
    {
        return Make<T>();
    }

    /// Empty when no subtype of `Base` has that name.
    template <class Base>
    [[nodiscard]] static Ref<Base> Create(std::string_view name)
    {
        for (const Factory factory : FactoriesNamed(name)) {
            if (Ref<Base> made = factory().As<Base>()) {
                return made;
            }
        }
        return nullptr;
    }

    /// Null, and empty, for a type that is not registered.
    [[nodiscard]] static Factory FactoryOf(const std::type_info& type);
    [[nodiscard]] static std::string NameOf(const std::type_info& type);

private:
    static void Register(std::string name, const std::type_info& type, Factory factory);
    [[nodiscard]] static std::vector<Factory> FactoriesNamed(std::string_view name);
};

}
