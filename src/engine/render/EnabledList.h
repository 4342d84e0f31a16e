#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The few components of one kind that are enabled, oldest first. They add and remove themselves.
template <class T>
class EnabledList {
public:
    [[nodiscard]] static const std::vector<T*>& All() { return PerRun<EnabledList>::Get()._members; }

    static void Add(T& member) { PerRun<EnabledList>::Get()._members.push_back(&member); }
    static void Remove(T& member)
    {
        if (auto* list = PerRun<EnabledList>::Find()) {
            std::erase(list->_members, &member);
        }
    }

private:
    std::vector<T*> _members;
};

}
