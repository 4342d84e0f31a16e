#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Indexes a `Vec2`, so that layout code is written once for both directions.
enum LayoutAxis : int { AxisX, AxisY };

/// Where something sits in a larger space.
ENGINE_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
    LowerCenter, LowerRight);

/// The share of spare room that goes before the aligned thing: to its left, or above it.
[[nodiscard]] constexpr float ShareBefore(Alignment alignment, LayoutAxis axis)
{
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == AxisX ? index % 3 : index / 3) * 0.5f;
}

/// Margins. In content: one number for all, [sides, top and bottom], or [left, top, right, bottom].
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    /// Nothing unless there are one, two or four numbers.
    [[nodiscard]] static std::optional<Insets> From(std::span<const float> numbers);

    [[nodiscard]] float Before(LayoutAxis axis) const { return axis == AxisX ? left : top; }
    [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Json& json, Reader& reader);
};

/// An upright rectangle, from its bottom left to its top right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] float Width() const { return max.x - min.x; }
    [[nodiscard]] float Height() const { return max.y - min.y; }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    [[nodiscard]] Vec2 At(Vec2 share) const { return min + Size() * share; }
    [[nodiscard]] Rect Part(const Rect& shares) const { return {At(shares.min), At(shares.max)}; }
    [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// The right and top edges are outside.
    [[nodiscard]] bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    [[nodiscard]] Rect Intersection(const Rect& other) const
    {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

}
