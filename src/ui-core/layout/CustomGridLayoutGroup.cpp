/*
 * Measures and places cells of one size. Measure turns a number of cells into a length for one
 * axis. Arrange only sets widths in the X pass; in the Y pass it plans the lines, maps each index
 * to a cell and places that cell inside a block that is aligned as a whole.
 */
#include "ui-core/layout/CustomGridLayoutGroup.h"

namespace Orvo {

using namespace Engine;

namespace {

// Keeps a cell that misses the fit by a rounding error: with cells of 100 and no spacing, an inner
// width of 299.9995 still holds 3.
constexpr float FitTolerance = 0.001f;

int DivideRoundingUp(int count, int perGroup)
{
    // Adding perGroup to count first could overflow, as CellsOn may return the largest int. 7 in
    // groups of 3 give 6 / 3 + 1 = 3.
    return count > 0 ? (count - 1) / perGroup + 1 : 0;
}

}

void CustomGridLayoutGroup::Describe(Fields& fields)
{
    fields.Optional("cellSize", _cellSize);
    fields.Optional("spacing", _spacing);
    fields.Optional("startCorner", _startCorner);
    fields.Optional("startAxis", _startAxis);
    fields.Optional("constraint", _constraint);
    fields.Optional("constraintCount", _constraintCount).AtLeast(1);
    fields.Optional("asymmetrical", _isAsymmetrical);
    CustomLayoutGroup::Describe(fields);
}

LayoutSize CustomGridLayoutGroup::Measure(LayoutAxis axis) const
{
    const int count = static_cast<int>(Members().size());
    const auto padded = [&](int cells) { return Padding().Total()[axis] + LengthOf(axis, cells); };
    // No column count is set here, so the first length is for a single column and the second for a
    // roughly square grid: 10 children give 4 columns.
    if (axis == AxisX && _constraint == Constraint::Flexible) {
        return {padded(1), padded(CeilToInt(std::sqrt(static_cast<float>(count))))};
    }
    // A flexible height depends on how many columns fit the inner width, so the width must be
    // settled before this is asked.
    const int cells =
        IsFixed(axis) ? _constraintCount : DivideRoundingUp(count, CellsOn(axis == AxisX ? AxisY : AxisX, count));
    return {padded(cells), padded(cells)};
}

void CustomGridLayoutGroup::Arrange(LayoutAxis axis)
{
    const std::vector<RectTransform*> children = Members();
    // Where a cell goes may depend on the group's height, so the pass for widths only sizes.
    if (axis == AxisX || children.empty()) {
        for (RectTransform* child : children) {
            child->PlaceInGroup(AxisX, 0.0f, _cellSize.x);
        }
        return;
    }

    const Lines lines = PlanLines(static_cast<int>(children.size()));
    for (int index = 0; index < lines.childCount; ++index) {
        const glm::ivec2 cell = CellOf(index, lines);
        const glm::ivec2 block = BlockAround(cell, lines);
        for (const LayoutAxis side : {AxisX, AxisY}) {
            const float offset = (_cellSize + _spacing)[side] * static_cast<float>(cell[side]);
            children[index]->PlaceInGroup(
                side, StartOffset(side, LengthOf(side, block[side])) + offset, _cellSize[side]);
        }
    }
}

LayoutAxis CustomGridLayoutGroup::Along() const
{
    return _startAxis == Axis::Horizontal ? AxisX : AxisY;
}

LayoutAxis CustomGridLayoutGroup::Across() const
{
    return _startAxis == Axis::Horizontal ? AxisY : AxisX;
}

bool CustomGridLayoutGroup::IsFixed(LayoutAxis axis) const
{
    return _constraint == (axis == AxisX ? Constraint::FixedColumnCount : Constraint::FixedRowCount);
}

int CustomGridLayoutGroup::CellsOn(LayoutAxis axis, int childCount) const
{
    if (_constraint != Constraint::Flexible) {
        return IsFixed(axis) ? _constraintCount : std::max(DivideRoundingUp(childCount, _constraintCount), 1);
    }
    // Negative spacing can cancel the cell size; a step of zero or less sets no limit and must not
    // be divided by.
    const float step = (_cellSize + _spacing)[axis];
    return step > 0.0f ? std::max(FloorToInt((InnerSize()[axis] + _spacing[axis] + FitTolerance) / step), 1)
                       : std::numeric_limits<int>::max();
}

float CustomGridLayoutGroup::LengthOf(LayoutAxis axis, int cells) const
{
    // There is one gap fewer than cells: 3 cells of 100 with a spacing of 10 take 110 * 3 - 10 =
    // 320.
    return (_cellSize + _spacing)[axis] * static_cast<float>(cells) - _spacing[axis];
}

CustomGridLayoutGroup::Lines CustomGridLayoutGroup::PlanLines(int childCount) const
{
    Lines lines{.childCount = childCount, .perLine = CellsOn(Along(), childCount), .cells = {}, .tail = 0};
    const int filledLines = DivideRoundingUp(childCount, lines.perLine);
    const bool hasFixedLines = IsFixed(Across());
    lines.cells[Along()] = std::min(lines.perLine, childCount);
    lines.cells[Across()] = std::min(CellsOn(Across(), childCount), hasFixedLines ? childCount : filledLines);

    // Plain filling can leave fixed lines empty. With 5 children in 4 fixed rows, perLine is 2 and
    // only 3 rows fill, so the tail becomes 1 + 1 / 1 + 1 = 3. Having more children than lines
    // makes perLine at least 2, which keeps the divisor above zero.
    if (hasFixedLines && childCount > _constraintCount && filledLines < _constraintCount) {
        const int unusedLines = _constraintCount - filledLines;
        lines.tail = unusedLines + unusedLines / (lines.perLine - 1) + (childCount % lines.perLine == 1 ? 1 : 0);
    }
    return lines;
}

glm::ivec2 CustomGridLayoutGroup::CellOf(int index, const Lines& lines) const
{
    const int fromEnd = lines.childCount - index;
    const bool isInTail = fromEnd <= lines.tail;
    glm::ivec2 cell;
    cell[Along()] = isInTail ? 0 : index % lines.perLine;
    // Tail children count back from the last line: for 5 children in 4 rows with a tail of 3,
    // index 2 goes to row 4 - 3 = 1 and index 4 to row 3.
    cell[Across()] = isInTail ? _constraintCount - fromEnd : index / lines.perLine;

    const bool startsRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool startsLow = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    const glm::ivec2 mirrored = lines.cells - 1 - cell;
    return {startsRight ? mirrored.x : cell.x, startsLow ? mirrored.y : cell.y};
}

/// The columns and rows that are aligned as one when this cell is placed.
glm::ivec2 CustomGridLayoutGroup::BlockAround(glm::ivec2 cell, const Lines& lines) const
{
    glm::ivec2 block = lines.cells;
    const bool isCentred = ShareBefore(ChildAlignment(), Along()) == 0.5f;
    const int line = cell[Across()];
    if (_isAsymmetrical && isCentred && line == lines.cells[Across()] - 1) {
        // 7 children in 3 columns leave 7 - 2 * 3 = 1 for the last row, so that row is centred as
        // a block one cell wide.
        block[Along()] = lines.childCount - line * lines.cells[Along()];
    }
    return block;
}

}
