/*
 * Builds what the pass window shows for one opening: a row per stage, a head per tier, and the
 * title, picture, countdown and token texts. The constructor picks the first row to centre, builds
 * rows and heads, and only then subscribes; later events just write new values to the reactive
 * properties. Clicks go the other way, to the pass or UI model, until Dispose turns them off.
 */
#include "game/ui/pass/BattlePassWindowViewModel.h"

#include "framework/TimeSpanExtensions.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/pass/BattlePassWindow.h"

namespace Dustreach::UI {

namespace {

int FloorOf(float tokens)
{
    return static_cast<int>(std::floor(tokens));
}

}

BattlePassWindowViewModel::BattlePassWindowViewModel(
    BattlePassModel& pass, UIModel& ui, const SettingsModel& settings, TimeModel& time)
    : _pass(pass)
    , _ui(ui)
{
    // Drawn before the cells take their previews, so that each shows what its claim pays.
    _pass.UpdateRewards();
    const int stages = _pass.CurrentBattlePass().StagesCount();
    const int lowest = _pass.GetLowestUnclaimedStageIndex();
    const int reached = _pass.Settings().GetRequirementIndex(_pass.Progress()) - 1;
    // A lowest index of -1 means nothing waits to be claimed, and reached is -1 when the
    // requirement index is 0, which the clamp brings to row 0. The inner max keeps the upper bound
    // from falling under the lower one when there are no stages, which std::clamp does not allow.
    _initialScrollPosition = std::clamp(lowest != -1 ? lowest : reached, 0, std::max(stages - 1, 0));
    ShowSeason();
    MakeRows(settings);
    for (const Ref<BattlePass::BattlePassTier>& tier : _pass.CurrentBattlePass().Tiers()) {
        _tiers.push_back(Make<BattlePassTierViewModel>(_pass, tier->Type()));
    }
    UpdateResetTime();
    UpdateTokens();
    _pass.Reset.Subscribe(this, [this] {
        ShowSeason();
        UpdateTokens();
    });
    _pass.ProgressChanged.Subscribe(this, &BattlePassWindowViewModel::UpdateTokens);
    time.SecondsTick.Subscribe(this, &BattlePassWindowViewModel::UpdateResetTime);
}

// Sums the requirements into running thresholds. Requirements of 10, 20 and 30 give tops 0-10,
// 20-30 and 45-60 and bottoms 10-20, 30-45 and 60-75, so each row starts where the one before
// ends. Needs at least one requirement per stage, as the list is indexed unchecked.
void BattlePassWindowViewModel::MakeRows(const SettingsModel& settings)
{
    const std::vector<int>& requirements = _pass.Settings().Requirements();
    const int stages = _pass.CurrentBattlePass().StagesCount();
    int threshold = 0;
    for (int i = 0; i < stages; ++i) {
        threshold += requirements[i];
        // The bar changes hands between two rows halfway through a stage's requirement.
        const TokenRange top{i == 0 ? 0 : FloorOf(static_cast<float>(threshold) - 0.5f * requirements[i]), threshold};
        // The last stage has no next requirement and uses half of its own.
        const int nextHalf = i + 1 < stages ? requirements[i + 1] : requirements[i];
        const TokenRange bottom{threshold, FloorOf(static_cast<float>(threshold) + 0.5f * nextHalf)};
        std::vector<Ref<BattlePassRowItemViewModel>> items;
        for (const Ref<BattlePass::BattlePassTier>& tier : _pass.CurrentBattlePass().Tiers()) {
            // A tier with fewer stages gets no cell in the later rows.
            if (i < std::ssize(tier->Stages())) {
                items.push_back(Make<BattlePassRowItemViewModel>(settings, _pass, tier->Stages()[i], _ui));
            }
        }
        _rows.push_back(Make<BattlePassWindowRowViewModel>(_pass, i, top, bottom, std::move(items)));
    }
}

Ref<BattlePassTierViewModel> BattlePassWindowViewModel::GetTierViewModel(BattlePassTierType tier) const
{
    const auto found = std::ranges::find(_tiers, tier, &BattlePassTierViewModel::TierType);
    return found == _tiers.end() ? nullptr : *found;
}

void BattlePassWindowViewModel::ShowSeason()
{
    _illustration.SetValue(_pass.CurrentBattlePass().Illustration());
    _title.SetValue(_pass.CurrentBattlePass().Name());
}

void BattlePassWindowViewModel::UpdateResetTime()
{
    _resetTime.SetValue(ToTimeString(_pass.CurrentBattlePass().ResetTime() - TimeModel::CurrentTimeUtc()));
}

void BattlePassWindowViewModel::UpdateTokens()
{
    _tokens.SetValue(std::to_string(_pass.Progress()));
}

void BattlePassWindowViewModel::HandleCloseButtonClick()
{
    if (!_isDisposed) {
        _ui.HideWindow<BattlePassWindow>();
    }
}

void BattlePassWindowViewModel::HandleClaimAllButtonClick()
{
    // After Dispose the claim is not even tried, and the text appears only for a try that fails.
    if (!_isDisposed && !_pass.TryClaimAll()) {
        ShowFloatingText(_ui, "There is nothing to claim...");
    }
}

void BattlePassWindowViewModel::Dispose()
{
    ViewModel::Dispose();
    _isDisposed = true;
    for (const Ref<BattlePassWindowRowViewModel>& row : _rows) {
        row->Dispose();
    }
    for (const Ref<BattlePassTierViewModel>& tier : _tiers) {
        tier->Dispose();
    }
}

}
