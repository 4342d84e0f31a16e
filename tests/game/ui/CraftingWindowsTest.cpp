/*
 * Runs crafting, building and tool upgrades in a small yard, in some tests by walking up to things
 * and tapping, in others through view models made by hand. The start helpers write settings first
 * and then start the yard, which reads them. Tests give items, start batches and move the clock,
 * so that work of minutes or hours is done within moments. Inventory and batches live in the
 * game's models, so what a test does there directly must also show in the view models and windows.
 * Several tests end by disposing of a view model and checking that its values stand still.
 */
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/items/InventoryModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/crafting/hud/CraftingItemsView.h"
#include "game/ui/crafting/hud/CurrentToolView.h"
#include "game/ui/crafting/parts/CraftAmountView.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindow.h"
#include "game/ui/crafting/workshop/ToolUpgradeAvailableView.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "support/YardTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::Gameplay;
using namespace Dustreach::UI;
using testing::ElementsAre;

constexpr const char* NailPress = R"({"template": "templates/world/workshop", "position": [0, 0, 1.8],
    "Workshop": {"id": "NailPress", "product": "Nail", "name": "PRESS"}})";

class CraftingWindowsTest : public YardTest {
protected:
    // The tests cut the crafts down to a few, so the pass's rewards of craftable resources find none here to draw.
    CraftingWindowsTest() { AllowErrors("An attempt to generate a reward item of category"); }

    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }

    // Gives windows and rebuilt views time to come to rest, so that a widget is where the tap
    // expects it.
    void Settle() { RunSeconds(0.6f); }

    // Settles first, then insists that the widget is not covered by another, so a tap that a
    // player could not make fails here by name. Press and release get two frames each, so that
    // they are handled as separate steps.
    void Tap(std::string_view name)
    {
        Settle();
        const auto widget = WidgetQuery::FindByName(name);
        ASSERT_TRUE(widget && !widget->coveredBy) << name;
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::SendPointer(phase, widget->point);
            RunFrames(2);
        }
    }

    void WalkUpAndTalk()
    {
        // Holding W for 0.7 seconds brings the player from the start to the character placed
        // ahead, close enough for the interact button to appear.
        HoldKey(Engine::Key::W, 0.7f);
        Tap("Interact");
    }

    // Zero stands for a workshop without a batch, so a test need not tell that case apart.
    [[nodiscard]] int BatchAt(WorkshopId workshop) const
    {
        const auto batch = Get<CraftModel>().GetCraftingItem(workshop);
        return batch ? batch->Count() : 0;
    }

    void StartAtCart()
    {
        WriteContent("settings/upgradable-objects.json", R"({"upgradableObjects": [
            {"id": "HandCar", "name": "CART", "icon": "hammer", "upgrades": [{"duration": 600, "requiredItems": {"Wood": 5}}]}]})");
        // The cart stands one unit from the start, so its window comes up without walking. Its
        // upgrade takes 5 wood and 600 seconds.
        StartYard(
            R"({"template": "templates/world/upgradable", "position": [0, 0, 1], "UpgradableObject": {"id": "HandCar"}})");
        Settle();
    }

    /// Nails take a minute each and planks a second, and there is a forge.
    void StartWithSlowNails()
    {
        WriteContent("settings/craft.json", R"({"items": [
            {"id": "Nail", "duration": 60, "requirements": [{"id": "Iron", "count": 1}]},
            {"id": "Plank", "duration": 1, "requirements": [{"id": "Wood", "count": 1}]}],
            "toolUpgrades": [{"from": 1, "to": 1, "duration": 60, "requirements": [{"id": "Iron", "count": 1}]}]})");
        // The text passes through fmt::format to take in the nail press, so the JSON's own braces
        // are doubled.
        StartYard(fmt::format(R"({},
            {{"template": "templates/world/workshop", "position": [-4, 0, 1.8],
              "Workshop": {{"id": "WoodSaw", "product": "Plank", "name": "SAW"}}}},
            {{"template": "templates/world/workshop", "position": [4, 0, 1.8]}})",
            NailPress));
    }

    /// Her first two rows both take iron, and the third is locked.
    void OpenCrafter()
    {
        WriteContent("settings/mailman.json", R"({"scenesSettings": []})");
        WriteContent("settings/craft.json", R"({"items": [
            {"id": "Nail", "duration": 60, "requirements": [{"id": "Iron", "count": 1}]},
            {"id": "Bolt", "duration": 60, "requirements": [{"id": "Iron", "count": 2}]},
            {"id": "Rope", "duration": 60, "requirements": [{"id": "Fiber", "count": 1}]}], "toolUpgrades": []})");
        StartYard(R"({"template": "templates/world/task-giver", "position": [-2, 0, 3.5],
            "CrafterNPC": {"uiOwner": "Anchor", "workshopAnimation": ".", "npcSettings": {"name": "Ada", "icon": "icons/weaver"},
                "workshops": [{"workshop": "A"}, {"workshop": "B"}, {"workshop": "C", "tasksProgressRequirement": {"task": "Stay"}}]},
            "WorkshopAnimation": {}, "children": [
                {"name": "A", "Workshop": {"id": "CrafterFox1", "product": "Nail"}},
                {"name": "B", "Workshop": {"id": "CrafterFox2", "product": "Bolt"}},
                {"name": "C", "Workshop": {"id": "CrafterFox3", "product": "Rope"}}]})");
        // Ten iron for two rows that both want it: enough for ten nails or five bolts, but not for
        // both rows at their first counts.
        Give(ItemId::Iron, 10);
        WalkUpAndTalk();
    }
};

