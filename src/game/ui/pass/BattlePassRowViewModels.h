#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/meta/pass/BattlePassModel.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Dustreach {
class SettingsModel;
class UIModel;
}

namespace Dustreach::UI {

using BattlePass::BattlePassModel;
using BattlePass::BattlePassTierStage;
using BattlePass::BattlePassTierType;

/// One tier's cell in a row of the pass: its reward, and whether it is locked, claimable or claimed.
class BattlePassRowItemViewModel final : public ViewModel {
public:
    BattlePassRowItemViewModel(
        const SettingsModel& settings, BattlePassModel& pass, Ref<BattlePassTierStage> stage, UIModel& ui);

    [[nodiscard]] const IReactiveProperty<bool>& IsLockedStateVisible() const { return _isLocked; }
    [[nodiscard]] const IReactiveProperty<bool>& IsClaimedStateVisible() const { return _isClaimed; }
    [[nodiscard]] const IReactiveProperty<bool>& IsClaimButtonEnabled() const { return _isClaimable; }
    [[nodiscard]] const IReactiveProperty<bool>& IsExclamationSignVisible() const { return _isClaimable; }
    /// Made again whenever the stage's rewards are drawn again, so that a cell shows what a claim pays.
    [[nodiscard]] const IReactiveProperty<ItemCellList>& ItemPreviewViewModels() const { return _previews; }
    [[nodiscard]] BattlePassTierType TierType() const { return _stage->TierType(); }

    void HandleClaimButtonClick();
    void HandleHintButtonClick();
    /// After the season's rewards were drawn again.
    void RedrawPreviews();
    /// Clicks that come afterwards do nothing.
    void Dispose() override;

private:
    void TakeStageOfNewSeason();
    void Refresh();
    [[nodiscard]] bool IsTierPurchased() const;

    const SettingsModel& _settings;
    BattlePassModel& _pass;
    UIModel& _ui;
    int _stageIndex;
    Ref<BattlePassTierStage> _stage;
    ReactiveProperty<bool> _isLocked;
    ReactiveProperty<bool> _isClaimed;
    ReactiveProperty<bool> _isClaimable;
    ReactiveProperty<ItemCellList> _previews;
    bool _isDisposed = false;
};

/// A pair of token counts: a bar fills from `low` to `high`.
struct TokenRange {
    int low = 0;
    int high = 0;

    /// Not clamped: the image takes 0 to 1. A range of no width is full once its top is reached.
    [[nodiscard]] float Progress(int tokens) const;
};

/// One stage of the pass: its number, the bar that runs through it, and a cell for each tier.
class BattlePassWindowRowViewModel final : public ViewModel {
public:
    BattlePassWindowRowViewModel(BattlePassModel& pass, int index, TokenRange top, TokenRange bottom,
        std::vector<Ref<BattlePassRowItemViewModel>> items);

    [[nodiscard]] const IReactiveProperty<float>& TopProgress() const { return _topProgress; }
    [[nodiscard]] const IReactiveProperty<float>& BottomProgress() const { return _bottomProgress; }
    [[nodiscard]] const std::string& ProgressNumber() const { return _progressNumber; }
    /// None for a tier that the season lacks.
    [[nodiscard]] Ref<BattlePassRowItemViewModel> GetRowItemViewModel(BattlePassTierType tier) const;
    [[nodiscard]] const std::vector<Ref<BattlePassRowItemViewModel>>& Items() const { return _items; }

    void Dispose() override;

private:
    void Refresh();

    BattlePassModel& _pass;
    TokenRange _top;
    TokenRange _bottom;
    ReactiveProperty<float> _topProgress;
    ReactiveProperty<float> _bottomProgress;
    std::string _progressNumber;
    std::vector<Ref<BattlePassRowItemViewModel>> _items;
};

}
