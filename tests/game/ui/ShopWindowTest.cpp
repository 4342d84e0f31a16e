/*
 * Tests the shop on two levels: view models made straight from the game state, with no shop
 * window, for what is listed, priced and refused, and the real window for layout, sound and
 * visible labels. Settings are written before StartGame, so the test that varies them by row
 * starts and ends a game for each. Shop and claim view models made by hand are disposed of by the
 * test that made them. Purchases and claims take effect in the running game, and are read back
 * from inventory events, windows, the camera and the sound sources.
 */
#include "game/ui/shop/ShopWindow.h"
#include "audio/AudioManager.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/flow/Game.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/items/CameraMode.h"
#include "game/ui/shop/ShopWindowViewModel.h"
#include "game/ui/shop/chests/ChestClaimWindow.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using namespace Dustreach::UI;
using testing::ElementsAre;
using testing::HasSubstr;
using enum StoreProductName;

namespace {

class ShopWindowTest : public ItemsTest {
protected:
    [[nodiscard]] Ref<ShopWindowViewModel> OpenShop() const { return Make<ShopWindowViewModel>(GetGame().GetState()); }

    // The setting is itself a string that holds JSON, so the text is wrapped and escaped as a
    // value; this also lets a test store text that does not parse.
    void ConfigureText(std::string_view key, std::string_view text)
    {
        Configure(Json().Set(key, std::string(text)).ToString());
    }
};

TEST_F(ShopWindowTest, ASectionShowsFromItsTaskAndAnEmptyGemListSaysSo)
{
    const struct {
        const char* unlocks;
        bool hasGems;
        bool saysNoGems;
        bool hasChests;
    } cases[] = {
        // The new game stands at its first task.
        {R"({"tasksToUnlockShopCategories": []})", false, true, true},
        {R"({"tasksToUnlockShopCategories": [{"category": "Gems", "absoluteTaskNumber": 1}]})", false, false, true},
        {"unreadable", false, true, true},
        {R"({"tasksToUnlockShopCategories": [{"category": "Chests", "absoluteTaskNumber": 13}]})", false, true, false},
    };
    // With no gem rewards listed, the notice is what tells an open gem section from a locked one:
    // it shows in the first row, and not in the second, where gems are due from task 1.
    ConfigureText("shopGemRewards", R"({"storeGemRewards": []})");
    for (const auto& [unlocks, hasGems, saysNoGems, hasChests] : cases) {
        ConfigureText("tasksToUnlockShopCategories", unlocks);
        StartGame();
        TakeErrors();
        const Ref<ShopWindowViewModel> shop = OpenShop();
        EXPECT_EQ(!shop->AllGemViewModels().empty(), hasGems) << unlocks;
        EXPECT_EQ(shop->ShowNoGemProduct().Value(), saysNoGems) << unlocks;
        EXPECT_EQ(!shop->AllChestViewModels().empty(), hasChests) << unlocks;
        EXPECT_EQ(shop->AllCoinViewModels().size(), 3U) << unlocks;
        shop->Dispose();
        EndGame();
    }
}

TEST_F(ShopWindowTest, OnlyPowerPacksArePagedAndThePagerOpensOnTheFirstStillForSale)
{
    // A gem pack listed among the power packs, even with pack settings of its own, is not one of them.
    constexpr std::string_view look =
        R"("name": "Kit", "icon": "star", "background": "card", "backgroundDecorationColor": "gold")";
    // The same look fills each {0}, and a doubled brace comes out of fmt as a single one. Gem1
    // stands between the two packs, so dropping it moves CPBoosterPack2 from index 2 to 1.
    WriteContent("settings/power-packs.json",
        fmt::format(R"({{"boosters": [{{"resourcePackProductName": "CPBoosterPack1", {0}}},
            {{"resourcePackProductName": "Gem1", {0}}}, {{"resourcePackProductName": "CPBoosterPack2", {0}}}]}})",
            look));
    ConfigureText("cpBoosterPacks", R"({"packs": [{"productName": "CPBoosterPack1", "coinsCoefficient": 100,
        "coinsCalculationStrategy": "Raw"}, {"productName": "Gem1", "coinsCoefficient": 100,
        "coinsCalculationStrategy": "Raw"}, {"productName": "CPBoosterPack2", "coinsCoefficient": 100,
        "coinsCalculationStrategy": "Raw"}]})");
    ConfigureText("tasksToUnlockShopCategories", "{}");
    StartGame();
    // Bought before the view model is made, so that the pager already finds the first pack gone
    // when it picks its page.
    Get<StoreModel>().BuyProduct(StoreProductName::CPBoosterPack1);
    const Ref<ShopWindowViewModel> shop = OpenShop();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gem1 is not a power pack")));
    const auto& packs = shop->CPBoosters()->BoostersViewModels();
    ASSERT_EQ(packs.size(), 2U);
    EXPECT_EQ(packs[1]->Product(), StoreProductName::CPBoosterPack2);
    // Counts in the filtered list: CPBoosterPack1 at 0 is bought, so the first one still for sale
    // is 1.
    EXPECT_EQ(shop->CPBoosters()->InitialBoosterIndex(), 1);
    shop->Dispose();
}