// The first tap pays the 3 wood there is, the second just the 2 still missing out of 13 - 3 = 10,
// so 8 wood stay with the player.
TEST_F(CraftingWindowsTest, ABuildingTakesOnlyWhatIsMissingAndKeepsItsWindowWhileWorkGoesOn)
{
    StartAtCart();
    Give(ItemId::Wood, 3);
    WatchMovements();
    Tap("Apply");
    EXPECT_TRUE(Shows("3/5"));
    Give(ItemId::Wood, 10);
    Tap("Apply");
    EXPECT_THAT(
        _movements, ElementsAre("Wood -3 UpgradeObject_HandCar", "Wood 10 Debug", "Wood -2 UpgradeObject_HandCar"));

    Tap("Start");
    // Walks away from the cart while the work runs. The progress stays in view, but the button to
    // skip it goes.
    HoldKey(Engine::Key::S, 0.8f);
    EXPECT_TRUE(WidgetQuery::FindByName("Progress"));
    EXPECT_FALSE(WidgetQuery::FindByName("Skip"));

    // The game is away for 600 seconds, the whole duration of the upgrade, so it comes back with
    // the work ready to claim.
    RestartGame(Ending::Quit, 600.0);
    Tap("Claim");
    EXPECT_EQ(Get<UpgradableObjectsModel>().GetUpgradableObject(UpgradableObjectId::HandCar)->Level(), 1);
}

TEST_F(CraftingWindowsTest, AVideoPaysOnceAlthoughItsOfferWasReplacedMeanwhile)
{
    StartAtCart();
    RunSeconds(2.0f);
    Tap("Video");
    // The new item changes the inventory while the video plays, and the offer is made anew. The
    // watching starts after it, so the tin is not among the movements.
    Give(ItemId::Tin, 1);
    WatchMovements();
    RunSeconds(10.0f);

    // A single entry means that neither the old offer nor its replacement paid a second time.
    EXPECT_THAT(_movements, ElementsAre("Wood 15 UpgradeObjectRewardAdReward"));
}

TEST_F(CraftingWindowsTest, TheFirstMoveOfTheSliderCountsAndAStopRefunds)
{
    StartYard(NailPress);
    // The second gift rebuilds the view without moving the slider.
    Give(ItemId::Iron, 10);
    Give(ItemId::Wood, 1);
    Settle();
    auto& slider = WidgetQuery::FindByName("Slider")->object->Get<Slider>();
    // Ten nails could be made, and the first count for ten is six.
    EXPECT_EQ(slider.Value(), 6.0f);

    // Set from code as a drag would leave it. The batch of nine shows that this first change after
    // the rebuild is not lost.
    slider.SetValue(9.0f);
    Tap("Craft");
    EXPECT_EQ(BatchAt(WorkshopId::NailPress), 9);

    Tap("Stop");
    // The nine iron spent come back on stopping, and the slider returns to its first count for ten
    // instead of staying at nine.
    EXPECT_EQ(Held(ItemId::Iron), 10);
    EXPECT_EQ(slider.Value(), 6.0f);
}

