/*
 * Numbers renderers as they are enabled and keeps them listed in that order, so that drawing can
 * gather them without those in blocks that a view turns away. `KeepInBlock` and `LeaveBlock`
 * change a renderer's own state at once, while the loose list catches up at the next
 * `CollectEnabled`. The lists are shared by all renderers of a run; `_registration` is their sort
 * key, and `_isListedLoose` keeps a renderer from being listed loose twice.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/RendererBlocks.h"
#include "engine/render/StillDecoration.h"

namespace Engine {

namespace {

/// How long a renderer that moved stays out of the blocks.
constexpr int SettlingFrames = 30;

/// In the order in which they were enabled, which is the order in which they are drawn when nothing else decides.
struct EnabledRenderers {
    /// Side by side with `renderers`, and rising.
    std::vector<std::uint64_t> registrations;
    std::vector<Renderer*> renderers;
    std::uint64_t lastRegistration = 0;
    /// Those that no block keeps, in the same order; and some that went into a block since the last look, which the
    /// next look drops, for a scene puts thousands into blocks in one frame.
    std::vector<Renderer*> loose;
    /// Those that left a block since the last look, in no order.
    std::vector<Renderer*> returning;
    /// Kept with its room, for the renderers of the blocks that are taken.
    std::vector<Renderer*> blocked;
};

// The place among the numbers is also the index among the renderers: with 3, 5 and 9, removing 5
// erases index 1 from both. A number that isn't there changes nothing.
void RemoveInOrder(
    std::vector<std::uint64_t>& registrations, std::vector<Renderer*>& renderers, std::uint64_t registration)
{
    const auto place = std::ranges::lower_bound(registrations, registration);
    if (place != registrations.end() && *place == registration) {
        // This comes first, since erasing from `registrations` invalidates `place`.
        renderers.erase(renderers.begin() + (place - registrations.begin()));
        registrations.erase(place);
    }
}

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

// Without a material it makes one through `SetMaterial`, so the first call also takes the renderer
// out of its merge.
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
    // The canvas can't be null where it is dereferenced, since `IsOnScreenCanvas` is true only
    // with one.
    return _sortingOrder.value_or(IsOnScreenCanvas() ? FindCanvas()->SortingOrder() : 0);
}

bool Renderer::IsOnScreenCanvas() const
{
    const ICanvasDrawer* canvas = FindCanvas();
    return canvas && !canvas->IsInWorld();
}

std::uint64_t Renderer::LastEnabling()
{
    return PerRun<EnabledRenderers>::Get().lastRegistration;
}

// With 3, 5 and 9 enabled, asking since 5 gives just 9, and since 0 all three. The span looks into
// the live list, so it must not be kept while renderers are enabled or disabled.
std::span<Renderer* const> Renderer::EnabledSince(std::uint64_t enabling)
{
    const auto& enabled = PerRun<EnabledRenderers>::Get();
    const auto first = std::ranges::upper_bound(enabled.registrations, enabling) - enabled.registrations.begin();
    return std::span(enabled.renderers).subspan(first);
}

void Renderer::CollectEnabled(const std::function<bool(const Bounds&)>& takes, std::vector<Renderer*>& renderers)
{
    auto& enabled = PerRun<EnabledRenderers>::Get();
    // The test also brings `_isListedLoose` up to date, so that one dropped here is listed again
    // when it leaves its block.
    const auto isInBlock = [](Renderer* renderer) {
        renderer->_isListedLoose = !renderer->_block;
        return renderer->_block.has_value();
    };
    std::erase_if(enabled.loose, isInBlock);
    if (!enabled.returning.empty()) {
        std::erase_if(enabled.returning, isInBlock);
        // Merging needs both halves sorted: loose 2 and 7 with returning 5 and 3 become 2, 3, 5,
        // 7.
        std::ranges::sort(enabled.returning, {}, &Renderer::_registration);
        const auto middle =
            enabled.loose.insert(enabled.loose.end(), enabled.returning.begin(), enabled.returning.end());
        std::ranges::inplace_merge(enabled.loose, middle, {}, &Renderer::_registration);
        enabled.returning.clear();
    }
    renderers.clear();
    if (auto* blocks = PerRun<RendererBlocks>::Find()) {
        enabled.blocked.clear();
        blocks->Collect(takes, enabled.blocked);
        std::ranges::sort(enabled.blocked, {}, &Renderer::_registration);
        std::ranges::merge(enabled.loose, enabled.blocked, std::back_inserter(renderers), {}, &Renderer::_registration,
            &Renderer::_registration);
    } else {
        renderers = enabled.loose;
    }
}

void Renderer::OnEnable()
{
    auto& enabled = PerRun<EnabledRenderers>::Get();
    _registration = ++enabled.lastRegistration;
    enabled.registrations.push_back(_registration);
    enabled.renderers.push_back(this);
    enabled.loose.push_back(this);
    _isListedLoose = true;
    _canvas.reset();
}

void Renderer::OnDisable()
{
    LeaveMerge();
    // This may put the renderer into `returning`, so the lists are cleaned only afterwards.
    LeaveBlock();
    if (auto* enabled = PerRun<EnabledRenderers>::Find()) {
        RemoveInOrder(enabled->registrations, enabled->renderers, _registration);
        if (std::exchange(_isListedLoose, false)) {
            // One that left a block since the last look is not in `loose` yet, but waits in
            // `returning`.
            const auto place = std::ranges::lower_bound(enabled->loose, _registration, {}, &Renderer::_registration);
            if (place != enabled->loose.end() && *place == this) {
                enabled->loose.erase(place);
            } else {
                std::erase(enabled->returning, this);
            }
        }
    }
}

void Renderer::OnHierarchyChanged()
{
    _canvas.reset();
    LeaveBlock();
}

// One that was moved in frame 100 may be kept again from frame 130 on.
bool Renderer::MayKeepInBlock() const
{
    return IsActiveAndEnabled() && !IsOnScreenCanvas()
        && (!_movedInFrame || Time::FrameCount() - *_movedInFrame >= SettlingFrames);
}

void Renderer::KeepInBlock(const Bounds& bounds, std::span<const SceneObject* const> movers)
{
    if (bounds.IsEmpty() || !MayKeepInBlock()) {
        return;
    }
    _block = PerRun<RendererBlocks>::Get().Add(*this, bounds, movers);
}

void Renderer::LeaveBlock()
{
    if (!_block) {
        return;
    }
    _block.reset();
    if (auto* blocks = PerRun<RendererBlocks>::Find()) {
        blocks->Remove(*this);
    }
    // One that went into a block and out again between two looks is still in `loose` with its flag
    // set, and must not be added a second time.
    if (auto* enabled = PerRun<EnabledRenderers>::Find(); enabled && IsActiveAndEnabled() && !_isListedLoose) {
        enabled->returning.push_back(this);
        _isListedLoose = true;
    }
}

void Renderer::LeaveMerge()
{
    if (std::exchange(_isMerged, false)) {
        StillDecoration::Invalidate(*this);
    }
}

const ICanvasDrawer* Renderer::FindCanvas() const
{
    // A stored null means that no canvas was found, an empty optional that none was looked for.
    // While disabled, it looks anew at every call.
    if (!_canvas || !IsActiveAndEnabled()) {
        _canvas = Host().FindInParents<ICanvasDrawer>();
    }
    return *_canvas;
}

}
