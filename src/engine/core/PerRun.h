#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Holds the `PerRun` states of one application, and destroys them in reverse order of creation.
class RunStates {
public:
    /// Throws when no application is running.
    [[nodiscard]] static RunStates& Current();
    [[nodiscard]] static std::size_t NewSlot();

    [[nodiscard]] void* Find(std::size_t slot) const { return _bySlot.at(slot); }
    void Add(std::size_t slot, void* state, void (*destroy)(void*));
    void DestroyNewest();
    [[nodiscard]] bool IsEmpty() const { return _inOrder.empty(); }

private:
    struct Entry {
        std::size_t slot;
        void (*destroy)(void*);
    };

    // Fixed, so that another thread can look a state up while the main one adds another.
    std::array<void*, 256> _bySlot{};
    std::vector<Entry> _inOrder;
};

/// What would otherwise be a mutable static: one `T`, made on first use and destroyed with the application.
template <class T>
class PerRun {
public:
    [[nodiscard]] static T& Get()
    {
        if (T* state = Find()) {
            return *state;
        }
        T* state = new T();
        RunStates::Current().Add(Slot(), state, [](void* made) { delete static_cast<T*>(made); });
        return *state;
    }

    /// Null when nobody has used it yet, or when it is already gone. Destructors use this one.
    [[nodiscard]] static T* Find() { return static_cast<T*>(RunStates::Current().Find(Slot())); }

private:
    static std::size_t Slot()
    {
        static const std::size_t slot = RunStates::NewSlot();
        return slot;
    }
};

}
