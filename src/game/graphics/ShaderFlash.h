#pragma once

#include "game/graphics/ColorBlendEffect.h"

namespace Dustreach {

/// Lights an object up at once and lets it fade, for a hit.
class ShaderFlash final : public ColorBlendEffect {
public:
    void Flash(Color color);

private:
    void OnDisable() override { ClearBlend(); }
};

}
