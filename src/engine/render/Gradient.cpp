/*
 * Samples evenly spaced colours, blended or unmixed, and reads gradients and number ranges from
 * JSON. Both samplers clamp the share first and need at least one colour in the list, since
 * `size() - 1` wraps around on an empty one.
 */
#include "engine/render/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float share) const
{
    const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<size_t>(place);
    // With three colours, a share of 0.75 gives place 1.5, halfway between the second and the
    // third. At 1 both indices are the last.
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - static_cast<float>(before));
}

Gradient Gradient::Recolored(Color color) const
{
    Gradient recolored = *this;
    for (Color& key : recolored.colors) {
        key = color.WithAlpha(key.a);
    }
    return recolored;
}

Color Gradient::Pick(float share) const
{
    // Each colour has an equal slot: of three, 0.5 gives 1.5 and so the second. The `min` matters
    // at a share of 1, which would index past the end.
    return colors[std::min(static_cast<size_t>(Clamp01(share) * static_cast<float>(colors.size())), colors.size() - 1)];
}

void Codec<Gradient>::Read(Gradient& gradient, const Json& json, Reader& reader)
{
    // An array that starts with a number is one colour given by its channels, not a list. An empty
    // array goes the same way, so the list keeps one entry.
    if (json.IsArray() && !json.Items().empty() && !json.Items().front().IsNumber()) {
        Codec<std::vector<Color>>::Read(gradient.colors, json, reader);
    } else {
        gradient.colors.resize(1);
        Codec<Color>::Read(gradient.colors.front(), json, reader);
    }
}

void Codec<FloatRange>::Read(FloatRange& range, const Json& json, Reader& reader)
{
    Vec2 ends{range.min, range.max};
    Codec<Vec2>::Read(ends, json, reader);
    range = {ends.x, ends.y};
}

}
