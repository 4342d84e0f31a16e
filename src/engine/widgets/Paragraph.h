#pragma once

#include "engine/widgets/Font.h"
#include "engine/widgets/Markup.h"

namespace Engine {

/// Characters broken into lines at one font size.
struct Paragraph {
    struct Line {
        std::span<const StyledCharacter> characters;
        float width;
        /// The size of its largest character.
        float fontSize;
    };

    static constexpr float LineSpacing = 1.22f;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Breaks at line feeds, and at the last space before `maxWidth`. A word that is wider than that sticks out.
    [[nodiscard]] static Paragraph Set(
        std::span<const StyledCharacter> characters, Font& font, float fontSize, float maxWidth);

    std::vector<Line> lines;
    Vec2 size{0.0f};
    float fontSize = 0.0f;
};

}
