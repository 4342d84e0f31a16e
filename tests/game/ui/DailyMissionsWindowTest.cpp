/*
 * Checks the daily missions window on two levels: through view models built by hand, and through
 * the window itself, opened by the HUD button's view model and read off its widgets. Settings and
 * stored state go in before the game starts, and the day's statistics after that but before the
 * window opens, so that rows come up with their claims ready. A claim credits the inventory at
 * once, while the bar waits for the stars to land, and several checks fall into that gap. Tests
 * that go through several setups end one game before they start the next.
 */
#include "game/ui/missions/DailyMissionsWindow.h"
#include "audio/AudioManager.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/hud/GameplayWindowViewModel.h"
#include "game/ui/hud/buttons/DailyMissionsViewModel.h"
#include "game/ui/missions/DailyMissionMilestoneTooltip.h"
#include "game/ui/missions/DailyMissionView.h"
#include "game/ui/missions/DailyMissionsProgressView.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;
using DailyMissions::DailyMission;
using DailyMissions::DailyMissionProgressType;
using DailyMissions::DailyMissionsModel;
using DailyMissions::MissionProgress;
using DailyMissions::MissionType;
using testing::ElementsAre;
using testing::FloatNear;

// StartInTheFarm stores this as the current scene's index, which the game picks up when it starts.
constexpr int FarmIndex = 2;

/// A mission whose numbers and rewards a test sets.
class FakeMission final : public DailyMissions::IDailyMission {
public:
    FakeMission(DailyMissionProgressType type, MissionProgress progress, RewardList rewards)
        : _type(type)
        , _progress(progress)
        , _rewards(std::move(rewards))
    {
    }

    // Sets the progress outright instead of adding to it. The new value is stored before the event
    // is raised, so a listener that reads Progress() back sees the same numbers as the event
    // carries.
    void Reach(int progress)
    {
        _progress.progress = progress;
        ProgressChanged.Raise(_progress);
    }

    // Reaching the requirement is enough: 240 of 240 is complete, and so is 0 of 0.
    [[nodiscard]] bool IsCompleted() const override { return _progress.progress >= _progress.requirement; }
    [[nodiscard]] const std::string& Title() const override { return _title; }
    [[nodiscard]] bool HasNextMission() const override { return true; }
    [[nodiscard]] MissionProgress Progress() const override { return _progress; }
    [[nodiscard]] DailyMissionProgressType ProgressType() const override { return _type; }
    [[nodiscard]] const RewardList& Rewards() const override { return _rewards; }
    // Refuses each claim, so this mission suits tests of what a row shows and not of what claiming
    // does.
    bool TryClaim() override { return false; }

private:
    std::string _title = "Round up strays";
    DailyMissionProgressType _type;
    MissionProgress _progress;
    RewardList _rewards;
};

// Shared helpers for the tests below. Window() looks the window up on each call and gives null
// when it is not open, so it serves both as access and as the check that the window is there.
class DailyMissionsWindowTest : public ItemsTest {
protected:
    [[nodiscard]] DailyMissionsModel& Missions() const { return Get<DailyMissionsModel>(); }
    [[nodiscard]] DailyMissionsWindow* Window() const { return Get<UIModel>().GetWindow<DailyMissionsWindow>(); }
    [[nodiscard]] DailyStatistics& Today() const { return Get<StatisticsModel>().GetDailyStatistics(); }
    // Builds the window's view model with no widgets behind it, from the same models that the real
    // window uses. The caller disposes it, since its rows follow the missions until then.
    [[nodiscard]] Ref<DailyMissionsWindowViewModel> MakeWindowViewModel() const
    {
        return Make<DailyMissionsWindowViewModel>(
            Get<UIModel>(), Settings(), Inventory(), Missions(), Get<TimeModel>(), Get<FlyingResourcesFacadeModel>());
    }
    // Gives the first current mission of a type, or null if there is none. After a claim the tests
    // ask again instead of keeping the old result, because another mission may have taken its
    // place.
    [[nodiscard]] Ref<DailyMission> Mission(MissionType type) const
    {
        for (const Ref<DailyMission>& mission : Missions().Missions()) {
            if (mission->Type() == type) {
                return mission;
            }
        }
        return nullptr;
    }

