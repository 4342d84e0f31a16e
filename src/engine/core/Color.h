/*
 * A plain value of four float channels, with constants, arithmetic and conversion to vectors.
 * Nothing here clamps, so sums and products can leave the range from 0 to 1 and are for the caller
 * to bring back. The operators treat alpha like the other channels.
 */
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace Engine {

/// sRGB channels from 0 to 1, with straight alpha.
struct Color {
    // A colour that isn't set is opaque white, which changes nothing when multiplied with another.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    [[nodiscard]] static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        // 255 maps to exactly 1, and 51 to 0.2.
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// "#RRGGBB", "#RRGGBBAA", a name from palette.json, or such a name with an opacity: "cream 0.5".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vec3 Rgb() const { return {r, g, b}; }
    [[nodiscard]] Vec4 Rgba() const { return {r, g, b, a}; }

    // Alphas add up too: two opaque colours give an alpha of 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades the alpha along with the channels; `WithAlpha` changes alpha alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}
