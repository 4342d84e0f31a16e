#include "engine/landscape/GroundLayer.h"

namespace Engine {

namespace {

constexpr std::string_view ObjectName = "GroundLayer";
constexpr float TileSize = LandscapeRule::TileSize;
/// How far out of a square its painted ground may reach: tufts stand up, and banks dip.
constexpr float SquareMargin = 1.0f;

bool IsNear(float a, float b)
{
    constexpr float Tolerance = 1e-4f;
    return std::abs(a - b) < Tolerance;
}

/// Where a rule's own tiles start on the world's grid, if they lie on it.
std::optional<glm::ivec2> TileOffset(const LandscapeRule& rule)
{
    const Mat4& toWorld = rule.Host().WorldMatrix();
    if (glm::mat3(toWorld) != glm::mat3(1.0f) || !IsNear(toWorld[3].y, 0.0f)) {
        return std::nullopt;
    }
    const Vec2 inTiles = GroundPoint(toWorld[3]) / TileSize;
    const glm::ivec2 offset(RoundToInt(inTiles.x), RoundToInt(inTiles.y));
    if (!IsNear(inTiles.x, static_cast<float>(offset.x)) || !IsNear(inTiles.y, static_cast<float>(offset.y))) {
        return std::nullopt;
    }
    return offset;
}

int SquareOf(int tile)
{
    return FloorToInt(static_cast<float>(tile) / static_cast<float>(GroundLayer::TilesPerSquare));
}

}

GroundLayer& GroundLayer::Of(SceneObject& root)
{
    return root.GetOrAddChild<GroundLayer>(ObjectName);
}

GroundLayer::GroundLayer()
{
    SetCastsShadow(false);
}

bool GroundLayer::CanTake(const LandscapeRule& rule, Layer layer)
{
    return rule.PaintsTiles() && !rule.FindMaterial() && rule.Host().GetLayer() == layer && TileOffset(rule);
}

void GroundLayer::Join(LandscapeRule& rule)
{
    const auto [first, last] = rule.TileRange();
    const glm::ivec2 offset = *TileOffset(rule);
    _firstTile = _members.empty() ? first + offset : glm::min(_firstTile, first + offset);
    _lastTile = _members.empty() ? last + offset : glm::max(_lastTile, last + offset);
    _bounds =
        Bounds{OnGround(Vec2(_firstTile) * TileSize), OnGround(Vec2(_lastTile + 1) * TileSize)}.Grown(SquareMargin);
    SetSortingOrder(_members.empty() ? rule.SortingOrder() : std::min(SortingOrder(), rule.SortingOrder()));
    _members.emplace_back(rule);
    Forget(rule);
}

void GroundLayer::Leave(const LandscapeRule& rule)
{
    std::erase_if(_members, [&](const Handle<LandscapeRule>& member) { return !member || member.Get() == &rule; });
    Forget(rule);
}

void GroundLayer::Submit(IMeshSink& sink)
{
    for (const Handle<LandscapeRule>& member : _members) {
        if (member) {
            member->AnnounceTileSurfaces(sink);
        }
    }
    for (int z = SquareOf(_firstTile.y); z <= SquareOf(_lastTile.y); ++z) {
        for (int x = SquareOf(_firstTile.x); x <= SquareOf(_lastTile.x); ++x) {
            const Square square{x, z};
            if (!sink.Wants(SquareBounds(square))) {
                continue;
            }
            Ref<Mesh>& mesh = _squares[square];
            if (!mesh || mesh->IsLost()) {
                mesh = Paint(square);
                mesh->LetGoOnceSent();
            }
            if (!mesh->IsEmpty()) {
                sink.Add(*mesh, Mat4(1.0f));
            }
        }
    }
}

void GroundLayer::Forget(const LandscapeRule& rule)
{
    if (const std::optional<glm::ivec2> offset = TileOffset(rule)) {
        const auto [first, last] = rule.TileRange();
        std::erase_if(_squares, [&](const auto& entry) {
            const auto [x, z] = entry.first;
            return x >= SquareOf(first.x + offset->x) && x <= SquareOf(last.x + offset->x)
                && z >= SquareOf(first.y + offset->y) && z <= SquareOf(last.y + offset->y);
        });
    }
}

// Each rule paints its tiles of the square as it would on its own, and the parts are then laid out surface by surface,
// and within each, cell by cell with the rules in drawing order. Each cell is a part of its own, culled on its own.
Ref<Mesh> GroundLayer::Paint(Square square) const
{
    struct Painted {
        Ref<Mesh> tile;
        const MeshPart* part;
        std::vector<uint32_t> corners;
        const Mat4* toWorld;
        int place;
    };
    std::vector<Painted> painted;
    const glm::ivec2 firstInSquare = glm::ivec2(square.first, square.second) * TilesPerSquare;
    for (LandscapeRule* rule : MembersInDrawingOrder()) {
        const std::optional<glm::ivec2> offset = TileOffset(*rule);
        const auto [first, last] = rule->TileRange();
        for (int z = 0; z < TilesPerSquare; ++z) {
            for (int x = 0; x < TilesPerSquare; ++x) {
                const glm::ivec2 tile = firstInSquare + glm::ivec2(x, z) - offset.value_or(glm::ivec2(0));
                if (!offset || glm::any(glm::lessThan(tile, first)) || glm::any(glm::greaterThan(tile, last))) {
                    continue;
                }
                Ref<Mesh> mesh = Make<Mesh>();
                rule->PaintListedTile(*mesh, Vec2(tile) * TileSize);
                const Mat4& toWorld = rule->Host().WorldMatrix();
                for (const MeshPart& part : mesh->Parts()) {
                    for (auto& [place, corners] : ShareOut(*mesh, part, toWorld, square)) {
                        painted.push_back({mesh, &part, std::move(corners), &toWorld, place});
                    }
                }
            }
        }
    }
    std::ranges::stable_sort(painted, {}, &Painted::place);
    Ref<Mesh> merged = Make<Mesh>();
    for (const Surface surface : EnumValues<Surface>()) {
        std::optional<std::pair<int, Texture*>> current;
        for (const auto& [tile, part, corners, toWorld, place] : painted) {
            if (part->surface != surface) {
                continue;
            }
            if (const auto next = std::pair(place, part->texture.Get()); next != current) {
                merged->BeginCulledPart(part->surface, part->texture);
                current = next;
            }
            merged->Append(*tile, corners, *toWorld, Color::White());
        }
    }
    merged->SetTwoSided(LandscapeRule::PaintedGround);
    return merged;
}

// Each triangle goes to the cell of the square where its middle lies, whatever it reaches beyond it.
std::map<int, std::vector<uint32_t>> GroundLayer::ShareOut(
    const Mesh& mesh, const MeshPart& part, const Mat4& toWorld, Square square)
{
    constexpr float CellSize = TileSize / static_cast<float>(CellsPerTile);
    constexpr int CellsPerSquare = TilesPerSquare * CellsPerTile;
    const glm::ivec2 firstCell = glm::ivec2(square.first, square.second) * CellsPerSquare;
    std::map<int, std::vector<uint32_t>> shares;
    TiledMesh::ForEachTriangleByMiddle(mesh, part, toWorld, [&](Vec3 middle, std::span<const uint32_t> triangle) {
        const Vec2 inCells = GroundPoint(middle) / CellSize;
        const glm::ivec2 cell =
            glm::clamp(glm::ivec2(FloorToInt(inCells.x), FloorToInt(inCells.y)) - firstCell, 0, CellsPerSquare - 1);
        std::vector<uint32_t>& share = shares[TiledMesh::WindingPlace(cell.x, cell.y, CellsPerSquare)];
        share.insert(share.end(), triangle.begin(), triangle.end());
    });
    return shares;
}

Bounds GroundLayer::SquareBounds(Square square) const
{
    const Vec2 corner = Vec2(square.first, square.second) * (TileSize * TilesPerSquare);
    return Bounds{OnGround(corner), OnGround(corner + TileSize * TilesPerSquare)}.Grown(SquareMargin);
}

std::vector<LandscapeRule*> GroundLayer::MembersInDrawingOrder() const
{
    std::vector<LandscapeRule*> members;
    for (const Handle<LandscapeRule>& member : _members) {
        if (member) {
            members.push_back(member.Get());
        }
    }
    std::ranges::stable_sort(members, {}, &LandscapeRule::SortingOrder);
    return members;
}

}
