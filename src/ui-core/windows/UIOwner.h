#pragma once

#include "engine/Engine.h"

namespace Engine {
class Renderer;
}

namespace Orvo::UICore {

/// The point of a world object at which its windows stand. They show while one of its renderers is in view.
class UIOwner final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] bool IsVisible() const;
    /// In canvas units.
    [[nodiscard]] Engine::Vec2 UIOffset() const { return _uiOffset; }
    void SetOffSet(Engine::Vec2 offset) { _uiOffset = offset; }
    void AddRenderer(Engine::Renderer& renderer);
    void ClearRenderers() { _renderers.clear(); }

private:
    void OnCreate() override;

    std::vector<Engine::Handle<Engine::Renderer>> _renderers;
    Engine::Vec2 _uiOffset;
    bool _isEmptyRenderersListAllowed = false;
    bool _isRenderersListCorrupted = false;
};

}
