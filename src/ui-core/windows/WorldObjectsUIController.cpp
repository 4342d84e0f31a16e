#include "ui-core/windows/WorldObjectsUIController.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "ui-core/windows/UIOwner.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Orvo::UICore {

using namespace Engine;

namespace {

/// How far, in canvas units, a window over a world object keeps from the sides of the screen, where a game stands the
/// columns of its screen's own buttons and counters. One too wide for what lies between stands in the middle.
constexpr float SideMargin = 240.0f;

/// What is seen of it, in screen pixels; empty while nothing is.
Rect DrawnBounds(const SceneObject& object)
{
    Rect bounds;
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const Rect own = child->Find<Graphic>() ? child->Get<RectTransform>().WorldBounds() : Rect{};
        for (const Rect& piece : {own, DrawnBounds(*child)}) {
            if (!piece.IsEmpty()) {
                bounds =
                    bounds.IsEmpty() ? piece : Rect{glm::min(bounds.min, piece.min), glm::max(bounds.max, piece.max)};
            }
        }
    }
    return bounds;
}

}

void WorldObjectsUIController::InjectGameplayCamera(Camera* camera)
{
    _gameplayCamera = camera;
}

void WorldObjectsUIController::Show(UIOwner& owner, ShowInHierarchyStrategy strategy, ShowRequest request)
{
    if (!FindLayer(owner)) {
        _stacks.push_back({owner, Make<HierarchicalLayer>(_holder)});
    }
    _controller.ShowEntity(*FindLayer(owner), strategy, std::move(request));
}

void WorldObjectsUIController::Hide(const UIOwner& owner, HideInHierarchyStrategy strategy, TypeFilter type)
{
    if (HierarchicalLayer* layer = FindLayer(owner)) {
        _controller.HideEntity(*layer, strategy, type);
        std::erase_if(_stacks, [&](const Stack& stack) { return stack.layer == layer && layer->IsIdle(); });
    }
}

bool WorldObjectsUIController::HasWindow(const UIOwner& owner, TypeFilter type) const
{
    const HierarchicalLayer* layer = FindLayer(owner);
    return layer && layer->FindNode(type);
}

void WorldObjectsUIController::ReleaseAll()
{
    for (const Stack& stack : std::exchange(_stacks, {})) {
        _controller.Close(*stack.layer);
    }
}

HierarchicalLayer* WorldObjectsUIController::FindLayer(const UIOwner& owner) const
{
    const auto found = std::ranges::find_if(_stacks, [&](const Stack& stack) { return stack.owner == &owner; });
    return found == _stacks.end() ? nullptr : found->layer.Get();
}

void WorldObjectsUIController::Update()
{
    for (const Stack& stack : _stacks) {
        if (!stack.owner) {
            _controller.Close(*stack.layer);
        }
    }
    std::erase_if(_stacks, [](const Stack& stack) { return stack.layer->IsClosed(); });
    UpdateWindows(false);
}

void WorldObjectsUIController::UpdateWindows(bool isForced)
{
    // By index and by value: a window that becomes visible may ask for another.
    for (std::size_t index = 0; index < _stacks.size() && _gameplayCamera; ++index) {
        const Stack stack = _stacks[index];
        for (int depth = 0; stack.owner && depth < stack.layer->GetDepth(); ++depth) {
            auto& window = static_cast<WorldObjectWindow&>(*stack.layer->Hierarchy()[depth]);
            const bool isVisible = stack.owner->IsVisible();
            window.SetupVisibility(isVisible);
            if (isVisible || isForced || !window.IsPositionInitialized()) {
                Place(window, *stack.owner);
                window.OnPositionInitialized();
            }
        }
    }
}

void WorldObjectsUIController::Place(WorldObjectWindow& window, const UIOwner& owner) const
{
    constexpr Vec2 Center(0.5f, 0.5f);
    const Vec2 onScreen = _gameplayCamera->WorldToScreen(owner.Host().Position());
    const Vec2 inHolder = _holder.Host().Get<RectTransform>().ScreenToLocal(onScreen);
    RectTransform& rect = window.Host().Get<RectTransform>();
    rect.SetAnchors(Center, Center);
    rect.SetPivot(Center);
    rect.SetAnchoredPosition(inHolder + owner.UIOffset() + window.Offset());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + ShiftClearOfSides(window));
}

Vec2 WorldObjectsUIController::ShiftClearOfSides(const WorldObjectWindow& window) const
{
    const RectTransform& holder = _holder.Host().Get<RectTransform>();
    const Rect screen = holder.WorldBounds();
    const Rect drawn = DrawnBounds(window.Host());
    if (drawn.IsEmpty() || screen.IsEmpty() || holder.Width() <= 0.0f) {
        return {};
    }
    const float pixelsPerUnit = screen.Width() / holder.Width();
    const float left = screen.min.x + SideMargin * pixelsPerUnit;
    const float right = screen.max.x - SideMargin * pixelsPerUnit;
    float shift = 0.0f;
    if (drawn.Width() > right - left) {
        shift = (left + right) * 0.5f - drawn.Center().x;
    } else if (drawn.min.x < left) {
        shift = left - drawn.min.x;
    } else if (drawn.max.x > right) {
        shift = right - drawn.max.x;
    }
    return {shift / pixelsPerUnit, 0.0f};
}

}
