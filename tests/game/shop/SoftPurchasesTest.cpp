/*
 * Runs the shop's chest and coin purchases in the real game and checks what they take, give,
 * announce and save. A test lays its remote configuration before the game starts, because bad
 * numbers are replaced and reported by then. Payments are read from the recorded movements, events
 * through subscriptions owned by the fixture's owner, and saved state from the store or after a
 * restart that ends in a crash. Daily limits are tested by jumping the wall clock around the first
 * reset hour and then running a few seconds, so that the game can notice the new time.
 */
#include "engine/widgets/WidgetQuery.h"
#include "game/models/TimeModel.h"
#include "game/shop/StoreModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using enum ShopChestsTier;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr std::int64_t Day = 24 * 60 * 60;
/// The first reset hour after the tests' start, at noon.
constexpr std::int64_t FirstReset = static_cast<std::int64_t>(EngineTest::StartUtc) + 14 * 60 * 60;

class SoftPurchasesTest : public ItemsTest {
protected:
    // Looked up again at each call, so that a test holds no reference over a restart of the game.
    [[nodiscard]] ChestPurchasesManager& Chests() const { return Get<StoreModel>().SoftPurchases().Chests(); }
    [[nodiscard]] CoinsPurchasesManager& Coins() const { return Get<StoreModel>().SoftPurchases().Coins(); }

    /// Lays one of the remote configuration's JSON texts over it.
    void ConfigureText(std::string_view key, std::string_view text)
    {
        // The value has to be a string that itself contains JSON. Building it with Json escapes
        // the inner quotes, so the tests can write the text plainly.
        Configure(Json().Set(key, std::string(text)).ToString());
    }

    /// Runs until a video that was asked for has ended.
    void WatchVideo() { RunSeconds(10.0f); }

    /// To a moment of the wall clock, without running a frame.
    static void SetClock(double unixSeconds) { MoveClock(unixSeconds - Time::UtcNowPrecise()); }
};

TEST_F(SoftPurchasesTest, EveryTenthSpecialChestIsEpicAndTheCountSurvivesARestart)
{
    StartGame();
    Give(ItemId::KeyGold, 1);
    Give(ItemId::Gems, 2000);
    WatchMovements();
    std::vector<std::string> tries;
    Chests().ShopChestBuyTried.Subscribe(&_owner, [&](bool paid, ShopChestsTier tier, ShopChestClaimType claim) {
        tries.push_back(fmt::format("{} {} {} {}", paid, tier, claim, Held(ItemId::Gems)));
    });
    // Nine openings use up exactly what was given: the first takes the key, and the other eight
    // take 8 * 250 = 2000 gems.
    for (int opening = 0; opening < 9; ++opening) {
        EXPECT_TRUE(Chests().TryBuyShopChestTier(Tier2));
    }
    // The key pays first, and the event comes before the payment.
    EXPECT_EQ(_movements.at(0), "KeyGold -1 ShopChest_Tier2_Key");
    EXPECT_EQ(_movements.at(1), "Gems -250 ShopChest_Tier2_Gem");
    // The second opening is the first one paid in gems. Its event still sees 2000 gems, not 1750,
    // which shows that listeners run before the gems are taken.
    EXPECT_EQ(tries.at(1), "true Tier2 Gem 2000");
    EXPECT_EQ(Chests().GetRemainingChestTierTwoCountForSecuredReward(), 1);
    // The crash follows one frame later, so the count and the spent gems have to be saved by then,
    // without an orderly ending.
    RunFrames(1);
    RestartGame(Ending::Crash);

    EXPECT_EQ(Chests().GetRemainingChestTierTwoCountForSecuredReward(), 1);
    EXPECT_EQ(Held(ItemId::Gems), 0);
    Give(ItemId::Gems, 250);
    ShopChestClaimType claim = ShopChestClaimType::None;
    // This is the tenth opening. The count stood at 1, so the piece has to be epic, and the count
    // then starts again at 10.
    EXPECT_TRUE(Chests().TryOpenAgainChestClaim(Tier2, claim));
    EXPECT_EQ(claim, ShopChestClaimType::Gem);
    EXPECT_EQ(Chests().GetRandomEquipmentRarity(Tier2), Rarity::Epic);
    EXPECT_EQ(Chests().GetRemainingChestTierTwoCountForSecuredReward(), 10);
    // No gems are left for an eleventh opening. The claim still holds Gem from the call before, so
    // None shows that a refusal overwrites it.
    EXPECT_FALSE(Chests().TryOpenAgainChestClaim(Tier2, claim));
    EXPECT_EQ(claim, ShopChestClaimType::None);
    EXPECT_EQ(Held(ItemId::Gems), 0);
}

