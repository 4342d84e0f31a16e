#pragma once

#include "game/graphics/ColorBlendEffect.h"

namespace Dustreach {

/// Pulses an object toward white, to call attention to it.
class ShaderBlink final : public ColorBlendEffect {
public:
    /// Raised once for each material.
    Event<> BlinkEnded;

    /// A cycle is one way, so an even count ends in the object's own colours.
    void Blink(int cyclesCount);
};

}
