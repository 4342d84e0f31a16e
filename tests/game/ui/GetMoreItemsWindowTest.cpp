/*
 * Runs a real game and checks two ways of getting more of an item: the window that tops it up for
 * videos or gems, and a boost bought once in the store. The window tests set the held amounts
 * first, open the window over a required amount, then tap widgets by name and read texts, colours
 * and the inventory. The boost test works on view models alone, with no window.
 */
#include "game/ui/shop/GetMoreItemsWindow.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/bridges/PlexoraModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/shop/ItemForeverBoostButton.h"
#include "game/ui/shop/ShopWindow.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;
using testing::ElementsAre;

class GetMoreItemsWindowTest : public ItemsTest {
protected:
    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }
    [[nodiscard]] bool IsOpen() const { return Get<UIModel>().GetWindow<GetMoreItemsWindow>() != nullptr; }

    // The view model is built inside the callback, once the window exists. The assertion at the
    // end leaves only this helper, so a test goes on even after the window failed to open.
    void Open(ItemId item, int required)
    {
        Get<UIModel>().ShowWindow<GetMoreItemsWindow>(
            &_owner, ShowInHierarchyStrategy::OnTop, [this, item, required](GetMoreItemsWindow& window) {
                window.Init(
                    Make<GetMoreItemsWindowViewModel>(item, required, AdPlacement::rew_GetResourcesForExpedition,
                        Settings(), Inventory(), Get<UIModel>(), Get<PlexoraModel>(), Get<UIFacadeModel>()));
            });
        RunSeconds(1.0f);
        ASSERT_TRUE(IsOpen());
    }

    void Tap(std::string_view name) { TapWidget(WidgetQuery::FindByName(name)); }

    // Empties the stack before filling it, which makes two movements. Call it before
    // WatchMovements, or they would join the recorded list.
    void SetHeld(ItemId id, int amount)
    {
        Inventory().Remove(id, Held(id), ResourceMovementSource::Debug);
        Give(id, amount);
    }
};

TEST_F(GetMoreItemsWindowTest, VideosTopTheItemUpUntilThereIsEnoughAndTheWindowCloses)
{
    StartGame();
    SetHeld(ItemId::Wood, 12);
    Open(ItemId::Wood, 40);
    EXPECT_TRUE(Shows("12/40") && Shows("+15"));
    // Gems buy energy alone.
    EXPECT_FALSE(WidgetQuery::FindByName("Gems"));

    Tap("Buy");
    RunSeconds(10.0f);
    EXPECT_TRUE(Shows("27/40"));
    EXPECT_TRUE(IsOpen());
    // A second video brings 27 to 42. That passes 40, so the window closes, and the two wood over
    // the need are kept.
    Tap("Buy");
    RunSeconds(10.0f);
    EXPECT_EQ(Held(ItemId::Wood), 42);
    EXPECT_FALSE(IsOpen());
}

TEST_F(GetMoreItemsWindowTest, GemsBuyEnergyWhileTheyLastAndTheBarFollowsEveryChange)
{
    StartGame();
    SetHeld(ItemId::Energy, 2);
    SetHeld(ItemId::Gems, 250);
    Open(ItemId::Energy, 30);
    EXPECT_TRUE(Shows("2/30") && Shows("100"));
    WatchMovements();
    // Looks the label up again at each call and needs the window to be open.
    const auto price = [this] {
        const SceneObject& window = Get<UIModel>().GetWindow<GetMoreItemsWindow>()->Host();
        return window.FindDescendant("Price")->FindDescendant("Label")->Get<Text>().GetColor();
    };
    EXPECT_EQ(price(), Color::White());

    // At 100 gems a purchase, 250 gems pay for two and leave 50, so the third tap must change
    // nothing.
    for (int tap = 0; tap < 3; ++tap) {
        Tap("Price");
    }
    // What is left can't pay for another.
    EXPECT_EQ(price(), Color(0.784f, 0.078f, 0.047f, 1.0f));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(_movements,
        ElementsAre("Gems -100 GetMoreItemForGemsDealRequirement", "Energy 5 GetMoreItemForGemsDealReward",
            "Gems -100 GetMoreItemForGemsDealRequirement", "Energy 5 GetMoreItemForGemsDealReward"));
    // Energy from outside the window counts too: 2 + 5 + 5 + 3 = 15.
    Give(ItemId::Energy, 3);
    RunFrames(2);
    EXPECT_TRUE(Shows("15/30"));
    EXPECT_TRUE(IsOpen());
    // Short of gems, the price leads to the shop's.
    Tap("Price");
    RunSeconds(1.0f);
    EXPECT_TRUE(Get<UIModel>().GetWindow<ShopWindow>());
    EXPECT_EQ(Held(ItemId::Gems), 50);
}

TEST_F(GetMoreItemsWindowTest, ABoostIsBoughtOnceAndStaysBought)
{
    StartGame();
    const auto coins = Make<ItemForeverBoostButtonViewModel>(
        Get<StoreModel>(), Settings(), ItemId::Coins, StoreProductName::DoubleCoins);
    EXPECT_FALSE(coins->IsBought().Value());
    EXPECT_EQ(coins->Price(), Get<StoreModel>().GetPrice(StoreProductName::DoubleCoins));
    coins->HandleBuyButtonClick();
    EXPECT_TRUE(coins->IsBought().Value());

    // A second view model starts out bought, so the purchase is kept outside the first one.
    const auto again = Make<ItemForeverBoostButtonViewModel>(
        Get<StoreModel>(), Settings(), ItemId::Coins, StoreProductName::DoubleCoins);
    EXPECT_TRUE(again->IsBought().Value());
    EXPECT_EQ(again->ItemName(), Settings().Local().Items().Get(ItemId::Coins)->namePlural);
}

}
