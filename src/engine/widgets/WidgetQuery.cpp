/*
 * Answers what a player could see or touch by walking the canvases from back to front with the
 * state that `WalkWidgets` gathers on the way. Because of that order, a search keeps overwriting
 * its result and ends with the topmost match. The searches by text and by name are tests handed to
 * `Find`, which also asks what covers the widget it found.
 */
#include "engine/widgets/WidgetQuery.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetWalk.h"

namespace Engine::WidgetQuery {

namespace {

// Group opacity and a label's own alpha are each held against this limit.
constexpr float FaintestOpacity = 0.02f;

// Leaves out world canvases, whose bounds are not in screen pixels and cannot be compared with a
// touch.
void WalkScreen(const WidgetVisitor& visit)
{
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        if (!canvas->IsInWorld()) {
            WalkWidgets(*canvas, visit);
        }
    }
}

// A component without graphics counts too if it handles presses or drags, but a disabled one never
// does.
bool TakesTouches(const Ref<Component>& component)
{
    const auto* graphic = dynamic_cast<const Graphic*>(component.Get());
    return component->IsEnabled()
        && ((graphic && graphic->BlocksInput()) || dynamic_cast<const IPressHandler*>(component.Get())
            || dynamic_cast<const IDragHandler*>(component.Get()));
}

bool IsHit(const RectTransform& rect, const WidgetState& state, Vec2 point)
{
    // The look through the components comes last, as it costs the most. Opacity plays no part: a
    // faded-out widget still takes touches unless its group lets them through. The clip counts as
    // a plain rectangle, without its rounded corners.
    return state.takesInput && state.clip.area.Contains(point) && rect.ContainsScreenPoint(point)
        && std::ranges::any_of(rect.Host().Components(), TakesTouches);
}

// An empty result means that nothing can be seen, whether through fading, masks or the screen's
// edges.
Rect VisiblePart(const RectTransform& rect, const WidgetState& state)
{
    if (state.opacity < FaintestOpacity) {
        return {};
    }
    return rect.WorldBounds().Intersection(state.clip.area).Intersection({Vec2(0.0f), Screen::Size()});
}

// Judges the label by itself; the opacity of groups and the masks around it are left to the
// caller.
const Text* ShownLabel(const SceneObject& object)
{
    const auto* label = object.Find<Text>();
    const bool isShown =
        label && label->IsEnabled() && !label->GetText().empty() && label->GetColor().a >= FaintestOpacity;
    return isShown ? label : nullptr;
}

SceneObject* FindCover(const SceneObject& widget, Vec2 point)
{
    bool isAboveWidget = false;
    SceneObject* topmost = nullptr;
    WalkScreen([&](RectTransform& rect, const WidgetState& state) {
        // Parents are visited before their children, so what comes before the widget, its own
        // parents included, lies behind it and cannot cover it.
        isAboveWidget |= &rect.Host() == &widget;
        if (isAboveWidget && IsHit(rect, state, point)) {
            topmost = &rect.Host();
        }
    });
    // Another part of the same button hides nothing.
    const SceneObject* button = NearestWithHandler<IPressHandler>(topmost);
    // A hit on the widget's own descendants is no cover. Nor is one on an icon that lies over a
    // button's label, since the press reaches the same button.
    return topmost && !topmost->IsInside(widget) && !(button && widget.IsInside(*button)) ? topmost : nullptr;
}

}

std::optional<WidgetHit> HitAt(Vec2 point)
{
    std::optional<WidgetHit> topmost;
    WalkScreen([&](RectTransform& rect, const WidgetState& state) {
        if (IsHit(rect, state, point)) {
            // A hit in a group that is not interactable still replaces the one behind it, because
            // it stops the touch.
            topmost = {&rect.Host(), state.isInteractable};
        }
    });
    return topmost;
}

std::vector<const Text*> VisibleLabels()
{
    std::vector<const Text*> labels;
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        const bool isInWorld = canvas->IsInWorld();
        WalkWidgets(*canvas, [&](RectTransform& rect, const WidgetState& state) {
            const Text* label = ShownLabel(rect.Host());
            // On a world canvas, the bounds say nothing about the screen, so just the opacity is
            // tested.
            if (label && (isInWorld ? state.opacity >= FaintestOpacity : !VisiblePart(rect, state).IsEmpty())) {
                labels.push_back(label);
            }
        });
    }
    return labels;
}

std::vector<std::string> VisibleTexts()
{
    std::vector<std::string> texts;
    std::ranges::transform(VisibleLabels(), std::back_inserter(texts), &Text::PlainText);
    return texts;
}

std::optional<VisibleWidget> FindByText(std::string_view text)
{
    return Find([text](const SceneObject& object) {
        const Text* label = ShownLabel(object);
        return label && label->PlainText() == text;
    });
}

std::optional<VisibleWidget> FindByName(std::string_view name)
{
    return Find([name](const SceneObject& object) {
        // "Button/Face/Badge" names the object and its parents, from the outermost.
        const SceneObject* part = &object;
        // Read from the end: "Badge" is compared with the object and "Face" with its parent, and
        // the remaining "Button" with its grandparent. Parents further out are not looked at, so
        // the path need not start at the root.
        std::string_view rest = name;
        for (std::size_t slash = rest.rfind('/'); slash != std::string_view::npos; slash = rest.rfind('/')) {
            if (!part || part->Name() != rest.substr(slash + 1)) {
                return false;
            }
            part = part->Parent();
            rest = rest.substr(0, slash);
        }
        return part && part->Name() == rest;
    });
}

std::optional<VisibleWidget> Find(const std::function<bool(const SceneObject&)>& matches)
{
    std::optional<VisibleWidget> topmost;
    WalkScreen([&](RectTransform& rect, const WidgetState& state) {
        // The test also runs on widgets that turn out to be invisible, so it must not assume that
        // they are seen.
        if (const Rect part = matches(rect.Host()) ? VisiblePart(rect, state) : Rect{}; !part.IsEmpty()) {
            // The middle of the visible part, not of the widget: one that reaches from -50 to 50
            // across the left edge gets x = 25.
            topmost = {&rect.Host(), part.Center(), nullptr};
        }
    });
    if (topmost) {
        // Needs a second walk, made once for the final match, since covers are drawn after the
        // widget.
        topmost->coveredBy = FindCover(*topmost->object, topmost->point);
    }
    return topmost;
}

}