TEST_F(CraftingWindowsTest, ATicketIsTakenOnlyWhileThereIsTimeToSkip)
{
    StartYard(NailPress);
    Give(ItemId::SkipTimeTicket, 3);
    // The batch is started on the model itself, with no iron given, since this test is about time
    // and tickets alone.
    Get<CraftModel>().StartCraft(WorkshopId::NailPress, ItemId::Nail, 100);
    const auto skip = Make<SkipCraftTimeViewModel>(GetGame().GetState(), WorkshopId::NailPress);

    skip->SkipForTicketsPriceViewModel()->HandleClick();
    // The first click has already finished the batch, so this one finds no time to skip and must
    // not take a ticket: three become two.
    skip->SkipForTicketsPriceViewModel()->HandleClick();

    EXPECT_TRUE(Get<CraftModel>().GetCraftingItem(WorkshopId::NailPress)->IsCrafted());
    EXPECT_EQ(Held(ItemId::SkipTimeTicket), 2);
}

TEST_F(CraftingWindowsTest, TheSkipWindowClosesWhenThereIsNothingLeftToSkip)
{
    StartYard(NailPress);
    // The workshop has no batch at this point, so the window has nothing to offer and must not
    // stay open.
    ShowSkipCraftTimeWindow(GetGame().GetState(), WorkshopId::NailPress);
    Settle();
    EXPECT_FALSE(Get<UIModel>().GetWindow<SkipTimeWindow>());

    Give(ItemId::SkipTimeTicket, 1);
    Get<CraftModel>().StartCraft(WorkshopId::NailPress, ItemId::Nail, 100);
    // Takes the player's way to the same window: unfold the list of crafts, then choose to hurry
    // the row in it.
    Tap("ShowCrafts");
    Tap("Hurry");
    Tap("Ticket");
    Settle();
    EXPECT_FALSE(Get<UIModel>().GetWindow<SkipTimeWindow>());
    EXPECT_TRUE(Shows("READY"));
}

TEST_F(CraftingWindowsTest, AWorkshopWindowLetGoOfStopsFollowingItsBatch)
{
    StartYard(NailPress);
    Give(ItemId::Iron, 2);
    Get<CraftModel>().StartCraft(WorkshopId::NailPress, ItemId::Nail, 2);
    const auto window = Make<CraftWorldObjectWindowViewModel>(GetGame().GetState(), Named("Workshop").Get<Workshop>());
    // This reference keeps the progress alive after its window's view model is gone, so its value
    // can still be read.
    const Ref<IProgressViewModel> progress = window->GetCraftProgressViewModel().Value();
    ASSERT_TRUE(progress);

    window->Dispose();
    const float shown = progress->Progress().Value();
    // The batch itself goes on during this second. A progress still following it would have moved.
    RunSeconds(1.0f);
    EXPECT_EQ(progress->Progress().Value(), shown);
}

// A row must work out again what it can make at the moment of the tap, because the other row may
// have used the shared iron since its slider was set.
TEST_F(CraftingWindowsTest, ACraftersRowMakesOnlyWhatIsLeftToPayFor)
{
    OpenCrafter();
    Settle();
    EXPECT_TRUE(Shows("Stay to unlock Rope"));

    // The bolts take six of the ten iron, while the nails' slider still stands at six.
    Tap("Craft");
    Tap("Craft");

    // The first count for five possible bolts is three, which cost 6 iron. The nails get the
    // remaining 4 instead of the 6 on their slider.
    EXPECT_EQ(BatchAt(WorkshopId::CrafterFox2), 3);
    EXPECT_EQ(BatchAt(WorkshopId::CrafterFox1), 4);
    EXPECT_EQ(Held(ItemId::Iron), 0);

    // Each running row counts down its own batch, of three minutes and of four, give or take the taps between them.
    MoveClock(119.0);
    RunFrames(2);
    EXPECT_TRUE(Shows("1m 0s") || Shows("59s"));
    EXPECT_TRUE(Shows("2m 1s") || Shows("2m 2s"));
}

TEST_F(CraftingWindowsTest, ACraftersClaimedItemsFlyFromHisShownWindow)
{
    OpenCrafter();
    Tap("Craft");
    // An hour is far more than the 180 seconds that three bolts need, so the batch is ready to
    // claim.
    MoveClock(3600.0);
    RunFrames(2);
    Tap("Claim");
    ASSERT_EQ(Held(ItemId::Bolt), 3);
    // The bolts are in the inventory at once, while their icons are still on the way. The pending
    // count is what has yet to land.
    EXPECT_EQ(Get<FlyingResourcesFacadeModel>().GetPendingResources(ItemId::Bolt), 3);
}

