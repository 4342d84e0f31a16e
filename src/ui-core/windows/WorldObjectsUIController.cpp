#include "ui-core/windows/WorldObjectsUIController.h"

#include "engine/animation/Tweens.h"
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
/// How wide the player's figure is on the screen, for each unit of its height there, and how much room a window
/// leaves around it, in canvas units.
constexpr float FigureWidthShare = 0.5f;
constexpr float FigureRoom = 12.0f;

bool Overlap(const Rect& one, const Rect& other)
{
    return !one.Intersection(other).IsEmpty();
}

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

/// How much bigger than its own units a part is drawn once it has popped up: a scale that is being tweened, or that
/// is 0 while the part waits for its turn, counts as 1, and one set in content counts as it is.
Vec2 ScaleAtRest(const SceneObject& part)
{
    const Vec2 scale(part.LocalScale());
    // Asking about its tweens only reads it.
    const bool isTweened = Tweens::IsPlaying(const_cast<SceneObject&>(part));
    return isTweened || scale.x == 0.0f || scale.y == 0.0f ? Vec2(1.0f) : scale;
}

/// Adds where the parts below it that are seen will stand once every one has popped up to full size (`ScaleAtRest`).
/// Origin is where the object stands on the screen, and unit how many pixels one of its own units covers there.
void AddFullSizeBounds(const SceneObject& object, Vec2 origin, Vec2 unit, Rect& bounds)
{
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const Vec2 at = origin + Vec2(child->LocalPosition()) * unit;
        const Vec2 childUnit = unit * ScaleAtRest(*child);
        if (child->Find<Graphic>()) {
            const Rect local = child->Get<RectTransform>().LocalRect();
            const Rect own{at + local.min * childUnit, at + local.max * childUnit};
            bounds = bounds.IsEmpty() ? own : Rect{glm::min(bounds.min, own.min), glm::max(bounds.max, own.max)};
        }
        AddFullSizeBounds(*child, at, childUnit, bounds);
    }
}
}

void WorldObjectsUIController::InjectGameplayCamera(Camera* camera)
{
    _gameplayCamera = camera;
}

void WorldObjectsUIController::KeepClearOf(SceneObject* figure, float height)
{
    _figure = figure;
    _figureHeight = height;
}

void WorldObjectsUIController::KeepClearOfPanels(std::vector<Handle<RectTransform>> panels)
{
    _panels = std::move(panels);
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
    rect.SetAnchoredPosition(rect.AnchoredPosition() + ShiftClearOfFigure(window));
    // Last: what the HUD shows must stay in reach, while the hero may go under a window where nothing else fits.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + ShiftClearOfPanels(window));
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

std::vector<Rect> WorldObjectsUIController::PanelBounds(float pixelsPerUnit) const
{
    std::vector<Rect> bounds;
    for (const Handle<RectTransform>& panel : _panels) {
        if (!panel || !panel->Host().IsActiveInHierarchy()) {
            continue;
        }
        const Vec2 at(panel->Host().Position());
        const Rect local = panel->LocalRect();
        Rect full{at + local.min * pixelsPerUnit, at + local.max * pixelsPerUnit};
        AddFullSizeBounds(panel->Host(), at, Vec2(pixelsPerUnit), full);
        bounds.push_back(full);
    }
    return bounds;
}

Vec2 WorldObjectsUIController::ShiftClearOfPanels(WorldObjectWindow& window) const
{
    const RectTransform& holder = _holder.Host().Get<RectTransform>();
    const Rect screen = holder.WorldBounds();
    if (_panels.empty() || screen.IsEmpty() || holder.Width() <= 0.0f) {
        return {};
    }
    const float pixelsPerUnit = screen.Width() / holder.Width();
    const Vec2 at(window.Host().Position());
    Rect drawn;
    AddFullSizeBounds(window.Host(), at, Vec2(pixelsPerUnit), drawn);
    if (drawn.IsEmpty()) {
        return {};
    }
    // Judged by all the room it has taken since it was shown, so that what shrinks under a finger stays put.
    const Rect room = window.KeepRoom({(drawn.min - at) / pixelsPerUnit, (drawn.max - at) / pixelsPerUnit});
    drawn = {at + room.min * pixelsPerUnit, at + room.max * pixelsPerUnit};
    // One panel at a time, in the order given: a window pushed off one may come to lie under the next.
    float shift = 0.0f;
    for (const Rect& panel : PanelBounds(pixelsPerUnit)) {
        const Rect moved{drawn.min + Vec2(0.0f, shift), drawn.max + Vec2(0.0f, shift)};
        if (Overlap(moved, panel)) {
            shift += panel.Center().y > screen.Center().y ? panel.min.y - moved.max.y : panel.max.y - moved.min.y;
        }
    }
    return {0.0f, shift / pixelsPerUnit};
}

Vec2 WorldObjectsUIController::ShiftClearOfFigure(const WorldObjectWindow& window) const
{
    const RectTransform& holder = _holder.Host().Get<RectTransform>();
    const Rect screen = holder.WorldBounds();
    if (!_figure || !_figure->IsActive() || screen.IsEmpty() || holder.Width() <= 0.0f) {
        return {};
    }
    const float pixelsPerUnit = screen.Width() / holder.Width();
    // Judged at full size, the window stands still while it and its parts pop up.
    Rect drawn;
    AddFullSizeBounds(window.Host(), Vec2(window.Host().Position()), Vec2(pixelsPerUnit), drawn);
    if (drawn.IsEmpty()) {
        return {};
    }
    const Vec2 feet = _gameplayCamera->WorldToScreen(_figure->Position());
    const Vec2 head = _gameplayCamera->WorldToScreen(_figure->Position() + Vec3(0.0f, _figureHeight, 0.0f));
    const float halfWidth = std::abs(head.y - feet.y) * FigureWidthShare * 0.5f + FigureRoom * pixelsPerUnit;
    const Rect figure{{std::min(feet.x, head.x) - halfWidth, std::min(feet.y, head.y) - FigureRoom * pixelsPerUnit},
        {std::max(feet.x, head.x) + halfWidth, std::max(feet.y, head.y) + FigureRoom * pixelsPerUnit}};
    if (!Overlap(drawn, figure)) {
        return {};
    }

    const float left = screen.min.x + SideMargin * pixelsPerUnit;
    const float right = screen.max.x - SideMargin * pixelsPerUnit;
    const std::array<Vec2, 4> ways{{
        {0.0f, figure.max.y - drawn.min.y},
        {0.0f, figure.min.y - drawn.max.y},
        {figure.min.x - drawn.max.x, 0.0f},
        {figure.max.x - drawn.min.x, 0.0f},
    }};
    std::optional<Vec2> shortest;
    for (const Vec2& way : ways) {
        const Rect moved{drawn.min + way, drawn.max + way};
        const bool isOnScreen = moved.min.y >= screen.min.y && moved.max.y <= screen.max.y
            && (way.x == 0.0f || (moved.min.x >= left && moved.max.x <= right));
        if (isOnScreen && (!shortest || glm::length(way) < glm::length(*shortest))) {
            shortest = way;
        }
    }
    return shortest.value_or(Vec2()) / pixelsPerUnit;
}

}
