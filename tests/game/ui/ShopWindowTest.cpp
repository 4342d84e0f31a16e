#include "game/flow/Game.h"
#include "game/shop/StoreModel.h"
#include "game/ui/shop/ShopWindowViewModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using namespace Dustreach::UI;

namespace {

class ShopWindowTest : public ItemsTest {
protected:
    [[nodiscard]] Ref<ShopWindowViewModel> OpenShop() const { return Make<ShopWindowViewModel>(GetGame().GetState()); }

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

TEST_F(ShopWindowTest, AChestNamesItsRaritiesInTheirColoursAndTheOpensLeftToTheSecuredOne)
{
    ConfigureText("tasksToUnlockShopCategories", "{}");
    StartGame();
    const Ref<ShopWindowViewModel> shop = OpenShop();
    const auto& chests = shop->AllChestViewModels();
    ASSERT_EQ(chests.size(), 2U);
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

}
