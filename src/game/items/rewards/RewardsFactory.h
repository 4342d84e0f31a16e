/*
 * Declares how reward settings become a `RewardList`: a caller passes plain numbers for a fresh
 * draw, or stored records to get back what was drawn before. The factory holds nothing but
 * references, so the models, settings and pool provider given to its constructor must outlive it.
 */
#pragma once

#include "game/items/rewards/Reward.h"
#include "game/items/rewards/RewardsSettings.h"

namespace Dustreach {

class ILocationResourcesPool;
class ILocationResourcesPoolProvider;
class IStatisticsStorage;
class ScenesModel;
class SettingsModel;
struct ItemSettings;

/// Turns the numbers of rewards into items. A number that has no settings is logged and left out.
class RewardsFactory {
public:
    RewardsFactory(InventoryModel& inventory, const ScenesModel& scenes, const SettingsModel& settings,
        const IStatisticsStorage& statistics, const RewardsSettings& rewardsSettings,
        const ILocationResourcesPoolProvider& resourcesPoolProvider);

    /// Draws their items now.
    [[nodiscard]] RewardList CreateRewards(const std::vector<int>& ids) const;
    [[nodiscard]] RewardList CreateRewards(const std::vector<RewardsSerializable>& stored) const;
    // `stored` is null for a new reward. The mission code passes settings that live on its own
    // stack, so a reward must not keep a reference to them.
    [[nodiscard]] Ref<Reward> CreateReward(
        const RewardSettings& settings, const RewardsSerializable* stored = nullptr) const;

private:
    [[nodiscard]] ItemAmounts Draw(const RewardSettings& settings) const;
    [[nodiscard]] ItemTypeAmountPair DrawResource(const RandomItemsRewardSettings& settings) const;
    [[nodiscard]] ItemTypeAmountPair DrawOfCategory(const RandomItemsOfCategoryRewardSettings& settings) const;
    [[nodiscard]] ItemTypeAmountPair CountCoins(const CoinsRewardSettings& settings) const;
    [[nodiscard]] bool Passes(ResourceType filter, ItemId id) const;
    [[nodiscard]] const ILocationResourcesPool& CurrentPool() const;

    InventoryModel& _inventory;
    const ScenesModel& _scenes;
    const SettingsModel& _settings;
    const IStatisticsStorage& _statistics;
    // The daily missions hand in the pool from their own settings, so a number has meaning within
    // this pool.
    const RewardsSettings& _rewardsSettings;
    const ILocationResourcesPoolProvider& _resourcesPoolProvider;
};

}
