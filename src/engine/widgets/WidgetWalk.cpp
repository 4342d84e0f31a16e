/*
 * Visits a canvas's shown widgets, parents before children and siblings in order, and hands each
 * its inherited state. The state is passed down by value, so what one branch changes does not
 * reach its siblings. A walk may start in the middle of a tree, so the state of the objects above
 * is gathered first.
 */
#include "engine/widgets/WidgetWalk.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Mask.h"

namespace Engine {

namespace {

/// What the walk wants of an object, found in one look at its components: the walk meets every widget in every frame.
struct Parts {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    RectTransform* rect = nullptr;
    const Mask* mask = nullptr;
};

// Compares exact types, which is cheaper than a `dynamic_cast` but does not recognise derived
// classes. The first component of a type wins; a further one still returns true, so that the
// caller stops trying other types.
template <class T, class Found>
bool Take(Component& component, const std::type_info& type, Found*& found)
{
    if (type != typeid(T)) {
        return false;
    }
    if (!found) {
        found = static_cast<T*>(&component);
    }
    return true;
}

Parts PartsOf(const SceneObject& object)
{
    Parts parts;
    for (const Ref<Component>& component : object.Components()) {
        const std::type_info& type = typeid(*component);
        std::ignore = Take<RectTransform>(*component, type, parts.rect) || Take<Canvas>(*component, type, parts.canvas)
            || Take<CanvasGroup>(*component, type, parts.group) || Take<Mask>(*component, type, parts.mask);
    }
    return parts;
}

// A disabled canvas hides its whole subtree, while a disabled group merely has no effect.
// Opacities multiply: 0.5 inside 0.5 gives 0.25.
WidgetState Enter(const Parts& parts, WidgetState state)
{
    if (parts.canvas) {
        state.isShown &= parts.canvas->IsEnabled();
        state.takesInput &= parts.canvas->TakesInput();
    }
    if (parts.group && parts.group->IsEnabled()) {
        state.opacity *= parts.group->Opacity();
        state.takesInput &= parts.group->BlocksInput();
        state.isInteractable &= parts.group->IsInteractable();
    }
    return state;
}

// Recurses to the root and applies the parents from the outermost inwards. Masks are not applied,
// so a walk that starts at a nested canvas is not clipped by those around it.
WidgetState StateAround(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    return parent ? Enter(PartsOf(*parent), StateAround(*parent)) : WidgetState{};
}

void Walk(const SceneObject& object, const Parts& parts, const WidgetState& around, const WidgetVisitor& visit)
{
    WidgetState state = Enter(parts, around);
    if (!state.isShown) {
        return;
    }
    if (parts.rect) {
        visit(*parts.rect, state);
        if (parts.mask && parts.mask->IsEnabled()) {
            // Set after the visit, so a mask clips its children and not its own widget. Nested
            // areas intersect, but just the innermost mask's corner radius is kept, scaled to
            // world units.
            state.clip = {state.clip.area.Intersection(parts.rect->WorldBounds()),
                parts.mask->CornerRadius() * object.WorldScale().x};
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        if (!child.IsActive()) {
            continue;
        }
        const Parts childParts = PartsOf(child);
        // A canvas with its own sorting is left to a `WalkWidgets` call of its own; visiting it
        // here too would report its widgets twice and in the wrong order.
        if (!(childParts.canvas && childParts.canvas->IsSortedOnItsOwn())) {
            Walk(child, childParts, state, visit);
        }
    }
}

}

void WalkWidgets(const Canvas& canvas, const WidgetVisitor& visit)
{
    Walk(canvas.Host(), PartsOf(canvas.Host()), StateAround(canvas.Host()), visit);
}

}
