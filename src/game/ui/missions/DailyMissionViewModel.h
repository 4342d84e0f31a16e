#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "game/meta/missions/DailyMission.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class InventoryModel;
class ItemsSettings;
class SettingsModel;
}

namespace Dustreach::UI {

/// Which of a row's claim animations plays.
ENGINE_ENUM(DailyMissionAnimationType, None = 0, ClaimMission = 1, ClaimLastMissionOfType = 2);

/// The cells of a list of rewards, a group for each category, in the order in which they first appear.
using RewardCellGroups = std::vector<std::pair<ItemCategory, ItemCellList>>;

/// What some rewards give, added up by item in the order of first appearance. A draw that found nothing and an item
/// that the catalogue lacks are left out, since there is nothing to show for them.
[[nodiscard]] std::vector<ItemTypeAmountPair> SumRewardItems(const RewardList& rewards, const ItemsSettings& catalogue);

/// How far a bar is filled from 0 to `upper`. A bar of no length is full once it is reached.
[[nodiscard]] float FillOf(int value, int upper);

/// One row of the missions' window: a mission's title, how far it has come, what it pays, and its claim.
class DailyMissionViewModel final : public ViewModel {
public:
    static constexpr Color CompletedColor{0.059f, 0.922f, 0.49f, 1.0f};
    static constexpr Color NotCompletedColor{1.0f, 0.757f, 0.09f, 1.0f};

    DailyMissionViewModel(Ref<DailyMissions::IDailyMission> mission, InventoryModel& inventory,
        const SettingsModel& settings, FlyingResourcesFacadeModel& flyingResources);

    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] DailyMissionAnimationType ClaimAnimationType() const { return _claimAnimationType; }
    [[nodiscard]] const RewardCellGroups& RewardsViewModels() const { return _rewardsViewModels; }
    [[nodiscard]] const IReactiveProperty<std::string>& ProgressText() const { return _progressText; }
    [[nodiscard]] const IReactiveProperty<Color>& ProgressColor() const { return _progressColor; }
    [[nodiscard]] const IReactiveProperty<float>& ProgressBarValue() const { return _progressBarValue; }
    [[nodiscard]] const IReactiveProperty<bool>& IsExclamationMarkVisible() const { return _isExclamationMarkVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsClaimButtonVisible() const { return _isClaimButtonVisible; }
    [[nodiscard]] const DailyMissions::IDailyMission& DailyMission() const { return *_mission; }

    /// Pays the mission and sends its rewards flying from their cells: the day's tokens to `tokenDestination`,
    /// currencies to the HUD, the rest into the sliding backpack. False when the mission can't be claimed.
    bool HandleClaimButtonClick(RectTransform& flyingItemsHolder, const std::map<ItemId, Vec3>& origins,
        IDynamicResourcesFlightDestination& dynamicDestination, IResourcesFlightDestination& tokenDestination);
    /// Waits for a claim that is under way to end; later calls do nothing.
    void Dispose() override;

private:
    void ShowProgress(DailyMissions::MissionProgress progress);
    void Fly(const ItemTypeAmountPair& item, RectTransform& holder, Vec3 origin,
        IDynamicResourcesFlightDestination& dynamicDestination, IResourcesFlightDestination& tokenDestination);

    const SettingsModel& _settings;
    FlyingResourcesFacadeModel& _flyingResources;
    Ref<DailyMissions::IDailyMission> _mission;
    std::string _title;
    DailyMissionAnimationType _claimAnimationType;
    RewardCellGroups _rewardsViewModels;
    ReactiveProperty<std::string> _progressText;
    ReactiveProperty<Color> _progressColor;
    ReactiveProperty<float> _progressBarValue;
    ReactiveProperty<bool> _isExclamationMarkVisible;
    ReactiveProperty<bool> _isClaimButtonVisible;
    std::string _progressPostfix;
    bool _isClaiming = false;
    bool _isDisposePending = false;
    bool _isDisposed = false;
};

}
