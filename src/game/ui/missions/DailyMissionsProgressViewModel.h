#pragma once

#include "framework/reactive/ReactiveListProperty.h"
#include "game/meta/missions/DailyMissionsModel.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class UIModel;
}

namespace Engine {
class RectTransform;
}

namespace Orvo::UICore {
class ITooltipsOwner;
}

namespace Dustreach::UI {

/// One line of a milestone's tooltip: an item and its total.
class DailyMissionMilestoneRewardViewModel final : public ViewModel {
public:
    DailyMissionMilestoneRewardViewModel(
        std::string rewardName, bool showDelimiter, Ref<IInventoryItemViewModel> item, ItemCategory category)
        : _rewardName(std::move(rewardName))
        , _showDelimiter(showDelimiter)
        , _itemViewModel(std::move(item))
        , _itemCategory(category)
    {
    }

    [[nodiscard]] const std::string& RewardName() const { return _rewardName; }
    [[nodiscard]] bool ShowDelimiter() const { return _showDelimiter; }
    [[nodiscard]] const Ref<IInventoryItemViewModel>& ItemViewModel() const { return _itemViewModel; }
    [[nodiscard]] ItemCategory GetItemCategory() const { return _itemCategory; }

private:
    std::string _rewardName;
    bool _showDelimiter;
    Ref<IInventoryItemViewModel> _itemViewModel;
    ItemCategory _itemCategory;
};

/// What a milestone pays, a line for each item.
class DailyMissionMilestoneTooltipViewModel final : public ViewModel {
public:
    DailyMissionMilestoneTooltipViewModel(
        const DailyMissions::DailyMissionsMilestone& milestone, const SettingsModel& settings);

    [[nodiscard]] const std::vector<Ref<DailyMissionMilestoneRewardViewModel>>& Rewards() const { return _rewards; }

private:
    std::vector<Ref<DailyMissionMilestoneRewardViewModel>> _rewards;
};

/// A marker on the day's bar: where it stands, what it pays, and a checkmark once the shown tokens reach it.
class DailyMissionMilestoneViewModel final : public ViewModel {
public:
    DailyMissionMilestoneViewModel(UIModel& ui, Ref<DailyMissions::DailyMissionsMilestone> milestone,
        const SettingsModel& settings, InventoryModel& inventory, const DailyMissions::DailyMissionsModel& missions,
        FlyingResourcesFacadeModel& flyingResources);

    [[nodiscard]] const Asset<Sprite>& RewardSprite() const { return _rewardSprite; }
    [[nodiscard]] const std::string& RequirementText() const { return _requirementText; }
    /// Its place along the bar, from 0 to 1.
    [[nodiscard]] float ProgressFraction() const { return _progressFraction; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCheckmarkVisible() const { return _isCheckmarkVisible; }

    /// Opens the list of what it pays at `target`, inside `bounds` where given; it closes at the next touch.
    void HandleDetailsButtonClick(
        RectTransform& target, ITooltipsOwner* tooltipsOwner, RectTransform* bounds = nullptr);
    void Dispose() override;

private:
    void UpdateCheckmark();

    UIModel& _ui;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    FlyingResourcesFacadeModel& _flyingResources;
    Ref<DailyMissions::DailyMissionsMilestone> _milestone;
    ItemId _progressItemId;
    Asset<Sprite> _rewardSprite;
    std::string _requirementText;
    float _progressFraction;
    ReactiveProperty<bool> _isCheckmarkVisible;
    bool _isDisposed = false;
};

using MilestoneViewModels = std::vector<Ref<DailyMissionMilestoneViewModel>>;

/// The day's bar at the top of the missions' window. Its count lags the inventory while tokens are still flying to
/// it, so that the markers tick as they land.
class DailyMissionsProgressViewModel final : public ViewModel {
public:
    DailyMissionsProgressViewModel(DailyMissions::DailyMissionsModel& missions, UIModel& ui,
        const SettingsModel& settings, InventoryModel& inventory, FlyingResourcesFacadeModel& flyingResources);

    [[nodiscard]] const Asset<Sprite>& RewardResourceSprite() const { return _rewardResourceSprite; }
    [[nodiscard]] const IReactiveProperty<MilestoneViewModels>& MilestonesViewModels() const
    {
        return _milestonesViewModels;
    }
    [[nodiscard]] const IReactiveProperty<std::string>& TotalRewardResource() const { return _totalRewardResource; }
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }

    /// Also ends the markers.
    void Dispose() override;

private:
    void UpdateProgress();
    void RecreateMilestones();
    [[nodiscard]] float FillOfBar(int shown) const;

    DailyMissions::DailyMissionsModel& _missions;
    UIModel& _ui;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    FlyingResourcesFacadeModel& _flyingResources;
    ItemId _progressItemId;
    Asset<Sprite> _rewardResourceSprite;
    ReactiveProperty<std::string> _totalRewardResource;
    ReactiveProperty<MilestoneViewModels> _milestonesViewModels;
    ReactiveProperty<float> _progress;
    int _lastMilestoneRequirement = 0;
    bool _hasMilestones = false;
};

}
