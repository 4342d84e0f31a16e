/*
 * Drives the battle pass screen in a running game, partly through the real window and partly
 * through view models made by hand. The widget tests open the window with the HUD button's view
 * model, look cells up by stage number and column name, and tap them as a player would. The others
 * read the view models' values after changing tokens, tasks or the clock. Both kinds work on the
 * pass model of the running game, so given tokens or an ended season reach whatever view model is
 * alive. Settings are written before the start or restart that has to read them.
 */
#include "game/ui/pass/BattlePassWindow.h"
#include "audio/AudioManager.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VirtualList.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/tasks/Task.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/hud/GameplayWindowViewModel.h"
#include "game/ui/hud/buttons/BattlePassViewModel.h"
#include "game/ui/pass/BattlePassRowView.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;
using enum BattlePassTierType;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;

class BattlePassWindowTest : public ItemsTest {
protected:
    // Looked up afresh on each call, so a test that restarts the game does not go on using a
    // reference from before the restart.
    [[nodiscard]] BattlePassModel& Pass() const { return Get<BattlePassModel>(); }
    // No window is opened for this view model, so the tests that make one dispose of it
    // themselves.
    [[nodiscard]] Ref<BattlePassWindowViewModel> MakeWindowViewModel() const
    {
        return Make<BattlePassWindowViewModel>(Pass(), Get<UIModel>(), Settings(), Get<TimeModel>());
    }
    [[nodiscard]] Ref<BattlePassViewModel> MakeButton() const
    {
        return Make<BattlePassViewModel>(Get<UIModel>(), Settings(), Pass(), Get<TimeModel>());
    }
    [[nodiscard]] BattlePassWindow* Window() const { return Get<UIModel>().GetWindow<BattlePassWindow>(); }
    // Reads the counter as drawn, not the inventory, so a test runs a few frames after giving
    // tokens. The window has to be open, because its pointer is used unchecked.
    [[nodiscard]] std::string ShownTokens() const
    {
        return Window()->Host().Resolve("Page/Tiers/Purse/Count")->Get<Text>().GetText();
    }
    [[nodiscard]] static bool IsPlaying(const Asset<SoundEffect>& effect)
    {
        return !AudioManager::Instance()->GetAllAudioSourcesForEffect(*effect).empty();
    }
    /// What an item's icon sounds like as it lands on its counter.
    [[nodiscard]] static const Asset<SoundEffect>& LandingOf(ItemId item)
    {
        // Sounds are keyed by the item's enum name, and an item without an entry of its own falls
        // back to the defaults. Both branches name objects inside the current sounds, so the
        // returned reference does not point at a temporary.
        const Sounds& sounds = *Sounds::Current();
        const auto own = sounds.flyingResourceMappings.find(EnumName(item));
        return (own != sounds.flyingResourceMappings.end() ? own->second : sounds.defaultsSounds).count;
    }

    // Goes through the button's own click handler, so opening is tested along the way. The second
    // of running lets the window finish coming in before a cell is tapped.
    void OpenWindow()
    {
        _button = MakeButton();
        _button->HandleBattlePassButtonClick();
        RunSeconds(1.0f);
        ASSERT_TRUE(Window());
    }

