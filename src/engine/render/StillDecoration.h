#pragma once

#include "engine/render/TiledMesh.h"

namespace Engine {

/// Promises that nothing below its object moves, and draws the models there as a few merged meshes.
/// A model that has clips or a material stays apart. Hiding or swapping one is safe, but merges the rest anew.
class StillDecoration final : public Renderer {
public:
    /// Has the decoration that a renderer was merged into merge again.
    static void Invalidate(const Renderer& member);

    [[nodiscard]] Bounds WorldBounds() const override { return _bounds; }
    void Submit(IMeshSink& sink) override { _merged.Submit(sink, Mat4()); }
    /// Called before a frame's renderers are gathered.
    void MergeIfStale();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReleaseMembers();

    TiledMesh _merged;
    Bounds _bounds;
    std::vector<Handle<Renderer>> _members;
    bool _isStale = true;
};

}
