/*
 * Makes widget values animatable by pairing a getter with a setter in a `TweenProperty`, along
 * with the object they belong to. The lambdas capture their argument by value, because they are
 * called after these functions have returned. The short forms at the end hand such a property to
 * `To`.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

namespace Engine::Tweens {

// Fades everything below the group, as the walk multiplies a group's opacity into its descendants.
TweenProperty OpacityOf(ObjectArgument<CanvasGroup> group)
{
    return {group.Get(), [group] { return group->Opacity(); }, [group](float opacity) { group->SetOpacity(opacity); }};
}

// Changes the alpha of this one graphic; its children keep theirs.
TweenProperty OpacityOf(ObjectArgument<Graphic> graphic)
{
    return {graphic.Get(), [graphic] { return graphic->GetColor().a; },
        [graphic](float alpha) { graphic->SetAlpha(alpha); }};
}

// The colour includes the alpha, so running this together with `OpacityOf` on the same graphic
// makes the two overwrite each other.
TweenProperty ColorOf(ObjectArgument<Graphic> graphic)
{
    return {
        graphic.Get(), [graphic] { return graphic->GetColor(); }, [graphic](Color color) { graphic->SetColor(color); }};
}

TweenProperty FillOf(ObjectArgument<Image> image)
{
    return {
        image.Get(), [image] { return image->FillAmount(); }, [image](float amount) { image->SetFillAmount(amount); }};
}

TweenProperty AnchoredPositionOf(ObjectArgument<RectTransform> rect)
{
    return {
        rect.Get(), [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 to) { rect->SetAnchoredPosition(to); }};
}

TweenProperty SizeOf(ObjectArgument<RectTransform> rect)
{
    return {rect.Get(), [rect] { return rect->SizeDelta(); }, [rect](Vec2 size) { rect->SetSizeDelta(size); }};
}

// Moves both axes at once. On the vertical one, 1 is the top, as `VirtualList::JumpTo` reckons.
TweenProperty ScrollPositionOf(ObjectArgument<ScrollView> view)
{
    return {view.Get(), [view] { return view->NormalizedPosition(); },
        [view](Vec2 to) { view->SetNormalizedPosition(to); }};
}

Tween Fade(ActivityOwner owner, ObjectArgument<CanvasGroup> group, float opacity, float seconds)
{
    return To(owner, OpacityOf(group), opacity, seconds);
}

Tween Fade(ActivityOwner owner, ObjectArgument<Graphic> graphic, float opacity, float seconds)
{
    return To(owner, OpacityOf(graphic), opacity, seconds);
}

// The position is in the same terms as `AnchoredPosition()`, so it depends on the rectangle's
// anchors.
Tween MoveAnchored(ActivityOwner owner, ObjectArgument<RectTransform> rect, Vec2 position, float seconds)
{
    return To(owner, AnchoredPositionOf(rect), position, seconds);
}

}
