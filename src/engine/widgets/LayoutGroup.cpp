/*
 * Measures and places the children of rows, columns and grids. Measuring and arranging start from
 * the same `Members` and the same requests or cell sums, so that a group asks for the room it will
 * use. Each axis is handled on its own, but the lines of a wrapping row and the columns of an
 * unset grid follow from the width, which must be settled before heights are measured or arranged.
 * Results reach the children through `PlaceInGroup`.
 */
#include "engine/widgets/LayoutGroup.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields)
{
    fields.Optional("padding", _padding);
    fields.Optional("align", _alignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (const SceneObject* child : Host().Children()) {
        auto* rect = child->Find<RectTransform>();
        const auto* element = child->Find<LayoutElement>();
        if (rect && child->IsActive() && !(element && element->IsIgnored())) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::StartOffset(LayoutAxis axis, float length) const
{
    // With 100 of inner size, a block of 60 and a share of a half, 20 goes before the block, after
    // the padding. A block that is too long gives a negative remainder and sticks out by the same
    // shares.
    return _padding.Before(axis) + (InnerSize()[axis] - length) * ShareBefore(_alignment, axis);
}

void LineLayout::Describe(Fields& fields)
{
    fields.Optional("spacing", _spacing);
    // Only a row can wrap, so code under `_wraps` may take lines to run along X and to stack along
    // Y.
    if (_direction == AxisX) {
        fields.Optional("wrap", _wraps);
    }
    LayoutGroup::Describe(fields);
}

LayoutSize LineLayout::RequestOf(const RectTransform& member, LayoutAxis axis) const
{
    const Placement& placement = member.GetPlacement();
    const bool isAlong = axis == _direction;
    // Along the line a default placement counts as fitting its content; across it, the anchors
    // below decide.
    if (placement.fit[axis] != Fit::None || (placement.isDefault && isAlong)) {
        return MeasureContent(member, axis);
    }
    const float stretch = (placement.anchorMax - placement.anchorMin)[axis];
    if (stretch <= 0.0f) {
        // Minimum and preferred are the same here, so a fixed size is not squeezed when room is
        // short.
        return LayoutElement::Overrule(member, axis, {placement.sizeDelta[axis], placement.sizeDelta[axis]});
    }
    // Stretched members share a line by weight alone, so that equal weights give equal sizes.
    LayoutSize size = isAlong ? LayoutSize{} : MeasureContent(member, axis);
    // The span of the anchors is the weight, unless the member's element sets another.
    size.flexible = stretch;
    return LayoutElement::Overrule(member, axis, size);
}

std::vector<LineLayout::Line> LineLayout::Lines() const
{
    // There is at least one line, if an empty one, so callers can take 1 from the unsigned count
    // for the gaps.
    std::vector<Line> lines(1);
    float length = 0.0f;
    for (RectTransform* member : Members()) {
        const float size = RequestOf(*member, _direction).preferred;
        // With 100 of room, a spacing of 10 and members of 40, the length runs 40, 90, and the
        // third would make 140, so it opens a line. A member wider than the room still gets a line
        // to itself.
        if (_wraps && !lines.back().empty() && length + _spacing + size > InnerSize()[_direction]) {
            lines.emplace_back();
        }
        length = lines.back().empty() ? size : length + _spacing + size;
        lines.back().push_back(member);
    }
    return lines;
}

std::vector<LayoutSize> LineLayout::LineHeights(const std::vector<Line>& lines) const
{
    std::vector<LayoutSize> heights;
    for (const Line& line : lines) {
        LayoutSize& height = heights.emplace_back();
        for (const RectTransform* member : line) {
            const LayoutSize size = RequestOf(*member, AxisY);
            height = {std::max(height.min, size.min), std::max(height.preferred, size.preferred)};
        }
    }
    return heights;
}

LayoutSize LineLayout::Measure(LayoutAxis axis) const
{
    const bool isAlong = axis == _direction;
    // The lines depend on the group's present width, so this height is right only once the width
    // has been set.
    if (_wraps && !isAlong) {
        const std::vector<LayoutSize> heights = LineHeights(Lines());
        LayoutSize total{Padding().Total()[axis], Padding().Total()[axis]};
        for (const LayoutSize& height : heights) {
            total = {total.min + height.min, total.preferred + height.preferred};
        }
        const float gaps = _spacing * static_cast<float>(heights.size() - 1);
        return {total.min + gaps, total.preferred + gaps};
    }
    const std::vector<RectTransform*> members = Members();
    // A row that wraps can be as narrow as its widest member.
    const auto combine = [&](float total, float part) {
        return isAlong && !_wraps ? total + part : std::max(total, part);
    };
    LayoutSize total;
    for (const RectTransform* member : members) {
        const LayoutSize size = RequestOf(*member, axis);
        total = {combine(total.min, size.min),
            isAlong ? total.preferred + size.preferred : std::max(total.preferred, size.preferred)};
    }
    // The count is unsigned, and taking 1 from none would wrap round to a huge number.
    const float gaps = isAlong && !members.empty() ? _spacing * static_cast<float>(members.size() - 1) : 0.0f;
    const float extra = Padding().Total()[axis];
    // At its narrowest a wrapping row has one member to a line, hence no gaps in its minimum; its
    // preferred width is still that of everything on one line.
    return {total.min + (_wraps ? 0.0f : gaps) + extra, total.preferred + gaps + extra};
}

void LineLayout::Arrange(LayoutAxis axis)
{
    if (axis == _direction) {
        for (const Line& line : Lines()) {
            ArrangeAlong(line);
        }
    } else if (_wraps) {
        ArrangeLinesAcross();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong(const Line& line)
{
    std::vector<LayoutSize> requests;
    LayoutSize total;
    for (const RectTransform* member : line) {
        const LayoutSize& size = requests.emplace_back(RequestOf(*member, _direction));
        total = {total.min + size.min, total.preferred + size.preferred, total.flexible + size.flexible};
    }

    // Converted before the subtraction, because the only line of a group without members is empty.
    const float gaps = _spacing * (static_cast<float>(line.size()) - 1.0f);
    const float room = InnerSize()[_direction] - gaps;
    // How far members get from minimum towards preferred, the same for all: totals of 100 and 200
    // with 150 of room put each of them halfway.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float spare = total.flexible > 0.0f ? std::max(room - total.preferred, 0.0f) : 0.0f;
    float start = StartOffset(_direction, Lerp(total.min, total.preferred, growth) + spare + gaps);
    for (std::size_t index = 0; index < line.size(); ++index) {
        const auto [min, preferred, flexible] = requests[index];
        // Room beyond the preferred total goes by weight: 60 to spare between weights 1 and 2 is
        // 20 and 40.
        const float size = Lerp(min, preferred, growth) + (spare > 0.0f ? spare * flexible / total.flexible : 0.0f);
        line[index]->PlaceInGroup(_direction, start, size);
        start += size + _spacing;
    }
}

void LineLayout::ArrangeAcross(LayoutAxis axis)
{
    const float room = InnerSize()[axis];
    for (RectTransform* member : Members()) {
        const auto [min, preferred, flexible] = RequestOf(*member, axis);
        // Weights above 1 fill no more than the room. A negative size delta acts as a margin, so
        // 200 of room and -20 give 180; a positive one adds nothing.
        const float stretched = room * std::min(flexible, 1.0f) + std::min(member->SizeDelta()[axis], 0.0f);
        // The minimum comes last and wins, even when the member then sticks out of the group.
        const float size = std::max(min, flexible > 0.0f ? stretched : std::min(preferred, room));
        member->PlaceInGroup(axis, StartOffset(axis, size), size);
    }
}

void LineLayout::ArrangeLinesAcross()
{
    const std::vector<Line> lines = Lines();
    const std::vector<LayoutSize> heights = LineHeights(lines);
    float block = _spacing * static_cast<float>(lines.size() - 1);
    for (const LayoutSize& height : heights) {
        block += height.preferred;
    }
    float start = StartOffset(AxisY, block);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const float room = heights[index].preferred;
        for (RectTransform* member : lines[index]) {
            const auto [min, preferred, flexible] = RequestOf(*member, AxisY);
            // Any weight fills the height of the member's own line, not of the group.
            const float size = std::max(min, flexible > 0.0f ? room : std::min(preferred, room));
            member->PlaceInGroup(AxisY, start + (room - size) * ShareBefore(ChildAlignment(), AxisY), size);
        }
        start += room + _spacing;
    }
}

void GridLayout::Describe(Fields& fields)
{
    fields.Optional("cell", _cell);
    fields.Optional("spacing", _spacing);
    fields.Optional("columns", _columns).AtLeast(0);
    LayoutGroup::Describe(fields);
}

int GridLayout::ColumnCount() const
{
    constexpr float Tolerance = 0.001f;
    // Three columns have only two gaps, so one spacing is added first: 500 of width with cells of
    // 160 and gaps of 10 is 510 / 170, or 3. The tolerance keeps a rounding error from losing a
    // column that fits exactly.
    const int fitting = FloorToInt((InnerSize().x + _spacing.x + Tolerance) / (_cell.x + _spacing.x));
    // Never below 1, as `BlockLength` and `Arrange` divide by it.
    return _columns > 0 ? _columns : std::max(fitting, 1);
}

float GridLayout::BlockLength(LayoutAxis axis) const
{
    const int columns = ColumnCount();
    const int members = static_cast<int>(Members().size());
    // A grid of a set width that holds fewer members than that is only as wide as they are, so that it centres them.
    const int across = _columns > 0 ? std::clamp(members, 1, columns) : columns;
    // Rows are rounded up: 7 members in 3 columns make 9 / 3, or 3 rows, and no members make none.
    const int cells = axis == AxisX ? across : (members - 1 + columns) / columns;
    // Each cell brings a gap and the last one is taken off, which would leave an empty grid below
    // zero.
    return std::max((_cell + _spacing)[axis] * static_cast<float>(cells) - _spacing[axis], 0.0f);
}

LayoutSize GridLayout::Measure(LayoutAxis axis) const
{
    // An unset column count follows from the width, so it cannot also decide it; the grid then
    // asks for a single cell.
    const float length = (axis == AxisX && _columns == 0 ? _cell.x : BlockLength(axis)) + Padding().Total()[axis];
    return {length, length};
}

void GridLayout::Arrange(LayoutAxis axis)
{
    const int columns = ColumnCount();
    const float start = StartOffset(axis, BlockLength(axis));
    int index = 0;
    for (RectTransform* member : Members()) {
        const int cell = axis == AxisX ? index % columns : index / columns;
        member->PlaceInGroup(axis, start + (_cell + _spacing)[axis] * static_cast<float>(cell), _cell[axis]);
        ++index;
    }
}

}
