#pragma once

#include "engine/Engine.h"

namespace Engine {

/// One character of a text, as its tags have left it.
struct StyledCharacter {
    char32_t code;
    /// Of the text's own size.
    float scale;
    std::optional<Color> color;
};

/// The tags `<color=#RRGGBB>`, `<color=paletteName>`, `<size=40>` and `<size=80%>`, which nest and need not be closed.
/// Anything else between angle brackets is plain text.
namespace Markup {

/// `size` is the text's own, against which sizes in units are measured. Bad UTF-8 reads as replacement characters.
[[nodiscard]] std::vector<StyledCharacter> Parse(std::string_view text, float size);
[[nodiscard]] std::string Strip(std::string_view text);

}

}
