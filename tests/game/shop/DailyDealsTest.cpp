/*
 * Checks the daily deals of the shop: how they are drawn, paid for, renewed at the reset, saved
 * and loaded. Tests reach the deals through the store model, look them up by slot and buy them,
 * then follow item movements, events and messages on screen. Time is moved by shifting the clock
 * and running the game on, and saved deals are planted in the store before the start.
 */
#include "engine/widgets/WidgetQuery.h"
#include "game/shop/StoreModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using enum DailyDealItemType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double Day = 24.0 * 60.0 * 60.0;

class DailyDealsTest : public ItemsTest {
protected:
    [[nodiscard]] DailyDealsPurchasesManager& Deals() const { return Get<StoreModel>().SoftPurchases().DailyDeals(); }

    [[nodiscard]] std::vector<std::string> Shown() const
    {
        std::vector<std::string> deals;
        for (const Ref<DailyDeal>& deal : Deals().Deals()) {
            deals.push_back(fmt::format("{} {}", deal->Slot(), deal->ItemType()));
        }
        return deals;
    }

    // Gives null for a slot without a deal. The reset puts new deals into the slots, so a test has
    // to ask again afterwards; a reference taken earlier still points to the old deal.
    [[nodiscard]] Ref<DailyDeal> InSlot(int slot) const
    {
        for (const Ref<DailyDeal>& deal : Deals().Deals()) {
            if (deal->Slot() == slot) {
                return deal;
            }
        }
        return nullptr;
    }

    // The deals' configuration is itself JSON, passed as a string value inside the outer
    // configuration, so it has to be escaped rather than pasted in.
    void ConfigureDeals(std::string_view text) { Configure(Json().Set("DailyDeals", std::string(text)).ToString()); }
};

TEST_F(DailyDealsTest, TheGemsDealPaysThreeTimesADayAndTheSlotsRenewAtTheReset)
{
    StartGame();
    Deals().TrySetDailyDealsSeenTime();
    // The prison reaches none of the deals that need the farm or the camp.
    EXPECT_THAT(Shown(),
        ElementsAre("0 GemItem", "1 DraftItem", "2 EquipmentItem", "3 DraftItem", "4 EquipmentItem", "5 DraftItem"));
    EXPECT_TRUE(Deals().HasAvailableUserActions());
    WatchMovements();
    std::vector<std::string> events;
    Deals().DealPurchased.Subscribe(
        &_owner, [&](const DailyDeal& deal) { events.push_back(fmt::format("bought {}", deal.Slot())); });
    Deals().DealClaimed.Subscribe(
        &_owner, [&](const DailyDeal& deal) { events.push_back(fmt::format("claimed {}", deal.Slot())); });
    const Ref<DailyDeal> gems = InSlot(0);
    // The first purchase pays at once, without a video. The two after it pay when their video has
    // ended, which the ten seconds in the loop allow for.
    Deals().TryBuyDeal(*gems);
    for (int video = 0; video < 2; ++video) {
        // A second tap while the video plays starts no other.
        Deals().TryBuyDeal(*gems);
        Deals().TryBuyDeal(*gems);
        RunSeconds(10.0f);
    }
    // With three payments made the deal is claimed, so this fourth attempt adds neither a movement
    // nor an event.
    Deals().TryBuyDeal(*gems);
    EXPECT_THAT(
        _movements, ElementsAre("Gems 20 ShopDailyDealGem_", "Gems 20 ShopDailyDealGem_", "Gems 20 ShopDailyDealGem_"));
    EXPECT_THAT(events, ElementsAre("bought 0", "bought 0", "bought 0", "claimed 0"));
    // The other five deals are still unbought, but they don't raise the flag here.
    EXPECT_FALSE(Deals().HasAvailableUserActions());
    RestartGame();
    EXPECT_TRUE(InSlot(0)->IsClaimed());

    // A day on, the clock is past the reset, and the few seconds of play let the model notice it
    // and renew the slots.
    MoveClock(Day);
    RunSeconds(3.0f);
    EXPECT_FALSE(InSlot(0)->IsClaimed());
    EXPECT_TRUE(Deals().HasAvailableUserActions());
}

