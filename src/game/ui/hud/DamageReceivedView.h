#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
}

namespace Dustreach::UI {

/// The red flash at the screen's edges when the character is hurt.
class DamageReceivedView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();

private:
    void OnEnable() override;
    void OnDisable() override { _flash.Kill(); }

    Handle<Image> _tint;
    float _maxAlpha = 0.5f;
    Tween _flash;
};

}
