/*
 * Declares the state that a notification strip binds to: a visibility flag and the notification to
 * draw.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/ui/hud/notifications/NotificationsModel.h"

namespace Dustreach::UI {

class NotificationViewModel final : public ViewModel {
public:
    explicit NotificationViewModel(IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    /// The last one stays while it slides away.
    [[nodiscard]] const Notification& Latest() const { return _latest; }

    void HandleShowButtonClick();

private:
    IModelsHolder& _models;
    // A copy, because the model's event carries null once the announcement ends and the old
    // pointer is then no longer good.
    Notification _latest;
    ReactiveProperty<bool> _isVisible;
};

}
