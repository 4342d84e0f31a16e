#pragma once

#include "engine/widgets/Font.h"

namespace Engine {

/// How a kind of text looks.
struct TextStyle {
    void Describe(Fields& fields);

    Asset<Font> font;
    float size = 0.0f;
    Color color;
    bool wraps = false;
    /// The width of the outline, and how far it drops below the letters, as shares of the size.
    float outline = 0.0f;
    float drop = 0.0f;
    Color outlineColor = Color::Black();
};

/// The contents of ui/theme.json.
struct Theme {
    [[nodiscard]] static const Theme& Current();
    void Describe(Fields& fields);
    /// Throws a `ContentError` that lists the styles there are.
    [[nodiscard]] const TextStyle& Style(std::string_view name) const;

    /// The canvas units that always fit on the screen.
    Vec2 referenceSize;
    /// A text that does not fit shrinks, down to this share of its size.
    float smallestTextScale = 0.0f;
    std::map<std::string, TextStyle, std::less<>> textStyles;
    /// The sprite sheets whose art is shown now and then, as the loading screens' is. Each lets go of its GPU copy
    /// at the end of a frame in which nothing shows it, where the others stay on the GPU once drawn.
    std::vector<std::string> sheetsShownNowAndThen;
};

}
