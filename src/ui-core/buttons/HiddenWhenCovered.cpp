#include "ui-core/buttons/HiddenWhenCovered.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetQuery.h"

namespace Orvo::UICore {

using namespace Engine;

void HiddenWhenCovered::LateUpdate()
{
    // What a finger at its middle would touch: itself, or what stands over it.
    const std::optional<WidgetHit> hit = WidgetQuery::HitAt(Host().Get<RectTransform>().WorldBounds().Center());
    const bool isCovered = hit && !hit->object->IsInside(Host());
    Host().GetOrAdd<CanvasGroup>().SetOpacity(isCovered ? 0.0f : 1.0f);
}

}
