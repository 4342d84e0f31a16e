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
    /// Its place among the items of its surface and sorting order; lower is drawn earlier.
    float rank;
    /// Among items of one rank, the one gathered first is drawn first.
    uint32_t arrival;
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
    /// Whether anything of any renderer inside the box could be taken: what is in view, or what throws its shadow into
    /// view.
    [[nodiscard]] bool MayTakeFrom(const Bounds& bounds) const;
    void Add(Mesh& mesh, const Mat4& transform) override;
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

    void AddParts(Mesh& mesh, const Mat4& transform, std::span<const JointPose> joints, const Bounds& bounds);
    void Place(DrawItem item, bool isSeen, bool isCaster, const Bounds& bounds);
    /// What a box of the current renderer is tested within: everything.
    [[nodiscard]] Reach WholeReach() const;
    [[nodiscard]] Reach ReachOf(const Bounds& bounds, Reach within) const;
    /// What all the items of one copy of a mesh share.
    [[nodiscard]] DrawItem CopyOf(Mesh* mesh, const Mat4& transform, std::span<const JointPose> joints) const;
    [[nodiscard]] DrawItem ItemOf(const DrawItem& copy, const MeshPart& part, const Bounds& bounds);
    [[nodiscard]] std::vector<DrawItem>& ListFor(const DrawItem& item);

    Mat4 _eye;
    Frustum _view{Mat4()};
    std::optional<Frustum> _sunView;
    const ShadowMap* _shadows = nullptr;
    const Renderer* _renderer = nullptr;
    std::unordered_map<const MeshPart*, float> _partRanks;
    std::vector<DrawItem> _scenery;
    std::vector<DrawItem> _bodies;
    std::vector<DrawItem> _figures;
    std::vector<DrawItem> _blended;
    std::vector<DrawItem> _casters;
    Bounds _seenBounds;
    bool _isSurvey = false;
    /// In a survey, one for each surface, for what is not built yet.
    std::vector<MeshPart> _unbuiltParts;
};

}