TEST_F(CraftingWindowsTest, TheMailmansMapLeadsToAnEarlierLocationsCrafter)
{
    StartYard(R"({"template": "templates/world/task-giver", "position": [-2, 0, 3.5], "MailmanCompanion": {}})");
    EndGame();
    WriteContent("settings/global-progress.json", R"({"scenesSequence": ["NativeScene", "LumberYardScene"]})");
    WriteContent("settings/tasks.json", R"({"scenes": {"NativeScene": [], "LumberYardScene": [
        {"type": "CollectItems", "name": "Stay", "description": "Stay", "resources": {"Wood": 1}}]}})");
    // Index 1 is the second scene of the sequence written above, which makes the first one the
    // earlier location whose crafter the map leads to.
    Store().SetInt("CurrentSceneIndex", 1);
    StartGame();
    Give(ItemId::Herb, 3);

    WalkUpAndTalk();
    Tap("Crafter");
    Tap("Craft");
    Tap("Close");
    Settle();
    // Seen once more after the minute has passed: the sign stands for a batch that is finished and
    // not yet collected, so a running one must not show it.
    EXPECT_FALSE(WidgetQuery::FindByName("Waiting"));

    MoveClock(60.0);
    Settle();
    EXPECT_TRUE(WidgetQuery::FindByName("Waiting"));
}

TEST_F(CraftingWindowsTest, ATasksTargetNamesTheToolThatItTakesUntilThatIsOwned)
{
    Configure(R"({"showDestroyTaskWindows": 1})");
    _tasks = R"({"type": "DestroyObject", "name": "Break", "description": "Break", "objectId": "HandCar",
        "showDestroyTaskWindow": true, "minRequiredToolLevel": 1, "disableCameraFocusing": true},)";
    StartYard(
        R"({"template": "templates/gather/crate", "position": [2, 0, -4], "DestructibleObject": {"guid": "box", "taskId": "HandCar"},
        "children": [{"position": [0, 1, 0], "UIOwner": {"isEmptyRenderersListAllowed": true}}]},
        {"template": "templates/world/coming-soon", "position": [-2, 0, 3.5]})");
    // Walks up to the object ahead, so that its text appears. The requirement over the task's
    // target shows at the same time, as no tool is owned yet.
    HoldKey(Engine::Key::W, 0.7f);
    Settle();
    EXPECT_TRUE(Shows("COMING SOON"));
    EXPECT_TRUE(Shows("Requires tool LVL 1"));

    Get<CraftModel>().CraftAndClaimInitialTool();
    // Walks back again, so the first text goes because of the distance. The requirement goes
    // because the tool is now owned, and the arrow points at the target in its place.
    HoldKey(Engine::Key::S, 0.7f);
    Settle();
    EXPECT_FALSE(Shows("COMING SOON"));
    EXPECT_FALSE(Shows("Requires tool LVL 1"));
    EXPECT_TRUE(WidgetQuery::FindByName("Arrow"));
}

TEST_F(CraftingWindowsTest, TheFirstCountIsALittleOverHalfOfWhatCanBeMade)
{
    // The counts follow half of the maximum, rounded down, plus one: 3 gives 1 + 1 = 2 and 10
    // gives 5 + 1 = 6. Zero is the exception and stays zero, because nothing can be made.
    const struct {
        int maximum;
        int count;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {10, 6}};
    for (const auto& [maximum, count] : cases) {
        EXPECT_EQ(CraftAmountViewModel::InitialCount(maximum), count) << maximum;
    }
}

