/*
 * Builds pieces of ground as closed outlines and measures how far a point lies from them. Circles,
 * boxes and bands all end in `Outline`, which closes the edge, turns it clockwise, finds its box
 * and cuts it into stretches. `Distance` answers from the box when the point is far off and
 * otherwise asks `ExactDistance`, which measures the stretches that could matter. The line helpers
 * smooth a line or cut it into steps, and need at least one point to work on.
 */
#include "engine/landscape/Area.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine {

namespace {

/// Beyond this, the distance to an area's box stands in for the distance to its edge.
constexpr float ExactDistanceReach = 5.0f;
/// Pieces of an edge in one stretch.
constexpr uint32_t StretchLength = 8;
/// How much farther than the nearest piece so far a stretch's box must lie to be passed over. It is far larger than
/// what rounding can put between a piece and its box, so that the distance comes out as if every piece were measured.
constexpr float StretchMargin = 0.01f;

float SquaredDistanceToBox(Vec2 point, Vec2 min, Vec2 max)
{
    // Clamping leaves a point inside the box where it is, so the result there is 0. For (5, 1) and
    // a box from (0, 0) to (2, 2) it gives (3, 0), and so 9.
    const Vec2 away = point - glm::clamp(point, min, max);
    return glm::dot(away, away);
}

float LengthOf(const Polyline& line)
{
    float length = 0.0f;
    for (size_t index = 1; index < line.size(); ++index) {
        length += glm::distance(line[index - 1], line[index]);
    }
    return length;
}

// At least one, however short the line, because callers divide by the count.
int StepsIn(float length, float step)
{
    return std::max(RoundToInt(length / step), 1);
}

/// Points on a circle, clockwise from one direction through a number of degrees, without the last.
void AddArc(Polyline& line, Vec2 center, Vec2 from, float degrees, int steps)
{
    for (int step = 0; step < steps; ++step) {
        const float angle = glm::radians(degrees) * static_cast<float>(step) / static_cast<float>(steps);
        line.push_back(center + from * std::cos(angle) + RightOf(from) * std::sin(angle));
    }
}

// The object form of an area, held only until `Codec<Area>::Read` has made a band of it.
struct BandRecord {
    Polyline points;
    float width = 1.0f;

    void Describe(Fields& fields)
    {
        fields.Add("points", points);
        fields.Add("width", width).AtLeast(0.1);
    }
    void AfterRead() const { RequireLine(points); }
};

}

Polyline Rounded(const Polyline& line)
{
    constexpr float Step = 1.5f;
    const int last = static_cast<int>(line.size()) - 1;
    Polyline curve;
    for (int index = 0; index < last; ++index) {
        const Vec2 from = line[index];
        const Vec2 to = line[index + 1];
        // Tangents as long as this stretch, so that a short one beside a long one makes no loop.
        const float length = glm::distance(from, to);
        const Vec2 leaving = DirectionAt(line, index) * length;
        const Vec2 arriving = DirectionAt(line, index + 1) * length;
        // Each stretch adds its start but not its end, which the next one adds as its own start. A
        // stretch 4 long gets three pieces, at 0, 1/3 and 2/3 of the way; the very last point is
        // added after the loop.
        for (int step = 0, steps = StepsIn(length, Step); step < steps; ++step) {
            curve.push_back(glm::hermite(from, leaving, to, arriving, static_cast<float>(step) / steps));
        }
    }
    curve.push_back(line.back());
    return curve;
}

Polyline InSteps(const Polyline& line, float step)
{
    const float length = LengthOf(line);
    const int steps = StepsIn(length, step);
    Polyline even{line.front()};
    float covered = 0.0f;
    for (size_t index = 1; index < line.size(); ++index) {
        const float end = covered + glm::distance(line[index - 1], line[index]);
        const auto nextDistance = [&] { return length * static_cast<float>(even.size()) / static_cast<float>(steps); };
        // The number of points so far is also the index of the next one. A long piece may take
        // several points and a short one none. The loop stops short of the last point, which is
        // then added exactly, so that rounding cannot double it.
        while (std::ssize(even) < steps && nextDistance() <= end) {
            even.push_back(Lerp(line[index - 1], line[index], InverseLerp(covered, end, nextDistance())));
        }
        covered = end;
    }
    even.push_back(line.back());
    return even;
}

