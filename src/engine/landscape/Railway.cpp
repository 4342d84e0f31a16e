/*
 * Lays a curved track in two parts: a ragged gravel bed painted as a decal tile by tile, and
 * sleepers and rails built as beams. Both start from the same rounded points, so they follow one
 * curve. AfterRead derives the band that the bed is painted from, and so needs the points and
 * gauge to have been read by then.
 */
#include "engine/landscape/Railway.h"

#include "engine/landscape/Forms.h"
#include "engine/landscape/Lattice.h"
#include "engine/landscape/Noise.h"

namespace Engine {

namespace {

constexpr float SleeperSpacing = 0.7f;
constexpr float SleeperOverhang = 0.3f;
// A rail is one bar over this many sleepers: seams between sleepers would cost triangles that nobody sees.
constexpr size_t SleepersPerRail = 3;
constexpr Color SleeperColor = Color::FromBytes(116, 78, 50);
constexpr Color RailColor = Color::FromBytes(118, 126, 138);
constexpr float BedRaggedness = 0.25f;

}

void Railway::Describe(Fields& fields)
{
    fields.Add("points", _points);
    fields.Optional("gauge", _gauge).AtLeast(0.4).AtMost(2);
    fields.Optional("bed", _bedColor);
    fields.Cloned(_area);
    LandscapeRule::Describe(fields);
}

void Railway::AfterRead()
{
    RequireLine(_points);
    _area = Area::Band(Rounded(_points), _gauge + SleeperOverhang * 3.5f);
}

void Railway::PaintTile(Mesh& mesh, Vec2 corner) const
{
    PaintDecal(
        mesh, corner, GetSurroundings(),
        [this](Vec2 point) { return Distance(point) + SignedNoise(point, 1.2f, _seed + 70) * BedRaggedness; },
        [this](Vec2 point) { return Shaded(_bedColor, 1.0f + SignedNoise(point, 1.0f, 72) * 0.08f); });
}

float Railway::PaintReach() const
{
    // The noise can pull the edge outward by up to BedRaggedness, so paint may reach 0.3 + 0.25 =
    // 0.55 beyond the area. Raising the raggedness in PaintTile without this would leave tiles at
    // the border unpainted.
    return DecalRim + BedRaggedness;
}

void Railway::Build(TiledMesh& tiles) const
{
    const Polyline line = InSteps(Rounded(_points), SleeperSpacing);
    const auto beside = [&](size_t index, float offset, float height) {
        return OnGround(line[index] + RightOf(DirectionAt(line, index)) * offset, height);
    };
    for (size_t index = 0; index < line.size(); ++index) {
        RandomStream random = RandomAt(line[index], _seed);
        Mesh& mesh = tiles.At(OnGround(line[index]));
        const float reach = _gauge * 0.5f + SleeperOverhang;
        // Added to one end only, so that it turns the sleeper a little instead of just shifting
        // it.
        const Vec3 skew = OnGround(random.InsideUnitCircle() * 0.07f);
        AddBeam(mesh, beside(index, -reach, 0.02f) + skew, beside(index, reach, 0.02f), {0.26f, 0.09f},
            Varied(SleeperColor, random, 0.14f));
        // Bars end at every third sleeper and at the last one, whatever remains. Index 0 is left
        // out because nothing lies before it to start from, and `index - 1` below would wrap
        // around.
        const bool endsRail = index > 0 && (index % SleepersPerRail == 0 || index + 1 == line.size());
        for (const float side : {-0.5f * _gauge, 0.5f * _gauge}) {
            if (endsRail) {
                // Subtracting 1 first makes a bar that ends at 3 start at 0, not at 3. With six
                // sleepers the bars run from 0 to 3 and from 3 to 5.
                const size_t start = (index - 1) / SleepersPerRail * SleepersPerRail;
                AddBeam(mesh, beside(start, side, 0.11f), beside(index, side, 0.11f), {0.09f, 0.09f}, RailColor);
            }
        }
    }
}

}