TEST_F(SoftPurchasesTest, AChestsVideoOpensItOnceForItsPeriod)
{
    StartGame();
    Give(ItemId::KeySilver, 3);
    // The videos are the reason for the badge here. Once both are watched it goes out, although
    // the three silver keys are still held.
    EXPECT_TRUE(Chests().HasAvailableUserActions());
    std::vector<std::string> watched;
    Chests().ShopChestAdvertisementWatched.Subscribe(
        &_owner, [&](bool success, ShopChestsTier tier) { watched.push_back(fmt::format("{} {}", success, tier)); });
    for (const ShopChestsTier tier : {Tier1, Tier2}) {
        Chests().TryWatchAdForShopChest(tier);
        WatchVideo();
        EXPECT_FALSE(Chests().HasClaimedShopChestTierCooldownFinished(tier)) << EnumName(tier);
    }
    EXPECT_THAT(watched, ElementsAre("true Tier1", "true Tier2"));
    // An opening paid with a video counts towards the secured piece as well: 10 becomes 9.
    EXPECT_EQ(Chests().GetRemainingChestTierTwoCountForSecuredReward(), 9);
    // Silver keys open the normal chest, but give the badge no reason.
    EXPECT_FALSE(Chests().HasAvailableUserActions());
    // The store keeps the moment at which the video comes back, as Unix seconds in text. The
    // normal chest waits for the next reset, the special one for six days more.
    EXPECT_EQ(Store().GetString("WatchedChestAdDateTime_0"), std::to_string(FirstReset));
    EXPECT_EQ(Store().GetString("WatchedChestAdDateTime_1"), std::to_string(FirstReset + 6 * Day));
    // The special chest's reset is 6 days and almost 14 hours away, and the part of a day is left
    // out.
    EXPECT_EQ(Chests().GetRemainingDaysForChestAdResetTime(Tier2), 6);

    // A second try within the period must only show a message. The list of watched videos stays as
    // it was, so no event is raised either.
    Chests().TryWatchAdForShopChest(Tier1);
    RunSeconds(0.5f);
    EXPECT_TRUE(WidgetQuery::FindByText("Not available yet."));
    EXPECT_THAT(watched, ElementsAre("true Tier1", "true Tier2"));

    // The clock stands exactly on the reset, which already counts as finished for the normal
    // chest. The special chest has to keep waiting.
    SetClock(static_cast<double>(FirstReset));
    RunSeconds(2.0f);
    EXPECT_TRUE(Chests().HasClaimedShopChestTierCooldownFinished(Tier1));
    EXPECT_FALSE(Chests().HasClaimedShopChestTierCooldownFinished(Tier2));
    // The saved time goes back to the text that a chest has when its video was not watched,
    // instead of keeping the old moment.
    EXPECT_EQ(Store().GetString("WatchedChestAdDateTime_0"), "-62135596800");
}