TEST_F(DailyDealsTest, AConfirmationLeftOpenOverTheResetBuysNothing)
{
    StartGame();
    Deals().TrySetDailyDealsSeenTime();
    const Ref<DailyDeal> yesterdays = InSlot(1);
    // Enough coins for the drafts, so a lack of money can't be what stops the purchase below.
    Give(ItemId::Coins, 20000);
    // The last gems video of the day ends after the reset: it still pays, and the gems fly from the slot's card,
    // but today's deal in that slot is not used up.
    Deals().TryBuyDeal(*InSlot(0));
    Deals().TryBuyDeal(*InSlot(0));
    RunSeconds(10.0f);
    Deals().TryBuyDeal(*InSlot(0));
    std::vector<std::string> events;
    Deals().DealPurchased.Subscribe(&_owner, [&] { events.emplace_back("bought"); });
    Deals().DealClaimed.Subscribe(&_owner, [&] { events.emplace_back("claimed"); });
    // The reset arrives while the third payment's video is still playing.
    MoveClock(Day);
    RunSeconds(10.0f);
    // All three payments of 20 arrived, the last one after the reset. It raises the purchase but
    // no claim, and today's gems deal still stands at its free first step.
    EXPECT_EQ(Held(ItemId::Gems), 60);
    EXPECT_THAT(events, ElementsAre("bought"));
    EXPECT_EQ(InSlot(0).As<DailyDealGems>()->TierType(), DailyDealGemTier::Free);
    EXPECT_FALSE(InSlot(0)->IsClaimed());
    Deals().DealPurchased.Unsubscribe(&_owner);
    Deals().DealClaimed.Unsubscribe(&_owner);
    ASSERT_NE(InSlot(1), yesterdays);
    WatchMovements();
    // Confirming the replaced deal shows a message and moves no items, and it does not claim the
    // new deal in the same slot.
    Deals().TryBuyDeal(*yesterdays);
    RunSeconds(0.5f);
    EXPECT_TRUE(WidgetQuery::FindByText("Not available yet"));
    EXPECT_THAT(_movements, IsEmpty());
    EXPECT_FALSE(InSlot(1)->IsClaimed());

    const Ref<DailyDeal> draft = InSlot(1);
    Deals().TryBuyDeal(*draft);
    // The payment appears as a negative movement of coins, followed by five of the item bought.
    const int price = draft->DiscountedPrice();
    EXPECT_THAT(_movements,
        ElementsAre(fmt::format("Coins {} DailyDeal_", -price), fmt::format("{} 5 DailyDeal_", draft->GetItemId())));
    EXPECT_TRUE(draft->IsClaimed());
}

// A draft is saved as its letter, item, configuration, discount and whether it is claimed. The
// rejected rows each break one thing, such as a gun sold as a draft, configuration 99, a discount
// of 1.5 or NaN, an unknown letter or missing fields.
TEST_F(DailyDealsTest, ASavedDealThatNoLongerFitsItsConfigurationLeavesItsSlotEmpty)
{
    // Slot 1 sells drafts (config 1) and slot 2 equipment (config 2); 800 is a draft and 650 a gun.
    const struct {
        int slot;
        const char* saved;
        bool isKept;
    } cases[] = {
        {1, "d,800,1,0.3,False", true},
        {2, "e,650,1,0,2,0.5,True", true},
        {0, "g,2,0,0,False", true},
        {1, "e,650,1,0,1,0.3,False", false},
        {1, "d,650,1,0.3,False", false},
        {2, "e,800,1,0,2,0.5,False", false},
        {2, "e,650,9,0,2,0.5,False", false},
        {2, "e,650,-1,0,2,0.5,False", false},
        {1, "d,800,99,0.3,False", false},
        {1, "d,800,1,1.5,False", false},
        {1, "d,800,1,NaN,False", false},
        {1, "x,800,1,0.3,False", false},
        {1, "d,800,1", false},
    };
    for (const auto& [slot, saved, isKept] : cases) {
        Store().SetString(fmt::format("DailyDealSlotContent_{}_", slot), saved);
        StartGame();
        const Ref<DailyDeal> deal = InSlot(slot);
        EXPECT_EQ(deal != nullptr, isKept) << saved;
        if (deal) {
            // A kept deal has to write back exactly the text it was read from, claimed or not.
            EXPECT_EQ(deal->Serialize(), saved);
        }
        // A rejected deal is reported as an error, not dropped silently, and a kept one reports
        // nothing.
        EXPECT_EQ(TakeErrors().empty(), isKept) << saved;
        EndGame();
        Store().SetString(fmt::format("DailyDealSlotContent_{}_", slot), "");
    }
}

