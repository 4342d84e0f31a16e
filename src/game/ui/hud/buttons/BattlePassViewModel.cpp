/*
 * Decides when the pass button carries its mark and when the pass window opens, by a click or by a
 * task change. Both ways of opening go through `OpenWindow`, which refuses when there is no pass.
 * After `Dispose`, clicks and task changes have no effect.
 */
#include "game/ui/hud/buttons/BattlePassViewModel.h"

#include "game/gameplay/tasks/Task.h"
#include "game/meta/pass/BattlePassModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/pass/BattlePassWindow.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

using BattlePass::BattlePassTierType;

BattlePassViewModel::BattlePassViewModel(
    UIModel& ui, const SettingsModel& settings, BattlePass::BattlePassModel& pass, TimeModel& time)
    : _ui(ui)
    , _settings(settings)
    , _pass(pass)
    , _time(time)
{
    // Computed once by hand, since the events below report later changes.
    UpdateMark();
    _pass.Reset.Subscribe(this, &BattlePassViewModel::UpdateMark);
    _pass.ProgressChanged.Subscribe(this, &BattlePassViewModel::UpdateMark);
    _pass.StageClaimed.Subscribe(this, &BattlePassViewModel::UpdateMark);
}

// An index of -1 means that no stage waits to be claimed.
void BattlePassViewModel::UpdateMark()
{
    // A purchase alone waits for the next of these events.
    _isExclamationMarkVisible.SetValue(_pass.HasBattlePass() && _pass.GetLowestUnclaimedStageIndex() != -1);
}

void BattlePassViewModel::HandleBattlePassButtonClick()
{
    if (!_isDisposed) {
        OpenWindow();
    }
}

void BattlePassViewModel::OpenWindow()
{
    if (!_pass.HasBattlePass()) {
        return;
    }
    _ui.ShowWindow<BattlePassWindow>(this, ShowInHierarchyStrategy::OnTop, [this](BattlePassWindow& window) {
        window.Init(Make<BattlePassWindowViewModel>(_pass, _ui, _settings, _time));
    });
}

void BattlePassViewModel::OnCurrentTaskChanged(const Gameplay::Task* task)
{
    if (_isDisposed || !task || !_pass.HasBattlePass()) {
        return;
    }
    const auto& season = _pass.CurrentBattlePass();
    // One bought tier is enough to keep the pass from opening by itself.
    for (const BattlePassTierType paid : {BattlePassTierType::TierTwo, BattlePassTierType::TierThree}) {
        const auto tier = season.GetTier(paid);
        if (tier && tier->IsPurchased()) {
            return;
        }
    }
    const int number = _settings.GetAbsoluteTaskNumber(task->Settings());
    const std::vector<int>& autoShow = _pass.Settings().BattlePassAutoShowQuests();
    // The list names finished tasks, and the current number is one past the finished one: with 12
    // in the list, the pass opens when task 13 becomes current.
    if (std::ranges::count(autoShow, number - 1) > 0) {
        OpenWindow();
    }
}

void BattlePassViewModel::Dispose()
{
    ViewModel::Dispose();
    _isDisposed = true;
}

}
