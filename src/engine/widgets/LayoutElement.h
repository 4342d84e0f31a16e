#pragma once

#include "engine/widgets/RectTransform.h"

namespace Engine {

/// What a widget asks for on one axis.
struct LayoutSize {
    float min = 0.0f;
    float preferred = 0.0f;
    /// Its weight when spare room is shared out.
    float flexible = 0.0f;
};

/// A component with a natural size: a text, an image, a layout group. Heights are asked once widths are settled.
class ILayoutContent {
public:
    [[nodiscard]] virtual LayoutSize Measure(LayoutAxis axis) const = 0;

protected:
    ~ILayoutContent() = default;
};

/// Overrules what a rectangle asks of its group or its size fitter. A negative value says nothing.
class LayoutElement final : public Widget {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vec2 MinSize() const { return _min; }
    void SetPreferredSize(LayoutAxis axis, float size) { Set(_preferred[axis], size); }
    /// An ignored rectangle keeps its own anchors inside a group.
    [[nodiscard]] bool IsIgnored() const { return _isIgnored; }

    /// What is left of a request once the rectangle's element, if it has one, has had its say.
    [[nodiscard]] static LayoutSize Overrule(const RectTransform& rect, LayoutAxis axis, LayoutSize size);

private:
    void OnEnable() override { Transform().MarkLayoutDirty(); }
    void OnDisable() override { Transform().MarkLayoutDirty(); }
    void Set(float& field, float value);

    bool _isIgnored = false;
    Vec2 _min{-1.0f};
    Vec2 _preferred{-1.0f};
    Vec2 _max{-1.0f};
    Vec2 _flexible{-1.0f};
};

/// The size of what a rectangle holds: its group if it has one, else its text or image.
[[nodiscard]] LayoutSize MeasureContent(const RectTransform& rect, LayoutAxis axis);

}