TEST_F(SoftPurchasesTest, AChestThatCanGiveNoPieceTakesNothing)
{
    // In the first case the configuration lists the normal chest alone, so the special one is
    // missing. In the second the special chest is listed, but its one weight names a rarity that
    // doesn't exist.
    const struct {
        const char* chests;
        const char* why;
    } cases[] = {
        {R"({"shopChestContents": [{"shopChestTier": 0, "keyId": 42, "requiredKeyAmount": 1,
            "shopChestPrice": 100, "contentRewardWeightPairs": [{"contentRarity": 0, "weight": 1}]}]})",
            "not listed"},
        {R"({"shopChestContents": [{"shopChestTier": 1, "keyId": 43, "requiredKeyAmount": 1,
            "shopChestPrice": 250, "contentRewardWeightPairs": [{"contentRarity": 9, "weight": 100}]}]})",
            "no rarity that a piece can have"},
    };
    for (const auto& [chests, why] : cases) {
        ConfigureText("shopChestTierRewards", chests);
        StartGame();
        // Gives just the difference, so that each case starts with exactly 1000 gems and one key,
        // whatever the case before has left in the save.
        Give(ItemId::Gems, 1000 - Held(ItemId::Gems));
        Give(ItemId::KeyGold, 1 - Held(ItemId::KeyGold));
        // No way of opening may raise the event, since a listener would take it for a purchase.
        Chests().ShopChestBuyTried.Subscribe(&_owner, [&why] { ADD_FAILURE() << why; });
        // Starts as something other than None, so that the check below proves that the refused
        // call has set it.
        ShopChestClaimType claim = ShopChestClaimType::Key;
        EXPECT_FALSE(Chests().TryBuyShopChestTier(Tier2)) << why;
        EXPECT_FALSE(Chests().TryOpenAgainChestClaim(Tier2, claim)) << why;
        Chests().TryWatchAdForShopChest(Tier2);
        WatchVideo();
        EXPECT_EQ(claim, ShopChestClaimType::None) << why;
        EXPECT_EQ(Held(ItemId::Gems), 1000) << why;
        EXPECT_EQ(Held(ItemId::KeyGold), 1) << why;
        EXPECT_EQ(Chests().GetRemainingChestTierTwoCountForSecuredReward(), 10) << why;
        EXPECT_TRUE(Chests().HasClaimedShopChestTierCooldownFinished(Tier2)) << why;
        EXPECT_FALSE(Chests().CanBeOpened(Tier2)) << why;
        EXPECT_THAT(TakeErrors(), Not(IsEmpty())) << why;
        EndGame();
        // Ends this case's subscription before the next case makes its own with the same owner.
        _owner.Destroy();
    }
}

TEST_F(SoftPurchasesTest, RemoteChestNumbersThatMakeNoSenseAreReplaced)
{
    // A count of 1 makes every special chest a secured one. The first purchase below therefore
    // shows which rarity replaces the 7.
    Configure(R"({"contentRarityForShopChestTierTwoSecuredReward": 7, "maxShopChestTierTwoCountForSecuredReward": 1})");
    // This is laid over the configuration above, and both stay in force.
    ConfigureText("shopChestTierRewards", R"({"shopChestContents": [
        {"shopChestTier": 1, "keyId": 43, "requiredKeyAmount": 1, "shopChestPrice": -500, "contentRewardWeightPairs": []},
        {"shopChestTier": 0, "keyId": 42, "requiredKeyAmount": 1, "shopChestPrice": 100,
         "contentRewardWeightPairs": [{"contentRarity": -1, "weight": 900}, {"contentRarity": 1, "weight": 0}]}]})");
    StartGame();
    // A negative price would pay the player: the special chest is sold as built in.
    EXPECT_EQ(Chests().GetChestPriceByTier(Tier2), 250);
    Give(ItemId::Gems, 250);
    EXPECT_TRUE(Chests().TryBuyShopChestTier(Tier2));
    EXPECT_EQ(Held(ItemId::Gems), 0);
    EXPECT_EQ(Chests().GetRandomEquipmentRarity(Tier2), Rarity::Epic);
    // Only the weight that names a rarity is left, and a weight of 0 still wins a draw of 0.
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(Chests().GetRandomEquipmentRarity(Tier1), Rarity::Uncommon);
    }
    // The order matters to ElementsAre. The normal chest is reported first, although the text
    // lists the special chest before it.
    EXPECT_THAT(TakeErrors(),
        ElementsAre("Chest Tier1 leaves out the weight 900 of rarity -1.",
            "Chest Tier2 has a negative price, key amount or cooldown, and is sold as built in.",
            "The secured rarity 7 of the special chest is no rarity, and Epic is used."));
}

