/*
 * Checks the battle pass over its whole life: reading the settings, counting tokens, claiming
 * stages, buying tiers, saving, and moving on to the next season. Most rules are tried on a season
 * of three short stages, which is configured before the game starts. Tokens are held as an
 * inventory item, and the claims and purchases of the current season are stored together as one
 * text. Tests often run a frame and then crash the game, to show that progress doesn't depend on
 * an orderly end.
 */
#include "game/meta/pass/BattlePassModel.h"
#include "game/models/TimeModel.h"
#include "game/shop/StoreModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using namespace Dustreach::BattlePass;
using enum BattlePassTierType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Three short stages of 100, 120 and 140 tokens; the free tier pays wood, the paid one gems.
constexpr std::string_view ShortSeason = R"({"durationDays": 30, "requirements": [100, 120, 140],
    "rewards": {"items": [{"id": 0, "itemId": "Wood", "amount": 5}, {"id": 1, "itemId": "Gems", "amount": 2}]},
    "tiers": [{"tier": "TierOne", "stages": [{"rewards": [0]}, {"rewards": [0]}, {"rewards": [0]}]},
              {"tier": "TierTwo", "productName": "BattlePassOne",
               "stages": [{"rewards": [1]}, {"rewards": [1]}, {"rewards": [1]}]}]})";

class BattlePassModelTest : public ItemsTest {
protected:
    [[nodiscard]] BattlePassModel& Pass() const { return Get<BattlePassModel>(); }
    // GetTier gives null for a tier that was left out, so this helper is for tiers the season has.
    // The reference belongs to the current season and should be fetched again after a reset.
    [[nodiscard]] const BattlePassTier& Tier(BattlePassTierType type) const
    {
        return *Pass().CurrentBattlePass().GetTier(type);
    }

    void StartWithShortSeason()
    {
        // The season is passed as JSON text inside a JSON string, so its quotes have to be
        // escaped; Json does that.
        Configure(fmt::format(R"({{"battlePasses": {}}})", Json(ShortSeason).ToString()));
        StartGame();
    }

    [[nodiscard]] std::vector<int> ClaimedBy(BattlePassTierType type) const
    {
        std::vector<int> claimed;
        // Indexes count from 0, unlike the requirement index that the settings return.
        for (const Ref<BattlePassTierStage>& stage : Tier(type).Stages()) {
            if (stage->IsClaimed()) {
                claimed.push_back(stage->Index());
            }
        }
        return claimed;
    }

    [[nodiscard]] static BattlePassSettings Read(std::string_view text)
    {
        BattlePassSettings settings;
        EXPECT_TRUE(TryParse::Json(text, settings));
        return settings;
    }

    [[nodiscard]] std::string SavedSeason() { return Store().GetString("CurrentBattlePass"); }
};

