#pragma once

#include "framework/screen/Direction.h"
#include "ui-core/tooltips/ITooltipsOwner.h"

namespace Engine {
class RectTransform;
}

namespace Orvo::UICore {

/// What a tooltip points at, and how: `TooltipParams(cell, this).PreferDirection(Direction::Down).CloseOnAnyInput()`.
/// The direction is the arrow's: `Up` puts the tooltip below its target.
struct TooltipParams {
    TooltipParams() = default;
    /// Without an owner, only a touch or an explicit hide closes it.
    TooltipParams(Engine::RectTransform& target, ITooltipsOwner* tooltipsOwner);
    explicit TooltipParams(Engine::Vec2 screenPosition)
        : targetScreenPosition(screenPosition)
    {
    }

    /// Follows a target that moves.
    TooltipParams& MakeDynamic();
    TooltipParams& PreferDirection(Direction direction);
    TooltipParams& ForceDirection(Direction direction);
    TooltipParams& UseCustomBounds(Engine::RectTransform& bounds);
    TooltipParams& UsePrecalculatedTargetCenter(std::optional<Engine::Vec2> center);
    TooltipParams& SetOffset(float distance);
    TooltipParams& CloseOnAnyInput();

    bool isTargetDynamic = false;
    Direction preferablePointerDirection = Direction::None;
    Direction forcedPointerDirection = Direction::None;
    float offset = 0.0f;
    bool mustBeClosedOnAnyInput = false;
    Engine::Vec2 targetSize;
    /// Set when the target is a point rather than a widget.
    std::optional<Engine::Vec2> targetScreenPosition;
    Engine::Handle<Engine::RectTransform> targetRectTransform;
    Engine::Handle<ITooltipsOwner> owner;
    std::optional<Engine::Vec2> precalculatedTargetCenter;
    Engine::Handle<Engine::RectTransform> customBounds;
};

}