TEST_F(SoftPurchasesTest, CoinTiersPayTheirMinutesOfIncomeForTheirGems)
{
    StartGame();
    EXPECT_EQ(Coins().GetCoinRewardByTier(ShopCoinsTier::CoinTierOne), 1000);
    EXPECT_EQ(Coins().GetCoinRewardByTier(ShopCoinsTier::CoinTierTwo), 3000);
    EXPECT_EQ(Coins().GetCoinRewardByTier(ShopCoinsTier::CoinTierThree), 12000);
    // One gem short of the third tier, which costs 288, and enough for the second, which costs 90.
    Give(ItemId::Gems, 287);
    WatchMovements();
    std::vector<bool> results;
    Coins().OnPurchaseCoinsCallback.Subscribe(&_owner, [&](bool paid, ShopCoinsTier) { results.push_back(paid); });
    // A refused purchase takes nothing, but it still calls back with false. That is why the
    // results at the end hold two entries for one payment.
    EXPECT_FALSE(Coins().TryConsumeGemsForCoinsTier(ShopCoinsTier::CoinTierThree));
    RunSeconds(0.5f);
    EXPECT_TRUE(WidgetQuery::FindByText("Not enough Gems"));
    EXPECT_THAT(_movements, IsEmpty());
    EXPECT_TRUE(Coins().TryConsumeGemsForCoinsTier(ShopCoinsTier::CoinTierTwo));
    EXPECT_THAT(_movements, ElementsAre("Gems -90 ShopCoin_Tier2", "Coins 3000 ShopCoin_Tier2"));
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(SoftPurchasesTest, FreeCoinsClaimedInTheSecondAfterTheResetStayClaimedForTheDay)
{
    StartGame();
    // SetClock runs no frame, so the claim below comes after the reset hour but before the running
    // game can react to it.
    SetClock(static_cast<double>(FirstReset) + 0.2);
    WatchMovements();
    Coins().TryBuyCoinsTierOne();
    EXPECT_EQ(Coins().GetClaimedFreeCoinsType(), ShopCoinTierOneType::Ad);
    // Gives the game time to handle the reset. If that wiped the claim just made, the type would
    // be Free again and the coins could be had twice.
    RunSeconds(3.0f);
    EXPECT_EQ(Coins().GetClaimedFreeCoinsType(), ShopCoinTierOneType::Ad);
    // The free claim is used up, so the same call now asks for a video, and the coins come when it
    // ends.
    Coins().TryBuyCoinsTierOne();
    WatchVideo();
    EXPECT_EQ(Coins().GetClaimedFreeCoinsType(), ShopCoinTierOneType::Depleted);
    EXPECT_FALSE(Coins().HasAvailableUserActions());
    // Both claims are recorded as a payment of 0 gems followed by the coins, with a source that
    // tells the free one from the video.
    EXPECT_THAT(_movements,
        ElementsAre("Gems 0 ShopCoin_Tier1_Free", "Coins 1000 ShopCoin_Tier1_Free", "Gems 0 ShopCoin_Tier1_Ad",
            "Coins 1000 ShopCoin_Tier1_Ad"));
    RestartGame(Ending::Crash);
    EXPECT_EQ(Coins().GetClaimedFreeCoinsType(), ShopCoinTierOneType::Depleted);

    // One day after the reset that was used, the tier has to go from Depleted back to Free.
    SetClock(static_cast<double>(FirstReset + Day));
    RunSeconds(3.0f);
    EXPECT_EQ(Coins().GetClaimedFreeCoinsType(), ShopCoinTierOneType::Free);
}

TEST_F(SoftPurchasesTest, NegativeCoinStatsFallBackToTheBuiltInOnes)
{
    // One negative value discards the whole set, valid fields included: the third tier costs the
    // built-in 288 and not the 1 given here.
    ConfigureText("shopCoinConversionStats", R"({"tierOneCoinTime": -120, "tierTwoCoinTime": 1,
        "tierThreeCoinTime": 1, "secondTierSoftCurrencyCost": 1, "thirdTierSoftCurrencyCost": 1})");
    StartGame();
    EXPECT_EQ(Coins().GetCoinRewardByTier(ShopCoinsTier::CoinTierOne), 1000);
    EXPECT_EQ(Coins().GetCoinPriceByTier(ShopCoinsTier::CoinTierThree), 288);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("coin stats have a negative value")));
}

}
