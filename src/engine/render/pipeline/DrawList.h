#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ShadowMap;

/// What differs between two copies of a mesh that are drawn in one call.
struct InstanceData {
    /// The first three rows of its transform.
    std::array<Vec4, 3> rows;
    Vec4 baseColor;
    Vec4 blend;
};

struct DrawItem {
    Mesh* mesh;
    const MeshPart* part;
    /// The part's own, unless the material fades it.
    Surface surface;
    InstanceData instance;
    /// For a mesh with weights: they move its vertices before the instance's transform does.
    std::span<const JointPose> joints;
    bool isMirrored;
    int sortingOrder;
    /// Its place among the items of its surface and sorting order; lower is drawn earlier. Among items of one rank,
    /// the one gathered first is drawn first.
    float rank;
};

/// Gathers what one view shows, and what throws shadows into it. One list serves view after view, and keeps the room
/// that the last one needed.
class DrawList final : public IMeshSink {
public:
    /// Empties the list for another view, and with `shadows`, for what throws its shadow into it.
    void Begin(const Mat4& eye, const Mat4& viewProjection, const ShadowMap* shadows = nullptr);
    /// Empties the list for a survey of what renderers will draw, wherever they are and whether or not they have built
    /// it yet: each of their parts counts as in view, and with `shadows`, as throwing its shadow into it. A survey's
    /// items are never drawn; the unbuilt ones have no mesh.
    void BeginSurvey(const Mat4& eye, const ShadowMap* shadows);
    void Gather(Renderer& renderer);
    /// Puts the items into drawing order, with the copies of a mesh side by side.
    void Sort();

    [[nodiscard]] std::span<const DrawItem> Scenery() const { return _scenery; }
    /// The opaque items of bulky renderers, which are obstacles to the figures even right beside them.
    [[nodiscard]] std::span<const DrawItem> Bodies() const { return _bodies; }
    /// The opaque items that show through obstacles.
    [[nodiscard]] std::span<const DrawItem> Figures() const { return _figures; }
    /// What is drawn over the opaque items, back to front.
    [[nodiscard]] std::span<const DrawItem> Blended() const { return _blended; }
    [[nodiscard]] std::span<const DrawItem> ShadowCasters() const { return _casters; }
    /// Holds everything that is in view.
    [[nodiscard]] const Bounds& SeenBounds() const { return _seenBounds; }

    [[nodiscard]] const Mat4& EyeMatrix() const override { return _eye; }
    [[nodiscard]] bool Wants(const Bounds& bounds) const override;
    [[nodiscard]] bool Takes(const Bounds& bounds) const override;
    /// Whether anything of any renderer inside the box could be taken: what is in view, or, of one that casts a
    /// shadow, what throws its shadow into view. `Takes` asks it for the renderer being gathered.
    [[nodiscard]] bool MayTakeFrom(const Bounds& bounds, bool castsShadow = true) const;
    void Add(Mesh& mesh, const Mat4& transform) override;
    void AddPlaced(
        Mesh& mesh, const Mat4& transform, const Bounds& bounds, std::span<const Bounds> partBounds) override;
    void AddSkinned(Mesh& mesh, std::span<const JointPose> joints, const Bounds& bounds) override;
    void AddUnbuilt(Surface surface) override;

private:
    /// Whether a box is in view, and whether it throws its shadow into view; for each test, the planes that it reaches
    /// across, which are all that a box inside it need be tested against.
    struct Reach {
        bool isSeen = false;
        bool isCaster = false;
        Frustum::Planes view = Frustum::AllPlanes;
        Frustum::Planes sun = Frustum::AllPlanes;
        /// Its way down the sun's rays, against the view.
        Frustum::Planes shadow = Frustum::AllPlanes;
    };

    /// The rank of each part in the order in which the parts first came, in a table that keeps its room from view to
    /// view: a view looks up a part for each item that it takes.
    class PartRanks {
    public:
        void Clear();
        /// The part's rank, given it as `next` if it is the first time that it comes.
        [[nodiscard]] float RankOf(const MeshPart& part, float next);
        [[nodiscard]] size_t Count() const { return _count; }

    private:
        struct Entry {
            const MeshPart* part = nullptr;
            float rank = 0.0f;
            /// The clearing in which it was entered; one entered before the last clearing is free.
            uint32_t clearing = 0;
        };

        [[nodiscard]] Entry& SlotOf(const MeshPart& part);
        void Grow();

        std::vector<Entry> _entries;
        size_t _count = 0;
        uint32_t _clearing = 1;
    };

    /// `partBounds` holds each part's box in the world, or nothing where they are to be moved by the transform.
    void AddParts(Mesh& mesh, const Mat4& transform, std::span<const JointPose> joints, const Bounds& bounds,
        std::span<const Bounds> partBounds = {});
    void Place(DrawItem item, bool isSeen, bool isCaster, const Bounds& bounds);
    /// What a box of the current renderer is tested within: everything.
    [[nodiscard]] Reach WholeReach() const;
    [[nodiscard]] Reach ReachOf(const Bounds& bounds, Reach within) const;
    /// What all the items of one copy of a mesh share.
    [[nodiscard]] DrawItem CopyOf(Mesh* mesh, const Mat4& transform, std::span<const JointPose> joints) const;
    [[nodiscard]] DrawItem ItemOf(const DrawItem& copy, const MeshPart& part, const Bounds& bounds);
    [[nodiscard]] std::vector<DrawItem>& ListFor(const DrawItem& item);
    void SortList(std::vector<DrawItem>& items);

    Mat4 _eye;
    Frustum _view{Mat4()};
    std::optional<Frustum> _sunView;
    const ShadowMap* _shadows = nullptr;
    const Renderer* _renderer = nullptr;
    PartRanks _partRanks;
    std::vector<DrawItem> _scenery;
    std::vector<DrawItem> _bodies;
    std::vector<DrawItem> _figures;
    std::vector<DrawItem> _blended;
    std::vector<DrawItem> _casters;
    /// For sorting, kept with their room: each item's order as two numbers, its place in its list the last of them.
    std::vector<std::pair<uint64_t, uint64_t>> _sortKeys;
    std::vector<DrawItem> _sorted;
    Bounds _seenBounds;
    bool _isSurvey = false;
    /// In a survey, one for each surface, for what is not built yet.
    std::vector<MeshPart> _unbuiltParts;
};

}