    void StartInTheFarm()
    {
        // Has to be written before StartGame, or the game would come up without it.
        Store().SetInt("CurrentSceneIndex", FarmIndex);
        StartGame();
    }
    void OpenWindow()
    {
        // Goes through the button's click handler, as a player's tap would. A second call replaces
        // the button's view model with a new one.
        _button = Make<DailyMissionsViewModel>(Get<UIModel>(), Settings(), Inventory(), Missions(), Get<TimeModel>(),
            Get<StatisticsModel>(), Get<FlyingResourcesFacadeModel>());
        _button->HandleDailyMissionsButtonClick();
        // Leaves the window time to open before it is looked up.
        RunSeconds(1.0f);
        ASSERT_TRUE(Window());
    }

    /// The titles of the rows on screen.
    [[nodiscard]] std::vector<std::string> Rows() const
    {
        std::vector<std::string> titles;
        for (const DailyMissionView* row : Window()->Host().FindAllInChildren<DailyMissionView>()) {
            // The search also returns rows that are switched off, and those must not count as
            // shown. The order of the tree is kept, which the ElementsAre checks rely on.
            if (row->Host().IsActiveInHierarchy()) {
                titles.push_back(row->Host().Resolve("Body/Title")->Get<Text>().GetText());
            }
        }
        return titles;
    }
    // Reads the label and not the inventory, so right after a claim it still gives the old count.
    [[nodiscard]] std::string ShownStars() const
    {
        return Window()->Host().Resolve("Page/Day/Progress/Purse/Count")->Get<Text>().GetText();
    }
    void TapClaimOf(std::string_view title)
    {
        for (const DailyMissionView* row : Window()->Host().FindAllInChildren<DailyMissionView>()) {
            if (row->Host().IsActiveInHierarchy()
                && row->Host().Resolve("Body/Title")->Get<Text>().GetText() == title) {
                const SceneObject* claim = row->Host().Resolve("Body/Claim");
                // Each row has a claim button under the same name, so the button is matched by its
                // identity. A search by name could end at another row's button.
                TapWidget(WidgetQuery::Find([&](const SceneObject& object) { return &object == claim; }));
                return;
            }
        }
        // Reached when no active row has the title, so that a test cannot go on as if it had
        // tapped something.
        FAIL() << "no row " << title;
    }
    /// The day's milestones asked for, each paying a key, and 5 and 10 gems.
    void ConfigureMilestones(std::string_view milestones)
    {
        // The missions' settings sit in the outer JSON as a string and not as an object: the inner
        // text is built first, then quoted and escaped by Json(...).ToString(). Doubled braces are
        // fmt's way to write a single one. A milestone names its rewards by the ids given here: 4
        // is 5 gems, 5 is 10 gems and 7 is a silver key.
        Configure(fmt::format(R"({{"dailyMissions": {}}})",
            Json(fmt::format(R"({{"rewards": {{"items": [{{"id": 4, "itemId": "Gems", "amount": 5}},
                {{"id": 5, "itemId": "Gems", "amount": 10}}, {{"id": 7, "itemId": "KeySilver", "amount": 1}}]}},
                "stages": [{{"scene": "FarmScene", "missions": {{"dailyLogin": [{{"requirement": 1}}]}}}}],
                "progression": {{"progressItemId": "DailyMissionsToken", "milestones": {}}}}})",
                     milestones))
                .ToString()));
    }

    // Held by the fixture so that it outlives OpenWindow, and tests can read its exclamation mark
    // afterwards.
    Ref<DailyMissionsViewModel> _button;
};

