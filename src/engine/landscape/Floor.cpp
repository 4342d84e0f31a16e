/*
 * Covers an area with rows of separate pieces and makes the box around it walkable. PatternOf
 * gives the measures of a style, Build cuts the rows into pieces by them, and AddPiece raises each
 * piece as a dark bed with a smaller top. One random stream runs through the whole floor, so an
 * extra draw anywhere changes the pieces after it.
 */
#include "engine/landscape/Floor.h"

#include "engine/landscape/Forms.h"
#include "engine/landscape/Noise.h"

namespace Engine {

namespace {

/// How the pieces of one style are cut and laid.
struct Pattern {
    float rowWidth;
    FloatRange pieceLength;
    float gap;
    /// How far the top is drawn in from the foot, and how far a corner may stray.
    float bevel;
    float unevenness;
    /// How far the tops stand above the level that people walk at.
    float rise;
    Color color;
};

Pattern PatternOf(FloorStyle style)
{
    switch (style) {
    case FloorStyle::Stones:
        return {0.72f, {0.6f, 1.15f}, 0.025f, 0.05f, 0.035f, 0.0f, Color::FromBytes(172, 162, 148)};
    case FloorStyle::Furrows: return {0.8f, {40.0f, 40.0f}, 0.06f, 0.22f, 0.05f, 0.08f, Color::FromBytes(128, 88, 58)};
    default: return {0.36f, {2.2f, 3.6f}, 0.014f, 0.01f, 0.006f, 0.0f, Color::FromBytes(176, 128, 80)};
    }
}

}

void Floor::Describe(Fields& fields)
{
    fields.Add("area", _area);
    fields.Optional("style", _style);
    fields.Optional("color", _colors);
    // AddPiece puts the bed 0.025 below this height, so the lower limit of 0.03 still leaves it
    // 0.005 above ground level.
    fields.Optional("height", _height).AtLeast(0.03).AtMost(1.5);
    LandscapeRule::Describe(fields);
}

void Floor::OnCreate()
{
    AddWalkableBox(_area.Min(), _area.Max(), _height);
}

void Floor::Build(TiledMesh& tiles) const
{
    const Pattern pattern = PatternOf(_style);
    const Vec2 min = _area.Min();
    const Vec2 max = _area.Max();
    RandomStream random = RandomAt(min, _seed);
    const Polyline rows = InSteps({min, {min.x, max.y}}, pattern.rowWidth);
    for (size_t row = 1; row < rows.size(); ++row) {
        for (float start = min.x, end = 0.0f; start < max.x; start = end) {
            // Every second row opens with a piece cut to 60%, so that its joints do not line up
            // with those of its neighbours.
            end = start + pattern.pieceLength.Pick(random) * (start == min.x && row % 2 == 0 ? 0.6f : 1.0f);
            // A remainder too short for a piece of its own joins this one, and an overshoot is cut
            // back to the edge. For planks the limit is 2.2 * 0.6 = 1.32: with 1.2 left over, the
            // plank runs on to the end.
            end = max.x - end < pattern.pieceLength.min * 0.6f ? max.x : end;
            const Vec2 from(start, rows[row - 1].y);
            const Vec2 to(end, rows[row].y);
            // In a box every piece is inside; any other area keeps the pieces whose middles it holds.
            if (Distance((from + to) * 0.5f) < 0.0f) {
                AddPiece(tiles.At(OnGround(from)), from, to, random);
            }
        }
    }
}

void Floor::AddPiece(Mesh& mesh, Vec2 min, Vec2 max, RandomStream& random) const
{
    constexpr float Footing = -0.08f;
    const Pattern pattern = PatternOf(_style);
    const auto sliceAt = [&](float inset, float height) {
        return Slice{{min.x + inset, height, min.y + inset}, {min.x + inset, height, max.y - inset},
            {max.x - inset, height, max.y - inset}, {max.x - inset, height, min.y + inset}};
    };
    const Color color = PickColor(random);
    const float bedHeight = _height - 0.025f;
    // The bed takes up the whole piece, so neighbouring beds meet and show as the dark joint
    // between the tops.
    const Slice bed = sliceAt(0.0f, bedHeight);
    AddSides(mesh, sliceAt(0.0f, Footing), bed, Shaded(color, 0.55f), Shaded(color, 0.75f));
    AddTop(mesh, bed, Shaded(color, 0.6f));

    // A furrow about 0.8 wide loses 0.06 + 0.22 on either side, which leaves a ridge about 0.24
    // across.
    Slice top = sliceAt(pattern.gap + pattern.bevel, _height + pattern.rise);
    for (Vec3& corner : top) {
        corner += OnGround(random.InsideUnitCircle() * pattern.unevenness);
    }
    AddSides(mesh, sliceAt(pattern.gap, bedHeight), top, Shaded(color, 0.8f), color);
    AddTop(mesh, top, color);
}

Color Floor::PickColor(RandomStream& random) const
{
    // A gradient costs one more draw than the style's own colour, which also shifts the lengths
    // that Build picks next.
    return Varied(_colors ? _colors->Evaluate(random.Value()) : PatternOf(_style).color, random);
}

}
