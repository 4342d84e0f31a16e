#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Paragraph.h"

namespace Engine {

struct TextStyle;

/// A label in one of the theme's styles, with colour and size tags (see `Markup`). It shrinks to stay in its rectangle.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void AfterRead() override;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    /// As the player reads it.
    [[nodiscard]] std::string PlainText() const { return Markup::Strip(_text); }
    void SetText(std::string_view text);
    [[nodiscard]] float FontSize() const;
    void SetFontSize(float size);
    [[nodiscard]] Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    /// True when it sticks out of its rectangle even at its smallest.
    [[nodiscard]] bool Overflows() const;

    [[nodiscard]] LayoutSize Measure(LayoutAxis axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    [[nodiscard]] Color DefaultColor() const override;
    [[nodiscard]] const TextStyle& Style() const;
    [[nodiscard]] const std::vector<StyledCharacter>& Characters() const;
    [[nodiscard]] Paragraph SetAt(float fontSize, float width) const;
    [[nodiscard]] Paragraph ShrinkInto(Vec2 room) const;
    /// `ShrinkInto`, kept while the text, its size and the room stay the same.
    [[nodiscard]] const Paragraph& ShrunkInto(Vec2 room) const;
    void PaintLayer(Painter& painter, const Rect& rect, const Paragraph& paragraph, bool isOutline, float drop) const;
    void Invalidate();

    std::string _text;
    std::string _style = "body";
    Alignment _alignment = Alignment::MiddleCenter;
    std::optional<float> _fontSize;
    std::optional<bool> _wraps;
    /// Parsed when first needed: most texts change many times between two looks at them.
    mutable std::optional<std::vector<StyledCharacter>> _characters;
    struct Shrunk {
        Vec2 room;
        float fontSize;
        const TextStyle* style;
        Paragraph paragraph;
    };
    /// Laying a text out is most of what painting it costs, and most texts stay the same from frame to frame.
    mutable std::optional<Shrunk> _shrunk;
};

}