    /// The cell of that tier in the row of that stage, while the row is in sight.
    [[nodiscard]] SceneObject* Cell(int stage, std::string_view column) const
    {
        // Goes by the number drawn on the row, which is one higher than the stage index: Cell(29,
        // "Free") looks for a row reading "30". Rows that exist but are inactive are passed over,
        // since their text may belong to a stage no longer in sight.
        for (BattlePassWindowRowView* row : Window()->Host().FindAllInChildren<BattlePassWindowRowView>()) {
            if (row->Host().IsActiveInHierarchy()
                && row->Host().Resolve("Trail/Stage/Number")->Get<Text>().GetText() == std::to_string(stage + 1)) {
                return row->Host().Resolve(column);
            }
        }
        return nullptr;
    }
    // False has two meanings here: the state is hidden, or the row is not in sight at all. A check
    // for false therefore says something only beside a check that the same cell shows another
    // state.
    [[nodiscard]] bool Shows(int stage, std::string_view column, std::string_view state) const
    {
        SceneObject* cell = Cell(stage, column);
        return cell && cell->Resolve(state)->IsActiveInHierarchy();
    }
    void TapCell(int stage, std::string_view column, std::string_view button)
    {
        SceneObject* cell = Cell(stage, column);
        ASSERT_TRUE(cell);
        // Matches the very object rather than a name, because the same button names occur in the
        // other rows and columns too.
        TapWidget(WidgetQuery::Find([&](const SceneObject& object) { return &object == cell->Resolve(button); }));
    }
    /// Runs until the time model's next whole second.
    void RunToNextSecond()
    {
        bool hasTicked = false;
        Get<TimeModel>().SecondsTick.Subscribe(&_owner, [&] { hasTicked = true; });
        // Ticks come a second apart, so 1.1 seconds is enough to meet one from whatever moment the
        // wait begins.
        ASSERT_TRUE(RunUntil([&] { return hasTicked; }, 1.1f));
        Get<TimeModel>().SecondsTick.Unsubscribe(&_owner);
    }

    // Null until OpenWindow fills it. It is kept after the click because tests go on to read its
    // exclamation mark while the window is open.
    Ref<BattlePassViewModel> _button;
};

// The stages are reached at 100, 220 and 360 tokens, and the bar between two rows is split at the
// midpoint: 160 between the first two, 290 between the next. The upper row's bottom bar fills up
// to that point, and the lower row's top bar takes over from there.
TEST_F(BattlePassWindowTest, TheBarBetweenTwoRowsChangesHandsHalfwayThroughARequirement)
{
    StartGame();
    Give(ItemId::BattlePassToken, 250);
    const auto window = MakeWindowViewModel();
    const auto& rows = window->RowsViewModels();
    ASSERT_EQ(rows.size(), 30u);
    // Progress is not cut off at the ends of a bar. With 250 tokens this one gives 90 / 60 = 1.5,
    // while the next row, starting at 290, gives -40 / 70 and so falls below zero.
    EXPECT_THAT(rows[1]->TopProgress().Value(), FloatEq((250.0f - 160.0f) / (220.0f - 160.0f)));
    EXPECT_LT(rows[2]->TopProgress().Value(), 0.0f) << "290 to 360";
    EXPECT_THAT(rows[0]->BottomProgress().Value(), FloatEq((250.0f - 100.0f) / (160.0f - 100.0f)));
    // The first row has no row above to share a bar with, so its top bar covers the whole way from
    // 0 to 100.
    EXPECT_THAT(rows[0]->TopProgress().Value(), FloatEq(250.0f / 100.0f));
    EXPECT_EQ(rows[29]->ProgressNumber(), "30");
    EXPECT_EQ(window->InitialScrollPosition(), 0);
    window->Dispose();

    // A stage that asks for nothing fills at once, however narrow its bar.
    const TokenRange none{100, 100};
    // Start and end are equal, so dividing by their difference would divide by zero. Both sides of
    // the edge are checked: 99 is still empty and 100 is already full.
    EXPECT_EQ(none.Progress(99), 0.0f);
    EXPECT_EQ(none.Progress(100), 1.0f);
}

