#pragma once

#include "engine/animation/Tweens.h"
#include "game/Prelude.h"

namespace Engine {
class Material;
class Renderer;
}

namespace Dustreach {

/// The base of the effects that blend an object's materials toward one colour. Content may list its "renderers";
/// without a list it takes every mesh on and below its object.
class ColorBlendEffect : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gathered on first use.
    [[nodiscard]] std::vector<Handle<Material>>& CachedMaterials();
    void AddMaterialToCache(Material* material);

protected:
    /// Ends the running effect and begins an empty one, with no blend toward this colour yet.
    Tween BeginSequence(Color color);
    void ClearBlend();
    [[nodiscard]] static TweenProperty BlendShareOf(Material& material);

private:
    std::vector<Handle<Renderer>> _renderers;
    std::optional<std::vector<Handle<Material>>> _cachedMaterials;
    Tween _tweenSequence;
};

}
