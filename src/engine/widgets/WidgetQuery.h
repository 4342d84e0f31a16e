#pragma once

#include "engine/Engine.h"

namespace Engine {

class Text;

struct WidgetHit {
    SceneObject* object;
    /// False when a group has switched its answers off, so that it only stops the touch.
    bool isInteractable;
};

/// A widget that the player can see.
struct VisibleWidget {
    SceneObject* object;
    /// The middle of its visible part, in screen pixels.
    Vec2 point;
    /// What lies over it and would take a touch at that point; null when the touch reaches it.
    SceneObject* coveredBy;
};

/// Looks at the widgets as a player does, and changes nothing. Visible means active, not faded out, and on the screen
/// within its masks; it may still lie behind something else.
namespace WidgetQuery {

/// What a finger at this screen point would touch.
[[nodiscard]] std::optional<WidgetHit> HitAt(Vec2 point);
/// From back to front; those on world canvases count wherever they stand.
[[nodiscard]] std::vector<const Text*> VisibleLabels();
/// The same labels' texts, without their markup.
[[nodiscard]] std::vector<std::string> VisibleTexts();
/// The topmost label with exactly this text, markup aside.
[[nodiscard]] std::optional<VisibleWidget> FindByText(std::string_view text);
/// The topmost widget of that name; "Button/Face/Badge" also names its parent and grandparent.
[[nodiscard]] std::optional<VisibleWidget> FindByName(std::string_view name);
/// The topmost widget on the screen that passes the test.
[[nodiscard]] std::optional<VisibleWidget> Find(const std::function<bool(const SceneObject&)>& matches);

}

}
