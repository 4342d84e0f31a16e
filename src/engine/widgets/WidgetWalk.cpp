#include "engine/widgets/WidgetWalk.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Mask.h"

namespace Engine {

namespace {

WidgetState Enter(const SceneObject& object, WidgetState state)
{
    if (const auto* canvas = object.Find<Canvas>()) {
        state.isShown &= canvas->IsEnabled();
        state.takesInput &= canvas->TakesInput();
    }
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
        state.opacity *= group->Opacity();
        state.takesInput &= group->BlocksInput();
        state.isInteractable &= group->IsInteractable();
    }
    return state;
}

WidgetState StateAround(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    return parent ? Enter(*parent, StateAround(*parent)) : WidgetState{};
}

void Walk(const SceneObject& object, const WidgetState& around, const WidgetVisitor& visit)
{
    WidgetState state = Enter(object, around);
    if (!state.isShown) {
        return;
    }
    if (auto* rect = object.Find<RectTransform>()) {
        visit(*rect, state);
        if (const auto* mask = object.Find<Mask>(); mask && mask->IsEnabled()) {
            state.clip = {
                state.clip.area.Intersection(rect->WorldBounds()), mask->CornerRadius() * object.WorldScale().x};
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        const auto* canvas = child.Find<Canvas>();
        if (child.IsActive() && !(canvas && canvas->IsSortedOnItsOwn())) {
            Walk(child, state, visit);
        }
    }
}

}

void WalkWidgets(const Canvas& canvas, const WidgetVisitor& visit)
{
    Walk(canvas.Host(), StateAround(canvas.Host()), visit);
}

}
