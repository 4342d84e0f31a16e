#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The standard easing equations. `In` starts gently, `Out` ends gently.
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
    InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// Makes the `Back` eases pass their end by a tenth of the way.
inline constexpr float DefaultOvershoot = 1.70158f;

/// Shapes a progress from 0 to 1. The ends stay exactly 0 and 1; `Back` and `Elastic` leave that range in between.
[[nodiscard]] float Evaluate(Ease ease, float progress, float overshoot = DefaultOvershoot);

}