Polyline Subdivided(const Polyline& line, float step)
{
    Polyline cut{line.front()};
    for (size_t index = 1; index < line.size(); ++index) {
        const Polyline stretch = InSteps({line[index - 1], line[index]}, step);
        // The first point is left out because it is already there as the end of the stretch
        // before. Two stretches of 5 with a step of 3 are each cut into two of 2.5, and the corner
        // between them stays.
        cut.insert(cut.end(), stretch.begin() + 1, stretch.end());
    }
    return cut;
}

// Both sides are normalized before they are added, so a long stretch weighs no more than a short
// one: arriving along (10, 0) and leaving along (0, 1) gives the diagonal. At the first or last
// point one difference is zero, even on a closed line, since the index does not wrap round.
Vec2 DirectionAt(const Polyline& line, size_t index)
{
    const Vec2 before = line[index] - line[index == 0 ? 0 : index - 1];
    const Vec2 after = line[std::min(index + 1, line.size() - 1)] - line[index];
    return Normalized(Normalized(before) + Normalized(after));
}

Area Area::Circle(Vec2 center, float radius)
{
    Polyline corners;
    // Twenty corners, 18 degrees apart. The arc leaves out its end, which would repeat the first
    // corner; `Outline` closes the ring.
    AddArc(corners, center, {0.0f, radius}, 360.0f, 20);
    return Outline(std::move(corners));
}

// Any two opposite corners will do, in either order, since `Outline` settles the box and the
// direction.
Area Area::Box(Vec2 corner, Vec2 opposite)
{
    return Outline({corner, {corner.x, opposite.y}, opposite, {opposite.x, corner.y}});
}

Area Area::Outline(Polyline corners)
{
    Area area;
    area._min = area._max = corners.front();
    corners.push_back(corners.front());
    float clockwiseArea = 0.0f;
    for (size_t index = 1; index < corners.size(); ++index) {
        // Adds up to twice the enclosed area, positive when clockwise. The corners (0, 0), (0, 2),
        // (2, 2), (2, 0) give 8, so they keep their order.
        clockwiseArea += glm::dot(RightOf(corners[index - 1]), corners[index]);
        area._min = glm::min(area._min, corners[index]);
        area._max = glm::max(area._max, corners[index]);
    }
    if (clockwiseArea < 0.0f) {
        // The ring stays closed, as its first and last points are the same.
        std::ranges::reverse(corners);
    }
    area._edge = std::move(corners);
    // Must follow the move into `_edge`, which the stretches index.
    area.GatherStretches();
    return area;
}

// Walks up the left side of the line, rounds its end, then does the same along the reversed line,
// whose left is the other side. For a line from (0, 0) to (0, 10) and a width of 4, it starts at
// (-2, 0), turns at (-2, 10) towards (2, 10) and comes back down.
Area Area::Band(const Polyline& line, float width)
{
    Polyline corners;
    for (const Polyline& way : {line, Polyline(line.rbegin(), line.rend())}) {
        const auto leftAt = [&](size_t index) { return RightOf(DirectionAt(way, index)) * (-0.5f * width); };
        for (size_t index = 0; index + 1 < way.size(); ++index) {
            corners.push_back(way[index] + leftAt(index));
        }
        // The arc supplies the left point at the end of this way, which the loop above leaves out,
        // and stops before the first point of the way back.
        AddArc(corners, way.back(), leftAt(way.size() - 1), 180.0f, 5);
    }
    return Outline(std::move(corners));
}

float Area::Distance(Vec2 point) const
{
    const float toBox = std::sqrt(SquaredDistanceToBox(point, _min, _max));
    // The edge lies within the box, so the box is never farther than the edge, and a point this
    // far from it is surely outside.
    return toBox > ExactDistanceReach ? toBox : ExactDistance(point);
}

