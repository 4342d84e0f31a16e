#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class SettingsModel;
class TimeModel;
class UIModel;
}

namespace Dustreach::BattlePass {
class BattlePassModel;
}

namespace Dustreach::Gameplay {
class Task;
}

namespace Dustreach::UI {

/// The HUD's way to the trail pass. Its mark says that a bought tier has a stage to claim; after some story tasks it
/// opens the pass by itself for a player who has bought no tier.
class BattlePassViewModel final : public ViewModel {
public:
    BattlePassViewModel(UIModel& ui, const SettingsModel& settings, BattlePass::BattlePassModel& pass, TimeModel& time);

    [[nodiscard]] const IReactiveProperty<bool>& IsExclamationMarkVisible() const { return _isExclamationMarkVisible; }

    void HandleBattlePassButtonClick();
    /// With the task that the HUD now shows.
    void OnCurrentTaskChanged(const Gameplay::Task* task);
    void Dispose() override;

private:
    void UpdateMark();
    void OpenWindow();

    UIModel& _ui;
    const SettingsModel& _settings;
    BattlePass::BattlePassModel& _pass;
    TimeModel& _time;
    ReactiveProperty<bool> _isExclamationMarkVisible;
    bool _isDisposed = false;
};

}
