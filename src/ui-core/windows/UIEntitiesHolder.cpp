/*
 * Hangs an entity under the holder's own object. Scale, and for full screen the anchors and
 * offsets, are set after the reparenting, so earlier values don't carry over.
 */
#include "ui-core/windows/UIEntitiesHolder.h"

#include "engine/widgets/RectTransform.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

void UIEntitiesHolder::Place(UIEntity& entity, bool fullScreen) const
{
    Engine::SceneObject& object = entity.Host();
    object.SetParent(&Host());
    object.SetLocalScale(1.0f);
    if (fullScreen) {
        Engine::RectTransform& rect = object.GetOrAdd<Engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetOffsets({}, {});
    }
}

}
