#include "playtest/story/NavigationMesh.h"

#include "engine/core/FreedMemory.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "playtest/PlaytestOptions.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
/// Nothing further from the walker, or much above it, is looked at.
constexpr Vec3 Reach{90.0f, 5.0f, 90.0f};
constexpr int LongestPath = 1024;
constexpr int CornersPerPolygon = 6;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*))
{
    return {made, release};
}

void Require(bool hasSucceeded)
{
    if (!hasSucceeded) {
        throw Failure("the navigation mesh can't be built: is there any ground?");
    }
}

/// The open ground, less the walker's own width.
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
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    std::vector<unsigned char> areas(triangleCount);
    Require(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, CellSize, CellHeight));
    rcMarkWalkableTriangles(
        &context, walker.SlopeLimit(), vertices, vertexCount, indices.data(), triangleCount, areas.data());
    Require(rcRasterizeTriangles(
        &context, vertices, vertexCount, indices.data(), areas.data(), triangleCount, *field, climb));
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *ground));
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
    // The fields that the mesh was found from are many small blocks, which the heap would otherwise keep for good
    // and count in the game's memory.
    GiveBackFreedMemory();
}

std::vector<Vec3> NavigationMesh::FindPath(Vec3 from, Vec3 to) const
{
    // The walker may stand closer to a wall than the mesh reaches; a goal must be on it.
    constexpr Vec3 StartSlack{1.0f, 1.0f, 1.0f};
    constexpr Vec3 GoalSlack{0.2f, 1.0f, 0.2f};
    const dtQueryFilter filter;
    dtPolyRef first = 0, last = 0;
    Vec3 start, goal;
    _query->findNearestPoly(&from.x, &StartSlack.x, &filter, &first, &start.x);
    _query->findNearestPoly(&to.x, &GoalSlack.x, &filter, &last, &goal.x);
    if (!first || !last || glm::length(Flat(goal - to)) > 2.0f * GoalSlack.x) {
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