TEST_F(CraftingWindowsTest, TheCellsShowWhatABatchTakesAndWhatIsMissing)
{
    WriteContent("settings/craft.json", R"({"items": [
        {"id": "Nail", "duration": 2, "requirements": [{"id": "Iron", "count": 1}]},
        {"id": "Bolt", "duration": 3, "requirements": [{"id": "Iron", "count": 2}]}], "toolUpgrades": []})");
    StartYard();
    // The cost is for the count on the slider: three bolts at two iron each read "6". When not
    // even one can be made, the text matches the iron held and turns to the colour for too little.
    // The slider is hidden for a maximum of 0 or 1, where there is nothing to choose.
    const struct {
        ItemId product;
        int iron;
        int maximum;
        int count;
        bool hasSlider;
        std::string cost;
        Color costColor;
        Color yieldColor;
    } cases[] = {
        {ItemId::Nail, 0, 0, 0, false, "0", CountColors::NotEnough, CountColors::Plain},
        {ItemId::Nail, 1, 1, 1, false, "1", CountColors::Plain, CountColors::Enough},
        {ItemId::Nail, 10, 10, 6, true, "6", CountColors::Plain, CountColors::Enough},
        {ItemId::Bolt, 1, 0, 0, false, "1", CountColors::NotEnough, CountColors::Plain},
        {ItemId::Bolt, 10, 5, 3, true, "6", CountColors::Plain, CountColors::Enough},
    };
    for (const auto& [product, iron, maximum, count, hasSlider, cost, costColor, yieldColor] : cases) {
        // Gives the difference to what is held, which may be negative: going from ten iron to one
        // takes nine away.
        Give(ItemId::Iron, iron - Held(ItemId::Iron));
        const auto amount =
            Make<CraftAmountViewModel>(GetGame().GetState(), *Get<SettingsModel>().Local().Craft().Get(product));
        const auto context = fmt::format("{} with {} iron", EnumName(product), iron);
        EXPECT_EQ(amount->MaxSliderValue().Value(), maximum) << context;
        EXPECT_EQ(amount->SliderValue().Value(), count) << context;
        EXPECT_EQ(amount->IsSliderVisible().Value(), hasSlider) << context;
        EXPECT_EQ(amount->DoesHaveEnoughResources().Value(), maximum > 0) << context;
        EXPECT_EQ(amount->RequiredItemViewModel().Value()->Count(), cost) << context;
        EXPECT_EQ(amount->RequiredItemViewModel().Value()->CountColor(), costColor) << context;
        EXPECT_EQ(amount->ResultingItemViewModel().Value()->Count(), fmt::to_string(count)) << context;
        EXPECT_EQ(amount->ResultingItemViewModel().Value()->CountColor(), yieldColor) << context;
    }
}

TEST_F(CraftingWindowsTest, TheSkipButtonsOfferTwentyMinutesUntilLessIsLeftAndATicketTakesTheVideosPlace)
{
    StartWithSlowNails();
    Give(ItemId::Iron, 30);
    // Thirty nails at 60 seconds are 30 minutes, more than the 20 that one skip covers, so the
    // buttons name the 20 minutes.
    Get<CraftModel>().StartCraft(WorkshopId::NailPress, ItemId::Nail, 30);
    const auto skip = Make<SkipCraftTimeViewModel>(GetGame().GetState(), WorkshopId::NailPress);
    EXPECT_EQ(skip->SkipForAdText().Value(), "SKIP <color=#0FEB7D>20m</color>");
    EXPECT_EQ(skip->SkipForTicketsText().Value(), "SKIP <color=#0FEB7D>20m</color>");
    EXPECT_TRUE(skip->IsSkipForAdVisible().Value());
    EXPECT_FALSE(skip->IsSkipForTicketsVisible().Value());

    // No time is run after this gift, so the two buttons must change places as the inventory
    // changes, not at the next tick.
    Give(ItemId::SkipTimeTicket, 1);
    EXPECT_FALSE(skip->IsSkipForAdVisible().Value());
    EXPECT_TRUE(skip->IsSkipForTicketsVisible().Value());

    // Leaves 1800 - 601 = 1199 seconds, just under 20 minutes, so one skip would now finish the
    // batch. Moving on by 1200 more passes its end, and the skip hides.
    MoveClock(601.0);
    RunSeconds(1.5f);
    EXPECT_EQ(skip->SkipForAdText().Value(), "SKIP NOW");
    EXPECT_TRUE(skip->IsVisible().Value());
    MoveClock(1200.0);
    RunSeconds(1.5f);
    EXPECT_FALSE(skip->IsVisible().Value());
}

