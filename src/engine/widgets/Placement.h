#pragma once

#include "engine/widgets/Rect.h"

namespace Engine {

/// Whether a rectangle takes its size on one axis from what it holds.
enum class Fit { None, Minimum, Preferred };

/// Where a rectangle lies in its parent's. Content writes it as one text (docs/interface.md):
///
///     "top 600x120 0,-40"    "fill 40"    "bottom *-80x?"    "96x96 anchor 1,1 pivot .5,.5"
struct Placement {
    /// Shares of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 anchorMin{0.0f};
    Vec2 anchorMax{1.0f};
    /// The point that is placed, turned and scaled about, as a share of the rectangle itself.
    Vec2 pivot{0.5f};
    /// Of the pivot, from the matching point between the anchors.
    Vec2 position{0.0f};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{0.0f};
    std::array<Fit, 2> fit{Fit::None, Fit::None};
    /// Nothing was said: it fills its parent, or in a row or column is as long as what it holds.
    bool isDefault = true;

    /// Throws a `ContentError` that names the word at fault.
    [[nodiscard]] static Placement Parse(std::string_view text);
    bool operator==(const Placement&) const = default;
};

template <>
struct Codec<Placement> {
    static void Read(Placement& placement, const Json& json, Reader& reader);
};

}
