#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Colours at even steps from 0 to 1, written as one colour or a list: `["flame", "ember", "smoke 0"]`.
struct Gradient {
    std::vector<Color> colors{Color::White()};

    [[nodiscard]] Color Evaluate(float share) const;
    /// One colour throughout, with this gradient's opacities.
    [[nodiscard]] Gradient Recolored(Color color) const;
    /// One of the listed colours, unmixed; `share` runs from 0 up to 1.
    [[nodiscard]] Color Pick(float share) const;

    bool operator==(const Gradient&) const = default;
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& gradient, const Json& json, Reader& reader);
};

/// A number that is picked by chance, written `[0.4, 0.7]`, or as one number when it is fixed.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    [[nodiscard]] float Pick(RandomStream& random) const { return random.Range(min, max); }
};

template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& range, const Json& json, Reader& reader);
};

}
