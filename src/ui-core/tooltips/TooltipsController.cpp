/*
 * Opens tooltips in one layer per owner and keeps them beside their targets. `Show` finds or makes
 * the layer, passes the parameters to the tooltip, then measures it, picks a side and moves it
 * there. `Update` has to run every frame: it drops empty layers, follows dynamic targets, and
 * hides tooltips whose target is gone or that a touch dismisses. Target centres are in screen
 * pixels and offsets in canvas units, so the canvas scale factor converts between them.
 */
#include "ui-core/tooltips/TooltipsController.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/OrvoLogger.h"
#include "ui-core/tooltips/Tooltip.h"
#include "ui-core/transitions/UITransitionBase.h"

namespace Orvo::UICore {

using namespace Engine;

namespace {

constexpr float AdBannerHeight = 300.0f;
constexpr float SmallestMove = 1e-5f;

// The distance between the two centres is half the body, the whole arrow and half the target. A
// body 100 high, an arrow 20 high and a target 40 high give 50 + 20 + 20 = 90; with an offset of
// 10, `Up` returns -100, which is below the target.
Vec2 OffsetFromTarget(const Tooltip& tooltip, Direction direction)
{
    const RectTransform* arrow = tooltip.GetArrow(direction);
    if (!arrow) {
        OrvoLogger::LogError("No arrow for tooltip {} and direction {}", tooltip.Host().Name(), direction);
        return {};
    }
    const Vec2 reach = tooltip.Body().Size() / 2.0f + arrow->Size() + tooltip.Params().targetSize / 2.0f;
    const float gap = tooltip.Params().offset;
    switch (direction) {
    case Direction::Up: return {0.0f, -reach.y - gap};
    case Direction::Down: return {0.0f, reach.y + gap};
    case Direction::Right: return {-reach.x + gap, 0.0f};
    case Direction::Left: return {reach.x - gap, 0.0f};
    default: return {};
    }
}

void Measure(const Tooltip& tooltip)
{
    RectTransform& body = tooltip.Body();
    // The layout has to be rebuilt first, or the width below would be that of the previous
    // content.
    if (tooltip.HasDynamicLayout()) {
        body.RebuildLayout();
    }
    const float width = tooltip.CustomWidth() != 0.0f ? tooltip.CustomWidth() : body.SizeDelta().x;
    body.SetSizeDelta({std::max(width, tooltip.MinWidth()), body.SizeDelta().y});
}

void CoverTarget(const Tooltip& tooltip)
{
    const Handle<RectTransform>& target = tooltip.Params().targetRectTransform;
    if (Image* overlay = tooltip.TargetRectOverlay(); overlay && target) {
        overlay->Host().SetActive(true);
        overlay->Transform().SetSizeDelta(target->Size());
        overlay->Host().SetPosition(target->WorldCenter());
    }
}

}

TooltipsController::TooltipsController(
    const FlatLayerController& controller, UIEntitiesHolder& holder, const Canvas& mainCanvas)
    : _controller(controller)
    , _holder(holder)
    , _mainCanvas(mainCanvas)
{
}

Tooltip* TooltipsController::Show(const TooltipParams& params, TypeFilter type, const OnCreated<UIEntity>& onCreated)
{
    auto* tooltip = static_cast<Tooltip*>(
        _controller.Show(LayerOf(params.owner.Get()), FlatShowStrategy::Default, type, onCreated));
    if (tooltip) {
        tooltip->Initialize(params);
        // A target that is already gone puts the tooltip at the origin for now; the next `Update`
        // hides it.
        SetupTooltip(*tooltip, tooltip->CalculateTargetCenter().value_or(Vec2()));
    }
    return tooltip;
}

// The owner has to be the one given to `Show`, since it selects the layer; for an unknown owner
// nothing happens.
void TooltipsController::Hide(UIEntity& tooltip, ITooltipsOwner* owner)
{
    if (FlatLayer* layer = FindLayer(owner)) {
        _controller.Hide(*layer, tooltip);
    }
}

void TooltipsController::HideAllOfType(TypeFilter type, ITooltipsOwner* owner)
{
    if (FlatLayer* layer = FindLayer(owner)) {
        _controller.HideAllOfType(*layer, type);
    }
}

bool TooltipsController::HasTooltip(TypeFilter type, ITooltipsOwner* owner) const
{
    const FlatLayer* layer = FindLayer(owner);
    return layer && layer->HasEntity(type);
}

void TooltipsController::ReleaseAll()
{
    for (const OwnedLayer& owned : std::exchange(_layers, {})) {
        _controller.HideAll(*owned.layer);
    }
}

FlatLayer* TooltipsController::FindLayer(ITooltipsOwner* owner) const
{
    const auto found = std::ranges::find(_layers, Handle<ITooltipsOwner>(owner), &OwnedLayer::owner);
    return found == _layers.end() ? nullptr : found->layer.Get();
}

FlatLayer& TooltipsController::LayerOf(ITooltipsOwner* owner)
{
    if (FlatLayer* layer = FindLayer(owner)) {
        return *layer;
    }
    FlatLayer* layer = _layers.emplace_back(OwnedLayer{owner, Make<FlatLayer>(_holder)}).layer.Get();
    if (owner) {
        // The layer listens, so that dropping it ends the subscription.
        owner->TooltipOwnerHidingStarted.Subscribe(layer, [this, layer] { _controller.HideAll(*layer); });
    }
    return *layer;
}

void TooltipsController::Update()
{
    std::erase_if(_layers, [](const OwnedLayer& owned) { return owned.layer->IsEmpty(); });
    const bool isTouched = Input::IsPointerHeld() || Input::WasPointerReleased();
    // A copy keeps the loop valid and its layers alive if `_layers` changes during a hide.
    for (const OwnedLayer& owned : std::vector(_layers)) {
        for (const Handle<UIEntity>& entity : owned.layer->Entities()) {
            UpdateTooltip(static_cast<Tooltip&>(*entity), *owned.layer, isTouched);
        }
    }
}

void TooltipsController::UpdateTooltip(Tooltip& tooltip, FlatLayer& layer, bool isTouched)
{
    const std::optional<Vec2> center = tooltip.CalculateTargetCenter();
    // Setting up again also picks the side again, so the arrow may flip as the target moves.
    if (center && tooltip.Params().isTargetDynamic
        && glm::distance(*center, tooltip.CachedTargetCenter()) >= SmallestMove) {
        SetupTooltip(tooltip, *center);
        tooltip.CacheTargetCenter(*center);
    }
    // A touch counts only once the tooltip is fully visible, so a tap that ends during the show
    // transition does not close it.
    const bool isDismissed = isTouched && tooltip.Params().mustBeClosedOnAnyInput && tooltip.IsFullyVisible();
    // Asking again in every frame of a long touch would restart the hide transition each time.
    if ((!center || isDismissed) && !tooltip.GetHideTransition().IsPlaying()) {
        _controller.Hide(layer, tooltip);
    }
}

void TooltipsController::SetupTooltip(Tooltip& tooltip, Vec2 targetCenter)
{
    Measure(tooltip);
    const Orientation orientation = CalculateOrientation(tooltip, targetCenter);
    tooltip.ActivateArrow(orientation.direction);

    RectTransform& body = tooltip.Body();
    // The body is centred on the target first; the offset is in canvas units, so it is added to
    // the anchored position and not to the world position.
    body.Host().SetPosition(Vec3(tooltip.Params().precalculatedTargetCenter.value_or(targetCenter), 0.0f));
    body.SetAnchoredPosition(body.AnchoredPosition() + orientation.offset);
    CoverTarget(tooltip);
}

// A forced direction is taken even when it does not fit. Otherwise a preferred one swaps places
// with the first: preferring `Right` turns Up, Down, Right, Left into Right, Down, Up, Left.
// `None` is not in the list and leaves the order alone. When no side fits, the last one tried is
// kept.
TooltipsController::Orientation TooltipsController::CalculateOrientation(const Tooltip& tooltip, Vec2 targetCenter)
{
    const TooltipParams& params = tooltip.Params();
    if (params.forcedPointerDirection != Direction::None) {
        return {params.forcedPointerDirection, OffsetFromTarget(tooltip, params.forcedPointerDirection)};
    }
    if (const auto preferred = std::ranges::find(_directions, params.preferablePointerDirection);
        preferred != _directions.end()) {
        std::swap(*preferred, _directions.front());
    }
    Orientation orientation{};
    for (const Direction direction : _directions) {
        orientation = {direction, OffsetFromTarget(tooltip, direction)};
        if (Fits(tooltip, targetCenter + orientation.offset * _mainCanvas.ScaleFactor())) {
            break;
        }
    }
    return orientation;
}

bool TooltipsController::Fits(const Tooltip& tooltip, Vec2 center) const
{
    const Handle<RectTransform>& custom = tooltip.Params().customBounds;
    const Rect bounds =
        custom ? custom->WorldBounds() : Rect{{0.0f, _isAdBannerActive ? AdBannerHeight : 0.0f}, Screen::Size()};
    const Vec2 half = tooltip.Body().Size() * _mainCanvas.ScaleFactor() / 2.0f;
    // Two opposite corners inside an upright rectangle put the whole body inside.
    return bounds.Contains(center - half) && bounds.Contains(center + half);
}

}
