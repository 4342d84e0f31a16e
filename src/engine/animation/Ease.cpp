#include "engine/animation/Ease.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float ElasticPeriod = 0.3f;
/// Each half of `InOutBack` covers half the way, so it needs more overshoot to pass its end as far.
constexpr float HalfWayOvershoot = 1.525f;

/// One ease, from a progress strictly between 0 and 1.
using Shape = float (*)(float t, float overshoot);

/// Four parabolas, each a quarter as deep as the one before.
float BounceOut(float t)
{
    constexpr float Span = 2.75f;
    const float x = t * Span;
    const auto hop = [x](float apex, float height) { return (x - apex) * (x - apex) + height; };
    if (x < 1.0f) {
        return hop(0.0f, 0.0f);
    }
    if (x < 2.0f) {
        return hop(1.5f, 0.75f);
    }
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// The `In` direction of each family.

constexpr Shape Linear = [](float t, float) { return t; };
constexpr Shape Sine = [](float t, float) { return 1.0f - std::cos(t * Pi / 2.0f); };
constexpr Shape Quad = [](float t, float) { return t * t; };
constexpr Shape Cubic = [](float t, float) { return t * t * t; };
constexpr Shape Quart = [](float t, float) { return t * t * t * t; };
constexpr Shape Quint = [](float t, float) { return t * t * t * t * t; };
constexpr Shape Expo = [](float t, float) { return std::exp2(10.0f * (t - 1.0f)); };
constexpr Shape Circ = [](float t, float) { return 1.0f - std::sqrt(1.0f - t * t); };
constexpr Shape Elastic = [](float t, float) {
    return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Pi / ElasticPeriod);
};
constexpr Shape Back = [](float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); };
constexpr Shape Bounce = [](float t, float) { return 1.0f - BounceOut(1.0f - t); };

template <Shape In>
float Out(float t, float overshoot)
{
    return 1.0f - In(1.0f - t, overshoot);
}

template <Shape In>
float InOut(float t, float overshoot)
{
    const float half = In(2.0f * std::min(t, 1.0f - t), overshoot * HalfWayOvershoot) / 2.0f;
    return t < 0.5f ? half : 1.0f - half;
}

/// In the order of `Ease`: a tween asks for one in every step, so it is found by index rather than by reckoning.
constexpr Shape Shapes[] = {Linear, Sine, Out<Sine>, InOut<Sine>, Quad, Out<Quad>, InOut<Quad>, Cubic, Out<Cubic>,
    InOut<Cubic>, Quart, Out<Quart>, InOut<Quart>, Quint, Out<Quint>, InOut<Quint>, Expo, Out<Expo>, InOut<Expo>, Circ,
    Out<Circ>, InOut<Circ>, Elastic, Out<Elastic>, InOut<Elastic>, Back, Out<Back>, InOut<Back>, Bounce, Out<Bounce>,
    InOut<Bounce>};
static_assert(std::size(Shapes) == static_cast<size_t>(Ease::InOutBounce) + 1);

}

float Evaluate(Ease ease, float progress, float overshoot)
{
    if (progress <= 0.0f || progress >= 1.0f) {
        return Clamp01(progress);
    }
    return Shapes[static_cast<size_t>(ease)](progress, overshoot);
}

}
