/*
 * Fills in the description of a tooltip's target; each setter changes one field and returns the
 * same object, so that calls chain in any order after the constructor.
 */
#include "ui-core/tooltips/TooltipParams.h"

#include "engine/widgets/RectTransform.h"

namespace Orvo::UICore {

using namespace Engine;

// The size is read once, here, while the handle lets the centre be read anew later.
TooltipParams::TooltipParams(RectTransform& target, ITooltipsOwner* tooltipsOwner)
    : targetSize(target.Size())
    , targetRectTransform(target)
    , owner(tooltipsOwner)
{
}

TooltipParams& TooltipParams::MakeDynamic()
{
    // Only a widget can move, so this stays false for a target given as a point.
    isTargetDynamic = static_cast<bool>(targetRectTransform);
    return *this;
}

TooltipParams& TooltipParams::PreferDirection(Direction direction)
{
    preferablePointerDirection = direction;
    return *this;
}

TooltipParams& TooltipParams::ForceDirection(Direction direction)
{
    forcedPointerDirection = direction;
    return *this;
}

TooltipParams& TooltipParams::UseCustomBounds(RectTransform& bounds)
{
    customBounds = bounds;
    return *this;
}

TooltipParams& TooltipParams::UsePrecalculatedTargetCenter(std::optional<Vec2> center)
{
    precalculatedTargetCenter = center;
    return *this;
}

TooltipParams& TooltipParams::SetOffset(float distance)
{
    offset = distance;
    return *this;
}

TooltipParams& TooltipParams::CloseOnAnyInput()
{
    mustBeClosedOnAnyInput = true;
    return *this;
}

}
