#include "engine/render/pipeline/DrawList.h"

#include "engine/render/pipeline/ShadowMap.h"

#include <bit>

namespace Engine {

namespace {

/// What casts no shadow is mostly ground. Drawn last, it is shaded only where nothing stands on it.
constexpr float GroundRankOffset = 1e6f;

bool IsSortedByDistance(Surface surface)
{
    return surface >= Surface::Transparent;
}

constexpr uint32_t SignBit = 0x80000000U;

/// A number that compares as the float does, but for a NaN; both zeros give the same.
uint32_t OrderOf(float value)
{
    const auto bits = std::bit_cast<uint32_t>(value + 0.0f);
    return (bits & SignBit) != 0 ? ~bits : bits | SignBit;
}

}

void DrawList::Begin(const Mat4& eye, const Mat4& viewProjection, const ShadowMap* shadows)
{
    _eye = eye;
    _view = Frustum(viewProjection);
    _sunView = shadows ? std::optional(Frustum(shadows->ViewProjection())) : std::nullopt;
    _shadows = shadows;
    _renderer = nullptr;
    _partRanks.Clear();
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
    for (std::vector<DrawItem>* items : {&_scenery, &_bodies, &_figures, &_blended, &_casters}) {
        SortList(*items);
    }
}

// A survey wants nothing built for it: what is not built yet comes as `AddUnbuilt`.
bool DrawList::Wants(const Bounds& bounds) const
{
    return !_isSurvey && Takes(bounds);
}

bool DrawList::Takes(const Bounds& bounds) const
{
    return MayTakeFrom(bounds, _renderer->CastsShadow());
}

bool DrawList::MayTakeFrom(const Bounds& bounds, bool castsShadow) const
{
    return _isSurvey || _view.Touches(bounds)
        || (castsShadow && _sunView && ReachOf(bounds, {.isCaster = true}).isCaster);
}

void DrawList::Add(Mesh& mesh, const Mat4& transform)
{
    AddParts(mesh, transform, {}, mesh.LocalBounds().Transformed(transform));
}

void DrawList::AddPlaced(Mesh& mesh, const Mat4& transform, const Bounds& bounds, std::span<const Bounds> partBounds)
{
    AddParts(mesh, transform, {}, bounds, partBounds);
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

void DrawList::AddParts(Mesh& mesh, const Mat4& transform, std::span<const JointPose> joints, const Bounds& bounds,
    std::span<const Bounds> partBounds)
{
    const Reach whole = ReachOf(bounds, WholeReach());
    if (!whole.isSeen && !whole.isCaster) {
        return;
    }
    const DrawItem copy = CopyOf(&mesh, transform, joints);
    const std::span<const MeshPart> parts = mesh.Parts();
    for (size_t index = 0; index < parts.size(); ++index) {
        // A part with a box of its own is culled on its own, within a mesh that is in view as a whole, and tested
        // only against the planes that the mesh reaches across.
        const MeshPart& part = parts[index];
        const bool isCulledAlone = !part.bounds.IsEmpty() && !_isSurvey;
        const Bounds placed = !isCulledAlone ? bounds
            : partBounds.empty()             ? part.bounds.Transformed(transform)
                                             : partBounds[index];
        const Reach reach = isCulledAlone ? ReachOf(placed, whole) : whole;
        if (reach.isSeen || reach.isCaster) {
            Place(ItemOf(copy, part, placed), reach.isSeen, reach.isCaster, placed);
        }
    }
}

void DrawList::Place(DrawItem item, bool isSeen, bool isCaster, const Bounds& bounds)
{
    if (isSeen) {
        ListFor(item).push_back(item);
        _seenBounds.Include(bounds);
    }
    if (isCaster && item.surface == Surface::Opaque) {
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

// The map holds more than the view, and what throws its shadow only onto ground out of view is left out of it. A box
// that is in view by some planes lies, swept, inside each of them too, and inside the same ones: where its way down
// the sun's rays is to be tested against no other planes, that needs no test of its own.
DrawList::Reach DrawList::ReachOf(const Bounds& bounds, Reach within) const
{
    const Frustum::Planes viewPlanes = within.view;
    within.isSeen = within.isSeen && (within.view == 0 || _view.Touches(bounds, within.view));
    within.isCaster = within.isCaster && (within.sun == 0 || _sunView->Touches(bounds, within.sun));
    if (within.isCaster && within.shadow != 0) {
        if (within.isSeen && (within.shadow & ~viewPlanes) == 0) {
            within.shadow &= within.view;
        } else {
            within.isCaster = _view.TouchesSwept(bounds, _shadows->ShadowSweep(bounds), within.shadow);
        }
    }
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
        const float next = static_cast<float>(_partRanks.Count()) + (isGround ? GroundRankOffset : 0.0f);
        item.rank = _partRanks.RankOf(part, next);
    }
    return item;
}

// By surface (all that is blended as one), sorting order, rank and then place in the list, which keeps the order of a
// stable sort. An item is large, so the keys are sorted, each as two numbers that compare as those do, and the items
// are then put in their order once.
void DrawList::SortList(std::vector<DrawItem>& items)
{
    _sortKeys.clear();
    for (size_t place = 0; place < items.size(); ++place) {
        const DrawItem& item = items[place];
        const auto surface = static_cast<uint64_t>(std::min(item.surface, Surface::Transparent));
        const uint64_t sortingOrder = static_cast<uint32_t>(item.sortingOrder) ^ SignBit;
        _sortKeys.emplace_back(surface << 32 | sortingOrder, uint64_t{OrderOf(item.rank)} << 32 | place);
    }
    std::ranges::sort(_sortKeys);
    _sorted.clear();
    for (const auto& [order, place] : _sortKeys) {
        _sorted.push_back(items[static_cast<uint32_t>(place)]);
    }
    std::swap(items, _sorted);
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

void DrawList::PartRanks::Clear()
{
    _count = 0;
    // Should the count wrap around, entries of long ago would seem new.
    if (++_clearing == 0) {
        std::ranges::fill(_entries, Entry{});
        _clearing = 1;
    }
}

float DrawList::PartRanks::RankOf(const MeshPart& part, float next)
{
    if ((_count + 1) * 2 > _entries.size()) {
        Grow();
    }
    Entry& entry = SlotOf(part);
    if (entry.clearing != _clearing) {
        entry = {.part = &part, .rank = next, .clearing = _clearing};
        ++_count;
    }
    return entry.rank;
}

// Open addressing, each entry in the first free slot from where the part's hash points: within one clearing a search
// finds the part before any free slot.
DrawList::PartRanks::Entry& DrawList::PartRanks::SlotOf(const MeshPart& part)
{
    constexpr uint64_t Spread = 0x9E3779B97F4A7C15ULL;
    const size_t mask = _entries.size() - 1;
    size_t slot = static_cast<size_t>((reinterpret_cast<uintptr_t>(&part) >> 4) * Spread >> 32) & mask;
    while (_entries[slot].clearing == _clearing && _entries[slot].part != &part) {
        slot = (slot + 1) & mask;
    }
    return _entries[slot];
}

void DrawList::PartRanks::Grow()
{
    constexpr size_t FirstSize = 1024;
    std::vector<Entry> entries = std::exchange(_entries, std::vector<Entry>(std::max(FirstSize, _entries.size() * 2)));
    for (const Entry& entry : entries) {
        if (entry.clearing == _clearing) {
            SlotOf(*entry.part) = entry;
        }
    }
}

}
