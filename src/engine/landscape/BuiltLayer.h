#pragma once

#include "engine/landscape/LandscapeRule.h"

namespace Engine {

/// What the landscape rules of a scene build up from the ground (cliffs, fences, floors, rails, ruts), merged across
/// the rules into one mesh for each tile of the world and each surface, so that a tile costs a call for each surface
/// rather than one for each rule. There is one layer for what throws shadows and one for what does not. A rule joins
/// unless something sets it apart: a material, or a layer of its own.
class BuiltLayer final : public Renderer {
public:
    /// The layer of a scene for what throws shadows, or for what does not; made when the first rule asks for it.
    [[nodiscard]] static BuiltLayer& Of(SceneObject& root, bool castsShadow);

    [[nodiscard]] static bool CanTake(const LandscapeRule& rule, Layer layer);
    void Join(LandscapeRule& rule);
    void Leave(const LandscapeRule& rule);

    [[nodiscard]] Bounds WorldBounds() const override { return _bounds; }
    void Submit(IMeshSink& sink) override;

private:
    void Merge();

    std::vector<Handle<LandscapeRule>> _members;
    TiledMesh _merged;
    Bounds _bounds;
    bool _isStale = true;
};

}
