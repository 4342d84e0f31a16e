/*
 * Tests the perk tree as view models, as a popup and as animated water in the rows. Perks are
 * unlocked through the perks model, and the rows and the popup follow its changes. Levels count up
 * from the foot of the tree while the list counts from its top, so with 240 rows level 0 sits at
 * index 239. The water tests advance time in small steps and compare heights, which ties them to
 * the speed of the animation.
 */
#include "game/ui/items/perks/PerksWindow.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/VirtualList.h"
#include "game/items/perks/PerksModel.h"
#include "game/models/UIModel.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

// The two colours that a popup's price can take in these tests: white when the player can pay, red
// when not.
constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

class PerksWindowTest : public ItemsTest {
protected:
    [[nodiscard]] PerksModel& Perks() const { return Get<PerksModel>(); }
    [[nodiscard]] Ref<Perk> PerkAt(int level, PerkTierType tier = PerkTierType::Primary) const
    {
        return Perks().PerksByLevel().at(level).at(tier);
    }
    // Gives exactly the price and buys the primary perk of that level. The tests call it for
    // rising levels from 0, as a perk is offered only on its turn.
    void Unlock(int level)
    {
        const Ref<Perk> perk = PerkAt(level);
        Give(perk->Price().id, perk->Price().amount);
        ASSERT_TRUE(Perks().TryUnlockPerk(perk));
    }

    /// Opens the tree as the inventory does, and lets its showing complete.
    void OpenWindow()
    {
        Get<UIModel>().ShowWindow<PerksWindow>(
            &_owner, ShowInHierarchyStrategy::HideAllCut, [this](PerksWindow& window) {
                // Kept in the fixture so that a test can reach the popup's view model, which the
                // window's view model holds.
                _window = Make<PerksWindowViewModel>(GetGame().GetState());
                window.Init(_window);
            });
        RunSeconds(1.0f);
        ASSERT_TRUE(Get<UIModel>().GetWindow<PerksWindow>());
    }
    [[nodiscard]] SceneObject& WindowObject() const { return Get<UIModel>().GetWindow<PerksWindow>()->Host(); }
    [[nodiscard]] VirtualList& List() const { return *WindowObject().FindInChildren<VirtualList>(); }
    [[nodiscard]] SceneObject& Popup() const { return *WindowObject().Resolve("Page/Info"); }

    /// The rows in sight, from the lowest up.
    [[nodiscard]] std::vector<PerksRowView*> RowsInSight() const
    {
        // Sorting by height makes the front element the lowest row, whatever order the search
        // returns. Right after opening, the index therefore equals the level.
        auto rows = WindowObject().FindAllInChildren<PerksRowView>();
        std::ranges::sort(rows, {}, [](const PerksRowView* row) { return row->Host().Position().y; });
        return rows;
    }
    // A hidden water object counts as height 0, whatever size it still has.
    [[nodiscard]] static float WaterIn(const PerksRowView& row)
    {
        const SceneObject* water = row.Host().Resolve("Water");
        return water->IsActive() ? water->Get<RectTransform>().Height() : 0.0f;
    }
    [[nodiscard]] static bool ShowsMark(const PerksRowView& row)
    {
        // The mark is a child of the water, so it must count as hidden while its parent is.
        return row.Host().Resolve("Water/Mark")->IsActiveInHierarchy();
    }

    Ref<PerksWindowViewModel> _window;
};

