/*
 * Runs a started game and checks how item amounts are shown to the player: as icons flying to a
 * destination, in the rewards window, in an equipment cell and in floating text. The fixture gives
 * the flights a backpack of its own and writes each change of the pending count into one log. An
 * amount enters that log whole when its flight starts and leaves it in parts as the icons land.
 * The tests therefore run the clock for a set time and then compare the log, the icons in the air
 * and the visible texts.
 */
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/models/UIModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/common/flying/FlyingResourceView.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "support/ItemsTest.h"
#include "ui-core/buttons/UIButton.h"

using namespace Dustreach;
using namespace Dustreach::UI;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A destination that answers with the same place whatever item flies to it. Being an Object, it
// can be destroyed by a test while a flight to it is still waiting to start.
struct Backpack final : Object, IDynamicResourcesFlightDestination {
    RectTransform* GetDestination(ItemId) override { return place.Get(); }
    void StartAppear() override {}
    void KillAppear() override {}

    Handle<RectTransform> place;
};

class ItemWidgetsTest : public ItemsTest {
protected:
    ItemWidgetsTest()
    {
        // The game has to be running before the lines below, which spawn the backpack's place on
        // its main canvas and subscribe to its flights model.
        StartGame();
        _backpack.place =
            Spawn(R"({"Rect": "bottom-left 100x100"})", &Ui().MainCanvasRectTransform().Host()).Get<RectTransform>();
        Flights().PendingResourceCountChanged.Subscribe(
            &_owner, [this](ItemId, int delta) { _pendingChanges.push_back(delta); });
    }

    [[nodiscard]] UIModel& Ui() const { return Get<UIModel>(); }
    [[nodiscard]] FlyingResourcesFacadeModel& Flights() const { return Get<FlyingResourcesFacadeModel>(); }
    [[nodiscard]] std::size_t IconsInTheAir() const
    {
        return Ui().FlyingResourcesHolder().Host().FindAllInChildren<FlyingResourceView>().size();
    }
    void FlyWood(int count, int maxIcons)
    {
        Flights().StartFlightToDynamicInventory(ItemId::Wood, count, {}, _backpack, nullptr, true, maxIcons);
    }

    RewardsWindow& ShowRewards(const std::vector<ItemAmounts>& lots)
    {
        RewardList rewards;
        for (const ItemAmounts& items : lots) {
            // Each lot becomes a reward of its own, so one item can occur in several rewards and
            // the window has to add them up.
            rewards.push_back(Make<Reward>(Inventory(), 0, items));
        }
        const auto viewModel = Make<RewardsWindowViewModel>(Ui(), Settings(), Flights(), _backpack, rewards,
            RewardsWindowViewModel::DestinationSelectionStrategy::BackpackOnly);
        Ui().ShowWindow<RewardsWindow>(
            &_owner, ShowInHierarchyStrategy::OnTop, [viewModel](RewardsWindow& window) { window.Init(viewModel); });
        // The window is dereferenced on the next line, so it must have opened by then.
        RunSeconds(1.5f);
        return *Ui().GetWindow<RewardsWindow>();
    }

    Backpack _backpack;
    std::vector<int> _pendingChanges;
};

TEST_F(ItemWidgetsTest, IconsShareTheAmountAndLandOneByOne)
{
    FlyWood(7, 3);
    EXPECT_EQ(IconsInTheAir(), 3u);
    RunSeconds(2.0f);
    // Seven over three icons is two each with one left over, which the last icon carries: 2, 2 and
    // 3. The first entry is the whole amount going up, so the log sums to zero.
    EXPECT_THAT(_pendingChanges, ElementsAre(7, -2, -2, -3));
    EXPECT_EQ(IconsInTheAir(), 0u);

    // A custom destination takes one icon an item, up to a burst of 21.
    const struct {
        int count;
        std::size_t icons;
        int last;
    } cases[] = {{21, 21, -1}, {25, 20, -6}};
    // With 21 items each icon carries one, so the last entry is -1. With 25 there are only 20
    // icons: nineteen carry one and the last takes the remaining six. The log holds one entry for
    // the start and one for each landing, hence icons + 1.
    for (const auto& [count, icons, last] : cases) {
        _pendingChanges.clear();
        Flights().StartFlightToCustomDestination(ItemId::Wood, count, {}, _backpack, nullptr);
        EXPECT_EQ(IconsInTheAir(), icons) << count;
        RunSeconds(3.0f);
        EXPECT_EQ(_pendingChanges.size(), icons + 1) << count;
        EXPECT_EQ(_pendingChanges.back(), last) << count;
        EXPECT_EQ(Get<FlyingResourcesModel>().GetPendingResources(ItemId::Wood), 0) << count;
    }
}

