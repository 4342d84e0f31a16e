#pragma once

#include "game/Prelude.h"

#include <typeindex>

namespace Dustreach::Gameplay {

/// Where the components of the current scene make themselves known to the models that are created after them.
///
/// A component includes itself in `OnCreate` and excludes itself in `OnDestroy`, under the type `T` by which it is to
/// be found, and only that. Of two with one key the first stays, and the second is logged. A lookup that finds nothing
/// logs, and gives null. Lists are in the order of inclusion. An `Id` is a `TaskObjectId`.
class SceneObjectsRegistry {
public:
    template <class T>
    static void Include(int id, T& component)
    {
        Add(Index::Configurable, typeid(T), fmt::to_string(id), component);
    }

    template <class T>
    static void IncludeGuidOwner(const std::string& guid, T& component)
    {
        Add(Index::Guid, typeid(T), guid, component);
    }

    template <class T, NamedEnum Id>
    static void IncludeTaskObject(Id taskId, T& component)
    {
        Add(Index::Task, typeid(T), EnumName(taskId), component);
    }

    template <class T>
    static void IncludeIdLessObject(T& component)
    {
        Add(Index::IdLess, typeid(T), IdentityOf(component), component);
    }

    template <class T>
    static void Exclude(int id)
    {
        Remove(Index::Configurable, typeid(T), fmt::to_string(id));
    }

    template <class T>
    static void ExcludeGuidOwner(const std::string& guid)
    {
        Remove(Index::Guid, typeid(T), guid);
    }

    template <class T, NamedEnum Id>
    static void ExcludeTaskObject(Id taskId)
    {
        Remove(Index::Task, typeid(T), EnumName(taskId));
    }

    template <class T>
    static void ExcludeIdLessObject(T& component)
    {
        Remove(Index::IdLess, typeid(T), IdentityOf(component));
    }

    template <class T>
    [[nodiscard]] static T* Get(int objectId, bool isNullExpected = false)
    {
        return static_cast<T*>(Find(Index::Configurable, typeid(T), fmt::to_string(objectId), isNullExpected));
    }

    template <class T>
    [[nodiscard]] static T* GetGuidOwner(const std::string& guid)
    {
        return static_cast<T*>(Find(Index::Guid, typeid(T), guid, false));
    }

    template <class T, NamedEnum Id>
    [[nodiscard]] static T* GetTaskObject(Id taskId, bool isNullExpected = false)
    {
        return static_cast<T*>(Find(Index::Task, typeid(T), EnumName(taskId), isNullExpected));
    }

    /// Under whatever type it was included.
    template <NamedEnum Id>
    [[nodiscard]] static Component* GetFirstTaskObject(Id taskId, bool isNullExpected = false)
    {
        return FindTaskObject(EnumName(taskId), isNullExpected);
    }

    template <class T>
    [[nodiscard]] static std::vector<T*> GetAllConfigurable()
    {
        return All<T>(Index::Configurable);
    }

    template <class T>
    [[nodiscard]] static std::vector<T*> GetAllGuidOwners()
    {
        return All<T>(Index::Guid);
    }

    template <class T>
    [[nodiscard]] static std::vector<T*> GetAllIdLess()
    {
        return All<T>(Index::IdLess);
    }

    /// During a switch, so that the old scene's components can't take the new one's entries with them.
    static void PauseExcluding(bool pause);
    /// Forgets everything but the id-less objects, whose keys can't collide.
    static void Clear();

private:
    enum class Index { Configurable, Guid, Task, IdLess };
    struct State;

    static void Add(Index index, const std::type_info& type, const std::string& key, Component& component);
    static void Remove(Index index, const std::type_info& type, const std::string& key);
    static Component* Find(Index index, const std::type_info& type, const std::string& key, bool isNullExpected);
    static Component* FindTaskObject(const std::string& key, bool isNullExpected);
    static std::vector<Component*> List(Index index, const std::type_info& type);
    static std::string IdentityOf(const Component& component);

    template <class T>
    static std::vector<T*> All(Index index)
    {
        std::vector<T*> all;
        for (Component* component : List(index, typeid(T))) {
            all.push_back(static_cast<T*>(component));
        }
        return all;
    }
};

}