// Follows one reward the whole way: locked without tokens, claimable at exactly 100, claimed, and
// then flown to its counter. The button's view model is watched alongside, to see its mark come
// and go.
TEST_F(BattlePassWindowTest, ClaimingACellShowsItsRewardsOverThePassAndMarksItClaimed)
{
    StartGame();
    OpenWindow();
    TapWidget(WidgetQuery::FindByText("Claim all"));
    RunSeconds(0.3f);
    EXPECT_TRUE(WidgetQuery::FindByText("There is nothing to claim..."));
    EXPECT_TRUE(Shows(0, "Free", "Locked"));
    EXPECT_EQ(ShownTokens(), "0");

    Give(ItemId::BattlePassToken, 100);
    RunFrames(2);
    EXPECT_EQ(ShownTokens(), "100");
    EXPECT_TRUE(Shows(0, "Free", "Badge"));
    EXPECT_TRUE(Shows(0, "Second", "Locked")) << "until its tier is bought";
    EXPECT_TRUE(_button->IsExclamationMarkVisible().Value());

    // Read before the claim, so that the flight further down is compared with what the stage
    // promised rather than with what happened to arrive.
    const ItemAmounts paid = Pass().CurrentBattlePass().GetTier(TierOne)->GetStage(0)->Rewards().front()->GetItems();
    ASSERT_EQ(paid.size(), 1u);
    const auto [item, amount] = paid.front();
    TapCell(0, "Free", "Claim");
    const auto appears = Asset<SoundEffect>::Load("item-appear");
    EXPECT_TRUE(RunUntil([&] { return IsPlaying(appears); }, 1.0f)) << "the rewards show themselves with a sound";
    EXPECT_TRUE(Get<UIModel>().GetWindow<RewardsWindow>());
    EXPECT_TRUE(Shows(0, "Free", "Claimed"));
    // The second tier's cell has its tokens too, but it is not bought and so does not keep the
    // mark lit.
    EXPECT_FALSE(_button->IsExclamationMarkVisible().Value());

    // Taken, they fly to the pass's satchel, and each lands with its sound.
    RunSeconds(1.0f);
    TapWidget(WidgetQuery::FindByText("Tap to continue"));
    const FlyingResourcesFacadeModel& flights = Get<FlyingResourcesFacadeModel>();
    // The full amount has to be seen pending first. Waiting for zero alone would succeed at once,
    // before the icons had even set off.
    EXPECT_TRUE(RunUntil([&] { return flights.GetPendingResources(item) == amount; }, 1.0f)) << EnumName(item);
    EXPECT_TRUE(RunUntil([&] { return flights.GetPendingResources(item) == 0; }, 3.0f));
    EXPECT_TRUE(RunUntil([&] { return IsPlaying(LandingOf(item)); }, 0.5f));
}

TEST_F(BattlePassWindowTest, APaidCellPointsAtItsPriceAndOpensOnceTheTierIsBought)
{
    StartGame();
    Give(ItemId::BattlePassToken, 100);
    OpenWindow();
    TapCell(0, "Second", "Hint");
    const SceneObject& buy = *Window()->Host().Resolve("Page/Tiers/Second/Buy");
    // Checked straight after the tap, with no time run in between, because a shake brings the
    // scale back to one when it ends.
    EXPECT_NE(buy.LocalScale(), Vec3(1.0f)) << "the buy button shakes";
    RunSeconds(0.3f);
    EXPECT_TRUE(WidgetQuery::FindByText("PURCHASE PASS TO UNLOCK"));
    // Claiming the free cell first puts the button's mark out. Otherwise the last check of this
    // test could not tell a mark left by the free cell from one lit by the purchase. The rewards
    // window this opens must be tapped away before the buy button can be reached.
    ASSERT_TRUE(Pass().TryClaimAll());
    RunSeconds(1.0f);
    TapWidget(WidgetQuery::FindByText("Tap to continue"));
    RunSeconds(1.0f);

    TapWidget(WidgetQuery::FindByText("$4.99"));
    RunSeconds(0.3f);
    EXPECT_TRUE(Window()->Host().Resolve("Page/Tiers/Second/Owned")->IsActiveInHierarchy());
    // The 100 tokens were there before the purchase, so the cell goes from locked to claimable
    // without another token.
    EXPECT_TRUE(Shows(0, "Second", "Badge"));
    EXPECT_FALSE(_button->IsExclamationMarkVisible().Value()) << "a purchase alone waits for the next change";
}

