#pragma once

#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/Painter.h"

namespace Engine {

/// A widget that is seen. Parents are drawn before their children, and siblings in order.
class Graphic : public Widget, public ILayoutContent {
public:
    void Describe(Fields& fields) override
    {
        fields.Optional("color", _color);
        fields.Optional("blocksInput", _blocksInput);
    }

    [[nodiscard]] Color GetColor() const { return _color.value_or(DefaultColor()); }
    void SetColor(Color color)
    {
        if (color != GetColor()) {
            MarkShapesChanged();
        }
        _color = color;
    }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Whether it stops touches, which then go to the nearest pointer handler around it. Off by default: an object
    /// with a pointer handler takes touches on its rectangle without it.
    [[nodiscard]] bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }

    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

protected:
    [[nodiscard]] virtual Color DefaultColor() const { return Color::White(); }
    /// Every change to what it paints calls this; its place, its opacity and its mask the painter sees by itself.
    void MarkShapesChanged() { _haveShapesChanged = true; }
    /// False while its shapes also change with something other than its fields, such as the time.
    [[nodiscard]] virtual bool KeepsShapes() const { return true; }

private:
    friend class Painter;

    std::optional<Color> _color;
    bool _blocksInput = false;
    mutable bool _haveShapesChanged = true;
    mutable Painter::Shapes _shapes;
};

}
