/*
 * Gathers an object's materials and blends them toward a colour through two shader properties, the
 * colour and its share. The material list is built once and shared by all the methods. A derived
 * effect calls BeginSequence, which sets the colour and drops the old blend, and then fills the
 * returned sequence with tweens of the share.
 */
#include "game/graphics/ColorBlendEffect.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace Dustreach {

void ColorBlendEffect::Describe(Fields& fields)
{
    fields.Optional("renderers", _renderers);
}

std::vector<Handle<Material>>& ColorBlendEffect::CachedMaterials()
{
    // An empty optional means not gathered yet, while an empty list means nothing was found, so an
    // object without materials is not searched again.
    if (!_cachedMaterials) {
        if (_renderers.empty()) {
            for (Renderer* renderer : Host().FindAllInChildren<Renderer>(Inactive::Include)) {
                // Particles and trails keep their own colours.
                if (dynamic_cast<Model*>(renderer) || dynamic_cast<MeshRenderer*>(renderer)) {
                    _renderers.emplace_back(renderer);
                }
            }
        }
        _cachedMaterials.emplace();
        for (const Handle<Renderer>& renderer : _renderers) {
            if (renderer) {
                _cachedMaterials->emplace_back(renderer->GetMaterial());
            }
        }
    }
    // Materials may be destroyed after they were cached. Dropping them on each call lets callers
    // dereference the handles without a check.
    std::erase_if(*_cachedMaterials, [](const auto& material) { return !material; });
    return *_cachedMaterials;
}

void ColorBlendEffect::AddMaterialToCache(Material* material)
{
    if (material) {
        // Goes through the getter so that the object's own materials are gathered first.
        CachedMaterials().emplace_back(material);
    }
}

Tween ColorBlendEffect::BeginSequence(Color color)
{
    for (const Handle<Material>& material : CachedMaterials()) {
        material->SetColor(MaterialProperty::BlendColor, color);
    }
    // Ends the old tweens before a new sequence replaces the handle; otherwise both would write
    // the share.
    ClearBlend();
    _tweenSequence = Tweens::Sequence(this);
    return _tweenSequence;
}

void ColorBlendEffect::ClearBlend()
{
    _tweenSequence.Kill();
    // If nothing was gathered, no blend was begun here, so clearing does not set off the search.
    if (_cachedMaterials) {
        for (const Handle<Material>& material : CachedMaterials()) {
            material->SetFloat(MaterialProperty::BlendShare, 0.0f);
        }
    }
}

TweenProperty ColorBlendEffect::BlendShareOf(Material& material)
{
    return TweenProperty(
        &material, [&material] { return material.GetFloat(MaterialProperty::BlendShare); },
        [&material](float share) { material.SetFloat(MaterialProperty::BlendShare, share); });
}

}