// Uses a fake mission, so that the numbers do not depend on the game's settings. The row must
// group its rewards by category and follow the mission's progress without being rebuilt.
TEST_F(DailyMissionsWindowTest, ARowReadsItsMissionAndAddsUpWhatItPaysByItem)
{
    StartGame();
    TakeErrors();
    const auto reward = [this](ItemAmounts items) { return Make<Reward>(Inventory(), 0, std::move(items)); };
    // A draw that found nothing, and an item that the catalogue lacks, have no cell.
    const RewardList rewards = {reward({{ItemId::Gems, 5}}), reward({{ItemId::KeySilver, 1}, {ItemId::Undefined, 3}}),
        reward({{ItemId::Gems, 10}, {static_cast<ItemId>(12345), 2}})};
    const auto mission = Make<FakeMission>(DailyMissionProgressType::Minutes, MissionProgress{120, 240}, rewards);
    const auto row = Make<DailyMissionViewModel>(mission, Inventory(), Settings(), Get<FlyingResourcesFacadeModel>());
    std::vector<std::string> cells;
    for (const auto& [category, group] : row->RewardsViewModels()) {
        for (const Ref<IInventoryItemViewModel>& cell : group) {
            cells.push_back(fmt::format("{} {} {}", category, cell->PreviewItemId(), cell->ItemCount()));
        }
    }
    // The gems of the first and third rewards meet in one cell, 5 + 10 = 15, while the 3 undefined
    // items and the 2 of item 12345 are left out.
    EXPECT_THAT(cells, ElementsAre("Currency Gems 15", "Key KeySilver 1"));
    EXPECT_EQ(row->ProgressText().Value(), "120 min/240 min");
    EXPECT_EQ(row->ProgressColor().Value(), DailyMissionViewModel::NotCompletedColor);
    EXPECT_EQ(row->ProgressBarValue().Value(), 0.5f);
    EXPECT_FALSE(row->IsClaimButtonVisible().Value());
    // 240 of 240 just meets the requirement. The fake raises its event here, and the same row has
    // to turn to its completed look.
    mission->Reach(240);
    EXPECT_EQ(row->ProgressColor().Value(), DailyMissionViewModel::CompletedColor);
    EXPECT_TRUE(row->IsClaimButtonVisible().Value());
    EXPECT_TRUE(row->IsExclamationMarkVisible().Value());

    // A count keeps its spaces without a unit, and a bar of no length is full once it is reached.
    const auto count = Make<FakeMission>(DailyMissionProgressType::Count, MissionProgress{3, 5}, RewardList());
    EXPECT_EQ(Make<DailyMissionViewModel>(count, Inventory(), Settings(), Get<FlyingResourcesFacadeModel>())
                  ->ProgressText()
                  .Value(),
        "3 /5 ");
    // The fill is the plain quotient and is not capped, so 7 of 5 gives 1.4. With an upper bound
    // of 0 there is nothing to divide by: 0 has reached it and gives 1, while -1 has not and gives
    // 0.
    const struct {
        int value;
        int upper;
        float fill;
    } fills[] = {{3, 5, 0.6f}, {0, 0, 1.0f}, {-1, 0, 0.0f}, {7, 5, 1.4f}};
    for (const auto& [value, upper, fill] : fills) {
        EXPECT_EQ(FillOf(value, upper), fill) << value << " of " << upper;
    }
    row->Dispose();
}

// Follows one claim through time: the inventory is paid at once, the rows change after the row's
// animation, and the bar counts up as the stars arrive.
TEST_F(DailyMissionsWindowTest, AClaimSendsTheStarsToTheBarAndRedrawsTheRowsOnceItsAnimationHasPlayed)
{
    StartInTheFarm();
    OpenWindow();
    EXPECT_THAT(Rows(),
        ElementsAre("Ride into town today", "Break crates, rocks and timber", "Run off the varmints",
            "Finish story expeditions"));
    EXPECT_TRUE(_button->IsExclamationMarkVisible().Value()) << "today's login counts already";
    EXPECT_EQ(ShownStars(), "0");

    // True while at least one audio source is playing the effect, so it has to be asked during the
    // sound and not after it.
    const auto isPlaying = [](std::string_view effect) {
        return !AudioManager::Instance()->GetAllAudioSourcesForEffect(*Asset<SoundEffect>::Load(effect)).empty();
    };
    // Taken before the tap, so that the later wait ends 1.4 seconds after this moment, however
    // much time the tap and the frames after it use up.
    const float claimed = Time::Now();
    TapClaimOf("Ride into town today");
    EXPECT_TRUE(isPlaying("claim-daily"));
    EXPECT_EQ(Held(ItemId::DailyMissionsToken), 20);
    // The 20 stars are already held but still counted as pending, which is why the bar goes on
    // showing 0.
    EXPECT_EQ(Get<FlyingResourcesFacadeModel>().GetPendingResources(ItemId::DailyMissionsToken), 20);
    // The login was the one mission ready to claim, so the button has nothing left to announce.
    EXPECT_FALSE(_button->IsExclamationMarkVisible().Value());
    RunFrames(2);
    EXPECT_EQ(ShownStars(), "0") << "until the stars land";
    // The last step of its ladder slides out before the rows are drawn again.
    RunSeconds(claimed + 1.4f - Time::Now());
    // At 1.4 seconds all four rows are still there, and at 1.6 the claimed one is gone, so the
    // redraw has to fall between the two.
    EXPECT_EQ(Rows().size(), 4u);
    RunSeconds(0.2f);
    EXPECT_THAT(
        Rows(), ElementsAre("Break crates, rocks and timber", "Run off the varmints", "Finish story expeditions"));
    // The stars count on the bar as they land, each with its sound.
    bool isCounted = false;
    // The sound is sampled each time the condition is checked and remembered once heard, because
    // it may have ended by the time the bar reads 20.
    EXPECT_TRUE(RunUntil(
        [&] {
            isCounted = isCounted || isPlaying("count-soft");
            return ShownStars() == "20";
        },
        3.0f));
    EXPECT_TRUE(isCounted);
}

