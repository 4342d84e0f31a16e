/*
 * Files components by index, then by type, then by key, in a `State` that the static methods
 * share. Shelves come into being when `ShelfOf` is first asked for them. Entries hold handles, so
 * one whose component is gone reads as empty: lookups and lists skip it, and the next successful
 * `Add` to that shelf sweeps it out.
 */
#include "game/flow/scenes/SceneObjectsRegistry.h"

namespace Dustreach::Gameplay {

namespace {

struct Entry {
    std::string key;
    Handle<Component> component;
};

/// The components included under one type. A scene has some hundreds, which are looked up while it loads.
struct Shelf {
    std::type_index type;
    std::vector<Entry> entries;

    [[nodiscard]] Component* Find(const std::string& key) const
    {
        // Skipping emptied entries lets a key be used again before its old entry has been erased.
        const auto found =
            std::ranges::find_if(entries, [&](const Entry& entry) { return entry.key == key && entry.component; });
        return found != entries.end() ? found->component.Get() : nullptr;
    }
};

/// What messages call a key, when they first and when they next speak of it.
struct KeyNames {
    std::string_view first;
    std::string_view again;
};

// Indexed by the value of `Index`, so the rows must keep the order of that enum: `Index::Task` is
// 2 and gives "TASK ID". A new index needs a row here.
constexpr std::array<KeyNames, 4> NamesByIndex{
    {{"id", "id"}, {"GUID", "GUID"}, {"TASK ID", "id"}, {"hashCode", "hashcode"}}};

}

struct SceneObjectsRegistry::State {
    std::map<Index, std::vector<Shelf>> shelves;
    bool isExcludingPaused = false;

    static State& Get() { return PerRun<State>::Get(); }

    // The reference holds until another type is added under the same index, as the vector may then
    // move its shelves.
    Shelf& ShelfOf(Index index, const std::type_info& type)
    {
        auto& byType = shelves[index];
        const auto found = std::ranges::find(byType, std::type_index(type), &Shelf::type);
        return found != byType.end() ? *found : byType.emplace_back(Shelf{type});
    }
};

void SceneObjectsRegistry::PauseExcluding(bool pause)
{
    // While this is set, `Remove` does nothing, and `Add` and the lookups work as usual.
    State::Get().isExcludingPaused = pause;
}

void SceneObjectsRegistry::Clear()
{
    std::erase_if(State::Get().shelves, [](const auto& entry) { return entry.first != Index::IdLess; });
}

void SceneObjectsRegistry::Add(Index index, const std::type_info& type, const std::string& key, Component& component)
{
    Shelf& shelf = State::Get().ShelfOf(index, type);
    if (const Component* listed = shelf.Find(key)) {
        const KeyNames names = NamesByIndex[static_cast<int>(index)];
        OrvoLogger::LogError("Duplicated {} {} for the object {}.Another object with same {} is {}.", names.first, key,
            component.Host().Name(), names.again, listed->Host().Name());
        return;
    }
    // Say a component with id 7 was destroyed while excluding was paused. Its entry is still here
    // but empty, so the new component with id 7 is no duplicate; the old entry is erased and the
    // new one goes to the end, which keeps the order of inclusion.
    std::erase_if(shelf.entries, [](const Entry& entry) { return !entry.component; });
    shelf.entries.push_back({key, component});
}

void SceneObjectsRegistry::Remove(Index index, const std::type_info& type, const std::string& key)
{
    // Asks whether there is a state instead of calling `Get()`, as there is nothing to remove
    // without one.
    if (State* state = PerRun<State>::Find(); state && !state->isExcludingPaused) {
        // The key alone decides, whichever component is listed under it. An unknown key erases
        // nothing.
        std::erase_if(state->ShelfOf(index, type).entries, [&](const Entry& entry) { return entry.key == key; });
    }
}

Component* SceneObjectsRegistry::Find(
    Index index, const std::type_info& type, const std::string& key, bool isNullExpected)
{
    // The type must be the very one given on inclusion: a component included as a derived type is
    // not found under its base.
    Component* component = State::Get().ShelfOf(index, type).Find(key);
    if (!component && !isNullExpected) {
        OrvoLogger::LogError("Object with {} {} of type {} is not found in the registry.",
            NamesByIndex[static_cast<int>(index)].first, key, TypeName(type));
    }
    return component;
}

Component* SceneObjectsRegistry::FindTaskObject(const std::string& key, bool isNullExpected)
{
    // Shelves stand in the order in which their types were first asked for, so that order decides
    // when one task id is listed under several types.
    for (const Shelf& shelf : State::Get().shelves[Index::Task]) {
        if (Component* component = shelf.Find(key)) {
            return component;
        }
    }
    if (!isNullExpected) {
        OrvoLogger::LogError("Object with TASK ID {} is not found in the registry.", key);
    }
    return nullptr;
}

std::vector<Component*> SceneObjectsRegistry::List(Index index, const std::type_info& type)
{
    std::vector<Component*> components;
    for (const Entry& entry : State::Get().ShelfOf(index, type).entries) {
        // Null never reaches the caller, so the list can be shorter than the shelf.
        if (entry.component) {
            components.push_back(entry.component.Get());
        }
    }
    return components;
}

// Inclusion and exclusion both build the key from the address, so they match for as long as the
// component lives.
std::string SceneObjectsRegistry::IdentityOf(const Component& component)
{
    // An address may be used again, but only once its earlier entry reads as gone.
    return fmt::to_string(fmt::ptr(&component));
}

}
