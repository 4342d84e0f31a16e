#pragma once

#include "ui-core/layout/CustomLayoutGroup.h"

namespace Orvo {

ENGINE_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
/// `Horizontal` fills rows first.
ENGINE_ENUM(GridAxis, Horizontal, Vertical);
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// A grid that fills from any corner along either axis. It moves its last children so that every fixed line is used,
/// and when asymmetrical it centres an incomplete last line.
class CustomGridLayoutGroup final : public CustomLayoutGroup {
public:
    using Corner = GridCorner;
    using Axis = GridAxis;
    using Constraint = GridConstraint;

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] Corner StartCorner() const { return _startCorner; }
    [[nodiscard]] Axis StartAxis() const { return _startAxis; }
    [[nodiscard]] Engine::Vec2 CellSize() const { return _cellSize; }
    [[nodiscard]] Engine::Vec2 Spacing() const { return _spacing; }
    [[nodiscard]] Constraint GetConstraint() const { return _constraint; }
    [[nodiscard]] int ConstraintCount() const { return _constraintCount; }
    void SetStartCorner(Corner corner) { SetProperty(_startCorner, corner); }
    void SetStartAxis(Axis axis) { SetProperty(_startAxis, axis); }
    void SetCellSize(Engine::Vec2 size) { SetProperty(_cellSize, size); }
    void SetSpacing(Engine::Vec2 spacing) { SetProperty(_spacing, spacing); }
    void SetConstraint(Constraint constraint) { SetProperty(_constraint, constraint); }
    void SetConstraintCount(int count) { SetProperty(_constraintCount, std::max(count, 1)); }

    [[nodiscard]] Engine::LayoutSize Measure(Engine::LayoutAxis axis) const override;
    void Arrange(Engine::LayoutAxis axis) override;

private:
    /// How the children fall into lines, which run along the start axis.
    struct Lines {
        int childCount;
        int perLine;
        /// The columns and rows in use.
        glm::ivec2 cells;
        /// How many of the last children get a line each.
        int tail;
    };

    [[nodiscard]] Engine::LayoutAxis Along() const;
    [[nodiscard]] Engine::LayoutAxis Across() const;
    [[nodiscard]] bool IsFixed(Engine::LayoutAxis axis) const;
    [[nodiscard]] int CellsOn(Engine::LayoutAxis axis, int childCount) const;
    [[nodiscard]] float LengthOf(Engine::LayoutAxis axis, int cells) const;
    [[nodiscard]] Lines PlanLines(int childCount) const;
    [[nodiscard]] glm::ivec2 CellOf(int index, const Lines& lines) const;
    [[nodiscard]] glm::ivec2 BlockAround(glm::ivec2 cell, const Lines& lines) const;

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Engine::Vec2 _cellSize{100.0f};
    Engine::Vec2 _spacing{0.0f};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
    bool _isAsymmetrical = false;
};

}
