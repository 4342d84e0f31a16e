#include "engine/render/pipeline/DrawList.h"

#include "engine/render/pipeline/ShadowMap.h"

namespace Engine {

namespace {

/// What casts no shadow is mostly ground. Drawn last, it is shaded only where nothing stands on it.
constexpr float GroundRankOffset = 1e6f;

bool IsSortedByDistance(Surface surface)
{
    return surface >= Surface::Transparent;
}

}

void DrawList::Begin(const Mat4& eye, const Mat4& viewProjection, const ShadowMap* shadows)
{
    _eye = eye;
    _view = Frustum(viewProjection);
    _sunView = shadows ? std::optional(Frustum(shadows->ViewProjection())) : std::nullopt;
    _shadows = shadows;
    _renderer = nullptr;
    _partRanks.clear();
    for (std::vector<DrawItem>* items : {&_scenery, &_bodies, &_figures, &_blended, &_casters}) {
        items->clear();
    }
    _seenBounds = {};
    _isSurvey = false;
}

void DrawList::BeginSurvey(const Mat4& eye, const ShadowMap* shadows)
{
    Begin(eye, Mat4(1.0f), shadows);
    _isSurvey = true;
    if (_unbuiltParts.empty()) {
        for (const Surface surface : EnumValues<Surface>()) {
            _unbuiltParts.push_back({.surface = surface});
        }
    }
}

void DrawList::Gather(Renderer& renderer)
{
    _renderer = &renderer;
    if (_isSurvey || Wants(renderer.WorldBounds())) {
        renderer.Submit(*this);
    }
}

void DrawList::Sort()
{
    // Sorting by arrival as well keeps the order of a stable sort, without the buffer that one would ask for.
    const auto order = [](const DrawItem& item) {
        return std::tuple(std::min(item.surface, Surface::Transparent), item.sortingOrder, item.rank, item.arrival);
    };
    for (std::vector<DrawItem>* items : {&_scenery, &_bodies, &_figures, &_blended, &_casters}) {
        std::ranges::sort(*items, {}, order);
    }
}

// A survey wants nothing built for it: what is not built yet comes as `AddUnbuilt`.
bool DrawList::Wants(const Bounds& bounds) const
{
    return !_isSurvey && Takes(bounds);
}

bool DrawList::Takes(const Bounds& bounds) const
{
    return _isSurvey || _view.Touches(bounds) || ReachOf(bounds, {.isCaster = WholeReach().isCaster}).isCaster;
}

bool DrawList::MayTakeFrom(const Bounds& bounds) const
{
    return _isSurvey || _view.Touches(bounds) || (_sunView && ReachOf(bounds, {.isCaster = true}).isCaster);
}

void DrawList::Add(Mesh& mesh, const Mat4& transform)
{
    AddParts(mesh, transform, {}, mesh.LocalBounds().Transformed(transform));
}

void DrawList::AddSkinned(Mesh& mesh, std::span<const JointPose> joints, const Bounds& bounds)
{
    AddParts(mesh, Mat4(), joints, bounds);
}

void DrawList::AddUnbuilt(Surface surface)
{
    if (_isSurvey) {
        const Bounds bounds = _renderer->WorldBounds();
        const MeshPart& part = _unbuiltParts[static_cast<size_t>(surface)];
        Place(ItemOf(CopyOf(nullptr, Mat4(1.0f), {}), part, bounds), true, WholeReach().isCaster, bounds);
    }
}

void DrawList::AddParts(Mesh& mesh, const Mat4& transform, std::span<const JointPose> joints, const Bounds& bounds)
{
    const Reach whole = ReachOf(bounds, WholeReach());
    if (!whole.isSeen && !whole.isCaster) {
        return;
    }
    const DrawItem copy = CopyOf(&mesh, transform, joints);
    for (const MeshPart& part : mesh.Parts()) {
        // A part with a box of its own is culled on its own, within a mesh that is in view as a whole, and tested
        // only against the planes that the mesh reaches across.
        const bool isCulledAlone = !part.bounds.IsEmpty() && !_isSurvey;
        const Bounds partBounds = isCulledAlone ? part.bounds.Transformed(transform) : bounds;
        const Reach reach = isCulledAlone ? ReachOf(partBounds, whole) : whole;
        if (reach.isSeen || reach.isCaster) {
            Place(ItemOf(copy, part, partBounds), reach.isSeen, reach.isCaster, partBounds);
        }
    }
}

void DrawList::Place(DrawItem item, bool isSeen, bool isCaster, const Bounds& bounds)
{
    if (isSeen) {
        std::vector<DrawItem>& items = ListFor(item);
        item.arrival = static_cast<uint32_t>(items.size());
        items.push_back(item);
        _seenBounds.Include(bounds);
    }
    if (isCaster && item.surface == Surface::Opaque) {
        item.arrival = static_cast<uint32_t>(_casters.size());
        _casters.push_back(item);
    }
}

// A survey counts everything as in view, and what casts a shadow as throwing it into view, so it tests no plane.
DrawList::Reach DrawList::WholeReach() const
{
    const bool castsShadow = _sunView && _renderer->CastsShadow();
    if (_isSurvey) {
        return {.isSeen = true, .isCaster = castsShadow, .view = 0, .sun = 0, .shadow = 0};
    }
    return {.isSeen = true, .isCaster = castsShadow};
}

// The map holds more than the view, and what throws its shadow only onto ground out of view is left out of it.
DrawList::Reach DrawList::ReachOf(const Bounds& bounds, Reach within) const
{
    within.isSeen = within.isSeen && (within.view == 0 || _view.TouchesSwept(bounds, Vec3(0.0f), within.view));
    within.isCaster = within.isCaster && (within.sun == 0 || _sunView->TouchesSwept(bounds, Vec3(0.0f), within.sun))
        && (within.shadow == 0 || _view.TouchesSwept(bounds, _shadows->ShadowSweep(bounds), within.shadow));
    return within;
}

DrawItem DrawList::CopyOf(Mesh* mesh, const Mat4& transform, std::span<const JointPose> joints) const
{
    const Material* material = _renderer->FindMaterial();
    const Color baseColor = material ? material->BaseColor() : Color::White();
    const Color blend = material ? material->Blend() : Color::Clear();
    const Mat4 rows = glm::transpose(transform);
    return {.mesh = mesh,
        .part = nullptr,
        .surface = Surface::Opaque,
        .instance = {{rows[0], rows[1], rows[2]}, baseColor.Rgba(), blend.Rgba()},
        .joints = joints,
        .isMirrored = glm::determinant(glm::mat3(transform)) < 0.0f,
        .sortingOrder = 0,
        .rank = 0.0f};
}

DrawItem DrawList::ItemOf(const DrawItem& copy, const MeshPart& part, const Bounds& bounds)
{
    DrawItem item = copy;
    item.part = &part;
    item.surface =
        part.surface == Surface::Opaque && copy.instance.baseColor.a < 1.0f ? Surface::Transparent : part.surface;
    item.sortingOrder = item.surface == Surface::Opaque ? 0 : _renderer->SortingOrder();
    if (IsSortedByDistance(item.surface)) {
        item.rank = -glm::dot(bounds.Center(), Vec3(_eye[2]));
    } else {
        const bool isGround = item.surface == Surface::Opaque && !_renderer->CastsShadow();
        const float next = static_cast<float>(_partRanks.size()) + (isGround ? GroundRankOffset : 0.0f);
        item.rank = _partRanks.try_emplace(&part, next).first->second;
    }
    return item;
}

std::vector<DrawItem>& DrawList::ListFor(const DrawItem& item)
{
    if (item.surface > Surface::Decal) {
        return _blended;
    }
    if (item.surface != Surface::Opaque) {
        return _scenery;
    }
    if (_renderer->ShowsThroughObstacles()) {
        return _figures;
    }
    return _renderer->IsBulky() ? _bodies : _scenery;
}

}
