/*
 * Follows the notifications model on behalf of a view: it keeps a copy of the newest announcement,
 * publishes whether one is up, and turns a click into a camera move or a crafter window.
 */
#include "game/ui/hud/notifications/NotificationViewModel.h"

#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/models/IModelsHolder.h"
#include "game/ui/hud/UIFacadeModel.h"

namespace Dustreach::UI {

NotificationViewModel::NotificationViewModel(IModelsHolder& models)
    : _models(models)
{
    models.Get<NotificationsModel>().CurrentNotificationChanged.Subscribe(this, [this](const Notification* current) {
        if (current) {
            _latest = *current;
        }
        // Set after _latest, so an observer told that a notification is up already finds its text
        // and icon there.
        _isVisible.SetValue(current != nullptr);
    });
}

void NotificationViewModel::HandleShowButtonClick()
{
    if (_latest.target) {
        _models.Get<Gameplay::GameplayCameraModel>().FocusObject(*_latest.target);
    } else if (_latest.virtualWorkshop) {
        _models.Get<UIFacadeModel>().ShowCrafterWindow(*_latest.virtualWorkshop);
    }
}

}
