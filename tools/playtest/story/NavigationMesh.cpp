#include "playtest/story/NavigationMesh.h"

#include "engine/core/FreedMemory.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "playtest/PlaytestOptions.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#include <recastnavigation/RecastAlloc.h>

#include <cstring>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
/// Nothing further from the walker, or much above it, is looked at.
constexpr Vec3 Reach{90.0f, 5.0f, 90.0f};
constexpr int LongestPath = 1024;
constexpr int CornersPerPolygon = 6;
// The walker may stand closer to a wall than the mesh reaches; a goal must be on it.
constexpr Vec3 StartSlack{1.0f, 1.0f, 1.0f};
constexpr Vec3 GoalSlack{0.2f, 1.0f, 0.2f};

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*))
{
    return {made, release};
}

/// The polygon nearest `point` within `slack` of it, 0 if none, and the point on it.
dtPolyRef Nearest(const dtNavMeshQuery& query, Vec3 point, Vec3 slack, Vec3& onMesh)
{
    const dtQueryFilter filter;
    dtPolyRef polygon = 0;
    query.findNearestPoly(&point.x, &slack.x, &filter, &polygon, &onMesh.x);
    return polygon;
}

/// A goal is on the mesh where the mesh comes close enough to it across the ground.
bool IsOnMesh(Vec3 goal, Vec3 onMesh)
{
    return glm::length(Flat(onMesh - goal)) <= 2.0f * GoalSlack.x;
}