TEST_F(BattlePassWindowTest, ACellShownAgainFollowsItsRowWhoseViewModelStaysAlive)
{
    StartGame();
    OpenWindow();
    VirtualList& list = *Window()->Host().FindInChildren<VirtualList>();
    // Jumping to the last stage and back makes the first row leave the screen and return. The
    // tokens come only after that, so the cell must still be following its view model once it is
    // shown again.
    list.JumpTo(29);
    RunFrames(3);
    ASSERT_FALSE(Cell(0, "Free"));
    list.JumpTo(0);
    RunFrames(3);

    Give(ItemId::BattlePassToken, 100);
    RunFrames(2);
    EXPECT_TRUE(Shows(0, "Free", "Badge"));
    // Now the other way round: the last row must show its own locked state and carry over nothing
    // of the badge the first row has just shown.
    list.JumpTo(29);
    RunFrames(3);
    EXPECT_TRUE(Shows(29, "Free", "Locked"));
    EXPECT_FALSE(Shows(29, "Free", "Badge"));
}

// Previews and payments must come from the same draw. With two keys over twelve stages, separate
// draws would agree by luck in 1 of 4096 runs if both keys are equally likely.
TEST_F(BattlePassWindowTest, EveryCellShowsWhatItsClaimPaysAlsoInANewSeason)
{
    // Each stage draws one of the two keys, again whenever its rewards are made anew.
    Configure(fmt::format(R"({{"battlePasses": {}}})",
        Json(R"({"durationDays": 30, "requirements": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
            "rewards": {"randomItemsOfCategory": [{"id": 5, "itemCategory": "Key", "amount": 1}]},
            "tiers": [{"tier": "TierOne", "stages": [{"rewards": [5]}, {"rewards": [5]}, {"rewards": [5]},
                {"rewards": [5]}, {"rewards": [5]}, {"rewards": [5]}, {"rewards": [5]}, {"rewards": [5]},
                {"rewards": [5]}, {"rewards": [5]}, {"rewards": [5]}, {"rewards": [5]}]}]})")
            .ToString()));
    StartGame();
    const auto window = MakeWindowViewModel();
    const auto shown = [&] {
        std::vector<ItemId> keys;
        for (const auto& row : window->RowsViewModels()) {
            for (const auto& preview : row->GetRowItemViewModel(TierOne)->ItemPreviewViewModels().Value()) {
                keys.push_back(preview->PreviewItemId());
            }
        }
        return keys;
    };
    // Takes one key per stage in stage order, the same order in which the previews are gathered.
    // Comparing the two lists thus also checks that a cell shows exactly one preview.
    const auto paid = [&] {
        std::vector<ItemId> keys;
        for (const auto& stage : Pass().CurrentBattlePass().GetTier(TierOne)->Stages()) {
            keys.push_back(stage->Rewards().front()->GetItems().front().id);
        }
        return keys;
    };
    EXPECT_EQ(shown(), paid());
    // Thirty days is the full duration configured above, so the season ends and the rewards are
    // drawn anew. The 1.5 seconds leave room for the tick that notices it.
    MoveClock(30 * 86'400);
    RunSeconds(1.5f);
    ASSERT_EQ(Pass().CurrentBattlePass().Number(), 1);
    EXPECT_EQ(shown(), paid());

    const Ref<BattlePassRowItemViewModel> cell = window->RowsViewModels()[0]->GetRowItemViewModel(TierOne);
    // Given before the watching starts, so that the claimed key is the first and only movement
    // recorded by the claim.
    Give(ItemId::BattlePassToken, 1);
    WatchMovements();
    cell->HandleClaimButtonClick();
    EXPECT_THAT(_movements, ElementsAre(fmt::format("{} 1 BattlePassReward_1_0_0", shown().front())));
    // A closed window's cells claim nothing.
    window->Dispose();
    // This second token reaches the second stage, so a living cell could be claimed. The two
    // movements are then the first claim's key and this token.
    Give(ItemId::BattlePassToken, 1);
    window->RowsViewModels()[1]->GetRowItemViewModel(TierOne)->HandleClaimButtonClick();
    EXPECT_EQ(_movements.size(), 2u) << "only the tokens";
}