TEST_F(PerksWindowTest, TheTreeHasARowPerLevelWithTheWaterHalfwayUpTheRowOfTheLastPrimaryPerk)
{
    StartGame();
    const auto fresh = Make<PerksWindowViewModel>(GetGame().GetState());
    const auto& rows = fresh->RowsViewModels();
    ASSERT_EQ(rows.size(), 240U);
    EXPECT_EQ(fresh->InitialScrollPosition(), 239) << "the foot of the tree, with nothing unlocked";

    // Every fifth row carries its number, counted from 1: level 4 shows 5 and level 9 shows 10,
    // while level 5 shows none. In the top row the path's background covers just half, as no row
    // follows above it.
    const struct {
        int level;
        std::string number;
        bool isBottom;
        bool isTop;
        float pathBackground;
    } shapes[] = {{0, "", true, false, 1.0f}, {4, "5", false, false, 1.0f}, {5, "", false, false, 1.0f},
        {9, "10", false, false, 1.0f}, {239, "240", false, true, 0.5f}};
    for (const auto& shape : shapes) {
        const PerksRowViewModel& row = *rows[shape.level];
        EXPECT_EQ(row.ProgressValue(), shape.number) << shape.level;
        EXPECT_EQ(row.IsProgressVisible(), !shape.number.empty()) << shape.level;
        EXPECT_EQ(row.ShowBottomDecoration(), shape.isBottom) << shape.level;
        EXPECT_EQ(row.ShowTopDecoration(), shape.isTop) << shape.level;
        ASSERT_EQ(row.PathViewModels().size(), 2U);
        EXPECT_EQ(row.PathViewModels()[0]->PerkTier(), PerkTierType::Primary);
        EXPECT_EQ(row.PathViewModels()[1]->ProgressBackground(), shape.pathBackground) << shape.level;
    }

    // The water is told that it rises while it does, and only then.
    std::vector<bool> animated;
    // Row 1 changes twice during the five unlocks: to 0.5 with its own perk and to 1 with the perk
    // of level 2. The other three unlocks must not notify it, hence exactly two entries.
    rows[1]->WaterLevel().Changed.Subscribe(&_owner, [&] { animated.push_back(rows[1]->AnimateWaterLevel()); });
    for (int level = 0; level < 5; ++level) {
        Unlock(level);
    }
    EXPECT_EQ(animated, std::vector<bool>({true, true}));
    EXPECT_FALSE(rows[1]->AnimateWaterLevel());

    const struct {
        int level;
        float water;
        float primaryProgress;
        bool isUnlocked;
    } levels[] = {{3, 1.0f, 1.0f, true}, {4, 0.5f, 0.5f, true}, {5, 0.0f, 0.0f, false}};
    // Level 4 is the last one unlocked, so row 3 below it is full, row 4 is half full and row 5 is
    // dry. The values 0, 0.5 and 1 are exact as floats, so plain equality works.
    for (const auto& expected : levels) {
        const PerksRowViewModel& row = *rows[expected.level];
        const PerksRowPathViewModel& primary = *row.PathViewModels()[0];
        EXPECT_EQ(row.WaterLevel().Value(), expected.water) << expected.level;
        EXPECT_EQ(primary.Progress().Value(), expected.primaryProgress) << expected.level;
        EXPECT_EQ(primary.PerkViewModel()->IsUnlocked().Value(), expected.isUnlocked) << expected.level;
        EXPECT_EQ(primary.PerkViewModel()->PerkSprite().Value(), PerkAt(expected.level)->GetSprite(4));
    }
    // A row without a side perk lights its side line as far as that tier has come, which is nowhere yet.
    EXPECT_EQ(rows[2]->PathViewModels()[1]->PerkViewModel(), nullptr);
    EXPECT_EQ(rows[2]->PathViewModels()[1]->Progress().Value(), 0.0f);

    // The side perk of level 4 could be bought now, but only primary perks wave for it.
    Give(ItemId::Coins, PerkAt(4, PerkTierType::Secondary)->Price().amount);
    // Establishes that the coins suffice, so the missing sign below can come only from the tier.
    ASSERT_TRUE(Perks().CanPerkBeUnlocked(*PerkAt(4, PerkTierType::Secondary), true));
    EXPECT_FALSE(rows[4]->PathViewModels()[1]->PerkViewModel()->ShowExclamationSign().Value());
    // A new view model opens at the row of level 4, index 235.
    EXPECT_EQ(Make<PerksWindowViewModel>(GetGame().GetState())->InitialScrollPosition(), 239 - 4);
}

TEST_F(PerksWindowTest, ThePopupOffersThePriceOnlyOnThePerksTurnAndAPurchaseClosesIt)
{
    StartGame();
    OpenWindow();
    // All popups here are opened at an icon of the lowest row, even those for other levels. It
    // stays in sight, so scrolling cannot close them.
    RectTransform& icon = RowsInSight().front()->Host().FindInChildren<PerkItemView>()->Host().Get<RectTransform>();
    // A frame has to pass before the popup is read. The returned reference lives as long as the
    // window keeps that popup, and the next call replaces it.
    const auto open = [&](int level, PerkTierType tier) -> PerkInfoViewModel& {
        Perks().HandlePerkClicked(PerkAt(level, tier), icon);
        RunFrames();
        return *_window->PerkInfoViewModel().Value();
    };

    // Level 0 comes last, because the checks after the loop go on with the popup that it leaves
    // open.
    const struct {
        int level;
        PerkTierType tier;
        bool offersUnlock;
    } cases[] = {
        {1, PerkTierType::Primary, false}, {4, PerkTierType::Secondary, false}, {0, PerkTierType::Primary, true}};
    for (const auto& perk : cases) {
        const PerkInfoViewModel& info = open(perk.level, perk.tier);
        EXPECT_EQ(info.PerkName(), PerkAt(perk.level, perk.tier)->Name());
        EXPECT_EQ(info.IsUnlockStateVisible().Value(), perk.offersUnlock) << perk.level;
        EXPECT_EQ(static_cast<bool>(info.PriceViewModel()), perk.offersUnlock) << perk.level;
        EXPECT_TRUE(Popup().IsActive());
        EXPECT_EQ(Popup().Resolve("Popup/Bubble/Price")->IsActive(), perk.offersUnlock) << perk.level;
    }

    // The first perk is open now: its price is red until the crystals are there.
    const Ref<PerkInfoViewModel> opened = _window->PerkInfoViewModel().Value();
    // The Ref above keeps this popup alive after later taps replace it. That also makes the
    // address comparison at the end sound, as a new popup cannot reuse the memory.
    PerkInfoViewModel& info = *opened;
    // The delta is a fraction: 0.05 reads as +5%, and the format drops trailing zeros.
    EXPECT_EQ(info.StatValue(), fmt::format("+{:g}%", PerkAt(0)->StatValueDelta() * 100.0f));
    EXPECT_EQ(info.PriceColor().Value(), Red);
    Give(ItemId::Crystal, PerkAt(0)->Price().amount);
    EXPECT_EQ(info.PriceColor().Value(), White);

    info.PriceViewModel()->HandleClick();
    RunFrames();
    EXPECT_TRUE(PerkAt(0)->IsUnlocked(Perks().GetLastUnlockedPerkLevel(PerkTierType::Primary)));
    // The popup's view model asks for closing, and the object is hidden by the time the frames
    // have run.
    EXPECT_TRUE(info.TriggerClosing().Value());
    EXPECT_FALSE(info.IsUnlockStateVisible().Value());
    EXPECT_FALSE(Popup().IsActive());

    EXPECT_FALSE(open(0, PerkTierType::Primary).PriceViewModel()) << "bought already";
    EXPECT_NE(&open(1, PerkTierType::Primary), opened.Get()) << "each tap makes a new popup";
    // With level 0 bought it is the turn of level 1, which had no price in the loop above.
    EXPECT_TRUE(_window->PerkInfoViewModel().Value()->PriceViewModel());
}