TEST_F(CraftingWindowsTest, TheHudListShowsOtherWorkshopsBatchesAndFoldsAtTheJoystick)
{
    StartWithSlowNails();
    auto& craft = Get<CraftModel>();
    const auto list = Make<CraftingItemsViewModel>(GetGame().GetState());
    // The three flags in order are the list itself, the cogs of running work and the bubble.
    const auto shows = [&list] {
        return std::tuple{
            list->IsVisible().Value(), list->IsCogsIconVisible().Value(), list->IsBubbleVisible().Value()};
    };
    EXPECT_EQ(shows(), std::tuple(false, false, false));

    Give(ItemId::Iron, 3);
    Give(ItemId::Wood, 1);
    // An upgrade at the forge is not one of this list's batches, so the list stays hidden.
    craft.StartCraft(WorkshopId::Chimney, ItemId::GatheringToolT1L1, 1);
    EXPECT_EQ(shows(), std::tuple(false, false, false));
    craft.StartCraft(WorkshopId::NailPress, ItemId::Nail, 3);
    craft.StartCraft(WorkshopId::WoodSaw, ItemId::Plank, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(shows(), std::tuple(true, true, true));

    // Folded, the rows are made all the same, out of sight.
    EXPECT_FALSE(list->IsContentVisible().Value());
    ASSERT_EQ(list->ItemsViewModels().Value().size(), 2u);
    list->HandleShowAllButtonClick();
    ASSERT_EQ(list->ItemsViewModels().Value().size(), 2u);
    const auto rows = list->ItemsViewModels().Value();
    const auto& nails = *rows.front();
    // Half of three minutes, give or take the fraction of a second at which the batch was started. A row looks at
    // the clock once a second.
    const std::string before = nails.TimeLeft().Value();
    MoveClock(88.5);
    // The clock jumped, but the row updates its text at its next look. Waiting for the text to
    // change keeps the checks below from reading the old values.
    for (int frame = 0; frame < 90 && nails.TimeLeft().Value() == before; ++frame) {
        RunFrames(1);
    }
    // The forge's upgrade has finished meanwhile, and left the rows as they were.
    ASSERT_TRUE(craft.GetCraftingItem(WorkshopId::Chimney)->IsCrafted());
    // Compares the references, so the rows must be the same objects as before and not equal ones
    // made anew.
    EXPECT_EQ(list->ItemsViewModels().Value(), rows);
    EXPECT_TRUE(nails.IsCraftingStateVisible().Value());
    EXPECT_EQ(nails.ItemsCountText().Value(), "3");
    // The tolerance of 0.006 is about one second of the 180 that the batch takes.
    EXPECT_NEAR(nails.UpgradeProgress().Value(), 0.5f, 0.006f);
    EXPECT_THAT(nails.TimeLeft().Value(), testing::AnyOf("1m 30s", "1m 29s"));
    EXPECT_TRUE(nails.IsSkipTimeVisible().Value());
    EXPECT_TRUE(rows.back()->IsCraftingCompleteStateVisible().Value());
    EXPECT_FALSE(rows.back()->IsSkipTimeVisible().Value());

    // Moving the joystick both folds the list and drops the rows it had.
    list->HandleJoystickInput();
    EXPECT_FALSE(list->IsContentVisible().Value());
    EXPECT_TRUE(list->ItemsViewModels().Value().empty());
    MoveClock(90.0);
    RunSeconds(1.0f);
    // The nails have now finished too, so the cogs go while the list and its bubble stay for the
    // finished batches.
    EXPECT_EQ(shows(), std::tuple(true, false, true));
    // Two clicks open the list and fold it again, which must leave no rows behind, as the joystick
    // does.
    list->HandleShowAllButtonClick();
    list->HandleShowAllButtonClick();
    EXPECT_FALSE(list->IsContentVisible().Value());
    EXPECT_TRUE(list->ItemsViewModels().Value().empty());

    // Its rows stop with it, whether or not a view showed them.
    Give(ItemId::Wood, 1);
    craft.ClaimCraftResult(WorkshopId::WoodSaw);
    craft.StartCraft(WorkshopId::WoodSaw, ItemId::Plank, 1);
    ASSERT_EQ(list->ItemsViewModels().Value().size(), 2u);
    const Ref<CraftingItemViewModel> planks = list->ItemsViewModels().Value().back();
    RunSeconds(0.2f);
    // Read 0.2 seconds into a batch of one second. Thirty seconds later that batch is long done,
    // so an unchanged text means that the row has stopped with its list.
    const std::string timeLeft = planks->TimeLeft().Value();
    list->Dispose();
    MoveClock(30.0);
    RunSeconds(1.5f);
    EXPECT_EQ(planks->TimeLeft().Value(), timeLeft);
}

TEST_F(CraftingWindowsTest, TheToolWidgetShowsTheForgesUpgradeRunningThenDoneAndNeverItsPrices)
{
    StartWithSlowNails();
    auto& craft = Get<CraftModel>();
    const auto tool = Make<CurrentToolViewModel>(GetGame().GetState());
    // The flags in order are: running, complete, not started, and the button for getting
    // resources. The last two are expected to be false throughout this test.
    const auto states = [&tool] {
        return std::tuple{tool->IsUpgradingStateVisible().Value(), tool->IsUpgradingCompleteStateVisible().Value(),
            tool->IsUpgradingNotStartedStateVisible().Value(), tool->IsGetResourcesButtonVisible().Value()};
    };
    EXPECT_EQ(states(), std::tuple(false, false, false, false));

    Give(ItemId::Iron, 1);
    craft.StartCraft(WorkshopId::Chimney, ItemId::GatheringToolT1L1, 1);
    RunFrames(2);
    EXPECT_EQ(states(), std::tuple(true, false, false, false));
    // Fifteen of the upgrade's 60 seconds make a quarter, with 45 seconds left.
    MoveClock(15.0);
    RunFrames(1);
    EXPECT_NEAR(tool->UpgradeProgress().Value(), 0.25f, 0.02f);
    EXPECT_THAT(tool->TimeLeft().Value(), testing::AnyOf("45s", "44s"));
    EXPECT_TRUE(tool->IsSkipTimeVisible().Value());
    // A batch at another workshop changes nothing.
    Give(ItemId::Wood, 1);
    craft.StartCraft(WorkshopId::WoodSaw, ItemId::Plank, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(states(), std::tuple(true, false, false, false));

    // Together with the 15 seconds before, this passes the end of the 60, so the state changes
    // from running to complete.
    MoveClock(61.0);
    RunFrames(2);
    EXPECT_EQ(states(), std::tuple(false, true, false, false));
    EXPECT_FALSE(tool->IsSkipTimeVisible().Value());
    EXPECT_TRUE(tool->UpgradeRequirementsViewModels().Value().empty());
    tool->Dispose();
}

TEST_F(CraftingWindowsTest, AnUpgradesPriceTurnsGreenOnceThatMuchIsOwnedAndLeavesOutWhatTheClaimTakes)
{
    WriteContent("settings/craft.json", R"({"items": [], "toolUpgrades": [{"from": 1, "to": 1, "duration": 60,
        "requirements": [{"id": "Iron", "count": 2}, {"id": "Wood", "count": 3, "spendOnClaim": true}]}]})");
    StartYard();
    const auto available =
        Make<ToolUpgradeAvailableViewModel>(Get<InventoryModel>(), Get<SettingsModel>(), ItemId::GatheringToolT1L1);
    EXPECT_EQ(available->Title(), "UPGRADE TO <color=#0FEB7D>LVL 1</color>");
    // The wood is marked to be spent on the claim and is left out, so the iron is the one price
    // listed.
    ASSERT_EQ(available->RequirementsViewModels().size(), 1u);
    const auto& iron = *available->RequirementsViewModels().front();
    // The last step goes down from two to one, so the colour must also turn back, not just turn
    // once. The count shown stays at the price of two, whatever is held.
    const struct {
        int held;
        Color color;
    } cases[] = {{0, ToolUpgradeRequirementViewModel::NotEnoughColor},
        {1, ToolUpgradeRequirementViewModel::NotEnoughColor}, {2, ToolUpgradeRequirementViewModel::EnoughColor},
        {1, ToolUpgradeRequirementViewModel::NotEnoughColor}};
    for (const auto& [held, color] : cases) {
        Give(ItemId::Iron, held - Held(ItemId::Iron));
        EXPECT_EQ(iron.Count().Value(), "2") << held;
        EXPECT_EQ(iron.CountColor().Value(), color) << held;
    }
    available->Dispose();
    // Brings the iron to two, enough for the price. The colour keeps its old value because the
    // view model no longer follows the inventory after being disposed of.
    Give(ItemId::Iron, 1);
    EXPECT_EQ(iron.CountColor().Value(), ToolUpgradeRequirementViewModel::NotEnoughColor);
}

}