TEST_F(ItemWidgetsTest, NothingStaysPendingWhenAFlightCannotEnd)
{
    auto& model = Get<FlyingResourcesModel>();
    const ResourcesFlight flight{
        .id = ItemId::Wood, .amount = 4, .root = Ui().FlyingResourcesHolder(), .destination = _backpack, .maxIcons = 4};
    // Forty icons are in the air and a further flight waits for the next frame when everything is
    // forced to finish. The pending count has to reach zero for both kinds.
    FlyWood(40, 40);
    model.ScheduleFlight(ItemId::Wood, 4);
    model.StartFlightInNextFrame(flight);
    model.ForceFinishFlight();
    EXPECT_EQ(model.GetPendingResources(ItemId::Wood), 0);

    model.ScheduleFlight(ItemId::Wood, 3);
    // These frames give the flight that was forced to finish a chance to start late, which it must
    // not do.
    RunFrames(2);
    EXPECT_EQ(IconsInTheAir(), 0u);
    model.StartFlightInNextFrame(flight);
    // The destination goes before the flight's first frame, so no icon can ever land. The pending
    // count must still be cleared, and it ends at 0, not at 3 - 4 = -1.
    _backpack.Destroy();
    RunFrames(2);
    EXPECT_EQ(model.GetPendingResources(ItemId::Wood), 0);
    EXPECT_EQ(IconsInTheAir(), 0u);
}

TEST_F(ItemWidgetsTest, TheRewardsWindowSumsItsItemsAndSendsThemFlyingOnce)
{
    // The coins come in two lots, 1000 + 250 = 1250, shown as "1.2K" in a single cell. The
    // undefined item gets no cell, which leaves two.
    RewardsWindow& window =
        ShowRewards({{{ItemId::Coins, 1000}, {ItemId::Gems, 15}}, {{ItemId::Undefined, 0}}, {{ItemId::Coins, 250}}});
    EXPECT_THAT(WidgetQuery::VisibleTexts(), testing::IsSupersetOf({"1.2K", "15", "Tap to continue"}));
    EXPECT_EQ(window.Host().FindAllInChildren<InventoryItemView>().size(), 2u);

    auto& anywhere = window.Host().FindDescendant("Dim")->Get<UIButton>();
    anywhere.OnClick.Raise();
    anywhere.OnClick.Raise();
    // No time has passed since the clicks, so the log holds starts only. A second flight from the
    // second click would add 1250 and 15 again.
    EXPECT_THAT(_pendingChanges, ElementsAre(1250, 15));
    RunSeconds(2.5f);
    EXPECT_FALSE(Ui().GetWindow<RewardsWindow>());

    // A later showing has only its own item and none of the two cells from before.
    EXPECT_EQ(ShowRewards({{{ItemId::Wood, 33}}}).Host().FindAllInChildren<InventoryItemView>().size(), 1u);
    EXPECT_TRUE(WidgetQuery::FindByText("33"));
}

TEST_F(ItemWidgetsTest, ACellFollowsItsPieceUntilItIsDisposed)
{
    const auto hat = GivePiece(ItemId::AdventureHat, {Rarity::Epic, Grade::GradeIII});
    const auto markSeen = [this](const Ref<IItem>& item) { Inventory().SetSeen(*item); };
    const auto cell = Make<EquipmentItemViewModel>(hat, Inventory(), Settings(), true, markSeen, true);
    EXPECT_EQ(cell->GradeLevel().Value(), "3");
    EXPECT_TRUE(cell->IsNew().Value());
    cell->HandleClick();
    EXPECT_FALSE(cell->IsNew().Value());

    // Coins alone do not allow the upgrade. They are given first so that the drafts are seen to
    // make the difference.
    Give(ItemId::Coins, 100'000);
    EXPECT_FALSE(cell->CanLevelUp().Value());
    Give(ItemId::DraftHat, 100);
    EXPECT_TRUE(cell->CanLevelUp().Value());
    Gear().UpgradeItem(*hat);
    cell->Dispose();
    // The hat goes up once more after the cell is disposed, and the cell keeps the text of the
    // first upgrade.
    Gear().UpgradeItem(*hat);
    EXPECT_EQ(cell->Level().Value(), "Lv. 2");
}

TEST_F(ItemWidgetsTest, AToastReleasedEarlyLeavesNeitherItsPlaceNorItsTimerToTheNext)
{
    // Gives the toast's x after 0.3 s, or -1 when no such text is visible, so that a missing toast
    // fails the comparison with home below.
    const auto placeOf = [this](std::string_view text) {
        RunSeconds(0.3f);
        const std::optional<VisibleWidget> toast = WidgetQuery::FindByText(text);
        return toast ? toast->point.x : -1.0f;
    };
    ShowFloatingText(Ui(), "First");
    const float home = placeOf("First");
    // The toast is released long before it would close by itself, here and after each later use.
    // The next one must start at its own place, whether that is 200 to the side or home again.
    Ui().HideAllPanels();
    Ui().ShowOverlayingPanel<FloatingTextPanel>().Init(
        Make<FloatingTextPanelViewModel>(Ui(), "Moved", FloatingTextPosition{{200.0f, 0.0f, 0.0f}}));
    EXPECT_GT(placeOf("Moved"), home);
    Ui().HideAllPanels();

    // Over and over, so that a timer left from an earlier use would close one of them.
    for (int use = 0; use < 12; ++use) {
        ShowFloatingText(Ui(), "Again");
        EXPECT_NEAR(placeOf("Again"), home, 0.5f);
        Ui().HideAllPanels();
    }
}

}
