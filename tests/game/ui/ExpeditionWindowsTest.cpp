/*
 * Checks the windows and HUD parts around expeditions: what holds a run back, what the player is
 * told about it, and how a run begins, pauses and counts its goals. The fixture brings the game to
 * the yard, to the farm or into the farm's first run. From there a test either builds a view model
 * on the game's state and reads its values, or shows the real window and reads the texts on
 * screen. Settings are configured before the game starts, and waits of about 0.6 seconds let
 * windows finish opening or closing.
 */
#include "engine/widgets/WidgetQuery.h"
#include "game/cinematics/ExpeditionsCinematicModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/flow/Game.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/expeditions/ExpeditionResultsWindow.h"
#include "game/ui/expeditions/ExpeditionsWindow.h"
#include "game/ui/expeditions/LowStatWindow.h"
#include "game/ui/expeditions/hud/ExpeditionTaskView.h"
#include "game/ui/expeditions/hud/ExpeditionView.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/shop/GetMoreItemsWindow.h"
#include "game/ui/shop/ShopWindow.h"
#include "support/YardTest.h"
#include "ui-core/buttons/UIButton.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

// Adds to the yard's fixture the steps that these tests share, from tapping a widget by name to
// entering a run.
class ExpeditionWindowsTest : public YardTest {
protected:
    // Compares whole labels, so "987" does not match a label that only contains it.
    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }

    // Waits first, so that a window still moving has come to rest and the point is where the
    // widget stays. A widget covered by another fails the test, which raising OnClick directly
    // would not notice.
    void Tap(std::string_view name)
    {
        RunSeconds(0.6f);
        const auto widget = WidgetQuery::FindByName(name);
        ASSERT_TRUE(widget && !widget->coveredBy) << name;
        // Press and release come in separate frames, as from a real finger.
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::SendPointer(phase, widget->point);
            RunFrames(2);
        }
    }

    // Opens the window on top of what is showing, with the needed power chosen by the test instead
    // of taken from an expedition.
    void ShowLowStat(float required)
    {
        Get<UIModel>().ShowWindow<LowStatWindow>(
            &Get<UIModel>(), ShowInHierarchyStrategy::OnTop, [this, required](LowStatWindow& window) {
                window.Init(Make<LowCombatPowerStatWindowViewModel>(
                    Inventory(), Settings(), Get<UIModel>(), Get<UIFacadeModel>(), required));
            });
        RunSeconds(0.6f);
    }

    /// At the farm's first task, with its two expeditions: the first wants 240 power, a bare character has 200.
    void EnterFarm()
    {
        StartGame();
        SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm);
        SkipIntro();
    }

    /// Switches into the farm's first run, and stops as soon as its scene is there.
    void StartFirstFarmRun()
    {
        EnterFarm();
        // Starts the run on the model itself and so goes past the window's power check, which
        // would stop a bare character with 200 of the 240 power.
        Get<ExpeditionsModel>().StartExpedition(*Settings().Local().Expeditions().Get(Scene::FarmScene)->front());
        RunFrames();
        ASSERT_TRUE(RunUntil([this] { return !Get<SceneSwitchingModel>().IsSwitchingInProgress(); }));
        // Makes sure that the wait ended in the run's scene, as the farm too reports no switch in
        // progress once it has settled.
        ASSERT_EQ(Get<ScenesModel>().CurrentScene(), Scene::FarmExpedition1);
    }

    [[nodiscard]] float FieldOfView() const { return Context().Cameras()->MainVirtual().FieldOfView(); }

    // Empties the stock before giving, so the result is the amount itself, whatever the game began
    // with.
    void SetEnergy(int amount)
    {
        Inventory().Remove(ItemId::Energy, Held(ItemId::Energy), ResourceMovementSource::Debug);
        Give(ItemId::Energy, amount);
    }
};

TEST_F(ExpeditionWindowsTest, TheLowStatWindowComparesPowerAndClosesFromEitherBackButton)
{
    StartYard();
    // Read from the character's gear, so the test holds whatever power the yard's character has.
    const std::string owned = fmt::to_string(Gear().GetCombatStatValue(CombatStat::CombatPower));
    for (const bool onTheFrame : {true, false}) {
        ShowLowStat(987.5f);
        // The needed 987.5 is shown as 987: the fraction is cut off, not rounded up.
        EXPECT_TRUE(Shows("CP IS TOO LOW!") && Shows("Your CP") && Shows(owned) && Shows("987")) << onTheFrame;
        if (onTheFrame) {
            Tap("Close");
        } else {
            // The middle of the dim lies under the frame.
            Get<UIModel>().GetWindow<LowStatWindow>()->Host().FindDescendant("Dim")->Get<UIButton>().OnClick.Raise();
        }
        RunSeconds(0.6f);
        EXPECT_FALSE(Get<UIModel>().GetWindow<LowStatWindow>()) << onTheFrame;
    }
    // The offers stand in the shop, which takes the window's place.
    ShowLowStat(987.5f);
    // The window is opened a third time, since both ways of closing it have been used up above.
    EXPECT_TRUE(Shows("Get better loot from the Shop"));
    Tap("SeeOffers");
    RunSeconds(1.0f);
    EXPECT_FALSE(Get<UIModel>().GetWindow<LowStatWindow>());
    EXPECT_TRUE(Get<UIModel>().GetWindow<ShopWindow>());
}

