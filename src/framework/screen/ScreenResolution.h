#pragma once

#include "engine/Engine.h"

namespace Orvo {

/// Watches the screen's size. The persistent scene has the one that is needed.
class ScreenResolution final : public Engine::Component {
public:
    /// Raised once for each change, in the frame that sees it.
    [[nodiscard]] static Engine::Event<>& Changed();

private:
    void OnCreate() override;
    void Update() override;

    Engine::Vec2 _screenSize;
};

}