// Starts with 30 stars, below the first milestone at 40, so that a single claim carries the total
// past it. The tick and the rewards must wait for the landing, although the inventory has the
// stars earlier.
TEST_F(DailyMissionsWindowTest, AMilestoneTicksAndShowsItsRewardsWhenItsStarsLand)
{
    StartInTheFarm();
    Give(ItemId::DailyMissionsToken, 30);
    // Enough broken objects to complete the crates mission, which gives its row a claim button
    // when the window opens.
    Today().SetDestroyedObjectsCount(50);
    OpenWindow();
    const auto markers = Window()->Host().FindAllInChildren<DailyMissionMilestoneView>();
    // Keyed by position, so the markers come out from left to right although they hang under two
    // parents, Top and Bottom. Two markers in the same place would fall together and leave the
    // list short.
    std::map<float, std::string> byPlace;
    for (const DailyMissionMilestoneView* marker : markers) {
        // Half the width is added to reach the marker's middle, which is then taken as a share of
        // the parent's width. Milestones at 40 and 80 stars on a bar that ends at 300 give 0.133
        // and 0.267.
        const float fraction = (marker->Root().AnchoredPosition().x + 0.5f * marker->Root().Width())
            / marker->Host().Parent()->Get<RectTransform>().Width();
        byPlace[fraction] = fmt::format("{} {:.3f}", marker->Host().Parent()->Name(), fraction);
    }
    std::vector<std::string> placed;
    for (const auto& [fraction, marker] : byPlace) {
        placed.push_back(marker);
    }
    EXPECT_THAT(placed,
        ElementsAre(
            "Top 0.133", "Bottom 0.267", "Top 0.400", "Bottom 0.533", "Top 0.667", "Bottom 0.833", "Top 1.000"));
    // The marker with the smallest x is the first milestone, the one that this claim passes.
    SceneObject& first = *std::ranges::min(
        markers, {}, [](const DailyMissionMilestoneView* marker) { return marker->Root().AnchoredPosition().x; })
                              ->Host()
                              .Resolve("Check");
    EXPECT_FALSE(first.IsActive());

    TapClaimOf("Break crates, rocks and timber");
    RunFrames(2);
    EXPECT_FALSE(first.IsActive()) << "the stars are still on their way";
    EXPECT_FALSE(Get<UIModel>().GetWindow<RewardsWindow>());
    ASSERT_TRUE(RunUntil([&] { return first.IsActive(); }, 3.0f));
    // The rewards window follows the tick, so it gets half a second to appear.
    RunSeconds(0.5f);
    EXPECT_TRUE(Get<UIModel>().GetWindow<RewardsWindow>());
}

// A milestone passed while nobody watched must not bring up its rewards at the time, nor be added
// to those of the next one.
TEST_F(DailyMissionsWindowTest, AMilestonePassedWhileTheWindowWasClosedShowsNothingThen)
{
    StartInTheFarm();
    Give(ItemId::DailyMissionsToken, 30);
    // Enough for two claims in a row: the mission that follows the first under the same title is
    // complete as well.
    Today().SetDestroyedObjectsCount(600);
    OpenWindow();
    // 40 is passed, and the window closes before the stars land.
    TapClaimOf("Break crates, rocks and timber");
    Get<UIModel>().HideWindow<DailyMissionsWindow>();
    // As long as the test above allows for the stars to land, so rewards that were still going to
    // show would have done so by now.
    RunSeconds(3.0f);
    EXPECT_FALSE(Get<UIModel>().GetWindow<RewardsWindow>());

    // Opened again, only what passes 80 now shows: coins and 5 gems, not the coins and the draft of 40.
    OpenWindow();
    TapClaimOf("Break crates, rocks and timber");
    ASSERT_TRUE(RunUntil([this] { return Get<UIModel>().GetWindow<RewardsWindow>() != nullptr; }, 4.0f));
    RunSeconds(0.5f);
    // Collects the labels of the cells in use. The checks below compare whole texts, so an amount
    // such as 15 would match neither 5 nor 1.
    std::vector<std::string> amounts;
    for (const InventoryItemView* cell :
        Get<UIModel>().GetWindow<RewardsWindow>()->Host().FindAllInChildren<InventoryItemView>()) {
        if (cell->Host().IsActiveInHierarchy()) {
            amounts.push_back(cell->Host().Resolve("Body/Amount")->Get<Text>().GetText());
        }
    }
    EXPECT_THAT(amounts, testing::Contains("5"));
    // An amount of 1 would be the draft of the milestone at 40.
    EXPECT_THAT(amounts, testing::Not(testing::Contains("1")));
}

