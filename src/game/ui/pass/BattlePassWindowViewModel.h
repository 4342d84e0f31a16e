#pragma once

#include "game/ui/pass/BattlePassRowViewModels.h"
#include "game/ui/pass/BattlePassTierViewModel.h"

namespace Dustreach {
class TimeModel;
}

namespace Dustreach::UI {

/// The pass for one opening of its window: the season's head, a row for every stage and a column head for every tier.
class BattlePassWindowViewModel final : public ViewModel {
public:
    BattlePassWindowViewModel(BattlePassModel& pass, UIModel& ui, const SettingsModel& settings, TimeModel& time);

    /// The row to centre at first: the lowest that can be claimed, else the last one reached.
    [[nodiscard]] int InitialScrollPosition() const { return _initialScrollPosition; }
    [[nodiscard]] const std::vector<Ref<BattlePassTierViewModel>>& TierViewModels() const { return _tiers; }
    [[nodiscard]] const std::vector<Ref<BattlePassWindowRowViewModel>>& RowsViewModels() const { return _rows; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& MainIllustrationSprite() const { return _illustration; }
    [[nodiscard]] const IReactiveProperty<std::string>& BattlePassTitle() const { return _title; }
    [[nodiscard]] const IReactiveProperty<std::string>& ResetTime() const { return _resetTime; }
    /// The player's tokens, which the bar down the rows measures.
    [[nodiscard]] const IReactiveProperty<std::string>& Tokens() const { return _tokens; }
    /// None for a tier that the season lacks.
    [[nodiscard]] Ref<BattlePassTierViewModel> GetTierViewModel(BattlePassTierType tier) const;

    void HandleCloseButtonClick();
    void HandleClaimAllButtonClick();
    /// Also ends every row and tier.
    void Dispose() override;

private:
    void ShowSeason();
    void UpdateResetTime();
    void UpdateTokens();
    void MakeRows(const SettingsModel& settings);

    BattlePassModel& _pass;
    UIModel& _ui;
    int _initialScrollPosition = 0;
    std::vector<Ref<BattlePassWindowRowViewModel>> _rows;
    std::vector<Ref<BattlePassTierViewModel>> _tiers;
    ReactiveProperty<Asset<Sprite>> _illustration;
    ReactiveProperty<std::string> _title;
    ReactiveProperty<std::string> _resetTime;
    ReactiveProperty<std::string> _tokens;
    bool _isDisposed = false;
};

}
