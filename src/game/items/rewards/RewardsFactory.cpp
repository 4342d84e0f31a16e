/*
 * Makes rewards from their settings, either drawing the items now or taking those that a saved
 * record holds. Both ways meet in CreateReward, which calls Draw only when no items were saved,
 * and Draw picks the method for the reward's type. Random draws of resources use the pool of the
 * scene that is current at that moment, so the same settings can give different items elsewhere. A
 * draw that fails is logged, and the reward is still made.
 */
#include "game/items/rewards/RewardsFactory.h"

#include "game/flow/ScenesModel.h"
#include "game/items/CoefCalculator.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/rewards/LocationResourcesPool.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

namespace {

template <class T>
const T& AnyOf(const std::vector<T>& list)
{
    // The list must not be empty, so callers check first. The size itself is passed as the upper
    // bound, which relies on Range leaving that bound out.
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

}

RewardsFactory::RewardsFactory(InventoryModel& inventory, const ScenesModel& scenes, const SettingsModel& settings,
    const IStatisticsStorage& statistics, const RewardsSettings& rewardsSettings,
    const ILocationResourcesPoolProvider& resourcesPoolProvider)
    : _inventory(inventory)
    , _scenes(scenes)
    , _settings(settings)
    , _statistics(statistics)
    , _rewardsSettings(rewardsSettings)
    , _resourcesPoolProvider(resourcesPoolProvider)
{
}

RewardList RewardsFactory::CreateRewards(const std::vector<int>& ids) const
{
    RewardList rewards;
    for (const int id : ids) {
        // An id without settings is skipped, so the result can be shorter than the ids and
        // positions need not match.
        if (const RewardSettings* settings = _rewardsSettings.Get(id)) {
            rewards.push_back(CreateReward(*settings));
        }
    }
    return rewards;
}

RewardList RewardsFactory::CreateRewards(const std::vector<RewardsSerializable>& stored) const
{
    RewardList rewards;
    for (const RewardsSerializable& record : stored) {
        // The settings are needed even when the items were saved; a record whose id is no longer
        // listed is dropped.
        if (const RewardSettings* settings = _rewardsSettings.Get(record.rewardId)) {
            rewards.push_back(CreateReward(*settings, &record));
        }
    }
    return rewards;
}

Ref<Reward> RewardsFactory::CreateReward(const RewardSettings& settings, const RewardsSerializable* stored) const
{
    // A saved list that is present but empty still counts as saved, so such a reward isn't drawn
    // again.
    return Make<Reward>(_inventory, settings.id, stored && stored->items ? *stored->items : Draw(settings));
}

ItemAmounts RewardsFactory::Draw(const RewardSettings& settings) const
{
    switch (settings.Type()) {
    // A dynamic_cast to a reference throws std::bad_cast on a mismatch, so the value of Type must
    // agree with the class of the settings in every case.
    case RewardType::RandomItems: return {DrawResource(dynamic_cast<const RandomItemsRewardSettings&>(settings))};
    case RewardType::RandomItemsOfCategory:
        return {DrawOfCategory(dynamic_cast<const RandomItemsOfCategoryRewardSettings&>(settings))};
    case RewardType::Coins: return {CountCoins(dynamic_cast<const CoinsRewardSettings&>(settings))};
    case RewardType::Items: break;
    }
    const auto& fixed = dynamic_cast<const ItemRewardSettings&>(settings);
    if (fixed.itemId == ItemId::Undefined) {
        OrvoLogger::LogError("ItemReward.ctr(): item id in settings is undefined");
        return {};
    }
    return {{fixed.itemId, fixed.amount}};
}

ItemTypeAmountPair RewardsFactory::DrawResource(const RandomItemsRewardSettings& settings) const
{
    const std::vector<ResourceIdMaxAmountPair>& resources = CurrentPool().Resources();
    if (resources.empty()) {
        OrvoLogger::LogError("An attempt to generate a reward for the scene, which has no resource set in the config.");
        return {};
    }
    const auto& [id, maxAmount] = AnyOf(resources);
    if (id == ItemId::Undefined) {
        OrvoLogger::LogError("RandomItemsReward.GenerateReward(): random resource item id is undefined.");
        // No coins at all: a defined item that pays nothing.
        return {ItemId::Coins, 0};
    }
    // The percent is a fraction, with 0.1 for a tenth. The result is cut down before RoundToInt,
    // which then only converts: a tenth of 55 is 5.5 and pays 5, and a tenth of 9 pays 0.
    return {id, RoundToInt(std::trunc(settings.percent * static_cast<float>(maxAmount)))};
}

ItemTypeAmountPair RewardsFactory::DrawOfCategory(const RandomItemsOfCategoryRewardSettings& settings) const
{
    const ILocationResourcesPool& pool = CurrentPool();
    std::vector<ItemId> candidates;
    for (const ItemSettings* item : _settings.Local().Items().All()) {
        // The pool limits resources only; items of other categories can be drawn in any location.
        const bool isFoundHere = item->category != ItemCategory::Resource || pool.HasItemId(item->id);
        if (item->category == settings.itemCategory && isFoundHere && Passes(settings.filter, item->id)) {
            candidates.push_back(item->id);
        }
    }
    if (candidates.empty()) {
        OrvoLogger::LogError(
            "An attempt to generate a reward item of category, which has no resource set in the config.");
        return {};
    }
    return {AnyOf(candidates), settings.amount};
}

ItemTypeAmountPair RewardsFactory::CountCoins(const CoinsRewardSettings& settings) const
{
    const Coefficients& coefficients = _settings.Remote().CoefficientRemote().GetCoefficients();
    // The amount follows the expeditions completed at the time of drawing. Once the items are
    // saved with the reward, later expeditions don't change it.
    return {ItemId::Coins,
        CoefCalculator::CalculateCoinsPerMinute(
            _statistics.CompletedExpeditionsTotalCount(), settings.minutes, coefficients)};
}

bool RewardsFactory::Passes(ResourceType filter, ItemId id) const
{
    const bool isCraftable = _settings.Local().Craft().Get(id, true) != nullptr;
    // For a filter other than Any, both sides must agree: Craftable needs an entry in the craft
    // settings, and the rest need there to be none.
    return filter == ResourceType::Any || isCraftable == (filter == ResourceType::Craftable);
}

const ILocationResourcesPool& RewardsFactory::CurrentPool() const
{
    bool isListed = false;
    // The flag is ignored: a scene that isn't listed uses whichever pool the provider falls back
    // to.
    return _resourcesPoolProvider.Get(_scenes.CurrentScene(), isListed);
}

}
