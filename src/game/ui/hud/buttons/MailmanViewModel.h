#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/items/crafting/WorkshopId.h"

namespace Dustreach {
class CraftModel;
class IModelsHolder;
}

namespace Dustreach::Gameplay {
class GameplaySessionModel;
}

namespace Dustreach::UI {

/// The HUD's way to the mailman's map, once the story has come to him. Its mark says that a crafter left behind has
/// finished his work.
class MailmanViewModel final : public ViewModel {
public:
    explicit MailmanViewModel(IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCheckmarkIconVisible() const { return _isCheckmarkIconVisible; }

    void HandleShowMapButton();

private:
    void UpdateVisibility();
    void UpdateCheckmark(WorkshopId workshop);

    IModelsHolder& _models;
    Gameplay::GameplaySessionModel& _session;
    CraftModel& _craft;
    ReactiveProperty<bool> _isVisible;
    ReactiveProperty<bool> _isCheckmarkIconVisible;
};

}