// Each case starts a new game at task 38. An unlock at 46 keeps the button hidden and one at 38
// shows it, and the mines join the picture once their task is 38 instead of 110.
TEST_F(ExpeditionWindowsTest, TheHudOffersExpeditionsFromTheLocationsTaskAndBadgesOnlyWhatCanBePlayed)
{
    // The farm's first task is 38; the button's picture shows the mines beside the map from theirs.
    const struct {
        int unlockTask;
        int minesTask;
        bool isVisible;
        bool showsMines;
    } cases[] = {{46, 110, false, false}, {38, 110, true, false}, {38, 38, true, true}};
    for (const auto& [unlockTask, minesTask, isVisible, showsMines] : cases) {
        // The unlock list is JSON held in a string, so its quotes carry backslashes that the raw
        // literal passes on to the parser. The mines' task fills the first placeholder, the
        // reverse of the order in the table.
        Configure(fmt::format(
            R"({{"alienMinesAvailabilityTask": {}, "tasksToUnlockExpeditions": "{{\"tasksToUnlockExpeditions\": [{{\"scene\": \"FarmScene\", \"absoluteTaskNumber\": {}}}]}}"}})",
            minesTask, unlockTask));
        EnterFarm();
        const auto hud = Make<ExpeditionViewModel>(GetGame().GetState());
        EXPECT_EQ(hud->ExpeditionButtonIsVisible().Value(), isVisible) << unlockTask;
        EXPECT_EQ(hud->IsAlienMineAvailable().Value(), showsMines) << minesTask;
        // Too weak for the first, which is the new one.
        EXPECT_FALSE(hud->IsNew().Value()) << unlockTask;
        EndGame();
    }
}

// The notice comes up by itself, goes away again, and belongs to the first HUD after the start
// alone.
TEST_F(ExpeditionWindowsTest, OnTheStorysLastTaskTheFirstHudSaysThatTheMinesRemain)
{
    constexpr std::string_view Notice = "The story is told. The mines are still waiting below.";
    // The yard's one task is the story's last.
    StartYard();
    RunSeconds(2.0f);
    EXPECT_TRUE(Shows(Notice));
    // With the two seconds before, the notice has had six to appear and leave.
    RunSeconds(4.0f);
    EXPECT_FALSE(Shows(Notice));

    // Its button leads to the mines, even before they open.
    Get<UIModel>().GetWindow<GameplayWindow>()->Host().FindDescendant("AllDone")->Get<UIButton>().OnClick.Raise();
    RunSeconds(0.6f);
    ASSERT_TRUE(Get<UIModel>().GetWindow<ExpeditionsWindow>());
    EXPECT_TRUE(Shows("Mine 1"));

    // Only the HUD of the start says it.
    const auto later = Make<ExpeditionViewModel>(GetGame().GetState());
    // A second view model on the same game state stands for a HUD built later, and it must stay
    // silent.
    EXPECT_FALSE(later->IsAllTasksCompletedViewVisible().Value());
}

