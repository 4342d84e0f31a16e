#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// Keeps its object blinking, with pauses, until it is destroyed. A hit makes it hold off for a while.
class ShaderConstantBlink final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("cooldown", _cooldown); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartBlink();
    void BlinkAgainIn(float seconds);

    float _cooldown = 1.0f;
};

}
