#include "engine/landscape/GroundLayer.h"

namespace Engine {

namespace {

constexpr std::string_view ObjectName = "GroundLayer";
constexpr float TileSize = LandscapeRule::TileSize;
/// How far out of a square its painted ground may reach: tufts stand up, and banks dip.
constexpr float SquareMargin = 1.0f;
/// How far outside a view a square is painted ahead. A camera that swings round to a fight crosses a few squares in
/// half a second, and within half this reach some of them were still painted whole as they came into view.
constexpr float AheadReach = 6.0f;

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
    bool hasPainted = false;
    for (int z = SquareOf(_firstTile.y); z <= SquareOf(_lastTile.y); ++z) {
        for (int x = SquareOf(_firstTile.x); x <= SquareOf(_lastTile.x); ++x) {
            const Square square{x, z};
            if (!sink.Wants(SquareBounds(square))) {
                continue;
            }
            if (!IsPainted(square)) {
                Ref<Mesh> mesh = Paint(square);
                mesh->LetGoOnceSent();
                _squares[square] = std::move(mesh);
                hasPainted = true;
            }
            _waiting.erase(square);
            if (Mesh& mesh = *_squares[square]; !mesh.IsEmpty()) {
                sink.Add(mesh, Mat4(1.0f));
            }
        }
    }
    if (hasPainted) {
        _lastAheadFrame = Time::FrameCount();
    } else {
        PaintAhead(sink);
    }
}

bool GroundLayer::HasPainted(Vec2 point) const
{
    const glm::ivec2 tile = glm::floor(point / TileSize);
    return IsPainted({SquareOf(tile.x), SquareOf(tile.y)});
}

void GroundLayer::Forget(const LandscapeRule& rule)
{
    // What was begun ahead was painted by the rules as they were.
    _ahead.reset();
    if (const std::optional<glm::ivec2> offset = TileOffset(rule)) {
        const auto [first, last] = rule.TileRange();
        const auto isReached = [&](Square square) {
            const auto [x, z] = square;
            return x >= SquareOf(first.x + offset->x) && x <= SquareOf(last.x + offset->x)
                && z >= SquareOf(first.y + offset->y) && z <= SquareOf(last.y + offset->y);
        };
        std::erase_if(_squares, [&](const auto& entry) { return isReached(entry.first); });
        std::erase_if(_waiting, isReached);
    }
}

Ref<Mesh> GroundLayer::Paint(Square square)
{
    const std::vector<LandscapeRule*> members = MembersInDrawingOrder();
    std::vector<TilePieces> tiles;
    const auto isAheadMember = [](const Handle<LandscapeRule>& ahead, const LandscapeRule* member) {
        return ahead && ahead.Get() == member;
    };
    if (_ahead && _ahead->square == square) {
        if (std::ranges::equal(_ahead->members, members, isAheadMember)) {
            tiles = std::move(_ahead->tiles);
        }
        _ahead.reset();
    }
    for (int tile = static_cast<int>(tiles.size()); tile < TilesPerSquare * TilesPerSquare; ++tile) {
        tiles.push_back(PaintTile(square, tile, members));
    }
    return Merge(tiles);
}

// One step in a frame that paints nothing else, whichever view asks first: a tile, or the merging of the four. Which
// square is painted in what frame depends only on where the views have been.
void GroundLayer::PaintAhead(const IMeshSink& sink)
{
    if (_lastAheadFrame == Time::FrameCount()) {
        return;
    }
    _lastAheadFrame = Time::FrameCount();
    // What was painted ahead but is no longer near the view would otherwise hold its triangles for as long as the
    // scene lasts.
    std::erase_if(_waiting, [&](Square square) {
        if (sink.Wants(SquareBounds(square).Grown(AheadReach))) {
            return false;
        }
        _squares.erase(square);
        return true;
    });
    if (!_ahead) {
        const std::optional<Square> square = NextAhead(sink);
        if (!square) {
            return;
        }
        _ahead = Ahead{.square = *square, .members = {}, .tiles = {}};
        for (LandscapeRule* member : MembersInDrawingOrder()) {
            _ahead->members.emplace_back(*member);
        }
    }
    std::vector<LandscapeRule*> members;
    for (const Handle<LandscapeRule>& member : _ahead->members) {
        if (!member) {
            _ahead.reset();
            return;
        }
        members.push_back(member.Get());
    }
    if (std::ssize(_ahead->tiles) < TilesPerSquare * TilesPerSquare) {
        _ahead->tiles.push_back(PaintTile(_ahead->square, static_cast<int>(_ahead->tiles.size()), members));
        return;
    }
    Ref<Mesh> mesh = Merge(_ahead->tiles);
    mesh->LetGoOnceSent();
    _squares[_ahead->square] = std::move(mesh);
    _waiting.insert(_ahead->square);
    _ahead.reset();
}

// The one nearest to where the eye looks at the ground, and of those as near, the first in the order in which squares
// are drawn.
std::optional<GroundLayer::Square> GroundLayer::NextAhead(const IMeshSink& sink) const
{
    const Mat4& eye = sink.EyeMatrix();
    const Vec3 forward = eye[2];
    const Vec3 position = eye[3];
    const Vec2 lookedAt = GroundPoint(forward.y < 0.0f ? position + forward * (position.y / -forward.y) : position);
    std::optional<Square> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int z = SquareOf(_firstTile.y); z <= SquareOf(_lastTile.y); ++z) {
        for (int x = SquareOf(_firstTile.x); x <= SquareOf(_lastTile.x); ++x) {
            const Square square{x, z};
            const Vec2 middle = (Vec2(x, z) + 0.5f) * (TileSize * TilesPerSquare);
            if (const float distance = glm::distance(middle, lookedAt); distance < nearestDistance && !IsPainted(square)
                && sink.Wants(SquareBounds(square).Grown(AheadReach))) {
                nearest = square;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// Each rule paints its tiles of the square as it would on its own; the tiles are numbered from the square's lowest
// corner along X, then along Z.
GroundLayer::TilePieces GroundLayer::PaintTile(Square square, int tile, std::span<LandscapeRule* const> members)
{
    const glm::ivec2 inWorld = glm::ivec2(square.first, square.second) * TilesPerSquare
        + glm::ivec2(tile % TilesPerSquare, tile / TilesPerSquare);
    TilePieces pieces(members.size());
    for (size_t index = 0; index < members.size(); ++index) {
        const LandscapeRule& rule = *members[index];
        const std::optional<glm::ivec2> offset = TileOffset(rule);
        const auto [first, last] = rule.TileRange();
        const glm::ivec2 own = inWorld - offset.value_or(glm::ivec2(0));
        if (!offset || glm::any(glm::lessThan(own, first)) || glm::any(glm::greaterThan(own, last))
            || !rule.MayPaintTile(Vec2(own) * TileSize)) {
            continue;
        }
        Ref<Mesh> mesh = Make<Mesh>();
        rule.PaintListedTile(*mesh, Vec2(own) * TileSize);
        const Mat4& toWorld = rule.Host().WorldMatrix();
        for (const MeshPart& part : mesh->Parts()) {
            for (auto& [place, corners] : ShareOut(*mesh, part, toWorld, square)) {
                pieces[index].push_back({mesh, &part, std::move(corners), toWorld, place});
            }
        }
    }
    return pieces;
}

// The pieces are laid out surface by surface, and within each, cell by cell with the rules in drawing order, each
// rule's tiles in turn. Each cell is a part of its own, culled on its own.
Ref<Mesh> GroundLayer::Merge(std::span<const TilePieces> tiles)
{
    std::vector<const Piece*> pieces;
    for (size_t rule = 0; rule < (tiles.empty() ? 0 : tiles.front().size()); ++rule) {
        for (const TilePieces& tile : tiles) {
            for (const Piece& piece : tile[rule]) {
                pieces.push_back(&piece);
            }
        }
    }
    std::ranges::stable_sort(pieces, {}, &Piece::place);
    Ref<Mesh> merged = Make<Mesh>();
    for (const Surface surface : EnumValues<Surface>()) {
        std::optional<std::pair<int, Texture*>> current;
        for (const Piece* piece : pieces) {
            if (piece->part->surface != surface) {
                continue;
            }
            if (const auto next = std::pair(piece->place, piece->part->texture.Get()); next != current) {
                merged->BeginCulledPart(piece->part->surface, piece->part->texture);
                current = next;
            }
            merged->Append(*piece->tile, piece->corners, piece->toWorld, Color::White());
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

bool GroundLayer::IsPainted(Square square) const
{
    const auto painted = _squares.find(square);
    return painted != _squares.end() && painted->second && !painted->second->IsLost();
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
