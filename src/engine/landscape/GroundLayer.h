#pragma once

#include "engine/landscape/LandscapeRule.h"

namespace Engine {

/// What the landscape rules of a scene paint flat on its ground (soil, blots, patches, paths, water), merged across the
/// rules into one mesh for each square of the world. A view then costs a call or two for each square in sight, rather
/// than one for each rule on each tile. Squares are painted when they first come into view, and each one is tested
/// against the view in every frame, as the tiles were.
///
/// A rule joins only while its tiles lie on the world's own grid and nothing else (a material, a layer) sets it apart.
/// Within a square the decals keep the order in which the rules would draw them on their own: by sorting order, then
/// by the order in which the rules were enabled.
class GroundLayer final : public Renderer {
public:
    /// Tiles along a side of one square.
    static constexpr int TilesPerSquare = 2;
    /// Cells along a side of one tile. Each cell of a square is culled on its own, and those in view side by side are
    /// mostly drawn in one call, so a square costs a call or two for each surface, and draws little out of view.
    static constexpr int CellsPerTile = 2;

    GroundLayer();

    /// The layer of a scene, made when the first rule asks for it.
    [[nodiscard]] static GroundLayer& Of(SceneObject& root);

    /// Whether a rule can have its tiles painted by a layer on that object's layer.
    [[nodiscard]] static bool CanTake(const LandscapeRule& rule, Layer layer);
    void Join(LandscapeRule& rule);
    void Leave(const LandscapeRule& rule);

    [[nodiscard]] Bounds WorldBounds() const override { return _bounds; }
    void Submit(IMeshSink& sink) override;

private:
    using Square = std::pair<int, int>;

    /// Forgets the squares that a rule's tiles reach, so that they are painted anew.
    void Forget(const LandscapeRule& rule);
    [[nodiscard]] Ref<Mesh> Paint(Square square) const;
    /// A part's triangles by the cell of the square where each lies, keyed by the cell's place in the square's winding.
    [[nodiscard]] static std::map<int, std::vector<uint32_t>> ShareOut(
        const Mesh& mesh, const MeshPart& part, const Mat4& toWorld, Square square);
    [[nodiscard]] Bounds SquareBounds(Square square) const;
    [[nodiscard]] std::vector<LandscapeRule*> MembersInDrawingOrder() const;

    std::vector<Handle<LandscapeRule>> _members;
    std::map<Square, Ref<Mesh>> _squares;
    Bounds _bounds;
    glm::ivec2 _firstTile{0};
    glm::ivec2 _lastTile{-1};
};

}
