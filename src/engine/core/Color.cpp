/*
 * Parses colours written as hex digits or as names from the palette file, with an optional opacity
 * after a space. Palette entries must be hex themselves, since a name is looked up once.
 */
#include "engine/core/Color.h"

#include "engine/core/Content.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view PaletteFile = "palette.json";

// Constant once read, and so safe for the threads that bake content.
const Json& Palette()
{
    static const Json palette = Content::ReadJson(PaletteFile);
    return palette;
}

std::optional<Color> ParseHex(std::string_view text)
{
    std::uint32_t bits = 0;
    // The sizes count the '#'. A stop before the end means a character that isn't a hex digit.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)
        || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // An opaque alpha is appended: #FF8000 becomes FF8000FF.
        bits = bits << 8 | 0xFF;
    }
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

}

std::optional<Color> Color::Parse(std::string_view text)
{
    const std::string_view name = text.substr(0, text.find(' '));
    const std::optional<Color> color = name.starts_with('#') ? ParseHex(name) : ParseHex(Palette()[name].AsString());
    if (!color || name.size() == text.size()) {
        return color;
    }
    float opacity = 0.0f;
    const auto [end, error] = std::from_chars(text.begin() + name.size() + 1, text.end(), opacity);
    // The opacity replaces the alpha that the colour had.
    return error == std::errc() && end == text.end() ? std::optional(color->WithAlpha(opacity)) : std::nullopt;
}

}