TEST_F(DailyDealsTest, ALoadedDealIsWrittenLocallyOnlyWhenItChangesAndToTheCloudAlways)
{
    Store().SetString("DailyDealSlotContent_1_", "d,800,1,0.3,False");
    // The registered reset lies a day after the start, so none falls due while the test runs.
    Store().SetString("DailyDealsRegisteredResetDateTime", std::to_string(static_cast<std::int64_t>(StartUtc + Day)));
    StartGame();
    ModelDataBase& data = Get<StoreModel>().SaveableData();
    // Asking for the local updates uses them up, so the order of the checks below matters.
    const auto slotKeys = [&data](bool isForTheCloud) {
        std::vector<std::string> keys;
        for (const auto& [key, text] : data.GetUpdates(isForTheCloud)) {
            if (key.starts_with("DailyDealSlotContent_")) {
                keys.push_back(key + "=" + text);
            }
        }
        return keys;
    };
    EXPECT_THAT(slotKeys(true), ElementsAre("DailyDealSlotContent_1_=d,800,1,0.3,False"));
    EXPECT_THAT(slotKeys(false), IsEmpty());
    InSlot(1)->Claim();
    EXPECT_THAT(slotKeys(true), ElementsAre("DailyDealSlotContent_1_=d,800,1,0.3,True"));
    // The cloud's request just before did not use up the change: the claim is still handed out
    // locally, once, and the repeated request finds nothing.
    EXPECT_THAT(slotKeys(false), ElementsAre("DailyDealSlotContent_1_=d,800,1,0.3,True"));
    EXPECT_THAT(slotKeys(false), IsEmpty());
}

TEST_F(DailyDealsTest, PricesAreRoundedWhenDrawnAndCutWhenLoaded)
{
    // Discounts of 150 and -10 percent are dropped, which leaves 50 as the only one to draw. Deal
    // 1 falls out for its negative price and deal 2 for its negative count.
    ConfigureDeals(R"({"discountPercentagePool": [50, 150, -10], "dailyDealItems": [
        {"id": 0, "slot": 0, "dailyDealItemType": "DraftItem", "priceItemId": "Coins", "price": 7,
         "minRequiredScene": "PrisonScene", "rewardCount": 1},
        {"id": 1, "slot": 1, "dailyDealItemType": "DraftItem", "priceItemId": "Coins", "price": -7,
         "minRequiredScene": "PrisonScene", "rewardCount": 1},
        {"id": 2, "slot": 2, "dailyDealItemType": "DraftItem", "priceItemId": "Coins", "price": 7,
         "minRequiredScene": "PrisonScene", "rewardCount": -1}]})");
    StartGame();
    EXPECT_THAT(
        TakeErrors(), testing::Contains("Daily deal 1 has a negative price or count, or no rarity, and is left out."));
    Deals().TrySetDailyDealsSeenTime();
    // Only the usable deal and discount are left.
    EXPECT_THAT(Shown(), ElementsAre("0 DraftItem"));
    EXPECT_EQ(InSlot(0)->Discount(), 0.5f);
    // Half of 7 is 3.5, which a freshly drawn deal rounds to 4. After the restart the same deal
    // comes from the save and its price is cut to 3.
    EXPECT_EQ(InSlot(0)->DiscountedPrice(), 4);
    RunFrames(1);
    RestartGame();
    EXPECT_THAT(TakeErrors(), testing::Contains("The daily deals leave out the discount of 150%."));
    EXPECT_EQ(InSlot(0)->DiscountedPrice(), 3);

    // No coins were given in this test, so even the lower price can't be paid.
    Deals().TryBuyDeal(*InSlot(0));
    RunSeconds(0.5f);
    EXPECT_TRUE(WidgetQuery::FindByText("Not enough Coin"));
}

}
