#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/hud/buttons/DailyMissionsViewModel.h"

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// ui/hud/missions-button: opens the day's missions; a mark shows while one waits to be claimed.
class DailyMissionsView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<DailyMissionsViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIButton> _dailyMissionsButton;
    Handle<SceneObject> _exclamationMark;
    Ref<DailyMissionsViewModel> _viewModel;
};

}
