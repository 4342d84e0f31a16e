#pragma once

#include "engine/landscape/Area.h"
#include "engine/render/TiledMesh.h"

namespace Engine {

class BuiltLayer;
class GroundLayer;
class Surroundings;

/// What a rule does to the ground under it, for the other rules to respect. Nothing grows on `Bare` ground.
enum class Footprint { None, Clearing, Path, Floor, Water, Obstacle, Bare };

/// The base of the components from which a landscape is written; docs/landscape.md describes them. Their points are in
/// their object's space. Colliders are made with the scene, but meshes only once they are first seen.
class LandscapeRule : public Renderer {
public:
    /// The ground is painted a tile of this at a time.
    static constexpr float TileSize = 8.0f;
    /// What is painted on tiles in this surface is drawn from behind too. The ground is only ever seen from above, and
    /// hides the far sides of what stands on it, so this costs nothing to the eye, and grass has blades of one
    /// triangle.
    static constexpr Surface PaintedGround = Surface::Opaque;

    LandscapeRule();
    ~LandscapeRule() override;

    void Describe(Fields& fields) override;

    [[nodiscard]] Bounds WorldBounds() const final;
    void Submit(IMeshSink& sink) override;

    [[nodiscard]] virtual Footprint GetFootprint() const { return Footprint::None; }
    /// How far a point lies outside the ground that this takes; negative inside.
    [[nodiscard]] virtual float Distance(Vec2 point) const { return _area.Distance(point); }
    [[nodiscard]] const Area& GetArea() const { return _area; }
    /// The surfaces of what it paints flat on tiles, if it paints any, which its scene's `GroundLayer` may then draw
    /// for it. Their programs are made from this list before any of its tiles is first seen.
    [[nodiscard]] virtual std::span<const Surface> TileSurfaces() const { return {}; }
    [[nodiscard]] bool PaintsTiles() const { return !TileSurfaces().empty(); }
    /// Whether it builds anything else, which its scene's `BuiltLayer` may then draw for it.
    [[nodiscard]] virtual bool BuildsShapes() const { return false; }
    /// The first and the last of its tiles, in its own space.
    [[nodiscard]] std::pair<glm::ivec2, glm::ivec2> TileRange() const;
    /// Paints what lies flat on the tile at that corner, in its own space, as its layer would; a surface that
    /// `TileSurfaces` leaves out is an error.
    void PaintListedTile(Mesh& mesh, Vec2 corner) const;
    /// How far outside its area's edge anything that it paints on a tile may lie, with its ragged edge and a decal's
    /// rim: a tile that lies farther than that from the area all over is left bare without being painted.
    [[nodiscard]] virtual float PaintReach() const { return std::numeric_limits<float>::infinity(); }
    /// Whether painting that tile may lay anything on it: if not, it would paint no triangle there.
    [[nodiscard]] bool MayPaintTile(Vec2 corner) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Builds what lies flat on one tile, given by its lowest corner, when that tile first comes into view.
    virtual void PaintTile(Mesh&, Vec2) const {}
    /// Builds everything else, all at once.
    virtual void Build(TiledMesh&) const {}
    /// Around all that it draws.
    [[nodiscard]] virtual Bounds LocalBounds() const;

    [[nodiscard]] const Surroundings& GetSurroundings() const;
    /// A child object for colliders, on that layer.
    [[nodiscard]] SceneObject& ColliderObject(std::string_view layer) const;
    /// Makes lines that nobody can walk through.
    void AddWalls(const std::vector<Polyline>& lines, float height) const;
    /// Makes a box, from a corner on the ground to the opposite one, that can be walked on.
    void AddWalkableBox(Vec2 min, Vec2 max, float top) const;

    Area _area;
    int _seed = 0;

private:
    friend class BuiltLayer;
    friend class GroundLayer;

    void SubmitPaintedTiles(IMeshSink& sink);
    /// Tells a sink of the surfaces of its tiles, painted or not.
    void AnnounceTileSurfaces(IMeshSink& sink) const;

    std::map<std::pair<int, int>, Ref<Mesh>> _paintedTiles;
    std::optional<TiledMesh> _built;
    mutable std::unique_ptr<Surroundings> _surroundings;
    /// While it has them, the layers draw its tiles and what it builds.
    Handle<GroundLayer> _groundLayer;
    Handle<BuiltLayer> _builtLayer;
};

/// Ground that scatter keeps off, and that looks no different: `"Clearing": [4, 10, 3]`.
class Clearing final : public LandscapeRule {
public:
    void Describe(Fields& fields) override { fields.Add("area", _area); }
    [[nodiscard]] Footprint GetFootprint() const override { return Footprint::Clearing; }
};

}
