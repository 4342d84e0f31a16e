/*
 * Resets a window's placement at each showing, gathers the room it takes up, and passes on changes
 * in its owner's visibility.
 */
#include "ui-core/windows/WorldObjectWindow.h"

#include "engine/widgets/Canvas.h"

namespace Orvo::UICore {

void WorldObjectWindow::Describe(Engine::Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Optional("offset", _offset);
}

void WorldObjectWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    // A reused window may stand over another owner, so neither the old position nor the old room
    // may count.
    _isPositionInitialized = false;
    _room = {};
}

Engine::Rect WorldObjectWindow::KeepRoom(const Engine::Rect& now)
{
    // Empty bounds leave the room as it was. Across, -10..10 followed by -5..20 gives -10..20.
    if (!now.IsEmpty()) {
        _room = _room.IsEmpty() ? now : Engine::Rect{glm::min(_room.min, now.min), glm::max(_room.max, now.max)};
    }
    return _room;
}

void WorldObjectWindow::SetupVisibility(bool isVisible)
{
    // The new value is stored before the hooks run, so `IsVisible` already gives it inside them.
    if (std::exchange(_isOwnerVisible, isVisible) == isVisible) {
        return;
    }
    GetCanvas().SetEnabled(isVisible);
    if (isVisible) {
        OnBecomeVisible();
    } else {
        OnBecomeInvisible();
    }
}

}