TEST_F(BattlePassModelTest, AStageIsReachedAtTheSumOfTheRequirementsUpToIt)
{
    const BattlePassSettings settings = Read(ShortSeason);
    const struct {
        int tokens;
        // The sums are 100, 220 and 360. The index is one more than the number of stages reached,
        // so 220 tokens give 3 and anything from 360 on gives 4, one past the last stage.
        int index;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {219, 2}, {220, 3}, {359, 3}, {360, 4}, {10'000, 4}};
    for (const auto& [tokens, index] : cases) {
        EXPECT_EQ(settings.GetRequirementIndex(tokens), index) << tokens << " tokens";
    }
    StartGame();
    const BattlePassSettings& shipped = Pass().Settings();
    // The game's own 30 stages add up to 5700 tokens, so one token less still falls within the
    // last stage.
    EXPECT_EQ(shipped.GetRequirementIndex(5'699), 30);
    EXPECT_EQ(shipped.GetRequirementIndex(5'700), 31);
    const auto& stages = Tier(TierThree).Stages();
    ASSERT_EQ(stages.size(), 30u);
    EXPECT_EQ(stages[0]->TokensRequirement(), 100);
    // A stage reports the running sum, not its own share.
    EXPECT_EQ(stages[4]->TokensRequirement(), 700);
    EXPECT_EQ(stages[29]->TokensRequirement(), 5'700);
    EXPECT_EQ(Tier(TierTwo).Price(), "$4.99");
    EXPECT_EQ(Tier(TierThree).Price(), "$19.99");
}

TEST_F(BattlePassModelTest, TierNamesAreReadInTheirOwnCaseAndSettingsAreChecked)
{
    const BattlePassSettings settings = Read(R"({"durationDays": 0, "requirements": [100, 120],
        "tiers": [{"tier": "TierTwo", "stages": [{"rewards": [7]}, {}]},
                  {"tier": "tiertwo", "productName": "BattlePassOne", "stages": [{}]},
                  {"tier": "TierTwo", "productName": "BattlePassTwo", "stages": [{}, {}]}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't parse tiertwo enum value"));
    ASSERT_EQ(settings.Tiers().size(), 3u);
    // A tier without a product name reads as None.
    EXPECT_EQ(settings.Tiers()[0].ProductName(), StoreProductName::None);
    // The lower-case name isn't recognised, and the entry falls back to TierOne while keeping its
    // other fields.
    EXPECT_EQ(settings.Tiers()[1].Tier(), TierOne);
    EXPECT_EQ(settings.Tiers()[1].ProductName(), StoreProductName::BattlePassOne);
    // Of two entries of one tier, the first counts.
    EXPECT_EQ(settings.Get(TierTwo)->ProductName(), StoreProductName::None);
    EXPECT_EQ(settings.Get(TierThree), nullptr);
    // Empties the log, so that what follows comes from the validator alone.
    TakeErrors();

    BattlePassSettingsValidator::Validate(settings);
    // The mismatch is the misread entry's: one stage against two requirements. Both TierTwo
    // entries have two stages and raise no such error.
    EXPECT_THAT(TakeErrors(),
        ElementsAre("Battle passes duration is 0", "Reward with id 7 was not found.",
            "Battle pass TierOne has 1 stages but 2 requirements"));
}

TEST_F(BattlePassModelTest, ARemoteSeasonThatDoesNotParseGivesWayToTheBuiltInOne)
{
    // The outer JSON is sound; just the season's text within it can't be parsed.
    Configure(R"({"battlePasses": "{not json"})");
    StartGame();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("{not json parsing failed.")));
    ASSERT_TRUE(Pass().HasBattlePass());
    EXPECT_EQ(Pass().CurrentBattlePass().StagesCount(), 30);
    EXPECT_EQ(Pass().CurrentBattlePass().Tiers().size(), 3u);
}

TEST_F(BattlePassModelTest, TheFirstSeasonOwnsOnlyTheFreeTierAndCountsTokens)
{
    // A purchase flag in the store from before the first season doesn't make a paid tier owned.
    Store().SetString("FirstTimeGemPurchased_90", "True");
    StartGame();
    const auto& season = Pass().CurrentBattlePass();
    EXPECT_EQ(season.Number(), 0);
    // Thirty days from the moment that loading ended.
    const std::int64_t seasonEnd = static_cast<std::int64_t>(StartUtc) + 30 * 86'400;
    // Loading takes a little time, hence a margin of five seconds and not one exact moment.
    EXPECT_GE(ToUnixTimeStamp(season.ResetTime()), seasonEnd);
    EXPECT_LE(ToUnixTimeStamp(season.ResetTime()), seasonEnd + 5);
    EXPECT_EQ(season.Name(), "The Long Trail");
    EXPECT_TRUE(Tier(TierOne).IsPurchased());
    EXPECT_FALSE(Tier(TierTwo).IsPurchased());
    EXPECT_FALSE(Tier(TierThree).IsPurchased());
    EXPECT_EQ(Pass().GetLowestUnclaimedStageIndex(), -1);

    std::vector<int> progress;
    Pass().ProgressChanged.Subscribe(&_owner, [&](int tokens) { progress.push_back(tokens); });
    Give(ItemId::Wood, 3);
    Give(ItemId::BattlePassToken, 120);
    Give(ItemId::BattlePassToken, 100);
    // The event carries the running total, not the amount just added, and the wood doesn't raise
    // it.
    EXPECT_THAT(progress, ElementsAre(120, 220));
    EXPECT_EQ(Pass().GetLowestUnclaimedStageIndex(), 0);
}

TEST_F(BattlePassModelTest, ClaimAllTakesTheReachedStagesOfPurchasedTiersOnce)
{
    StartWithShortSeason();
    Give(ItemId::BattlePassToken, 300);
    WatchMovements();
    std::vector<int> claims;
    Pass().StageClaimed.Subscribe(&_owner, [&](const BattlePassTierStage& stage) { claims.push_back(stage.Index()); });

    EXPECT_TRUE(Pass().TryClaimAll());
    // 300 tokens pass the sums 100 and 220 but not 360, so two stages are due. The paid tier isn't
    // owned and is left out.
    EXPECT_THAT(claims, ElementsAre(0, 1));
    EXPECT_THAT(_movements, ElementsAre("Wood 5 BattlePassReward_0_0_0", "Wood 5 BattlePassReward_0_0_1"));
    EXPECT_THAT(ClaimedBy(TierTwo), ElementsAre());
    // With -1 nothing is left to claim: the paid tier's reached stages don't count while it isn't
    // bought.
    EXPECT_EQ(Pass().GetLowestUnclaimedStageIndex(), -1);
    EXPECT_FALSE(Pass().TryClaimAll());
    EXPECT_EQ(claims.size(), 2u);

    // A claimed stage is not paid twice.
    Pass().Claim(*Tier(TierOne).Stages()[0]);
    EXPECT_THAT(TakeErrors(), ElementsAre("An attempt to claim battle pass item which is already claimed: TierOne, 0"));
    EXPECT_EQ(Held(ItemId::Wood), 10);

    // This frame lets the claims be saved before the crash.
    RunFrames(1);
    RestartGame(Ending::Crash);
    // The store holds numbers: tier 0 is purchased and has stages 0 and 1 claimed, while tier 1 is
    // listed with none. Doubled braces stand for single ones in the format.
    EXPECT_EQ(SavedSeason(),
        fmt::format(R"({{"_number":0,"_resetTime":{},"_purchasedTiers":[0],"_claimedItems":)"
                    R"([{{"_tier":0,"_items":[0,1]}},{{"_tier":1,"_items":[]}}]}})",
            static_cast<std::int64_t>(StartUtc) + 30 * 86'400));
    EXPECT_THAT(ClaimedBy(TierOne), ElementsAre(0, 1));
    // What a claim pays is kept with it.
    EXPECT_EQ(Held(ItemId::Wood), 10);
    // 300 + 60 = 360 reaches the third stage exactly.
    Give(ItemId::BattlePassToken, 60);
    Pass().Claim(*Tier(TierOne).Stages()[2]);
    RunFrames(1);
    RestartGame(Ending::Crash);
    EXPECT_THAT(ClaimedBy(TierOne), ElementsAre(0, 1, 2));
    EXPECT_EQ(Held(ItemId::Wood), 15);
}

TEST_F(BattlePassModelTest, ABoughtTierIsAnnouncedBeforeItsBuyerHears)
{
    StartWithShortSeason();
    Give(ItemId::BattlePassToken, 100);
    // The free stage is claimed first, so that the unclaimed index of 0 after the purchase can
    // come just from the paid tier.
    Pass().TryClaimAll();
    std::vector<std::string> order;
    Pass().TierPurchased.Subscribe(&_owner, [&](const BattlePassTier& tier) {
        order.push_back(fmt::format("purchased {}", tier.Type()));
        // One purchase at a time.
        Pass().BuyTier(TierTwo, [&](bool bought) { order.push_back(fmt::format("second {}", bought)); });
    });
    Pass().BuyTier(TierTwo, [&](bool bought) { order.push_back(fmt::format("bought {}", bought)); });
    EXPECT_THAT(order, ElementsAre("purchased TierTwo", "second false", "bought true"));
    EXPECT_THAT(TakeErrors(),
        ElementsAre("An attempt to purchase battle pass tier TierTwo, while a tier TierTwo purchase is already in "
                    "progress"));
    EXPECT_TRUE(Tier(TierTwo).IsPurchased());
    EXPECT_EQ(Pass().GetLowestUnclaimedStageIndex(), 0);

    // No frame is run before this crash, so the purchase has to be saved as it is made.
    RestartGame(Ending::Crash);
    EXPECT_TRUE(Tier(TierTwo).IsPurchased());
}

TEST_F(BattlePassModelTest, ASeasonEndTakesTheTokensAndThePaidTiersAtOnce)
{
    StartWithShortSeason();
    Give(ItemId::BattlePassToken, 250);
    Pass().BuyTier(TierTwo, {});
    Pass().TryClaimAll();
    // Taken before the reset and kept through the season change, to look at the old stage
    // afterwards.
    const Ref<BattlePassTierStage> held = Tier(TierTwo).Stages()[0];
    int resets = 0;
    Pass().Reset.Subscribe(&_owner, [&] { ++resets; });

    MoveClock(30 * 86'400);
    // Waits for the event for a little over a second, which leaves time for the next check of the
    // season's end.
    ASSERT_TRUE(RunUntil([&] { return resets > 0; }, 1.1f));
    EXPECT_EQ(resets, 1);
    // The old season's stages stay whole for whoever still holds them.
    EXPECT_TRUE(held->IsClaimed());
    EXPECT_EQ(Pass().CurrentBattlePass().Number(), 1);
    EXPECT_EQ(Held(ItemId::BattlePassToken), 0);
    EXPECT_FALSE(Tier(TierTwo).IsPurchased());
    EXPECT_THAT(ClaimedBy(TierOne), ElementsAre());
    RunFrames(1);
    RestartGame(Ending::Crash);
    EXPECT_EQ(Pass().CurrentBattlePass().Number(), 1);
    EXPECT_EQ(Held(ItemId::BattlePassToken), 0);
    EXPECT_FALSE(Tier(TierTwo).IsPurchased());

    // A season that ends while the game is closed is over for good, however soon the game stops again.
    Give(ItemId::BattlePassToken, 40);
    Pass().BuyTier(TierTwo, {});
    RunFrames(1);
    // The game is closed for a whole season. The next line reads the number with no frame in
    // between, so the change has to happen during the start, and the crash after that shows that
    // it was saved too.
    RestartGame(Ending::Quit, 30 * 86'400);
    EXPECT_EQ(Pass().CurrentBattlePass().Number(), 2);
    RestartGame(Ending::Crash);
    EXPECT_EQ(Pass().CurrentBattlePass().Number(), 2);
    EXPECT_EQ(Held(ItemId::BattlePassToken), 0);
    EXPECT_FALSE(Tier(TierTwo).IsPurchased());
}

TEST_F(BattlePassModelTest, APlayerAwayForSeasonsCatchesUpOneSeasonACheck)
{
    StartWithShortSeason();
    EndGame();
    RestartEngine();
    // The extra 30 days put the saved end at one season after the test's starting time, with 95
    // days gone by since.
    MoveClock(95 * 86'400 + 30 * 86'400);
    const std::int64_t lastEnd = static_cast<std::int64_t>(Time::UtcNow()) - 95 * 86'400;
    // Saved while no game is running, so that the next start loads it.
    Store().SetString("CurrentBattlePass", fmt::format(R"({{"_number":4,"_resetTime":{}}})", lastEnd));
    StartGame();
    // One season is caught up per check, so the game has to run long enough for four of them.
    RunSeconds(4.1f);
    // Four seasons of 30 days each, counted from the end of the one saved.
    EXPECT_EQ(Pass().CurrentBattlePass().Number(), 8);
    // After three seasons 90 of the 95 days are covered, so a fourth is needed and ends 25 days
    // from now. Counting from the saved end keeps the seasons on their old rhythm instead of
    // restarting at the present moment.
    EXPECT_EQ(ToUnixTimeStamp(Pass().CurrentBattlePass().ResetTime()), lastEnd + 4 * 30 * 86'400);
}

TEST_F(BattlePassModelTest, ASavedSeasonThatDoesNotParseStartsTheFirstAgain)
{
    Store().SetString("CurrentBattlePass", "{broken");
    // The purchase flag doesn't bring back a tier when the saved season is lost.
    Store().SetString("FirstTimeGemPurchased_91", "True");
    StartGame();
    EXPECT_THAT(TakeErrors(), Contains("Json {broken parsing failed."));
    EXPECT_EQ(Pass().CurrentBattlePass().Number(), 0);
    EXPECT_FALSE(Tier(TierThree).IsPurchased());
}

TEST_F(BattlePassModelTest, ATierWithoutItsTitleIsLeftOut)
{
    // Titles are given for two of the three tiers, and the one in the middle is missing.
    WriteContent("settings/battle-passes.json", R"({"passes": [{"name": "Dry Season", "sprite": "flag"}],
        "tiers": [{"tier": "TierOne", "name": "Free"}, {"tier": "TierThree", "name": "Gold"}]})");
    StartGame();
    EXPECT_THAT(TakeErrors(), Contains("Battle pass tier TierTwo settings not found!"));
    ASSERT_EQ(Pass().CurrentBattlePass().Tiers().size(), 2u);
    EXPECT_EQ(Pass().CurrentBattlePass().GetTier(TierTwo), nullptr);
    Give(ItemId::BattlePassToken, 100);
    // The remaining tiers still work: 100 tokens reach the first stage of the free one.
    EXPECT_TRUE(Pass().TryClaimAll());
}

}
