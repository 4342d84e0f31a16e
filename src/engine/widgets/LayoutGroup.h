#pragma once

#include "engine/widgets/LayoutElement.h"

namespace Engine {

/// The base of whatever places its children. `Arrange` is called for widths, and then for heights.
class LayoutGroup : public Widget, public ILayoutContent {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const Insets& Padding() const { return _padding; }
    [[nodiscard]] Alignment ChildAlignment() const { return _alignment; }
    void SetPadding(Insets padding) { SetProperty(_padding, padding); }
    void SetChildAlignment(Alignment alignment) { SetProperty(_alignment, alignment); }

    /// Calls `PlaceInGroup` on each of `Members`.
    virtual void Arrange(LayoutAxis axis) = 0;

protected:
    explicit LayoutGroup(Alignment alignment)
        : _alignment(alignment)
    {
    }

    void OnEnable() override { Transform().MarkLayoutDirty(); }

    /// The active children that have a rectangle and don't ask to be ignored, in order.
    [[nodiscard]] std::vector<RectTransform*> Members() const;
    /// The group's size within its padding.
    [[nodiscard]] Vec2 InnerSize() const { return Transform().Size() - _padding.Total(); }
    /// Where a block of that length starts, from the left or top edge, by padding and alignment.
    [[nodiscard]] float StartOffset(LayoutAxis axis, float length) const;

    template <class T>
    void SetProperty(T& field, const T& value)
    {
        if (std::exchange(field, value) != value) {
            Transform().MarkLayoutDirty();
        }
    }

private:
    Insets _padding;
    Alignment _alignment;
};

/// Children one after another. Each asks by its "Rect": a number is kept, "?" is what it holds, and "*" shares the
/// spare room along the line, or fills it across. A row that wraps starts a new line below for each child that would
/// no longer fit at its size, so that none is squeezed while a line holds others.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }

    [[nodiscard]] LayoutSize Measure(LayoutAxis axis) const override;
    void Arrange(LayoutAxis axis) override;

protected:
    LineLayout(LayoutAxis direction, Alignment alignment)
        : LayoutGroup(alignment)
        , _direction(direction)
    {
    }

private:
    using Line = std::vector<RectTransform*>;

    [[nodiscard]] LayoutSize RequestOf(const RectTransform& member, LayoutAxis axis) const;
    /// The members line by line: all on one, unless the row wraps.
    [[nodiscard]] std::vector<Line> Lines() const;
    /// How tall each line is, and the block of them with the gaps between.
    [[nodiscard]] std::vector<LayoutSize> LineHeights(const std::vector<Line>& lines) const;
    void ArrangeAlong(const Line& line);
    void ArrangeAcross(LayoutAxis axis);
    void ArrangeLinesAcross();

    LayoutAxis _direction;
    float _spacing = 0.0f;
    bool _wraps = false;
};

/// "Row" in content.
class RowLayout final : public LineLayout {
public:
    RowLayout()
        : LineLayout(AxisX, Alignment::MiddleCenter)
    {
    }
};

/// "Column" in content.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout()
        : LineLayout(AxisY, Alignment::UpperCenter)
    {
    }
};

/// Cells of one size, row by row; "Grid" in content.
class GridLayout final : public LayoutGroup {
public:
    GridLayout()
        : LayoutGroup(Alignment::UpperCenter)
    {
    }

    void Describe(Fields& fields) override;
    [[nodiscard]] LayoutSize Measure(LayoutAxis axis) const override;
    void Arrange(LayoutAxis axis) override;

private:
    [[nodiscard]] int ColumnCount() const;
    [[nodiscard]] float BlockLength(LayoutAxis axis) const;

    Vec2 _cell{160.0f};
    Vec2 _spacing{0.0f};
    /// 0 is as many as fit.
    int _columns = 0;
};

}