TEST_F(BattlePassWindowTest, ATierTheSeasonLacksHasNoHeadAndNoCells)
{
    WriteContent("settings/battle-passes.json", R"({"passes": [{"name": "Dry Season", "sprite": "pass-season"}],
        "tiers": [{"tier": "TierOne", "name": "Free"}, {"tier": "TierThree", "name": "Gold"}]})");
    StartGame();
    // Clears what the start logged, as the season's second tier has no entry in these settings.
    TakeErrors();
    Give(ItemId::BattlePassToken, 100);
    OpenWindow();
    EXPECT_FALSE(Window()->Host().Resolve("Page/Tiers/Second")->IsActiveInHierarchy());
    EXPECT_TRUE(Window()->Host().Resolve("Page/Tiers/Third")->IsActiveInHierarchy());
    // The column's object is still there in the row and merely inactive, which is why it is found
    // first and its state checked afterwards.
    ASSERT_TRUE(Cell(0, "Second"));
    EXPECT_FALSE(Cell(0, "Second")->IsActiveInHierarchy());
    EXPECT_TRUE(Shows(0, "Third", "Locked"));
    EXPECT_TRUE(Shows(0, "Free", "Badge"));
}

TEST_F(BattlePassWindowTest, TheTimeLeftCountsDownAndANewSeasonRefreshesTheOpenWindow)
{
    StartGame();
    const auto window = MakeWindowViewModel();
    const std::int64_t end = ToUnixTimeStamp(Pass().CurrentBattlePass().ResetTime());
    const struct {
        std::int64_t left;
        std::string text;
    } cases[] = {{2 * 86'400 + 3 * 3'600 + 4 * 60, "2d 3h 4m"}, {59, "59s"}};
    for (const auto& [left, text] : cases) {
        // Starting from a tick puts the next one a full second away. For 59 seconds the clock is
        // set 60.5 before the end, the tick then finds 59.5, and the half is dropped from the
        // text.
        RunToNextSecond();
        // Half a second over, once the next tick has come.
        MoveClock(static_cast<double>(end) - static_cast<double>(left) - 1.5 - Time::UtcNowPrecise());
        RunToNextSecond();
        EXPECT_EQ(window->ResetTime().Value(), text);
    }
    Give(ItemId::BattlePassToken, 120);
    const Ref<BattlePassRowItemViewModel> cell = window->RowsViewModels()[0]->GetRowItemViewModel(TierOne);
    EXPECT_TRUE(cell->IsClaimButtonEnabled().Value());
    // The last case left a little over 59 seconds, so a minute more passes the end. The cell was
    // fetched before that and must follow the new season without being fetched again.
    MoveClock(60.0);
    RunSeconds(1.5f);
    EXPECT_EQ(Pass().CurrentBattlePass().Number(), 1);
    EXPECT_TRUE(cell->IsLockedStateVisible().Value()) << "the tokens went with the old season";
    EXPECT_EQ(window->RowsViewModels()[0]->TopProgress().Value(), 0.0f);
    window->Dispose();
}

TEST_F(BattlePassWindowTest, TheButtonOpensThePassAfterItsTasksUnlessAPaidTierIsOwned)
{
    StartGame();
    const auto* task = Get<Gameplay::GameplaySessionModel>().CurrentTask();
    ASSERT_TRUE(task);
    // The list holds the number just below the current task's, so the pass is due when that
    // earlier task gives way to the current one. The first start was needed to learn this number,
    // and the restart reads the settings.
    Configure(fmt::format(R"({{"battlePasses": {}}})",
        Json(fmt::format(R"({{"durationDays": 30, "requirements": [100], "battlePassAutoShowQuests": [{}],
            "tiers": [{{"tier": "TierOne", "stages": [{{}}]}}, {{"tier": "TierTwo", "productName": "BattlePassOne", "stages": [{{}}]}}]}})",
                 Settings().GetAbsoluteTaskNumber(task->Settings()) - 1))
            .ToString()));
    RestartGame();
    const auto opensAt = [this](bool ownsPaidTier) {
        if (ownsPaidTier) {
            Pass().BuyTier(TierTwo, {});
        }
        const auto button = MakeButton();
        // Going from no task to the current one plays the change of task without having to finish
        // a task.
        button->OnCurrentTaskChanged(nullptr);
        button->OnCurrentTaskChanged(Get<Gameplay::GameplaySessionModel>().CurrentTask());
        RunSeconds(1.0f);
        const bool isOpen = Window() != nullptr;
        // Hidden again after the answer is taken, so that the second run cannot mistake the first
        // run's window for its own.
        Get<UIModel>().HideWindow<BattlePassWindow>();
        RunSeconds(1.0f);
        button->Dispose();
        return isOpen;
    };
    // The unpaid case has to run first, because a tier once bought stays owned for the rest of the
    // test.
    EXPECT_TRUE(opensAt(false));
    EXPECT_FALSE(opensAt(true));
}

