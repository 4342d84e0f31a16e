/*
 * Fills lines greedily: Set calls TakeLine until no characters remain, and adds up the size as it
 * goes. The lines are views into the caller's characters, which must outlive the paragraph.
 */
#include "engine/widgets/Paragraph.h"

namespace Engine {

namespace {

/// Takes the next line, and the break after it, off the front of the characters.
Paragraph::Line TakeLine(std::span<const StyledCharacter>& rest, Font& font, float fontSize, float maxWidth)
{
    // Starts at the first character's size, so that a line holding only a line feed still has
    // height.
    Paragraph::Line line{{}, 0.0f, fontSize * rest.front().scale};
    std::optional<Paragraph::Line> atLastSpace;
    for (const StyledCharacter& character : rest) {
        if (character.code == U'\n') {
            break;
        }
        const float size = fontSize * character.scale;
        const float width = line.width + font.Advance(character.code) * size;
        if (character.code == U' ') {
            // Saved before the space is added, so a line broken here ends without it.
            atLastSpace = line;
        }
        if (width > maxWidth && atLastSpace) {
            line = *atLastSpace;
            break;
        }
        line = {rest.first(line.characters.size() + 1), width, std::max(line.fontSize, size)};
    }
    // The extra one skips the space or line feed.
    rest = rest.subspan(std::min(line.characters.size() + 1, rest.size()));
    return line;
}

}

Paragraph Paragraph::Set(std::span<const StyledCharacter> characters, Font& font, float fontSize, float maxWidth)
{
    Paragraph paragraph{.lines = {}, .fontSize = fontSize};
    while (!characters.empty()) {
        const Line& line = paragraph.lines.emplace_back(TakeLine(characters, font, fontSize, maxWidth));
        paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + line.fontSize * LineSpacing};
    }
    return paragraph;
}

}
