#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
}

namespace Orvo::UICore {

/// Gives a button the theme's look of one that can't act now, while it still takes the touch that says why.
class ButtonLook final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetAvailable(bool isAvailable);

private:
    void OnCreate() override;

    Engine::Handle<Engine::Image> _face;
    Engine::Asset<Engine::Sprite> _unavailable;
    Engine::Asset<Engine::Sprite> _available;
};

}