TEST_F(ShopWindowTest, ABoughtPowerPackListsWhatItGaveAndNotThePreviewsDraws)
{
    // The page's preview drew its 50 drafts when the shop opened; the purchase draws its own.
    ConfigureText("tasksToUnlockShopCategories", "{}");
    StartGame();
    const Ref<ShopWindowViewModel> shop = OpenShop();
    ASSERT_FALSE(shop->CPBoosters()->BoostersViewModels().empty());
    // Summed by item, because one purchase may change the same item more than once.
    std::map<ItemId, int> gained;
    // The subscription spans just the click, so gains from elsewhere stay out of the sums. It must
    // end before the test does, as the handler refers to a local map.
    Inventory().ItemChanged.Subscribe(&_owner, [&](ItemId id, int amount, const std::string&) {
        if (amount > 0) {
            gained[id] += amount;
        }
    });
    shop->CPBoosters()->BoostersViewModels()[0]->HandleBuyButtonClick({});
    Inventory().ItemChanged.Unsubscribe(&_owner);
    // The items are in the inventory as soon as the click returns, but the window that lists them
    // may come later.
    ASSERT_TRUE(RunUntil([this] { return Get<UIModel>().GetWindow<RewardsWindow>() != nullptr; }, 4.0f));
    RunSeconds(1.0f);

    std::vector<std::string> expected;
    for (const auto& [id, amount] : gained) {
        // Amounts are turned into text by the item preview's own view model, so the test does not
        // fix how large numbers are written.
        expected.push_back(ItemPreviewViewModel(id, amount, Get<SettingsModel>()).Amount().Value());
    }
    std::vector<std::string> listed;
    for (const InventoryItemView* cell :
        Get<UIModel>().GetWindow<RewardsWindow>()->Host().FindAllInChildren<InventoryItemView>()) {
        // Inactive cells may be among those found, and their texts are not on screen.
        if (cell->Host().IsActiveInHierarchy()) {
            listed.push_back(cell->Host().Resolve("Body/Amount")->Get<Text>().GetText());
        }
    }
    // Keeps the comparison from passing on a nearly empty purchase.
    EXPECT_GT(gained.size(), 3U);
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
    shop->Dispose();
}

TEST_F(ShopWindowTest, AChestNamesItsRaritiesInTheirColoursAndTheOpensLeftToTheSecuredOne)
{
    ConfigureText("tasksToUnlockShopCategories", "{}");
    StartGame();
    const Ref<ShopWindowViewModel> shop = OpenShop();
    const auto& chests = shop->AllChestViewModels();
    ASSERT_EQ(chests.size(), 2U);
    // A rarity keeps its colour wherever it is named: Uncommon is #9BDB4E in both chests, and Epic
    // is #E486DC both in the list and in the line on opens left.
    EXPECT_EQ(chests[0]->InfoText().Value(), "<color=#D5D0C8>Common</color>, <color=#9BDB4E>Uncommon</color>");
    EXPECT_EQ(chests[1]->InfoText().Value(),
        "<color=#9BDB4E>Uncommon</color>, <color=#62C7F2>Rare</color>, <color=#E486DC>Epic</color>\n"
        "<size=80%>Get</size> <color=#E486DC>Epic</color> <size=80%>in</size> 10 <size=80%>opens</size>.");
    // With one key short the chest asks for gems, and the key that makes up for it turns the price at once.
    EXPECT_EQ(chests[1]->PriceText().Value(), "250");
    Give(ItemId::KeyGold, 1);
    EXPECT_EQ(chests[1]->PriceText().Value(), "1 / 1");
    EXPECT_TRUE(chests[1]->ShowKeysExclamation().Value());
    shop->Dispose();
}

