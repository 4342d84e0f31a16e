/*
 * Turns a label's marked-up text into laid-out lines and draws them. The text is parsed once into
 * styled characters, which are set into a paragraph at full size and, while that does not fit,
 * again at smaller sizes. Both the characters and the shrunk paragraph are cached, and painting
 * draws from the cached paragraph. Neither cache can notice a new text by itself, so a setter that
 * changes what is shown has to end in `Invalidate`.
 */
#include "engine/widgets/Text.h"

#include "engine/widgets/Painter.h"
#include "engine/widgets/Paragraph.h"
#include "engine/widgets/Theme.h"

namespace Engine {

namespace {

/// Keeps a rectangle that was fitted to its text from being too small by a rounding error.
constexpr float Tolerance = 0.5f;
// Each try is 95% of the one before: 20, 19, 18.05 and so on.
constexpr float ShrinkStep = 0.95f;

bool FitsIn(const Paragraph& paragraph, Vec2 room)
{
    // The spacing above the first line and below the last may stick out.
    const float leading = paragraph.fontSize * (Paragraph::LineSpacing - 1.0f);
    // In a room 100 wide, a paragraph of 100.4 passes and one of 100.6 does not.
    return paragraph.size.x <= room.x + Tolerance && paragraph.size.y - leading <= room.y + Tolerance;
}

}

void Text::Describe(Fields& fields)
{
    fields.Optional("text", _text);
    fields.Optional("style", _style);
    fields.Optional("align", _alignment);
    fields.Optional("size", _fontSize);
    fields.Optional("wrap", _wraps);
    Graphic::Describe(fields);
}

void Text::AfterRead()
{
    Graphic::AfterRead();
    // An unknown style is reported now, with its place in the file.
    std::ignore = Style();
}

void Text::SetText(std::string_view text)
{
    // Setting the same text again keeps both caches, so a caller may do it every frame.
    if (text != _text) {
        _text = text;
        Invalidate();
    }
}

float Text::FontSize() const
{
    // `value_or` evaluates its argument first, so the style is looked up, and an unknown one
    // throws, even when the label has a size of its own.
    return _fontSize.value_or(Style().size);
}

void Text::SetFontSize(float size)
{
    _fontSize = size;
    Invalidate();
}

void Text::SetAlignment(Alignment alignment)
{
    if (std::exchange(_alignment, alignment) != alignment) {
        Invalidate();
    }
}

// Goes through all the shrinking anew at each call, since it does not use the cached paragraph.
bool Text::Overflows() const
{
    const Vec2 room = Transform().Size();
    return !FitsIn(ShrinkInto(room), room);
}

LayoutSize Text::Measure(LayoutAxis axis) const
{
    // The width is measured without a limit, so it does not depend on the width the label has now.
    // The height does: it counts the lines at the present width, so the width has to be settled
    // first.
    return {0.0f, SetAt(FontSize(), axis == AxisX ? Paragraph::Unlimited : Transform().Width()).size[axis]};
}

void Text::Paint(Painter& painter, const Rect& rect) const
{
    const Paragraph& paragraph = ShrunkInto(rect.Size());
    // Whole layers, one over another, so that no letter's outline covers its neighbour.
    if (Style().drop != 0.0f) {
        // The lowest layer: the outline shape in the outline colour, moved down by `drop` times
        // the font size.
        PaintLayer(painter, rect, paragraph, true, Style().drop);
    }
    if (Style().outline > 0.0f) {
        PaintLayer(painter, rect, paragraph, true, 0.0f);
    }
    PaintLayer(painter, rect, paragraph, false, 0.0f);
}

void Text::PaintLayer(Painter& painter, const Rect& rect, const Paragraph& paragraph, bool isOutline, float drop) const
{
    const TextStyle& style = Style();
    Font& font = *style.font;
    const Color ownColor = GetColor();
    // The spare height is shared out by the alignment. With 100 for a paragraph of 40 and a share
    // of 0.5, the first line starts 30 below the upper edge. A paragraph that is too high gives a
    // negative share and sticks out.
    float top = rect.max.y - (rect.Height() - paragraph.size.y) * ShareBefore(_alignment, AxisY);
    for (const Paragraph::Line& line : paragraph.lines) {
        // With a line height of 24 and capitals 14 high, the pen falls 19 below the top, which
        // leaves 5 above the capitals and 5 below them.
        const float height = line.fontSize * Paragraph::LineSpacing;
        // Capitals are centred in the line, which is what makes a label look centred on its button.
        Vec2 pen(rect.min.x + (rect.Width() - line.width) * ShareBefore(_alignment, AxisX),
            top - (height + font.CapHeight() * line.fontSize) * 0.5f - drop * line.fontSize);
        for (const StyledCharacter& character : line.characters) {
            const float size = paragraph.fontSize * character.scale;
            const Font::Glyph& glyph = font.GlyphOf(character.code);
            Color color = isOutline ? style.outlineColor : character.color.value_or(ownColor.WithAlpha(1.0f));
            // A character's colour starts out opaque where it is the label's own, so the label's
            // alpha counts once: 0.5 stays 0.5 instead of becoming 0.25. Tagged colours and
            // outlines fade along with it.
            color.a *= ownColor.a;
            painter.UseGlyphs(font.GetTexture(), color, isOutline ? style.outline / Font::FieldReach : 0.0f);
            painter.AddQuad({pen + glyph.shape.min * size, pen + glyph.shape.max * size}, glyph.source);
            pen.x += font.Advance(character.code) * size;
        }
        top -= height;
    }
}

Color Text::DefaultColor() const
{
    return Style().color;
}

const TextStyle& Text::Style() const
{
    return Theme::Current().Style(_style);
}

const std::vector<StyledCharacter>& Text::Characters() const
{
    if (!_characters) {
        // Parsed at the full size, whatever size the paragraph is set at later, so shrinking does
        // not parse again.
        _characters = Markup::Parse(_text, FontSize());
    }
    return *_characters;
}

Paragraph Text::SetAt(float fontSize, float width) const
{
    // The label's own setting goes before the style's. The tolerance is the one in `FitsIn`;
    // without it, a rounding error could wrap the last word of a label whose width was fitted to
    // it.
    const float maxWidth = _wraps.value_or(Style().wraps) ? width + Tolerance : Paragraph::Unlimited;
    return Paragraph::Set(Characters(), *Style().font, fontSize, maxWidth);
}

Paragraph Text::ShrinkInto(Vec2 room) const
{
    const float smallest = FontSize() * Theme::Current().smallestTextScale;
    Paragraph paragraph = SetAt(FontSize(), room.x);
    while (!FitsIn(paragraph, room) && paragraph.fontSize > smallest) {
        // The lower bound makes the last try exactly the smallest size, which ends the loop. From
        // 20 with a smallest scale of 0.9, the sizes are 20, 19, 18.05 and 18. The result may
        // still not fit.
        paragraph = SetAt(std::max(paragraph.fontSize * ShrinkStep, smallest), room.x);
    }
    return paragraph;
}

const Paragraph& Text::ShrunkInto(Vec2 room) const
{
    // The style is compared by address, as the theme's map keeps its entries in place. The
    // returned reference holds until the next `Invalidate` or a call with another room, size or
    // style.
    if (!_shrunk || _shrunk->room != room || _shrunk->fontSize != FontSize() || _shrunk->style != &Style()) {
        _shrunk.emplace(room, FontSize(), &Style(), ShrinkInto(room));
    }
    return _shrunk->paragraph;
}

void Text::Invalidate()
{
    _shrunk.reset();
    // The characters were parsed for a font size, so a new size makes them stale as well as a new
    // text.
    _characters.reset();
    MarkShapesChanged();
    Transform().MarkLayoutDirty();
}

}