// Goes through the obstacles in turn: too little power for the first scenario, an unfinished
// predecessor for the second, then goals and energy.
TEST_F(ExpeditionWindowsTest, TheExpeditionTabShowsWhatHoldsEachScenarioBack)
{
    EnterFarm();
    const auto tab = Make<StartExpeditionViewModel>(GetGame().GetState());
    EXPECT_EQ(tab->ProgressBarText(), "0/2");
    EXPECT_EQ(tab->ProgressBarValue(), 0.0f);
    ASSERT_EQ(tab->ScenariosViewModels().size(), 2U);

    const auto& first = *tab->ScenariosViewModels()[0];
    EXPECT_FALSE(first.IsLocked().Value());
    // Unlocked and held back by power are separate states: the scenario is open, but 200 power
    // falls short of 240.
    EXPECT_TRUE(first.UnlockedStateViewModel()->IsLockedByCp().Value());
    EXPECT_TRUE(first.UnlockedStateViewModel()->IsNew());
    EXPECT_EQ(first.UnlockedStateViewModel()->LevelText(), "LEVEL 1");
    EXPECT_EQ(first.UnlockedStateViewModel()->CombatPowerValue(), "240");
    const auto& second = *tab->ScenariosViewModels()[1];
    EXPECT_TRUE(second.IsLocked().Value());
    EXPECT_EQ(second.LockedStateViewModel()->LockReason().Value(), ExpeditionLockReason::PreviousScenarioNotComplete);
    // Its first goal asks for a sky shard, and holds once the player has ever had one.
    const auto shard = [&] {
        // Builds a new tab on each call, so that every check sees the goal as it stands now and
        // not as it was when an earlier tab was made.
        return Make<StartExpeditionViewModel>(GetGame().GetState())
            ->ScenariosViewModels()[1]
            ->UnlockedStateViewModel()
            ->GoalsViewModels()
            .front();
    };
    EXPECT_EQ(shard()->GoalText(), "FIND");
    EXPECT_EQ(shard()->Amount(), "1");
    EXPECT_FALSE(shard()->IsCompleted());
    Give(ItemId::SkyShard, 1);
    // Taken away again at once, so the goal can hold only through what the player once had and not
    // through what is in the inventory.
    Inventory().Remove(ItemId::SkyShard, 1, ResourceMovementSource::Debug);
    EXPECT_TRUE(shard()->IsCompleted());

    // A live value, bound once and read after each change of the inventory. With 7 energy it shows
    // a shortage and with 8 it does not, so the run costs 8.
    const auto& energy = first.UnlockedStateViewModel()->EnergyValueColor();
    SetEnergy(7);
    EXPECT_EQ(energy.Value(), UnlockedExpeditionScenarioViewModel::NotEnoughColor);
    Give(ItemId::Energy, 1);
    EXPECT_EQ(energy.Value(), UnlockedExpeditionScenarioViewModel::EnoughColor);

    // Held back by power, Start explains why instead of starting.
    first.UnlockedStateViewModel()->HandleStartButtonClick();
    RunSeconds(0.6f);
    EXPECT_TRUE(Shows("CP IS TOO LOW!") && Shows("240"));
    EXPECT_FALSE(Get<ExpeditionsModel>().IsExpeditionActive());
}

// With no expeditions, the bar's 0 of 0 must count as empty and not as full.
TEST_F(ExpeditionWindowsTest, ALocationWithoutExpeditionsListsNoneAndHasNoButton)
{
    WithoutRuns();
    StartYard();
    const auto tab = Make<StartExpeditionViewModel>(GetGame().GetState());
    EXPECT_EQ(tab->ProgressBarText(), "0/0");
    EXPECT_EQ(tab->ProgressBarValue(), 0.0f);
    EXPECT_TRUE(tab->ScenariosViewModels().empty());
    EXPECT_FALSE(Make<ExpeditionViewModel>(GetGame().GetState())->ExpeditionButtonIsVisible().Value());
}

// Start checks power before energy, so power is taken out of the way to let the shortage of energy
// show.
TEST_F(ExpeditionWindowsTest, StartingWithoutEnoughEnergyOffersEnergyInstead)
{
    // Weak enemies, so that a bare character may go.
    Configure(R"({"enemyHpBaseForCp": 1, "enemyDpsBaseForCp": 1})");
    EnterFarm();
    SetEnergy(7);
    const auto tab = Make<StartExpeditionViewModel>(GetGame().GetState());
    UnlockedExpeditionScenarioViewModel& first = *tab->ScenariosViewModels()[0]->UnlockedStateViewModel();
    // If power still held the scenario back, the click would bring up the other window and the
    // test would prove nothing about energy.
    ASSERT_FALSE(first.IsLockedByCp().Value());

    first.HandleStartButtonClick();
    RunSeconds(0.6f);
    EXPECT_TRUE(Get<UIModel>().GetWindow<GetMoreItemsWindow>());
    EXPECT_FALSE(Get<ExpeditionsModel>().IsExpeditionActive());
    // The refused start must leave the energy as it was.
    EXPECT_EQ(Held(ItemId::Energy), 7);
}

