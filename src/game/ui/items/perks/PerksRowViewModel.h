#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "game/items/perks/PerksModel.h"

namespace Dustreach::UI {

/// One perk's icon in the tree. The window builds it with the whole tree and ends it with itself, so a row view that
/// is bound to another level leaves it alone.
class PerkItemViewModel final : public Object {
public:
    PerkItemViewModel(PerksModel& perks, Ref<Perk> perk);

    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& PerkSprite() const { return _perkSprite; }
    [[nodiscard]] const IReactiveProperty<bool>& IsUnlocked() const { return _isUnlocked; }
    /// Only a primary perk that can be bought right now shows it.
    [[nodiscard]] const IReactiveProperty<bool>& ShowExclamationSign() const { return _showExclamationSign; }
    void HandlePerkInfoButtonClick(RectTransform& icon) { _perksModel.HandlePerkClicked(_perk, icon); }
    void Dispose() { EndSubscriptions(); }

private:
    void HandlePerkUnlocked(const Ref<Perk>& unlocked);
    void RefreshExclamationSign();

    ReactiveProperty<Asset<Sprite>> _perkSprite;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<bool> _showExclamationSign;
    PerksModel& _perksModel;
    Ref<Perk> _perk;
};

/// One tier's line through a row, with that tier's perk of the level, if it has one.
class PerksRowPathViewModel final : public Object {
public:
    PerksRowPathViewModel(PerksModel& perks, PerkTierType tier, int level, Ref<Perk> perk);

    [[nodiscard]] PerkTierType PerkTier() const { return _tier; }
    /// Null where the line only passes through.
    [[nodiscard]] const Ref<PerkItemViewModel>& PerkViewModel() const { return _perkViewModel; }
    /// How far up the row the line is drawn: the top row's stops at its middle.
    [[nodiscard]] float ProgressBackground() const { return _progressBackground; }
    /// How far up the row the line is lit: 0, 0.5 or 1.
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }
    void Dispose();

private:
    [[nodiscard]] float ComputeProgress() const;

    Ref<Perk> _perk;
    PerkTierType _tier;
    int _level;
    PerksModel& _perksModel;
    Ref<PerkItemViewModel> _perkViewModel;
    ReactiveProperty<float> _progress;
    float _progressBackground;
};

/// One level of the tree, level 0 at its foot.
class PerksRowViewModel final : public Object {
public:
    /// The water stands this high in the row of the last unlocked primary perk.
    static constexpr float MarkLevel = 0.5f;

    PerksRowViewModel(PerksModel& perks, int level, const PerkLevel& perksByTier);

    /// Rows with a side perk show their number, but the first row never does.
    [[nodiscard]] bool IsProgressVisible() const { return _isProgressVisible; }
    [[nodiscard]] bool ShowBottomDecoration() const { return _showBottomDecoration; }
    [[nodiscard]] bool ShowTopDecoration() const { return _showTopDecoration; }
    /// True only while an unlock announces the new water level.
    [[nodiscard]] bool AnimateWaterLevel() const { return _animateWaterLevel; }
    /// Empty for a row that shows no number.
    [[nodiscard]] const std::string& ProgressValue() const { return _progressValue; }
    /// One per tier, in the tiers' order.
    [[nodiscard]] const std::vector<Ref<PerksRowPathViewModel>>& PathViewModels() const { return _pathViewModels; }
    /// 1 below the last unlocked primary perk, 0.5 in its row, else 0.
    [[nodiscard]] const IReactiveProperty<float>& WaterLevel() const { return _waterLevel; }
    void Dispose();

private:
    [[nodiscard]] float ComputeWaterLevel() const;

    PerksModel& _perksModel;
    bool _isProgressVisible;
    std::string _progressValue;
    std::vector<Ref<PerksRowPathViewModel>> _pathViewModels;
    ReactiveProperty<float> _waterLevel;
    int _level;
    bool _showBottomDecoration;
    bool _showTopDecoration;
    bool _animateWaterLevel = false;
};

}
