/*
 * Turns tagged UTF-8 text into characters with a scale and a color, or into the same text without
 * its tags. Parse and Strip run the same loop: take a tag off the front if one stands there,
 * otherwise take one character or one byte, so each round shortens the text. Open colors and open
 * sizes lie on two separate stacks, so the two kinds need not close in the order in which they
 * opened.
 */
#include "engine/widgets/Markup.h"

#include <bit>
#include <charconv>

namespace Engine::Markup {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII. A single one marks a
    // continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    // Keeps the payload bits of the lead: 0xE2 has length 3, the mask is 0x0F, and 2 remains.
    char32_t code = lead & (0x7Fu >> length);
    for (int index = 1; index < length; ++index) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            // The byte that broke the sequence stays in the text and is read as the next lead.
            return Replacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float size)
        : _size(size)
    {
    }

    /// Takes a tag off the front of the text, if one stands there.
    bool TryTake(std::string_view& text)
    {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    [[nodiscard]] StyledCharacter Style(char32_t code) const
    {
        return {code, _scales.empty() ? 1.0f : _scales.back(),
            _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    bool Apply(std::string_view tag)
    {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            return Open(_colors, Color::Parse(value));
        }
        if (tag.starts_with("size=")) {
            return Open(_scales, ParseScale(value));
        }
        return (tag == "/color" && Close(_colors)) || (tag == "/size" && Close(_scales));
    }

    /// The percent sign may stand on either side of the number.
    [[nodiscard]] std::optional<float> ParseScale(std::string_view value) const
    {
        const float whole = value.find('%') != std::string_view::npos ? 100.0f : _size;
        float number = 0.0f;
        std::from_chars(value.begin() + (value.starts_with('%') ? 1 : 0), value.end(), number);
        // With a text size of 20, "40" gives 2.0, and "80%" gives 0.8. Text that is no number
        // leaves zero, so the tag is refused and stays visible.
        return number > 0.0f ? std::optional(number / whole) : std::nullopt;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value)
    {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    // A closing tag with nothing to close is still taken off the text.
    template <class T>
    static bool Close(std::vector<T>& stack)
    {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    float _size;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

}

std::vector<StyledCharacter> Parse(std::string_view text, float size)
{
    std::vector<StyledCharacter> characters;
    for (OpenTags tags(size); !text.empty();) {
        if (!tags.TryTake(text)) {
            characters.push_back(tags.Style(TakeCharacter(text)));
        }
    }
    return characters;
}

std::string Strip(std::string_view text)
{
    std::string plain;
    for (OpenTags tags(1.0f); !text.empty();) {
        if (!tags.TryTake(text)) {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}
