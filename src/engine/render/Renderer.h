#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class ICanvasDrawer;

/// Takes the meshes that a renderer shows.
class IMeshSink {
public:
    /// The most joints that one mesh of `AddSkinned` may have.
    static constexpr size_t MostJoints = 64;

    /// The pose of the eye, for what turns to face it.
    [[nodiscard]] virtual const Mat4& EyeMatrix() const = 0;
    /// False for a box in which nothing would be seen, so that what lies there need not be built.
    [[nodiscard]] virtual bool Wants(const Bounds& bounds) const = 0;
    /// False for a box of which nothing that is built already would be taken, so that what lies there need not be
    /// handed over. Unlike `Wants`, it is true wherever a sink takes everything.
    [[nodiscard]] virtual bool Takes(const Bounds& /*bounds*/) const { return true; }
    /// The mesh must stay as it is until the frame is drawn.
    virtual void Add(Mesh& mesh, const Mat4& transform) = 0;
    /// As `Add`, from one that keeps the boxes of a mesh in the world while its transform stays: `bounds` is the
    /// mesh's box, and `partBounds` the box of each of its parts, as `Bounds::Transformed` moves them.
    virtual void AddPlaced(
        Mesh& mesh, const Mat4& transform, const Bounds& /*bounds*/, std::span<const Bounds> /*partBounds*/)
    {
        Add(mesh, transform);
    }
    /// A mesh with weights, which its joints carry into the world, and which lies inside `bounds` there. The joints
    /// must stay as they are until the frame is drawn.
    virtual void AddSkinned(Mesh& mesh, std::span<const JointPose> joints, const Bounds& bounds) = 0;
    /// Stands for plain parts of that surface that are built only once they come into view: a sink that looks ahead
    /// at what will be drawn wants to know of them, and one that draws has nothing to do with them.
    virtual void AddUnbuilt(Surface /*surface*/) {}

protected:
    ~IMeshSink() = default;
};

/// The base of everything that is drawn in 3D. Below a screen canvas it is drawn with the interface, in that canvas's
/// space and just above it; anywhere else it is a part of the world.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether a camera has it in view, whether or not any pixels are drawn.
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] virtual Bounds WorldBounds() const = 0;
    /// Hands over what it shows. It is called only for frames that are drawn, and changes nothing in the game.
    virtual void Submit(IMeshSink& sink) = 0;

    /// Its own material, unless `SetMaterial` has given it one that others share.
    [[nodiscard]] Material& GetMaterial();
    /// None while nobody has asked for one or set one.
    [[nodiscard]] const Material* FindMaterial() const { return _material.Get(); }
    void SetMaterial(Ref<Material> material);

    /// Its place among canvases, or among what is blended. By default it is its canvas's, or 0.
    [[nodiscard]] int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] bool CastsShadow() const { return _castsShadow; }
    /// Whether its silhouette is drawn where something stands in front of it.
    [[nodiscard]] virtual bool ShowsThroughObstacles() const { return _showsThroughObstacles; }
    /// Whether such a silhouette also shows through it when it stands right beside the figure, as a big body does in
    /// a close fight. Other obstacles count only from a little way in front, so that grass at a figure's feet doesn't.
    [[nodiscard]] bool IsBulky() const { return _isBulky; }
    [[nodiscard]] bool IsOnScreenCanvas() const;

    /// Each enabling is numbered, rising from 1; this is the number of the latest.
    [[nodiscard]] static std::uint64_t LastEnabling();
    /// The enabled renderers that were enabled after that enabling, in order.
    [[nodiscard]] static std::span<Renderer* const> EnabledSince(std::uint64_t enabling);
    /// Replaces the list with the enabled renderers in the order in which they were enabled (drawing enables and
    /// disables none), but for those kept in a block (`RendererBlocks`) whose box `takes` turns away. A block holds
    /// none that is on a screen canvas.
    static void CollectEnabled(const std::function<bool(const Bounds&)>& takes, std::vector<Renderer*>& renderers);
    /// True while another renderer draws it: a `StillDecoration`, or a `MeshJoiner`.
    [[nodiscard]] bool IsMerged() const { return _isMerged || _isJoined; }
    /// Whether it looks the same in every frame for as long as nobody changes it.
    [[nodiscard]] virtual bool CanBeMerged() const { return false; }
    /// The block of `RendererBlocks` that it is kept in, if any.
    [[nodiscard]] std::optional<int> Block() const { return _block; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }
    /// To be called before its look changes.
    void LeaveMerge();
    /// Has the views pass it over with a block that they don't reach, until it leaves, or until one of the movers moves
    /// or ends: till then, nothing that it shows lies outside the box. None on a screen canvas is kept.
    void KeepInBlock(const Bounds& bounds, std::span<const SceneObject* const> movers);
    /// To be called before its box changes in any other way than by its movers.
    void LeaveBlock();
    /// False for a while after a mover took it out of its block: what moves once mostly moves on, and is walked on its
    /// own meanwhile rather than taken out again and again.
    [[nodiscard]] bool MayKeepInBlock() const;

private:
    friend class StillDecoration;
    friend class MeshJoiner;
    friend class RendererBlocks;

    [[nodiscard]] const ICanvasDrawer* FindCanvas() const;

    Ref<Material> _material;
    std::optional<int> _sortingOrder;
    mutable std::optional<const ICanvasDrawer*> _canvas;
    std::uint64_t _registration = 0;
    std::optional<int> _block;
    /// Whether the enabled renderers that no block keeps list it, or are about to.
    bool _isListedLoose = false;
    /// The frame in which a mover last took it out of its block.
    std::optional<int> _movedInFrame;
    bool _castsShadow = true;
    bool _showsThroughObstacles = false;
    bool _isBulky = false;
    bool _isMerged = false;
    bool _isJoined = false;
};

}
