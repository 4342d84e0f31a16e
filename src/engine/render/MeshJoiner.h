#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws the renderers that code gives it as one mesh, built anew for each view from what each of them shows then, so
/// that many small things that move and change in every frame (the strands of one body) cost one call rather than
/// one each. It draws them with its own material and settings, not theirs, and as one thing: culled by the box around
/// all of them. While it is disabled, its members are not drawn either.
class MeshJoiner final : public Renderer {
public:
    ~MeshJoiner() override;

    /// From now on it draws that renderer, which is no longer drawn alone, until it leaves or goes.
    void Join(Renderer& member);
    void Leave(Renderer& member);

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(IMeshSink& sink) override;

private:
    std::vector<Handle<Renderer>> _members;
    Ref<Mesh> _mesh;
};

}