// The size comes from the nearest piece and the sign from the windings. Without an edge the result
// is about 1.8e19, the root of the largest float, and so outside.
float Area::ExactDistance(Vec2 point) const
{
    float nearestSquared = std::numeric_limits<float>::max();
    // Counted with their direction, so that a band is still solid where it overlaps itself in a bend.
    int windings = 0;
    // The stretch whose box is nearest first, so that most of the others can be passed over.
    size_t nearest = 0;
    float nearestBox = std::numeric_limits<float>::max();
    for (size_t index = 0; index < _stretches.size(); ++index) {
        const float toBox = SquaredDistanceToBox(point, _stretches[index].min, _stretches[index].max);
        if (toBox < nearestBox) {
            nearest = index;
            nearestBox = toBox;
        }
    }
    if (!_stretches.empty()) {
        Measure(_stretches[nearest], point, nearestSquared, windings);
    }
    for (size_t index = 0; index < _stretches.size(); ++index) {
        const Stretch& stretch = _stretches[index];
        // Only a stretch that reaches across the point's row can wind around it.
        const bool crossesRow = point.y >= stretch.min.y && point.y < stretch.max.y;
        // With the nearest piece 2 away, a box 2.005 away is still measured: grown by the margin
        // it is 1.995 away, and 3.98 is within 4.
        const bool mayBeNearer =
            SquaredDistanceToBox(point, stretch.min - StretchMargin, stretch.max + StretchMargin) <= nearestSquared;
        // The nearest stretch is already measured, and a second pass would count its windings
        // twice and could turn outside into inside. A stretch across the row is measured however
        // far away it is, because the sign depends on it.
        if (index != nearest && (crossesRow || mayBeNearer)) {
            Measure(stretch, point, nearestSquared, windings);
        }
    }
    return std::sqrt(nearestSquared) * (windings != 0 ? -1.0f : 1.0f);
}

void Area::GatherStretches()
{
    // A piece goes by the index of its end point, so the first is 1, and `last` is included. The
    // 21 points of a circle give the stretches 1 to 8, 9 to 16 and 17 to 20. This adds to the list
    // without clearing it, so it runs once for an edge.
    for (uint32_t first = 1; first < _edge.size(); first += StretchLength) {
        const uint32_t last = std::min(first + StretchLength, static_cast<uint32_t>(_edge.size())) - 1;
        Stretch& stretch = _stretches.emplace_back(Stretch{_edge[first - 1], _edge[first - 1], first, last});
        for (uint32_t index = first; index <= last; ++index) {
            stretch.min = glm::min(stretch.min, _edge[index]);
            stretch.max = glm::max(stretch.max, _edge[index]);
        }
    }
}

void Area::Measure(const Stretch& stretch, Vec2 point, float& nearestSquared, int& windings) const
{
    for (uint32_t index = stretch.first; index <= stretch.last; ++index) {
        const Vec2 from = _edge[index - 1];
        const Vec2 along = _edge[index] - from;
        const Vec2 offset = point - from;
        // Clamped so that beyond either end the distance is to that end. From (0, 0) along (4, 0),
        // the point (6, 3) gives 24 / 16, cut to 1, and so (2, 3). The small floor keeps a piece
        // of no length from dividing by zero.
        const Vec2 away = offset - along * Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-9f));
        nearestSquared = std::min(nearestSquared, glm::dot(away, away));
        // Counts crossings on the side of greater x. A corner exactly on the row belongs to the
        // points not above it, so two pieces that climb through it count once, not twice. A level
        // piece never passes the first test, so `along.y` is not zero in the division.
        if ((from.y > point.y) != (_edge[index].y > point.y) && offset.x < along.x * offset.y / along.y) {
            windings += along.y > 0.0f ? 1 : -1;
        }
    }
}

void Codec<Area>::Read(Area& area, const Json& json, Reader& reader)
{
    const std::vector<Json>& items = json.Items();
    // True for an empty array too, which then fits no size below and is reported as a mismatch.
    const bool isNumbers = std::ranges::all_of(items, &Json::IsNumber);
    const auto pointAt = [&](size_t index) { return Vec2(json[index].AsFloat(), json[index + 1].AsFloat()); };
    if (json.IsObject()) {
        BandRecord band;
        Codec<BandRecord>::Read(band, json, reader);
        // The curve is made here; `Band` itself follows the line as it is given.
        area = Area::Band(Rounded(band.points), band.width);
    } else if (isNumbers && items.size() == 3) {
        area = Area::Circle(pointAt(0), items[2].AsFloat());
    } else if (isNumbers && items.size() == 4) {
        area = Area::Box(pointAt(0), pointAt(2));
    } else if (!isNumbers && items.size() >= 3) {
        Polyline corners;
        Codec<Polyline>::Read(corners, json, reader);
        area = Area::Outline(std::move(corners));
    } else {
        reader.Mismatch("[x, z, radius], [x1, z1, x2, z2], three or more [x, z], or {points, width}", json);
    }
}

void RequireLine(const Polyline& line)
{
    // Only neighbours are compared, so a line may come back to a point it has passed earlier.
    if (line.size() < 2 || std::ranges::adjacent_find(line) != line.end()) {
        throw ContentError("points: expected two or more, each different from the one before");
    }
}

}
