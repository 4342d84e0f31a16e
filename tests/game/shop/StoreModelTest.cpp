/*
 * Buys products through the store model in the real game and checks the grants, the first-purchase
 * bonuses, the saved flags and the reported errors. Buy takes the ordinary path of a product,
 * while BuyForBuilding hands over a pack made for one building. The recorded movements show what
 * was granted and in which order. Restarts, several of them crashes, show what had been saved by
 * then. Remote configuration, content files and stored text have to be in place before the game
 * starts.
 */
#include "game/shop/StoreModel.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/shop/packs/ResourcesPack.h"
#include "game/shop/processors/ResourcesPackPurchaseProcessor.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using enum StoreProductName;
using Gameplay::UpgradableObjectId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StoreModelTest : public ItemsTest {
protected:
    [[nodiscard]] StoreModel& Shop() const { return Get<StoreModel>(); }

    // Relies on the store answering before BuyProduct returns. The callback writes to a local
    // variable, and value() throws if there was no answer.
    bool Buy(StoreProductName product)
    {
        std::optional<bool> result;
        Shop().BuyProduct(product, [&](bool wasGranted) { result = wasGranted; });
        return result.value();
    }

    void BuyForBuilding(StoreProductName product, UpgradableObjectId building)
    {
        // The product must have settings in the remote configuration, because the result of Get is
        // dereferenced at once.
        const ResourcesPack pack(
            *Settings().Remote().ResourcesPacks().Get(product), Settings(), Inventory(), Get<StatisticsModel>());
        Shop().BuyUpgradableResourcesPack(building, 0, pack);
    }

    // Adds up all kinds of draft, so a test can check the total without knowing which kinds were
    // granted.
    [[nodiscard]] int DraftsHeld() const
    {
        int drafts = 0;
        for (const Ref<IItem>& draft : Inventory().GetItemsOfCategory(ItemCategory::Draft)) {
            drafts += draft->Amount();
        }
        return drafts;
    }
};

TEST_F(StoreModelTest, TheFirstPurchaseHasABonusAndNoneIsLostInACrash)
{
    StartGame();
    WatchMovements();
    // Each product but the last is bought twice, to tell the first purchase from the next.
    for (const StoreProductName product : {NoAds, NoAds, Gem1, Gem1, SkipTimeTicket1, SkipTimeTicket1, DoubleCoins}) {
        EXPECT_TRUE(Buy(product));
    }
    // The second no-ads purchase succeeds but gives no second gift. Gems are doubled the first
    // time, 160 against 80, and tickets get half as many again, 30 against 20. DoubleCoins moves
    // no items.
    EXPECT_THAT(_movements,
        ElementsAre("SkipTimeTicket 10 NoAdsOffer", "Gems 160 PurchasedProduct_zelvane_run_Gem1",
            "Gems 80 PurchasedProduct_zelvane_run_Gem1",
            "SkipTimeTicket 30 PurchasedProduct_zelvane_run_SkipTimeTicket1",
            "SkipTimeTicket 20 PurchasedProduct_zelvane_run_SkipTimeTicket1"));
    // The test runs no frame between the purchases and the crash, so they have to be saved as they
    // happen. The gems come to 160 + 80 = 240.
    RestartGame(Ending::Crash);

    EXPECT_EQ(Held(ItemId::Gems), 240);
    EXPECT_TRUE(Shop().WasNonConsumablePurchased(DoubleCoins));
    EXPECT_EQ(Store().GetString("FirstTimeGemPurchased_70"), "True");
    EXPECT_EQ(Store().GetString("Purchased_zelvane.run.noads"), "True");
    EXPECT_EQ(Store().GetString("WatchedChestAdDateTime_1"), "-62135596800");
    EXPECT_EQ(Store().GetString("ClaimedCoinTierOneType_"), "0");
    // The purchase flags are in the local store, as checked above, but they must stay out of the
    // updates meant for the cloud.
    for (const auto& [key, text] : Shop().SaveableData().GetUpdates(true)) {
        EXPECT_FALSE(key.starts_with("Purchased_")) << key;
    }
}

TEST_F(StoreModelTest, APurchaseThatGivesNothingFailsAndKeepsItsBonus)
{
    // These texts are valid JSON without any entries, so the built-in packs don't step in, as they
    // do for text that can't be read.
    Configure(R"({"shopGemRewards": "{}", "resourcePacks": "{}", "cpBoosterPacks": "{}"})");
    StartGame();
    WatchMovements();
    Shop().PurchaseCompleted.Subscribe(&_owner, [] { FAIL(); });
    for (const StoreProductName product : {None, Gem1, ResourcesPack1, CPBoosterPack1}) {
        EXPECT_FALSE(Buy(product)) << EnumName(product);
        // A failed purchase must not count as the first one, or the player would lose the bonus on
        // the next try.
        EXPECT_FALSE(Shop().HasAlreadyPurchased(product)) << EnumName(product);
    }
    EXPECT_THAT(_movements, IsEmpty());
    EXPECT_TRUE(Shop().IsBoosterPackAvailable(CPBoosterPack1));

    RunSeconds(0.5f);
    EXPECT_TRUE(WidgetQuery::FindByText("Failed to purchase Gems"));
    RunSeconds(1.5f);
    EXPECT_FALSE(WidgetQuery::FindByText("Failed to purchase Gems"));
    // The first three errors come from the start and the last two from the purchases. None and
    // Gem1 fail without an error in the log.
    EXPECT_THAT(TakeErrors(),
        ElementsAre("The special offer TicketsPack1 has no resources pack settings, so it is never offered.",
            "The special offer TicketsPack2 has no resources pack settings, so it is never offered.",
            "The special offer TicketsPack3 has no resources pack settings, so it is never offered.",
            "StoreProduct ResourcesPack1 can't be processed because resources pack config it was not found.",
            "StoreProduct CPBoosterPack1 can't be processed because it has no pack settings."));
}

