#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/StillDecoration.h"

namespace Engine {

namespace {

/// In the order in which they were enabled, which is the order in which they are drawn when nothing else decides.
struct EnabledRenderers {
    /// Side by side with `renderers`, and rising.
    std::vector<std::uint64_t> registrations;
    std::vector<Renderer*> renderers;
    std::uint64_t lastRegistration = 0;
};

}

void Renderer::Describe(Fields& fields)
{
    fields.Optional("material", _material);
    fields.Optional("sortingOrder", _sortingOrder);
    fields.Optional("castsShadow", _castsShadow);
    fields.Optional("showsThroughObstacles", _showsThroughObstacles);
    fields.Optional("isBulky", _isBulky);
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

const std::vector<Renderer*>& Renderer::AllEnabled()
{
    return PerRun<EnabledRenderers>::Get().renderers;
}

std::uint64_t Renderer::LastEnabling()
{
    return PerRun<EnabledRenderers>::Get().lastRegistration;
}

std::span<Renderer* const> Renderer::EnabledSince(std::uint64_t enabling)
{
    const auto& enabled = PerRun<EnabledRenderers>::Get();
    const auto first = std::ranges::upper_bound(enabled.registrations, enabling) - enabled.registrations.begin();
    return std::span(enabled.renderers).subspan(first);
}

void Renderer::OnEnable()
{
    auto& enabled = PerRun<EnabledRenderers>::Get();
    _registration = ++enabled.lastRegistration;
    enabled.registrations.push_back(_registration);
    enabled.renderers.push_back(this);
    _canvas.reset();
}

void Renderer::OnDisable()
{
    LeaveMerge();
    if (auto* enabled = PerRun<EnabledRenderers>::Find()) {
        auto& registrations = enabled->registrations;
        const auto place = std::ranges::lower_bound(registrations, _registration);
        if (place != registrations.end() && *place == _registration) {
            enabled->renderers.erase(enabled->renderers.begin() + (place - registrations.begin()));
            registrations.erase(place);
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