TEST_F(PerksWindowTest, APopupClosesWhenItsIconScrollsOutOfSight)
{
    StartGame();
    OpenWindow();
    const PerksRowView& bottom = *RowsInSight().front();
    ASSERT_TRUE(bottom.Host().Resolve("Floor")->IsActive()) << "the tree opens at its foot";
    Perks().HandlePerkClicked(PerkAt(0), bottom.Host().FindInChildren<PerkItemView>()->Host().Get<RectTransform>());
    RunFrames();
    ASSERT_TRUE(Popup().IsActive());

    // Index 100 is level 139, far above the foot, so the row with the icon leaves the view.
    List().JumpTo(100);
    RunFrames();
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_TRUE(_window->PerkInfoViewModel().Value()) << "only the popup's object is hidden";
}

TEST_F(PerksWindowTest, TheWaterFillsTheRowBelowAndThenHalfOfTheNewRow)
{
    StartGame();
    OpenWindow();
    // Index 0 is the foot and index 1 the row above it. The list does not scroll until both have
    // been checked.
    const std::vector<PerksRowView*> rows = RowsInSight();
    ASSERT_GE(rows.size(), 3U);
    EXPECT_EQ(WaterIn(*rows[0]), 0.0f);
    EXPECT_FALSE(ShowsMark(*rows[0]));

    // The first perk pours only the foot's half.
    Unlock(0);
    RunSeconds(0.1f);
    EXPECT_GT(WaterIn(*rows[0]), 0.0f);
    EXPECT_LT(WaterIn(*rows[0]), 150.0f);
    // A full row is 300 high, so the half that belongs to its own perk ends at 150. After 0.1 s
    // the water is on its way, after 0.7 s it has arrived.
    RunSeconds(0.6f);
    EXPECT_EQ(WaterIn(*rows[0]), 150.0f);
    EXPECT_TRUE(ShowsMark(*rows[0]));

    // The next one fills the row below first, and only then its own half.
    Unlock(1);
    // At 0.2 s the lower row is still rising from 150 and the new one must be dry. At 0.4 s the
    // lower one has reached 300 and the new one has begun, and by 1 s it stands at 150.
    RunSeconds(0.2f);
    EXPECT_GT(WaterIn(*rows[0]), 150.0f);
    EXPECT_EQ(WaterIn(*rows[1]), 0.0f);
    RunSeconds(0.2f);
    EXPECT_EQ(WaterIn(*rows[0]), 300.0f);
    EXPECT_GT(WaterIn(*rows[1]), 0.0f);
    RunSeconds(0.6f);
    EXPECT_EQ(WaterIn(*rows[1]), 150.0f);
    EXPECT_TRUE(ShowsMark(*rows[1]));
    // The mark sits on the row of the last unlocked perk alone, so it has moved up with the water.
    EXPECT_FALSE(ShowsMark(*rows[0]));

    // With the row below out of sight, nothing would ever tell the new row to pour: it pours at once.
    List().JumpTo(static_cast<int>(Perks().PerksByLevel().size()) - 1 - 2, 1.05f);
    RunFrames();
    // The jump went to index 240 - 1 - 2 = 237, the row of level 2, which is now the lowest in
    // sight.
    const PerksRowView& third = *RowsInSight().front();
    ASSERT_EQ(WaterIn(third), 0.0f);
    Unlock(2);
    RunSeconds(0.1f);
    EXPECT_GT(WaterIn(third), 0.0f);
    RunSeconds(0.6f);
    EXPECT_EQ(WaterIn(third), 150.0f);

    // A row that is bound again shows its level at once.
    List().JumpTo(0);
    RunFrames();
    List().JumpTo(static_cast<int>(Perks().PerksByLevel().size()) - 1);
    RunFrames();
    // The rows are fetched again, since scrolling may have bound the views to other levels. Level
    // 1 has been full since level 2 was unlocked, and no time is given here for water to rise.
    EXPECT_EQ(WaterIn(*RowsInSight()[1]), 300.0f);
}

}