TEST_F(ShopWindowTest, AChestThatCannotBeOpenedAgainSaysWhyOnce)
{
    // Only the normal chest is listed, so the special one has nothing to give.
    ConfigureText("shopChestTierRewards", R"({"shopChestContents": [{"shopChestTier": 0, "keyId": 42,
        "requiredKeyAmount": 1, "shopChestPrice": 100, "contentRewardWeightPairs": [{"contentRarity": 0, "weight": 1}]}]})");
    StartGame();
    // Tier1 is listed at a price of 100 that the new game cannot pay; Tier2 is not listed at all.
    // Each row names the other's text as well, so that a refusal giving both reasons fails.
    const struct {
        ShopChestsTier tier;
        const char* said;
        const char* unsaid;
    } cases[] = {
        {ShopChestsTier::Tier1, "Not Enough gems", "Not available yet."},
        {ShopChestsTier::Tier2, "Not available yet.", "Not Enough gems"},
    };
    for (const auto& [tier, said, unsaid] : cases) {
        const auto claim = Make<ChestClaimWindowViewModel>(GetGame().GetState(), tier, ShopChestClaimType::Ad);
        TakeErrors();
        claim->HandleOpenChestAgainPressed();
        RunSeconds(0.5f);
        EXPECT_TRUE(WidgetQuery::FindByText(said)) << said;
        EXPECT_FALSE(WidgetQuery::FindByText(unsaid)) << said;
        claim->Dispose();
        TakeErrors();
        // Lets the text go from the screen; otherwise the first row's refusal could still be found
        // when the second row checks that it is absent.
        RunSeconds(5.0f);
    }
}

TEST_F(ShopWindowTest, LeavingAChestHandsBackTheCameraOnlyIfItTookIt)
{
    // Over the inventory or another claim window the interface was already drawn by its camera, and must stay so.
    StartGame();
    Give(ItemId::KeySilver, 5);
    const struct {
        bool wasInCameraMode;
        bool opensAgain;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& [wasInCameraMode, opensAgain] : cases) {
        auto& ui = Get<UIModel>();
        if (wasInCameraMode) {
            ui.SwitchToCameraMode();
        }
        const auto claim =
            Make<ChestClaimWindowViewModel>(GetGame().GetState(), ShopChestsTier::Tier1, ShopChestClaimType::Key);
        // Making the view model is enough to have the camera, even in the row that began without
        // it.
        ASSERT_NE(ui.UICamera(), nullptr);
        if (opensAgain) {
            claim->HandleOpenChestAgainPressed();
        } else {
            claim->HandleContinueButtonPressed();
        }
        // Read before any frames are run, so the camera has to be handed back within the press
        // itself.
        EXPECT_EQ(ui.UICamera() != nullptr, wasInCameraMode) << wasInCameraMode << opensAgain;
        claim->Dispose();
        RunSeconds(2.0f);
        // A press can leave a claim window or the camera mode behind, and the next row must start
        // with neither.
        if (ui.GetWindow<ChestClaimWindow>()) {
            ui.HideWindow<ChestClaimWindow>();
            RunSeconds(1.0f);
        }
        LeaveCameraMode(GetGame().GetState());
    }
}

TEST_F(ShopWindowTest, TheFreeCoinsButtonTakesTheVideosLayoutAndSoundAfterTheFreeClaim)
{
    const auto playing = [](std::string_view effect) {
        return !AudioManager::Instance()->GetAllAudioSourcesForEffect(*Asset<SoundEffect>::Load(effect)).empty();
    };
    StartGame();
    Get<UIFacadeModel>().ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::Coins);
    RunSeconds(2.0f);
    SceneObject& shop = Get<UIModel>().GetWindow<ShopWindow>()->Host();
    const auto price = [&](std::string_view card) -> SceneObject& {
        return *shop.FindDescendant(card)->FindDescendant("Price");
    };
    const RectTransform& label = price("CoinTierOne").FindDescendant("Label")->Get<RectTransform>();
    // "FREE" across the whole button; a price in gems beside its icon.
    EXPECT_EQ(label.Size(), price("CoinTierOne").Get<RectTransform>().Size() - Vec2(5.0f, 0.0f));
    // The layout group would set the label beside an icon; with it off, the label keeps the width
    // of the button less 5.
    EXPECT_FALSE(price("CoinTierOne").Get<LayoutGroup>().IsEnabled());
    EXPECT_TRUE(price("CoinTierTwo").Get<LayoutGroup>().IsEnabled());

    TapWidget(WidgetQuery::FindByName("CoinTierOne/Pay"));
    EXPECT_TRUE(RunUntil([&] { return playing("claim"); }, 3.0f));
    // The first sound has to die away, or the last check would still hear it.
    RunSeconds(3.0f);
    // Then two lines beside the video's icon, and a sound of their own.
    EXPECT_EQ(label.Size(), Vec2(150.0f, 100.0f));
    EXPECT_EQ(label.AnchoredPosition(), Vec2(31.0f, 0.0f));
    TapWidget(WidgetQuery::FindByName("CoinTierOne/Pay"));
    // A longer limit than the first claim's 3 s, to leave room for the video.
    EXPECT_TRUE(RunUntil([&] { return playing("claim-video"); }, 15.0f));
    EXPECT_FALSE(playing("claim"));
}