float AreaOfPolygon(const dtMeshTile& tile, const dtPoly& polygon)
{
    const auto corner = [&](int at) {
        return Vec2(tile.verts[3 * polygon.verts[at]], tile.verts[3 * polygon.verts[at] + 2]);
    };
    float twice = 0.0f;
    for (int at = 0; at < polygon.vertCount; ++at) {
        const Vec2 from = corner(at), to = corner((at + 1) % polygon.vertCount);
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2.0f;
}

void Require(bool hasSucceeded)
{
    if (!hasSucceeded) {
        throw Failure("the navigation mesh can't be built: is there any ground?");
    }
}

/// What a span's open space above can reach, when nothing is above it.
constexpr int OpenSky = 0xffff;
constexpr int TallestOpening = 0xff;
/// A neighbour's span is named by its place among the spans of its column, in fewer bits than this.
constexpr int DeepestLayer = RC_NOT_CONNECTED - 1;

template <class T>
T* AllocateZeroed(size_t count)
{
    auto* made = static_cast<T*>(rcAlloc(sizeof(T) * std::max<size_t>(count, 1), RC_ALLOC_PERM));
    Require(made != nullptr);
    std::memset(made, 0, sizeof(T) * count);
    return made;
}

/// The open space above each walkable span, column by column: the floor it stands on, its height and its area, a
/// word each. The cells say where each column's spans begin and how many there are.
std::vector<uint32_t> FindOpenSpans(const rcHeightfield& field, rcCompactCell* cells)
{
    const int columns = field.width * field.height;
    size_t count = 0;
    for (int column = 0; column < columns; ++column) {
        for (const rcSpan* span = field.spans[column]; span; span = span->next) {
            count += span->area != RC_NULL_AREA;
        }
    }
    std::vector<uint32_t> open;
    open.reserve(count);
    for (int column = 0; column < columns; ++column) {
        const rcSpan* span = field.spans[column];
        if (!span) {
            continue;
        }
        cells[column].index = static_cast<unsigned>(open.size());
        for (; span; span = span->next) {
            if (span->area == RC_NULL_AREA) {
                continue;
            }
            const int floor = static_cast<int>(span->smax);
            const int top = span->next ? static_cast<int>(span->next->smin) : OpenSky;
            open.push_back(static_cast<uint32_t>(std::clamp(floor, 0, OpenSky))
                | static_cast<uint32_t>(std::clamp(top - floor, 0, TallestOpening)) << 16
                | static_cast<uint32_t>(span->area) << 24);
            cells[column].count = cells[column].count + 1;
        }
    }
    return open;
}

/// Links each open span to the one beside it, in each of the four directions, that the walker can step onto.
void Connect(rcCompactHeightfield& ground)
{
    for (int row = 0; row < ground.height; ++row) {
        for (int column = 0; column < ground.width; ++column) {
            const rcCompactCell& cell = ground.cells[column + row * ground.width];
            for (unsigned index = cell.index, end = cell.index + cell.count; index < end; ++index) {
                rcCompactSpan& span = ground.spans[index];
                for (int direction = 0; direction < 4; ++direction) {
                    rcSetCon(span, direction, RC_NOT_CONNECTED);
                    const int x = column + rcGetDirOffsetX(direction);
                    const int z = row + rcGetDirOffsetY(direction);
                    if (x < 0 || z < 0 || x >= ground.width || z >= ground.height) {
                        continue;
                    }
                    const rcCompactCell& beside = ground.cells[x + z * ground.width];
                    for (unsigned other = beside.index, last = beside.index + beside.count; other < last; ++other) {
                        const rcCompactSpan& next = ground.spans[other];
                        const int bottom = std::max<int>(span.y, next.y);
                        const int top = std::min<int>(span.y + span.h, next.y + next.h);
                        if (top - bottom >= ground.walkableHeight
                            && std::abs(static_cast<int>(next.y) - static_cast<int>(span.y)) <= ground.walkableClimb) {
                            const auto layer = static_cast<int>(other - beside.index);
                            if (layer <= DeepestLayer) {
                                rcSetCon(span, direction, layer);
                                break;
                            }
                        }
                    }
                }
            }
        }
    }
}

/// The open ground, less the walker's own width. The solid spans that it is found from go before the open ones are
/// laid out for the steps after, rather than both at once: together they took some 25 MB for a moment.
auto FindWalkableGround(rcContext& context, const CharacterController& walker)
{
    const Triangles solids = Physics::SolidTriangles(walker.BlockingLayers());
    Require(!solids.indices.empty());
    const std::vector<int> indices(solids.indices.begin(), solids.indices.end());
    const float* vertices = &solids.vertices.front().x;
    const auto vertexCount = static_cast<int>(solids.vertices.size());
    const auto triangleCount = static_cast<int>(indices.size() / 3);

    Vec3 min, max;
    rcCalcBounds(vertices, vertexCount, &min.x, &max.x);
    min = glm::max(min - Axis::Up, walker.Host().Position() - Reach);
    max = glm::min(max + Axis::Up * walker.Height(), walker.Host().Position() + Reach);
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, CellSize, &width, &depth);

    const int height = CeilToInt(walker.Height() / CellHeight);
    const int climb = FloorToInt(walker.StepHeight() / CellHeight);
    auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    ground->cells = AllocateZeroed<rcCompactCell>(static_cast<size_t>(width) * depth);
    std::vector<uint32_t> open;
    {
        const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
        std::vector<unsigned char> areas(triangleCount);
        Require(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, CellSize, CellHeight));
        rcMarkWalkableTriangles(
            &context, walker.SlopeLimit(), vertices, vertexCount, indices.data(), triangleCount, areas.data());
        Require(rcRasterizeTriangles(
            &context, vertices, vertexCount, indices.data(), areas.data(), triangleCount, *field, climb));
        rcFilterLowHangingWalkableObstacles(&context, climb, *field);
        rcFilterWalkableLowHeightSpans(&context, height, *field);
        open = FindOpenSpans(*field, ground->cells);
    }

    ground->width = width;
    ground->height = depth;
    ground->spanCount = static_cast<int>(open.size());
    ground->walkableHeight = height;
    ground->walkableClimb = climb;
    rcVcopy(ground->bmin, &min.x);
    rcVcopy(ground->bmax, &max.x);
    ground->bmax[1] += static_cast<float>(height) * CellHeight;
    ground->cs = CellSize;
    ground->ch = CellHeight;
    ground->spans = AllocateZeroed<rcCompactSpan>(open.size());
    ground->areas = AllocateZeroed<unsigned char>(open.size());
    for (size_t index = 0; index < open.size(); ++index) {
        ground->spans[index].y = static_cast<unsigned short>(open[index] & OpenSky);
        ground->spans[index].h = (open[index] >> 16) & TallestOpening;
        ground->areas[index] = static_cast<unsigned char>(open[index] >> 24);
    }
    std::vector<uint32_t>().swap(open);
    Connect(*ground);
    Require(rcErodeWalkableArea(&context, CeilToInt(walker.Radius() / CellSize), *ground));
    return ground;
}

