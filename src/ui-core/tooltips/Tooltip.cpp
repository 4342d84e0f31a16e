/*
 * Holds the parts of one tooltip and answers questions about its target and arrows.
 * `TooltipsController` first passes in the parameters, then asks for an arrow and a centre and
 * places the body by them.
 */
#include "ui-core/tooltips/Tooltip.h"

#include "engine/widgets/Image.h"
#include "framework/OrvoLogger.h"

namespace Orvo::UICore {

using namespace Engine;

void Tooltip::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("body", _rectTransform);
    fields.Add("arrows", _arrows);
    fields.Optional("targetRectOverlay", _targetRectOverlay);
}

void Tooltip::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    _cachedTargetCenter = {};
    // The controller only switches the overlay on, so a tooltip shown again for a bare position
    // would keep the old one.
    if (_targetRectOverlay) {
        _targetRectOverlay->Host().SetActive(false);
    }
}

void Tooltip::ActivateArrow(Direction direction) const
{
    for (const auto& [pointsTo, arrow] : _arrows) {
        arrow->Host().SetActive(pointsTo == direction);
    }
}

RectTransform* Tooltip::GetArrow(Direction direction) const
{
    for (const auto& [pointsTo, arrow] : _arrows) {
        if (pointsTo == direction) {
            return arrow.Get();
        }
    }
    OrvoLogger::LogError("Arrow for direction {} wasn't found.", direction);
    return _arrows.empty() ? nullptr : _arrows.front().second.Get();
}

std::optional<Vec2> Tooltip::CalculateTargetCenter() const
{
    // A widget target wins over a point. Without either there is no centre, and the controller
    // hides the tooltip.
    return _params.targetRectTransform ? Vec2(_params.targetRectTransform->WorldCenter())
                                       : _params.targetScreenPosition;
}

}