// Opens each marker's tooltip in turn, on an upright and on a wide screen, and compares its bounds
// with those of the claim buttons.
TEST_F(DailyMissionsWindowTest, AMarkersTooltipLiesOverNoClaim)
{
    bool isRunning = false;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1600, 900}}) {
        // False on the first pass and true from then on, so a game is ended only if an earlier
        // pass started one.
        if (std::exchange(isRunning, true)) {
            EndGame();
        }
        // Set before the game starts, so that the interface is laid out for this size from the
        // beginning.
        Screen::SetSize(width, height);
        StartInTheFarm();
        Today().SetDestroyedObjectsCount(50);
        Today().SetKillsCount(5);
        OpenWindow();
        std::vector<Rect> claims;
        for (const DailyMissionView* row : Window()->Host().FindAllInChildren<DailyMissionView>()) {
            if (const SceneObject* claim = row->Host().Resolve("Body/Claim"); claim->IsActiveInHierarchy()) {
                claims.push_back(claim->Get<RectTransform>().WorldBounds());
            }
        }
        // Broken objects, kills and the day's login make three claims. Without this check, a
        // window with no claim buttons would pass the loop below without comparing anything.
        ASSERT_EQ(claims.size(), 3u);
        for (const DailyMissionMilestoneView* marker :
            Window()->Host().FindAllInChildren<DailyMissionMilestoneView>()) {
            const std::string requirement = marker->Host().Resolve("Requirement")->Get<Text>().GetText();
            const SceneObject* button = marker->Host().Resolve("Button");
            TapWidget(WidgetQuery::Find([&](const SceneObject& object) { return &object == button; }));
            RunSeconds(0.5f);
            // Searched from the root above the window, so that a tooltip is found even if it does
            // not hang under the window itself.
            const auto tooltips = Window()->Host().Root().FindAllInChildren<DailyMissionMilestoneTooltip>();
            ASSERT_EQ(tooltips.size(), 1u) << requirement;
            const Rect tooltip = tooltips[0]->Body().WorldBounds();
            for (const Rect& claim : claims) {
                EXPECT_TRUE(tooltip.Intersection(claim).IsEmpty())
                    << "the tooltip of " << requirement << " at " << width << "x" << height;
            }
            // Hidden before the next marker is tapped, with time to go away, or the next search
            // would find two.
            Get<UIModel>().HideTooltip<DailyMissionMilestoneTooltip>(Window());
            RunSeconds(0.5f);
        }
    }
}

// Runs a second view model beside the real window and disposes it while newly built rows are still
// held back by the claim animation. Rows that never reached the screen must let go of their
// missions too.
TEST_F(DailyMissionsWindowTest, RowsWaitingToBeShownAreEndedWithTheWindow)
{
    StartInTheFarm();
    Today().SetDestroyedObjectsCount(600);
    OpenWindow();
    const auto window = MakeWindowViewModel();
    // Holds back the new rows for 2.5 seconds, which leaves room for both claims.
    window->HandleClaimAnimationStarted(2.5f);
    // Taken before the claims and kept by its reference, so that it can still be clicked after its
    // window's view model has ended.
    const Ref<DailyMissionViewModel> shown = window->MissionsViewModels()[0];
    // Two claims within the animation's time: each builds the rows anew, and the second replaces the first's.
    std::vector<Ref<DailyMission>> seen = Missions().Missions();
    ASSERT_TRUE(Mission(MissionType::BreakObjects)->TryClaim());
    // The mission now in the list is added as well, since the rows built after the claim follow
    // this one.
    seen.push_back(Mission(MissionType::BreakObjects));
    ASSERT_TRUE(Mission(MissionType::BreakObjects)->TryClaim());
    seen.push_back(Mission(MissionType::BreakObjects));
    // Closing the window that the button opened ends its own rows.
    const Handle<DailyMissionsWindow> destinations = Window();
    Get<UIModel>().HideWindow<DailyMissionsWindow>();
    window->Dispose();
    // One second is less than the 2.5 of the animation, so the waiting rows have not come due and
    // must have been ended by Dispose.
    RunSeconds(1.0f);
    for (const Ref<DailyMission>& mission : seen) {
        EXPECT_FALSE(mission->ProgressChanged.HasSubscribers()) << mission->Title() << " is still followed";
    }
    // An ended row takes no claim.
    EXPECT_FALSE(shown->HandleClaimButtonClick(destinations->Host().Get<RectTransform>(), {},
        *destinations->DynamicResourcesFlightDestination(), *destinations));
    // The login is complete from the start, so a click on a living row would have claimed it.
    EXPECT_FALSE(Mission(MissionType::DailyLogin)->IsClaimed());
}

