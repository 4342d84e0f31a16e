/*
 * Checks how reward ids from the settings become rewards that pay items, and how a drawn reward is
 * stored and read back. The fixture parses a small reward table and a resource pool that holds tin
 * alone, then starts the game and takes the errors from parsing, so that each test sees just its
 * own. Random rewards draw from the pool handed to the factory, which makes their outcome
 * predictable with tin alone.
 */
#include "game/items/rewards/RewardsFactory.h"
#include "game/flow/ScenesModel.h"
#include "game/items/rewards/LocationResourcesPool.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/PlexoraConfig.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using testing::ElementsAre;

namespace {

class RewardsFactoryTest : public ItemsTest {
protected:
    RewardsFactoryTest()
    {
        // Id 0 is given to gems and again to coins; the gems come first and win, as the first
        // test's movements show.
        FromJsonText(
            R"({"items": [{"id": 0, "itemId": "Gems", "amount": 20}, {"id": 1, "itemId": "Moonshine", "amount": 1}],
            "randomItems": [{"id": 10, "percent": 0.1}],
            "randomItemsOfCategory": [{"id": 20, "itemCategory": "Resource", "amount": 3, "filter": "NotCraftable"},
                {"id": 21, "itemCategory": "Resource", "amount": 3, "filter": "Craftable"}],
            "coins": [{"id": 30, "minutes": 10}, {"id": 0, "minutes": 999}]})",
            _rewards);
        FromJsonText(
            R"({"locations": [{"location": "FortScene", "resources": [{"resource": "Tin", "maxAmount": 55}]}]})",
            _tinOnly);
        StartGame();
        // The settings name an item that no longer exists, and list reward 0 twice: both are reported as read.
        EXPECT_THAT(TakeErrors(), ElementsAre("Can't parse Moonshine enum value", "Duplicate reward with id 0 found."));
    }

    // The pool is a parameter because the last test swaps the tin for the game's own pools.
    [[nodiscard]] RewardsFactory FactoryWith(const ILocationResourcesPoolProvider& pools) const
    {
        return {Inventory(), Get<ScenesModel>(), Settings(), Get<StatisticsModel>(), _rewards, pools};
    }

    RewardsSettings _rewards;
    LocationResourcesWrapper _tinOnly;
};

TEST_F(RewardsFactoryTest, PaysEachKindAndNothingForWhatCannotBeDrawn)
{
    WatchMovements();
    for (const Ref<Reward>& reward : FactoryWith(_tinOnly).CreateRewards({0, 1, 99, 10, 20, 21, 30})) {
        reward->Apply("Test");
    }
    // Of seven ids four pay. Id 10 takes 0.1 of tin's maximum of 55, which is 5.5 cut to 5, and id
    // 20 pays its fixed 3. The unreadable item, the unknown id 99 and the craftable draw from a
    // pool of tin lead to errors and no movement.
    EXPECT_THAT(_movements, ElementsAre("Gems 20 Test", "Tin 5 Test", "Tin 3 Test", "Coins 83 Test"));
    EXPECT_THAT(TakeErrors(),
        ElementsAre("ItemReward.ctr(): item id in settings is undefined", "Reward with id 99 was not found.",
            "An attempt to generate a reward item of category, which has no resource set in the config.",
            "There is no settings for item with id Undefined"));
}

TEST_F(RewardsFactoryTest, AStoredRewardKeepsWhatWasDrawn)
{
    const std::string text = ToJsonText(FactoryWith(_tinOnly).CreateRewards(std::vector{30}).at(0)->ToSerializable());
    // The stored form holds the drawn amount beside the reward id; item 700 is coins.
    EXPECT_EQ(text, R"({"_rewardId":30,"_items":[{"_id":700,"_amount":83}]})");

    // Coins by the minute are worth more after more expeditions, so the same reward drawn now
    // gives a different amount than the stored one.
    Get<StatisticsModel>().SetCompletedExpeditionsTotalCount(100);
    std::vector<RewardsSerializable> stored;
    // The first entry carries its items and is restored with 83. The second has an id alone and is
    // drawn anew at 167.
    FromJsonText(fmt::format(R"([{}, {{"_rewardId": 30}}])", text), stored);
    const RewardList rewards = FactoryWith(_tinOnly).CreateRewards(stored);
    EXPECT_EQ(rewards.at(0)->GetItems().at(0).amount, 83);
    EXPECT_EQ(rewards.at(1)->GetItems().at(0).amount, 167);
}

TEST_F(RewardsFactoryTest, TheBuiltInPoolsServeBothFilters)
{
    // No remote value is configured here, so this parses the pools that the game brings along.
    const auto pools = PlexoraConfig::Parse<LocationResourcesPool>(&RemoteGameConfig::battlePassResourcesPool);
    const RewardList rewards = FactoryWith(pools).CreateRewards({20, 21});
    // Several resources may be drawn here, so the check asks for some real item. The craftable
    // filter leads to nails.
    EXPECT_NE(rewards.at(0)->GetItems().at(0).id, ItemId::Undefined);
    EXPECT_EQ(rewards.at(1)->GetItems().at(0).id, ItemId::Nail);
}

}
