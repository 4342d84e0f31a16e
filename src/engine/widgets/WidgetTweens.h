#pragma once

#include "engine/animation/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;

namespace Tweens {

// What `To`, `Punch`, `Shake` and `Jump` can move in a widget.

TweenProperty OpacityOf(ObjectArgument<CanvasGroup> group);
TweenProperty OpacityOf(ObjectArgument<Graphic> graphic);
TweenProperty ColorOf(ObjectArgument<Graphic> graphic);
TweenProperty FillOf(ObjectArgument<Image> image);
TweenProperty AnchoredPositionOf(ObjectArgument<RectTransform> rect);
/// Its size delta.
TweenProperty SizeOf(ObjectArgument<RectTransform> rect);
/// Its normalized position.
TweenProperty ScrollPositionOf(ObjectArgument<ScrollView> view);

// Short forms of the commonest.

Tween Fade(ActivityOwner owner, ObjectArgument<CanvasGroup> group, float opacity, float seconds);
Tween Fade(ActivityOwner owner, ObjectArgument<Graphic> graphic, float opacity, float seconds);
Tween MoveAnchored(ActivityOwner owner, ObjectArgument<RectTransform> rect, Vec2 position, float seconds);

}

}