TEST_F(StoreModelTest, APowerPackIsBackForAWholePeriodAfterTheReset)
{
    // The pack text can't be parsed, so the contents checked below are those of the built-in pack.
    Configure(R"({"daysToResetCPBoosterOffers": 2, "cpBoosterPacks": "unreadable"})");
    StartGame();
    EXPECT_TRUE(Buy(CPBoosterPack1));
    EXPECT_EQ(Held(ItemId::Coins), 12'500);
    EXPECT_EQ(DraftsHeld(), 50);
    // The purchase has to be remembered over an ordinary restart before the reset is tried.
    RestartGame();
    EXPECT_FALSE(Shop().IsBoosterPackAvailable(CPBoosterPack1));

    const DateTime reset = Shop().CPBoosterPacksResetTime();
    // Stops one second short of the reset, so that the game passes the moment while it runs. The
    // next reset then lies exactly two days after the old one.
    MoveClock(static_cast<double>(ToUnixTimeStamp(reset) - Time::UtcNow() - 1));
    RunSeconds(3.0f);
    EXPECT_EQ(Shop().CPBoosterPacksResetTime(), reset + std::chrono::days(2));
    RestartGame(Ending::Crash);
    EXPECT_TRUE(Shop().IsBoosterPackAvailable(CPBoosterPack1));
    // The packs that can't be read are reported at each start, and the built-in ones serve.
    const std::vector<std::string> errors = TakeErrors();
    // Each also accepts an empty list, so this check has to come with it.
    EXPECT_THAT(errors, testing::Not(IsEmpty()));
    EXPECT_THAT(errors, testing::Each("Json unreadable parsing failed."));
}

TEST_F(StoreModelTest, APackIsSizedByItsBuilding)
{
    // Gives the windmill one upgrade with known needs. The 30 planks and the wing below come from
    // here.
    WriteContent("settings/upgradable-objects.json",
        R"({"upgradableObjects": [{"id": "Windmill", "name": "WINDMILL", "icon": "house",
        "upgrades": [{"requiredItems": {"Plank": 30, "WindmillWing": 2}}]}]})");
    StartGame();
    const auto packs =
        Shop().GetPurchaseProcessor(StoreProductCategory::ResourcesPacks).As<ResourcesPackPurchaseProcessor>();
    WatchMovements();
    BuyForBuilding(ResourcesPack1, UpgradableObjectId::Windmill);
    EXPECT_EQ(_movements.at(0), "Plank 30 PurchasedProduct__zelvane_run_ResourcesPack1");
    EXPECT_EQ(_movements.at(1), "Coins 2500 PurchasedProduct__zelvane_run_ResourcesPack1");
    // The first pack covers the planks but not the wing, which comes with the second pack.
    EXPECT_THAT(packs->GrantedUniqueItems(), IsEmpty());
    EXPECT_FALSE(Shop().IsUpgradableResourcePackAvailable(UpgradableObjectId::Windmill));

    BuyForBuilding(ResourcesPack2, UpgradableObjectId::Windmill);
    EXPECT_THAT(packs->GrantedUniqueItems(), ElementsAre(ItemId::WindmillWing));
    // A building without settings still gets the rest of its pack.
    BuyForBuilding(ResourcesPack2, UpgradableObjectId::Cow);
    // The two windmill packs bring 30 planks each and the cow's brings none. The three gold keys
    // show that the cow's pack still gave its key.
    EXPECT_EQ(Held(ItemId::Plank), 60);
    EXPECT_EQ(Held(ItemId::KeyGold), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Upgradable object with id Cow not found in the settings!"));
}

TEST_F(StoreModelTest, GrantsAtMostFivePacksThatWereLeftPending)
{
    // Seven entries begin with 21, the ones that this purchase settles. The empty entry and the
    // one with two parts must not stop the others from being read.
    Store().SetString("UpgradableObjectsPendingResourcePacks",
        "20,6,3;;21,1,0;21,2,0;21,3,0;21,4,0;21,5,0;21,6,0;21,7,0;22,2;22,2,0");
    StartGame();
    EXPECT_TRUE(Buy(ResourcesPack2));
    EXPECT_EQ(Held(ItemId::KeyGold), 5);
    // The entries beyond the fifth are cleared along with the granted ones and don't wait for the
    // next purchase. The entry that begins with 20 is kept.
    EXPECT_EQ(Store().GetString("UpgradableObjectsPendingResourcePacks"), "20,6,3");
    // The counts show where the limit falls: the fifth entry was counted and the sixth was not.
    EXPECT_EQ(Store().GetString("ResourcesPacksPurchasesCount5_"), "1");
    EXPECT_EQ(Store().GetString("ResourcesPacksPurchasesCount6_"), "0");
    EXPECT_THAT(TakeErrors(),
        ElementsAre("ResourcesPackPurchaseProcessor.Process(): too many pending resources pack toapply (7). Only 5 "
                    "processed."));
}

}