// Covers both guards: the window stops taking input as soon as the switch is requested, and a
// click that reaches the handler anyway has no effect.
TEST_F(ExpeditionWindowsTest, TheWindowTakesNoTapsOnceTheSceneHasBegunToSwitch)
{
    // A tap in the frames before the screen was covered offered energy on a window that opened after the switch had
    // taken away the models that it needs.
    Configure(R"({"enemyHpBaseForCp": 1, "enemyDpsBaseForCp": 1})");
    EnterFarm();
    SetEnergy(0);
    const auto window = Make<ExpeditionsWindowViewModel>(GetGame().GetState(), ExpeditionsTab::Expedition, true);
    const auto tab = Make<StartExpeditionViewModel>(GetGame().GetState());
    UnlockedExpeditionScenarioViewModel& first = *tab->ScenariosViewModels()[0]->UnlockedStateViewModel();
    // Checked before the switch, so that the change below can be put down to it.
    ASSERT_TRUE(window->IsInteractable().Value());

    Get<SceneSwitchingModel>().ReloadScene(Scene::FarmScene, GameStateType::GameplayFarm);
    EXPECT_FALSE(window->IsInteractable().Value());
    // Calls the handler directly, past the window that no longer takes input. With no energy, it
    // would otherwise offer more.
    first.HandleStartButtonClick();
    ASSERT_TRUE(RunUntil([this] { return !Get<SceneSwitchingModel>().IsSwitchingInProgress(); }));
    RunSeconds(0.6f);
    EXPECT_FALSE(Get<UIModel>().GetWindow<GetMoreItemsWindow>());
    EXPECT_EQ(Get<ScenesModel>().CurrentScene(), Scene::FarmScene);
}

// The run's number shows at the start and gives way to the objectives, while the camera narrows
// its view by the extra angle it began with.
TEST_F(ExpeditionWindowsTest, ARunOpensWithItsNumberAndTheCameraClosingInToWhereItWas)
{
    StartFirstFarmRun();
    // Read as soon as the scene is there, because the view starts to narrow as time runs on.
    const float wide = FieldOfView();
    RunSeconds(0.1f);
    EXPECT_TRUE(Shows("Expedition 1"));
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(FieldOfView(), wide - ExpeditionsCinematicModel::ExtraFieldOfView);
    EXPECT_FALSE(Shows("Expedition 1"));
    EXPECT_TRUE(Shows("OBJECTIVES"));
}

// Asks for the results in the middle of a run, where they serve as a pause and must not end the
// run.
TEST_F(ExpeditionWindowsTest, TheResultsOfARunInPlayStopTheGameUntilTheyAreClosed)
{
    StartFirstFarmRun();
    // Lets the run's opening play out before the results are laid over it.
    RunSeconds(2.0f);

    Get<ExpeditionsFacadeModel>().ShowResultsWindow(ShowInHierarchyStrategy::OnTop, true);
    RunSeconds(0.6f);
    EXPECT_TRUE(Game::IsPaused());
    // Not won yet: the loot so far, and no bonus.
    EXPECT_TRUE(Shows("Nothing came back with you this time."));
    EXPECT_FALSE(Shows("Expedition complete!") || Shows("FOREVER"));

    Tap("Close");
    // The pause is lifted with the tap itself, while the window still needs time to disappear.
    EXPECT_FALSE(Game::IsPaused());
    RunSeconds(0.6f);
    EXPECT_FALSE(Get<UIModel>().GetWindow<ExpeditionResultsWindow>());
    EXPECT_TRUE(Get<ExpeditionsModel>().IsExpeditionActive());
}

// Builds a run with a single goal of three chests, without entering a scene, and reads the row
// made for that goal.
TEST_F(ExpeditionWindowsTest, AnObjectiveRowCountsPastItsGoalAndMarksItOnce)
{
    StartYard();
    ExpeditionSettings settings;
    Engine::FromJson(Engine::Json::Parse(R"({"goals": [{"type": "FindChests", "count": 3}]})").value(), settings);
    const auto run = Make<Expedition>(Inventory(), settings, Scene::FarmScene, 0,
        std::make_unique<Gameplay::DefaultEnemyDropsProvider>(Settings(), Get<StatisticsModel>()));
    const auto row = Make<ExpeditionTaskGoalViewModel>(run->Goals().front());

    // The fill is cut to two decimals and not capped at 1: 2 of 3 gives 0.66, and 7 of 3 gives
    // 2.33.
    const struct {
        int opened;
        const char* text;
        float fill;
        bool isDone;
    } steps[] = {{0, "0/3", 0.0f, false}, {2, "2/3", 0.66f, false}, {3, "3/3", 1.0f, true}, {7, "7/3", 2.33f, true}};
    // Carries over from step to step, so each one opens just the chests still missing: none, 2, 1
    // and then 4, which makes 7.
    int opened = 0;
    for (const auto& [target, text, fill, isDone] : steps) {
        for (; opened < target; ++opened) {
            run->OnChestOpened();
        }
        EXPECT_EQ(row->GoalProgress().Value(), text);
        EXPECT_FLOAT_EQ(row->GoalProgressPercent().Value(), fill) << text;
        EXPECT_EQ(row->IsCompletedStateVisible().Value(), isDone) << text;
    }
    // The row keeps its goal when the run is gone.
    run->Dispose();
    EXPECT_EQ(row->GoalProgress().Value(), "7/3");
}

}
