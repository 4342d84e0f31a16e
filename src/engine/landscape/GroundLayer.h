#pragma once

#include "engine/landscape/LandscapeRule.h"

namespace Engine {

/// What the landscape rules of a scene paint flat on its ground (soil, blots, patches, paths, water), merged across the
/// rules into one mesh for each square of the world. A view then costs a call or two for each square in sight, rather
/// than one for each rule on each tile. Squares are painted when they first come into view, and each one is tested
/// against the view in every frame, as the tiles were. A square that is about to come into view is painted ahead, a
/// tile in each frame that paints nothing else, so that the frame in which it shows need not paint it whole.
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

    /// Whether the square that holds that point of the world is painted, whether or not it has been drawn yet.
    [[nodiscard]] bool HasPainted(Vec2 point) const;

private:
    using Square = std::pair<int, int>;

    /// What one rule paints of one tile, for one cell of the square.
    struct Piece {
        Ref<Mesh> tile;
        const MeshPart* part;
        std::vector<uint32_t> corners;
        Mat4 toWorld;
        int place;
    };
    /// What each rule, in drawing order, paints of one tile of a square.
    using TilePieces = std::vector<std::vector<Piece>>;
    /// A square that is painted ahead of its coming into view, a tile a frame, by the rules that were there then.
    struct Ahead {
        Square square;
        std::vector<Handle<LandscapeRule>> members;
        std::vector<TilePieces> tiles;
    };

    /// Forgets the squares that a rule's tiles reach, so that they are painted anew.
    void Forget(const LandscapeRule& rule);
    /// Paints what is left of the square, if it was begun ahead, or all of it.
    [[nodiscard]] Ref<Mesh> Paint(Square square);
    /// A step of painting one square that lies just outside the view, in a frame that painted no other.
    void PaintAhead(const IMeshSink& sink);
    [[nodiscard]] std::optional<Square> NextAhead(const IMeshSink& sink) const;
    [[nodiscard]] static TilePieces PaintTile(Square square, int tile, std::span<LandscapeRule* const> members);
    [[nodiscard]] static Ref<Mesh> Merge(std::span<const TilePieces> tiles);
    /// A part's triangles by the cell of the square where each lies, keyed by the cell's place in the square's winding.
    [[nodiscard]] static std::map<int, std::vector<uint32_t>> ShareOut(
        const Mesh& mesh, const MeshPart& part, const Mat4& toWorld, Square square);
    [[nodiscard]] Bounds SquareBounds(Square square) const;
    [[nodiscard]] bool IsPainted(Square square) const;
    [[nodiscard]] std::vector<LandscapeRule*> MembersInDrawingOrder() const;

    std::vector<Handle<LandscapeRule>> _members;
    std::map<Square, Ref<Mesh>> _squares;
    std::optional<Ahead> _ahead;
    /// Painted ahead, and not drawn yet.
    std::set<Square> _waiting;
    int _lastAheadFrame = -1;
    Bounds _bounds;
    glm::ivec2 _firstTile{0};
    glm::ivec2 _lastTile{-1};
};

}