TEST_F(BattlePassWindowTest, TheHudShowsTheButtonFromItsTaskAndEndsItsViewModelItself)
{
    // With 1 the button is due from the task after the current one and stays hidden, with 0 from
    // the current one. The game is ended in each round so that the next one reads its own value.
    for (const int offset : {1, 0}) {
        Configure(fmt::format(R"({{"taskToShowBattlePassButton": {}}})", offset));
        StartGame();
        const auto hud = Make<GameplayWindowViewModel>(GetGame().GetState());
        EXPECT_EQ(hud->IsBattlePassVisible().Value(), offset == 0) << "shown from the task " << offset << " from now";
        // This reference keeps the button's view model in memory beyond the HUD's, so the click
        // below reaches an object that has been ended but not destroyed.
        const Ref<BattlePassViewModel> button = hud->BattlePassButton();
        hud->Dispose();
        // Never bound to a view, and still ended with the HUD.
        button->HandleBattlePassButtonClick();
        RunSeconds(1.0f);
        EXPECT_FALSE(Window());
        EndGame();
    }
}

TEST_F(BattlePassWindowTest, ARewardThatDrewNothingShowsNoCellAndARestoredSeasonIsFollowed)
{
    // Nothing here can be crafted, so the stage's only reward finds nothing to give.
    Configure(fmt::format(R"({{"battlePassResourcesPool": {}, "battlePasses": {}}})",
        Json(R"({"locations": [{"location": "PrisonScene", "resources": ["Wood"]}]})").ToString(),
        Json(R"({"durationDays": 30, "requirements": [100],
            "rewards": {"randomItemsOfCategory": [{"id": 21, "itemCategory": "Resource", "amount": 3, "filter": "Craftable"}]},
            "tiers": [{"tier": "TierOne", "stages": [{"rewards": [21]}]}]})")
            .ToString()));
    StartGame();
    TakeErrors();
    const auto window = MakeWindowViewModel();
    const Ref<BattlePassRowItemViewModel> cell = window->RowsViewModels()[0]->GetRowItemViewModel(TierOne);
    EXPECT_TRUE(cell->ItemPreviewViewModels().Value().empty());

    Give(ItemId::BattlePassToken, 100);
    // The claim goes through although there is nothing to hand out, and the stage counts as
    // claimed like any other.
    Pass().TryClaimAll();
    RunFrames(1);
    ASSERT_TRUE(cell->IsClaimedStateVisible().Value());
    // A cloud restore from before the claim reads the group again in place, and the window takes the season read.
    Store().SetString("CurrentBattlePass",
        fmt::format(R"({{"_number":0,"_resetTime":{}}})", ToUnixTimeStamp(Pass().CurrentBattlePass().ResetTime())));
    Pass().ReloadData();
    EXPECT_FALSE(cell->IsClaimedStateVisible().Value());
    EXPECT_TRUE(cell->IsClaimButtonEnabled().Value());
    window->Dispose();
    EXPECT_THAT(TakeErrors(), Contains("There is no settings for item with id Undefined")) << "the empty draw is paid";
}

}