auto Polygonize(rcContext& context, rcCompactHeightfield& ground)
{
    constexpr int SmallestIsland = 16;
    constexpr int SmallestRegion = 400;
    constexpr int LongestEdge = 40;
    Require(
        rcBuildDistanceField(&context, ground) && rcBuildRegions(&context, ground, 0, SmallestIsland, SmallestRegion));
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, ground, 1.0f, LongestEdge, *contours));
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, CornersPerPolygon, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

}

NavigationMesh::NavigationMesh(const CharacterController& walker)
    : _mesh(dtAllocNavMesh(), dtFreeNavMesh)
    , _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
{
    rcContext context(false);
    const auto polygons = Polygonize(context, *FindWalkableGround(context, walker));

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableClimb = walker.StepHeight();
    params.cs = CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(_mesh->init(data, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_query->init(_mesh.get(), 8 * LongestPath)));
    FindPieces();
    // The fields that the mesh was found from are many small blocks, which the heap would otherwise keep for good
    // and count in the game's memory.
    GiveBackFreedMemory();
}

void NavigationMesh::FindPieces()
{
    // The mesh is a single tile.
    const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
    _pieces.assign(tile.header->polyCount, 0);
    // Nothing for 0, which is no piece.
    _areas.assign(1, 0.0f);
    int count = 0;
    std::vector<unsigned> open;
    for (unsigned seed = 0; seed < _pieces.size(); ++seed) {
        if (_pieces[seed] != 0) {
            continue;
        }
        _pieces[seed] = ++count;
        _areas.push_back(0.0f);
        open.push_back(seed);
        while (!open.empty()) {
            const dtPoly& polygon = tile.polys[open.back()];
            open.pop_back();
            _areas[count] += AreaOfPolygon(tile, polygon);
            for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
                const unsigned next = _mesh->decodePolyIdPoly(tile.links[link].ref);
                if (_pieces[next] == 0) {
                    _pieces[next] = count;
                    open.push_back(next);
                }
            }
        }
    }
}

int NavigationMesh::PieceOf(uint64_t polygon) const
{
    return polygon == 0 ? 0 : _pieces[_mesh->decodePolyIdPoly(static_cast<dtPolyRef>(polygon))];
}

int NavigationMesh::PieceUnderWalker(Vec3 feet) const
{
    Vec3 onMesh;
    return PieceOf(Nearest(*_query, feet, StartSlack, onMesh));
}

int NavigationMesh::PieceAt(Vec3 point) const
{
    Vec3 onMesh;
    const dtPolyRef polygon = Nearest(*_query, point, GoalSlack, onMesh);
    return IsOnMesh(point, onMesh) ? PieceOf(polygon) : 0;
}

std::vector<Vec3> NavigationMesh::FindPath(Vec3 from, Vec3 to) const
{
    const dtQueryFilter filter;
    Vec3 start, goal;
    const dtPolyRef first = Nearest(*_query, from, StartSlack, start);
    const dtPolyRef last = Nearest(*_query, to, GoalSlack, goal);
    // No way leads off a piece of the mesh, and a search for one would go all over it first.
    if (!first || !last || !IsOnMesh(to, goal) || PieceOf(first) != PieceOf(last)) {
        return {};
    }

    std::array<dtPolyRef, LongestPath> corridor;
    int length = 0;
    _query->findPath(first, last, &start.x, &goal.x, &filter, corridor.data(), &length, LongestPath);
    if (length == 0 || corridor[length - 1] != last) {
        return {};
    }
    std::vector<Vec3> corners(LongestPath);
    int count = 0;
    _query->findStraightPath(
        &start.x, &goal.x, corridor.data(), length, &corners.front().x, nullptr, nullptr, &count, LongestPath);
    corners.resize(count);
    return corners;
}

}
