#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// A developer's window or view as the shipped game has it: named controls, which content points at objects, and no
/// behaviour.
template <class Base>
class DebugShell : public Base {
public:
    void Describe(Fields& fields) override
    {
        Base::Describe(fields);
        for (auto& [name, control] : _controls) {
            fields.Optional(name, control);
        }
    }

protected:
    /// The names are string literals.
    explicit DebugShell(std::initializer_list<std::string_view> controlNames)
    {
        for (const std::string_view name : controlNames) {
            _controls.emplace_back(name, nullptr);
        }
    }

private:
    std::vector<std::pair<std::string_view, Handle<SceneObject>>> _controls;
};

}
