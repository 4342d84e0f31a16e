#include "engine/animation/Ease.h"

#include <cmath>

namespace Engine {

namespace {

/// `Ease` lists, after `Linear`, the three directions of each family in these orders.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };
constexpr int DirectionCount = 3;

constexpr float ElasticPeriod = 0.3f;
/// Each half of `InOutBack` covers half the way, so it needs more overshoot to pass its end as far.
constexpr float HalfWayOvershoot = 1.525f;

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

float EaseIn(Family family, float t, float overshoot)
{
    switch (family) {
    case Family::Sine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10.0f * (t - 1.0f));
    case Family::Circ: return 1.0f - std::sqrt(1.0f - t * t);
    case Family::Elastic: return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Pi / ElasticPeriod);
    case Family::Back: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Family::Bounce: return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

}

float Evaluate(Ease ease, float progress, float overshoot)
{
    if (ease == Ease::Linear || progress <= 0.0f || progress >= 1.0f) {
        return Clamp01(progress);
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / DirectionCount);
    switch (static_cast<Direction>(index % DirectionCount)) {
    case Direction::In: return EaseIn(family, progress, overshoot);
    case Direction::Out: return 1.0f - EaseIn(family, 1.0f - progress, overshoot);
    case Direction::InOut: break;
    }
    const float half = EaseIn(family, 2.0f * std::min(progress, 1.0f - progress), overshoot * HalfWayOvershoot) / 2.0f;
    return progress < 0.5f ? half : 1.0f - half;
}

}