// Covers a bar with no milestones, one whose only milestone asks for nothing, and an ordinary one
// where 10 stars of 40 fill a quarter.
TEST_F(DailyMissionsWindowTest, TheBarRunsToTheLastMilestoneAndTheTooltipNamesEachThingOnce)
{
    const struct {
        std::string_view milestones;
        int stars;
        float fill;
        std::size_t markers;
    } cases[] = {{"[]", 10, 0.0f, 0}, {R"([{"requirement": 0, "rewards": []}])", 0, 1.0f, 1},
        {R"([{"requirement": 40, "rewards": [7, 4, 5]}])", 10, 0.25f, 1}};
    bool isRunning = false;
    for (const auto& [milestones, stars, fill, markers] : cases) {
        // The game is ended at the start of the next pass and not at the end of this one, so the
        // last case's game is still running when the tooltip is read after the loop.
        if (std::exchange(isRunning, true)) {
            EndGame();
        }
        ConfigureMilestones(milestones);
        // A new day, so that the milestones are drawn anew from these settings.
        MoveClock(86'400);
        StartInTheFarm();
        if (stars > 0) {
            Give(ItemId::DailyMissionsToken, stars);
        }
        const auto window = MakeWindowViewModel();
        // Belongs to the window's view model, so it is read before that is disposed.
        const DailyMissionsProgressViewModel& bar = *window->ProgressViewModel();
        EXPECT_EQ(bar.Progress().Value(), fill) << milestones;
        ASSERT_EQ(bar.MilestonesViewModels().Value().size(), markers) << milestones;
        if (markers > 0) {
            // The last milestone stands at the very end of the bar, even where its requirement is
            // 0.
            EXPECT_EQ(bar.MilestonesViewModels().Value()[0]->ProgressFraction(), 1.0f) << milestones;
        }
        window->Dispose();
    }
    // The last case's milestone pays a key and two lots of gems.
    const auto tooltip = Make<DailyMissionMilestoneTooltipViewModel>(*Missions().Milestones()[0], Settings());
    std::vector<std::string> lines;
    for (const Ref<DailyMissionMilestoneRewardViewModel>& line : tooltip->Rewards()) {
        lines.push_back(fmt::format(
            "{} {}{}", line->RewardName(), line->ItemViewModel()->ItemCount(), line->ShowDelimiter() ? " -" : ""));
    }
    // Rewards 7, 4 and 5 give three entries but two lines, because the gems add up to 5 + 10 = 15.
    // The dash separates lines, so the last has none.
    EXPECT_THAT(lines, ElementsAre("Silver Key 1 -", "Gems 15"));
}

// Sets the button to appear one task later and then from the current task. Either way, disposing
// the HUD's view model must also end the button's, so that a late click opens nothing.
TEST_F(DailyMissionsWindowTest, TheHudShowsTheButtonFromItsTaskAndEndsItsViewModelItself)
{
    for (const int offset : {1, 0}) {
        Configure(fmt::format(R"({{"taskToShowDailyMissionsButton": {}}})", offset));
        StartGame();
        const auto hud = Make<GameplayWindowViewModel>(GetGame().GetState());
        EXPECT_EQ(hud->AreDailyMissionsVisible().Value(), offset == 0)
            << "shown from the task " << offset << " from now";
        // Holds a reference of its own, so that the button can still be clicked once the HUD's
        // view model is disposed.
        const Ref<DailyMissionsViewModel> button = hud->DailyMissionsButton();
        hud->Dispose();
        button->HandleDailyMissionsButtonClick();
        // The same second that OpenWindow allows, so a window that was going to open would be
        // there.
        RunSeconds(1.0f);
        EXPECT_FALSE(Window());
        EndGame();
    }
}

}
