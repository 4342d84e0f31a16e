/*
 * Keeps one registry of types for each run and answers from it in both directions: a name leads to
 * factories, a type to its factory and name. Registering fills both maps. Lookups use `Find` and
 * treat a null registry like one that lacks the entry.
 */
#include "engine/core/Types.h"

#include "engine/core/PerRun.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

struct Registry {
    struct Entry {
        std::string name;
        Types::Factory factory;
    };

    // The transparent comparison lets a `string_view` be looked up without making a string.
    std::map<std::string, std::vector<Types::Factory>, std::less<>> byName;
    std::unordered_map<std::type_index, Entry> byType;
};

const Registry::Entry* FindEntry(const std::type_info& type)
{
    const Registry* registry = PerRun<Registry>::Find();
    return registry && registry->byType.contains(type) ? &registry->byType.at(type) : nullptr;
}

}

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Only a `::` before the first `<` counts, so `Engine::Codec<Engine::Area>` becomes
    // `Codec<Engine::Area>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

void Types::Register(std::string name, const std::type_info& type, Factory factory)
{
    Registry& registry = PerRun<Registry>::Get();
    std::vector<Factory>& factories = registry.byName[name];
    if (std::ranges::find(factories, factory) == factories.end()) {
        factories.push_back(factory);
    }
    // The name is moved only here, after `byName` has copied it as a key. A type registered again
    // under a second name is found under both, but keeps its first name and factory here.
    registry.byType.try_emplace(type, Registry::Entry{std::move(name), factory});
}

std::vector<Types::Factory> Types::FactoriesNamed(std::string_view name)
{
    if (const Registry* registry = PerRun<Registry>::Find()) {
        if (const auto entry = registry->byName.find(name); entry != registry->byName.end()) {
            return entry->second;
        }
    }
    return {};
}

Types::Factory Types::FactoryOf(const std::type_info& type)
{
    const Registry::Entry* entry = FindEntry(type);
    return entry ? entry->factory : nullptr;
}

std::string Types::NameOf(const std::type_info& type)
{
    const Registry::Entry* entry = FindEntry(type);
    return entry ? entry->name : std::string();
}

}
