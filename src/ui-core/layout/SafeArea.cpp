/*
 * Takes the share of the screen width outside the safe area and scales it to the canvas width,
 * once per enabling.
 */
#include "ui-core/layout/SafeArea.h"

#include "engine/widgets/Canvas.h"

namespace Orvo::UICore {

using namespace Engine;

void SafeArea::OnEnable()
{
    const ScreenArea area = GetSafeArea();
    // Margins on both sides add up: an area from 128 to 1920 on a 2048 screen gives 0.125, or 128
    // on a 1024 canvas.
    const float coveredShare = 1.0f - std::trunc(area.max.x - area.min.x) / static_cast<float>(Screen::Width());
    _offset = static_cast<int>(coveredShare * std::trunc(CanvasWidth()));

    if (auto* rect = Host().Find<RectTransform>()) {
        rect->SetAnchors(Vec2(0.0f), Vec2(1.0f));
        rect->SetOffsets({static_cast<float>(_offset), rect->OffsetMin().y}, {0.0f, rect->OffsetMax().y});
    }
}

float SafeArea::CanvasWidth() const
{
    if (_canvasRectTransform) {
        return _canvasRectTransform->Width();
    }
    const auto* canvas = Host().FindInParents<Canvas>();
    return canvas ? canvas->Root().Transform().Width() : 0.0f;
}

}
