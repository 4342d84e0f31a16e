#pragma once

#include "engine/widgets/Canvas.h"

namespace Engine {

/// The part of the screen that masks leave open.
struct Clip {
    static constexpr float Far = 1.0e5f;

    Rect area{Vec2(-Far), Vec2(Far)};
    float cornerRadius = 0.0f;

    bool operator==(const Clip&) const = default;
};

/// What a widget inherits from the groups, masks and canvases around it.
struct WidgetState {
    float opacity = 1.0f;
    Clip clip;
    bool isShown = true;
    bool takesInput = true;
    bool isInteractable = true;
};

using WidgetVisitor = std::function<void(RectTransform&, const WidgetState&)>;

/// Visits the active rectangles of a canvas in drawing order, leaving out the canvases in it that are sorted on their
/// own. Drawing, hit tests and queries all go through this, so they cannot disagree.
void WalkWidgets(const Canvas& canvas, const WidgetVisitor& visit);

}