TEST_F(ShopWindowTest, TheShopLaysItselfOutOnlyWhenItsContentChanges)
{
    StartGame();
    Get<UIFacadeModel>().ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::None);
    RunSeconds(1.5f);
    auto* shop = Get<UIModel>().GetWindow<ShopWindow>();
    ASSERT_TRUE(shop);
    SceneObject& sections = *shop->Host().FindDescendant("Sections");
    SceneObject& coins = *sections.FindDescendant("Coins");
    const auto top = [](const SceneObject& object) { return object.Get<RectTransform>().WorldBounds().max.y; };
    const auto left = [](const SceneObject& object) { return object.Get<RectTransform>().WorldBounds().min.x; };
    // Laid out: the coin cards stand side by side under the gems.
    EXPECT_LT(top(coins), sections.FindDescendant("Gems")->Get<RectTransform>().WorldBounds().min.y);
    const auto right = [](const SceneObject& object) { return object.Get<RectTransform>().WorldBounds().max.x; };
    EXPECT_LT(right(*coins.FindDescendant("CoinTierOne")), left(*coins.FindDescendant("CoinTierTwo")));
    // Then the column, its sections and their grids stand still, so that scrolling lays nothing out.
    for (const SceneObject* object : {&sections, &coins, coins.FindDescendant("Cards")}) {
        EXPECT_FALSE(object->Get<LayoutGroup>().IsEnabled()) << object->Name();
    }
    // Until the content changes: with the last first-purchase bonus gone, its banner goes and the coins move up.
    const float coinsTop = top(coins);
    // Copied before the purchases, because the banner is gone afterwards.
    const Rect banner = sections.FindDescendant("Bonus")->Get<RectTransform>().WorldBounds();
    // The banner stays while one of the six still has its bonus, so all six are bought.
    for (const StoreProductName gems : {Gem1, Gem2, Gem3, Gem4, Gem5, Gem6}) {
        Get<StoreModel>().BuyProduct(gems);
    }
    RunSeconds(0.5f);
    // At least the banner's height, as the gap beside it may close too.
    EXPECT_GE(top(coins), coinsTop + banner.Height());
    EXPECT_FALSE(coins.Get<LayoutGroup>().IsEnabled());
}

TEST_F(ShopWindowTest, ADealCardNamesItsAmountOnce)
{
    ConfigureText("tasksToUnlockShopCategories", "{}");
    StartGame();
    Get<UIFacadeModel>().ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::DailyDeals);
    RunSeconds(2.0f);
    const auto cardOf = [](const SceneObject* object) -> const SceneObject* {
        // Climbs from a label to the nearest ancestor whose name begins with Deal; a label outside
        // the cards ends at null and is passed over.
        for (; object; object = object->Parent()) {
            if (object->Name().starts_with("Deal")) {
                return object;
            }
        }
        return nullptr;
    };
    std::map<std::string, std::vector<std::string>> shown;
    for (const Text* label : WidgetQuery::VisibleLabels()) {
        if (const SceneObject* card = cardOf(&label->Host())) {
            shown[std::string(card->Name())].push_back(label->PlainText());
        }
    }
    // The gems' icon has its amount beneath it; a cell of drafts counts them itself, and a piece is one.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Deal0", {"+20", "FREE"}}, {"Deal1", {"5", "2500", "-50%"}}, {"Deal2", {"75", "-50%"}}};
    // A card that showed nothing gets an empty list from shown[card] and so fails here. The match
    // counts repeats, so an amount written twice fails too.
    for (const auto& [card, texts] : expected) {
        EXPECT_THAT(shown[card], testing::UnorderedElementsAreArray(texts)) << card;
    }
}

}
