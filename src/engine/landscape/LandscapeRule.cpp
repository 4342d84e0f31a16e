/*
 * Holds what landscape rules share: drawing, bounds, tile painting and colliders. On enabling, a
 * rule hands its flat tiles to the scene's GroundLayer and its shapes to the BuiltLayer, if they
 * can take them. Submit draws what no layer has taken, making meshes when they are first needed
 * and keeping them. Both ways of painting tiles go through PaintListedTile, over the range that
 * TileRange derives from LocalBounds.
 */
#include "engine/landscape/LandscapeRule.h"

#include "engine/landscape/BuiltLayer.h"
#include "engine/landscape/GroundLayer.h"
#include "engine/landscape/Surroundings.h"
#include "engine/physics/Collider.h"

namespace Engine {

LandscapeRule::LandscapeRule() = default;
// Defined here, where Surroundings is a complete type, because the unique_ptr must be able to
// delete it and the header only declares it.
LandscapeRule::~LandscapeRule() = default;

void LandscapeRule::Describe(Fields& fields)
{
    fields.Optional("seed", _seed);
    Renderer::Describe(fields);
}

Bounds LandscapeRule::WorldBounds() const
{
    return LocalBounds().Transformed(Host().WorldMatrix());
}

void LandscapeRule::Submit(IMeshSink& sink)
{
    if (!_groundLayer && PaintsTiles()) {
        SubmitPaintedTiles(sink);
    }
    if (!_builtLayer) {
        // The built meshes let go of their data once sent, so if they are lost the rule has to
        // build them again from scratch.
        if (!_built || _built->IsLost()) {
            Build(_built.emplace());
            _built->LetGoOnceSent();
        }
        _built->Submit(sink, Host().WorldMatrix());
    }
}

std::pair<glm::ivec2, glm::ivec2> LandscapeRule::TileRange() const
{
    const Bounds bounds = LocalBounds();
    // Both ends are inclusive. Bounds from -2 to 12 along an axis give tiles -1 to 1.
    return {glm::floor(GroundPoint(bounds.min) / TileSize), glm::floor(GroundPoint(bounds.max) / TileSize)};
}

void LandscapeRule::OnEnable()
{
    Renderer::OnEnable();
    const Layer layer = Layer{};
    // A rule that is refused, for instance because its object is on another layer, keeps an empty
    // handle and paints its own tiles in Submit.
    if (GroundLayer::CanTake(*this, layer)) {
        GroundLayer& groundLayer = GroundLayer::Of(Host().Root());
        groundLayer.Join(*this);
        _groundLayer = groundLayer;
    }
    if (BuiltLayer::CanTake(*this, layer)) {
        BuiltLayer& builtLayer = BuiltLayer::Of(Host().Root(), CastsShadow());
        builtLayer.Join(*this);
        _builtLayer = builtLayer;
    }
}

void LandscapeRule::OnDisable()
{
    Renderer::OnDisable();
    // The layer may have gone before the rule, in which case the handle gives null and there is
    // nothing to leave.
    if (GroundLayer* layer = _groundLayer.Get()) {
        layer->Leave(*this);
    }
    if (BuiltLayer* layer = _builtLayer.Get()) {
        layer->Leave(*this);
    }
    _groundLayer = {};
    _builtLayer = {};
}

Bounds LandscapeRule::LocalBounds() const
{
    // Edges are ragged, and posts stand up from them.
    constexpr float Margin = 2.0f;
    // TileRange rests on these bounds, so a rule that paints farther out than the margin must
    // override this, or tiles beyond the range stay unpainted.
    return Bounds{OnGround(_area.Min()), OnGround(_area.Max())}.Grown(Margin);
}

const Surroundings& LandscapeRule::GetSurroundings() const
{
    // Made on the first call and then kept, so later calls return the same object.
    if (!_surroundings) {
        _surroundings = std::make_unique<Surroundings>(*this);
    }
    return *_surroundings;
}

SceneObject& LandscapeRule::ColliderObject(std::string_view layer) const
{
    const std::string name = TypeName(typeid(*this)) + "Collider";
    // An existing child of that name is used again and moved to the layer asked for, so repeated
    // calls don't pile up objects.
    SceneObject* existing = Host().FindChild(name);
    SceneObject& object = existing ? *existing : SceneObject::Create(name, &Host());
    object.SetLayer(Layer::Named(layer));
    return object;
}

void LandscapeRule::AddWalls(const std::vector<Polyline>& lines, float height) const
{
    constexpr float Footing = -0.5f;
    Triangles walls;
    for (const Polyline& line : lines) {
        for (size_t index = 1; index < line.size(); ++index) {
            // Each segment is a quad with four vertices of its own, split into two triangles. A
            // line of fewer than two points adds nothing.
            const auto first = static_cast<uint32_t>(walls.vertices.size());
            walls.vertices.insert(walls.vertices.end(),
                {OnGround(line[index - 1], Footing), OnGround(line[index], Footing), OnGround(line[index], height),
                    OnGround(line[index - 1], height)});
            walls.indices.insert(walls.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    // Without any segment, no collider object is made.
    if (!walls.indices.empty()) {
        ColliderObject("NotClimbable")
            .GetOrAdd<MeshCollider>()
            .SetTriangles(std::move(walls.vertices), std::move(walls.indices));
    }
}

void LandscapeRule::AddWalkableBox(Vec2 min, Vec2 max, float top) const
{
    constexpr float Thickness = 2.0f;
    BoxCollider& box = ColliderObject("Ground").GetOrAdd<BoxCollider>();
    box.SetSize(OnGround(max - min, Thickness));
    // The box hangs down from its top: with a top of 0.3 the centre is at -0.7 and the box spans
    // -1.7 to 0.3. Its size is max - min, so min must be the lower corner on both axes.
    box.SetCenter(OnGround((min + max) * 0.5f, top - Thickness * 0.5f));
}

void LandscapeRule::SubmitPaintedTiles(IMeshSink& sink)
{
    AnnounceTileSurfaces(sink);
    const Mat4& toWorld = Host().WorldMatrix();
    const auto [first, last] = TileRange();
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 corner = Vec2(x, z) * TileSize;
            if (!sink.Wants(Bounds{OnGround(corner), OnGround(corner + TileSize)}.Grown(1.0f).Transformed(toWorld))) {
                continue;
            }
            // Looking up a new tile inserts an empty reference, which marks it as not painted yet.
            // The mesh stays in the rule's own space and is placed by toWorld when added.
            Ref<Mesh>& tile = _paintedTiles[{x, z}];
            if (!tile) {
                tile = Make<Mesh>();
                PaintListedTile(*tile, corner);
                tile->SetTwoSided(PaintedGround);
            }
            sink.Add(*tile, toWorld);
        }
    }
}

void LandscapeRule::AnnounceTileSurfaces(IMeshSink& sink) const
{
    // GroundLayer calls this for its members too, before it tests any square against the view.
    for (const Surface surface : TileSurfaces()) {
        sink.AddUnbuilt(surface);
    }
}

// The distance to an edge changes no faster than the point moves, so the distance from the middle of a piece of the
// tile tells how near to the area anything on that piece can be: the tile's middle first, then each of its pieces of
// 2 m. A corner of the ground's lattice strays a quarter of a metre from its place, and a tuft or a pebble lies up to
// 0.55 m from the middle of its group, which lies on the tile.
bool LandscapeRule::MayPaintTile(Vec2 corner) const
{
    constexpr float Straying = 0.6f;
    constexpr float Rounding = 0.01f;
    constexpr int PiecesPerSide = 4;
    constexpr float Piece = TileSize / PiecesPerSide;
    constexpr float TileReach = (TileSize * 0.5f + Straying) * std::numbers::sqrt2_v<float>;
    constexpr float PieceReach = (Piece * 0.5f + Straying) * std::numbers::sqrt2_v<float>;
    const float reach = PaintReach() + Rounding;
    if (std::isinf(reach)) {
        return true;
    }
    const float fromMiddle = _area.ExactDistance(corner + TileSize * 0.5f);
    // Settles the clear cases. With a reach of 1, a middle 0.8 away gives true at once and one 8
    // away gives false, as TileReach is about 6.5; one 5 away goes on to the pieces.
    if (fromMiddle <= reach || fromMiddle > TileReach + reach) {
        return fromMiddle <= TileReach + reach;
    }
    for (int piece = 0; piece < PiecesPerSide * PiecesPerSide; ++piece) {
        // Pieces are numbered along X, then Z: piece 6 is column 2, row 1, with its middle at
        // corner + (5, 3).
        const Vec2 middle = corner + (Vec2(piece % PiecesPerSide, piece / PiecesPerSide) + 0.5f) * Piece;
        if (_area.ExactDistance(middle) <= PieceReach + reach) {
            return true;
        }
    }
    return false;
}

void LandscapeRule::PaintListedTile(Mesh& mesh, Vec2 corner) const
{
    PaintTile(mesh, corner);
    for (const MeshPart& part : mesh.Parts()) {
        // The part is only reported, and stays in the mesh to be drawn.
        if (std::ranges::find(TileSurfaces(), part.surface) == TileSurfaces().end()) {
            Log::Error("{}: paints a tile with a {} part, which its tile surfaces leave out, so that its program waits "
                       "for the tile to come into view",
                Host().Name(), EnumName(part.surface));
        }
    }
}

}
