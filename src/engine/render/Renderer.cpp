#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/StillDecoration.h"

namespace Engine {

namespace {

/// In the order in which they were enabled, which is the order in which they are drawn when nothing else decides.
struct EnabledRenderers {
    std::vector<std::pair<std::uint64_t, Renderer*>> byRegistration;
    std::uint64_t lastRegistration = 0;
};

}

void Renderer::Describe(Fields& fields)
{
    fields.Optional("material", _material);
    fields.Optional("sortingOrder", _sortingOrder);
    fields.Optional("castsShadow", _castsShadow);
    fields.Optional("showsThroughObstacles", _showsThroughObstacles);
}

bool Renderer::IsVisible() const
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    return IsOnScreenCanvas() || Camera::AnySees(WorldBounds(), Host().GetLayer());
}

Material& Renderer::GetMaterial()
{
    if (!_material) {
        SetMaterial(Make<Material>());
    }
    return *_material;
}

void Renderer::SetMaterial(Ref<Material> material)
{
    LeaveMerge();
    _material = std::move(material);
}

int Renderer::SortingOrder() const
{
    return _sortingOrder.value_or(IsOnScreenCanvas() ? FindCanvas()->SortingOrder() : 0);
}

bool Renderer::IsOnScreenCanvas() const
{
    const ICanvasDrawer* canvas = FindCanvas();
    return canvas && !canvas->IsInWorld();
}

std::vector<Renderer*> Renderer::AllEnabled()
{
    std::vector<Renderer*> renderers;
    for (const auto& [registration, renderer] : PerRun<EnabledRenderers>::Get().byRegistration) {
        renderers.push_back(renderer);
    }
    return renderers;
}

void Renderer::OnEnable()
{
    auto& enabled = PerRun<EnabledRenderers>::Get();
    _registration = ++enabled.lastRegistration;
    enabled.byRegistration.emplace_back(_registration, this);
    _canvas.reset();
}

void Renderer::OnDisable()
{
    LeaveMerge();
    if (auto* enabled = PerRun<EnabledRenderers>::Find()) {
        auto& all = enabled->byRegistration;
        const auto place =
            std::ranges::lower_bound(all, _registration, {}, &std::pair<std::uint64_t, Renderer*>::first);
        if (place != all.end() && place->first == _registration) {
            all.erase(place);
        }
    }
}

void Renderer::OnHierarchyChanged()
{
    _canvas.reset();
}

void Renderer::LeaveMerge()
{
    if (std::exchange(_isMerged, false)) {
        StillDecoration::Invalidate(*this);
    }
}

const ICanvasDrawer* Renderer::FindCanvas() const
{
    if (!_canvas || !IsActiveAndEnabled()) {
        _canvas = Host().FindInParents<ICanvasDrawer>();
    }
    return *_canvas;
}

}
