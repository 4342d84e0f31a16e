/*
 * Plays short scenes in a small yard and checks what the player is told: item counters, the
 * current task, power reports, repairs and announcements of new features. A test writes its
 * settings, config and tasks before the yard starts, then changes the inventory or a model, lets
 * game time run, and reads the visible texts or a view model. Several tests restart the game to
 * see what is remembered. The waits matter, since panels and windows change over time and a check
 * made too early or too late meets another state.
 */
#include "engine/platform/Screen.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/UIModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/expeditions/ExpeditionsWindow.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/hud/buttons/ToolDamageOfferViewModel.h"
#include "game/ui/hud/features/NewFeatureModel.h"
#include "game/ui/hud/features/NewFeatureWindow.h"
#include "game/ui/hud/power/CombatStatReportPanel.h"
#include "game/ui/items/perks/PerksWindow.h"
#include "game/ui/world/ApplyItemsGoWindow.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "support/YardTest.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/UIOwner.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::Gameplay;
using namespace Dustreach::UI;
using testing::ElementsAre;

class HudTest : public YardTest {
protected:
    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }
    // A missing widget is reported here as a failure that doesn't stop the test. The empty
    // rectangle it returns would pass an overlap check by itself, so the report is what makes the
    // test fail.
    static Rect Bounds(std::string_view name)
    {
        const auto widget = WidgetQuery::FindByName(name);
        if (!widget) {
            ADD_FAILURE() << name << " is not on the screen";
            return {};
        }
        return widget->object->Get<RectTransform>().WorldBounds();
    }

    // Amounts still wanted, in the order in which the task lists its items. They are read from the
    // view model at each call, so one task can be asked again after the inventory changes.
    static std::vector<int> Missing(const TaskViewModel& task)
    {
        std::vector<int> amounts;
        for (const ItemAmountIconPair& item : task.RequiredItems()) {
            amounts.push_back(item.amount);
        }
        return amounts;
    }

    // The fragment ends in a comma because other tasks follow it in the list; the next one is
    // named "Stay". Call this before StartYard.
    void AddWoodTask()
    {
        _tasks =
            R"({"type": "CollectItems", "name": "Wood", "description": "Get wood", "resources": {"Wood": 7}, "checkTotalAmountEverCollected": false},)";
    }

    /// A cart that takes 10 wood and then 25, and a task to repair it twice.
    void StartAtCart()
    {
        // The two levels take 35 wood in all. The id HandCar has to be the same in the settings,
        // the task and the placed object, or they would not refer to the same cart.
        WriteContent("settings/upgradable-objects.json", R"({"upgradableObjects": [
            {"id": "HandCar", "name": "Cart", "icon": "hammer", "upgrades": [
                {"duration": 60, "requiredItems": {"Wood": 10}},
                {"level": 1, "duration": 60, "requiredItems": {"Wood": 25}}]}]})");
        _tasks =
            R"({"type": "UpgradeObject", "name": "Fix", "description": "Fix", "objectId": "HandCar", "level": 2},)";
        StartYard(
            R"({"template": "templates/world/upgradable", "position": [12, 0, 0], "children": [{"name": "Level2"}],
            "UpgradableObject": {"id": "HandCar", "taskId": "HandCar", "levels": ["Level0", "Level1", "Level2"]}})");
    }

    // Waits before it looks the widget up, so that a window opened by the step before has time to
    // appear.
    void Tap(std::string_view name)
    {
        RunSeconds(0.6f);
        TapWidget(WidgetQuery::FindByName(name));
    }

    // The second of waiting lets the window finish closing, so a later look for it can't find the
    // old one.
    void CloseAnnouncement()
    {
        Get<UIModel>().HideWindow<NewFeatureWindow>();
        RunSeconds(1.0f);
    }

    // Puts in exactly the 10 wood of the first level, then starts its 60 seconds of work. The
    // tests that use it leave the repair running or let it end while the game is closed.
    void StartRepair()
    {
        Get<UpgradableObjectsModel>().ApplyItem(UpgradableObjectId::HandCar, {ItemId::Wood, 10});
        Get<UpgradableObjectsModel>().Upgrade(UpgradableObjectId::HandCar);
    }
};

TEST_F(HudTest, CountersAndTheTaskWaitForIconsToLandAndTheNextTaskFollows)
{
    AddWoodTask();
    StartYard();
    RunSeconds(1.0f);

    Give(ItemId::Wood, 5);
    // The inventory holds the five already, but the counter and the task must keep their old
    // numbers, 0 and 7, while the icons are in the air.
    Get<FlyingResourcesFacadeModel>().StartFlightToItemsPanel(ItemId::Wood, 5, Vec3(200.0f, 200.0f, 0.0f), 5);
    RunFrames();
    EXPECT_TRUE(Shows("0") && Shows("7"));
    RunSeconds(3.0f);
    EXPECT_TRUE(Shows("5") && Shows("2"));

    // These two come without a flight, so the task is complete at once: 5 + 2 = 7.
    Give(ItemId::Wood, 2);
    RunFrames(2);
    EXPECT_FALSE(Shows("Get wood")) << "the finished task shows through its completed state";
    // At its fullest the completed panel still keeps off the settings button and the counters of a tall screen.
    RunSeconds(0.5f);
    const Rect panel = Bounds("Task/Goal");
    for (const std::string_view neighbour : {"Settings", "Resources"}) {
        EXPECT_TRUE(panel.Intersection(Bounds(neighbour)).IsEmpty()) << neighbour;
    }
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Task complete!"));
    EXPECT_FALSE(Shows("Stay"));
    // About a second has passed since the task was finished. After 2.5 more the completed state
    // must have given way to the next task.
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows("Stay"));
    EXPECT_FALSE(Shows("Task complete!"));
}

TEST_F(HudTest, EveryCountOfATaskThatWantsManyThingsIsReadAtItsFullSizeInsideThePanel)
{
    _tasks = R"({"type": "CollectItems", "name": "Rig", "description": "Rig the boulders for hauling",
        "resources": {"Tin": 24, "Iron": 16, "Rope": 10, "Wood": 12}, "checkTotalAmountEverCollected": false},)";
    StartYard();
    // Collects the counts that are on show and checks the layout of each on the way, so one call
    // covers both the numbers and their fit.
    const auto counts = [] {
        std::vector<std::string> shown;
        SceneObject& panel = *WidgetQuery::FindByName("Task/Goal")->object;
        const Rect bounds = panel.Get<RectTransform>().WorldBounds();
        for (const Text* count : panel.FindAllInChildren<Text>()) {
            // The panel holds other texts too, and a count that was replaced by a tick is
            // inactive. Skipping both is what leaves a single count at the end of the test.
            if (count->Host().Name() != "Amount" || !count->Host().IsActiveInHierarchy()) {
                continue;
            }
            const RectTransform& rect = count->Host().Get<RectTransform>();
            // The label must be at least as wide as its text wants to be; the hundredth allows for
            // rounding of floats.
            EXPECT_GE(rect.Width() + 0.01f, count->Measure(AxisX).preferred) << count->GetText() << " is squeezed";
            EXPECT_GE(count->FontSize(), 34.0f);
            // The intersection equals the label's own rectangle only when the whole label lies
            // inside the panel.
            EXPECT_EQ(bounds.Intersection(rect.WorldBounds()), rect.WorldBounds()) << count->GetText();
            shown.push_back(count->GetText());
        }
        return shown;
    };
    // One tall screen and one wide one, as the panel has to fit the four counts on both.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1600, 900)}) {
        SCOPED_TRACE(ToJsonText(screen));
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunSeconds(1.0f);
        EXPECT_THAT(counts(), ElementsAre("24", "16", "10", "12"));
    }
    Give(ItemId::Tin, 24);
    Give(ItemId::Iron, 16);
    Give(ItemId::Rope, 10);
    // Three of the 12 wood leave 9 to find, while the other three items are met in full.
    Give(ItemId::Wood, 3);
    RunSeconds(1.0f);
    EXPECT_THAT(counts(), ElementsAre("9")) << "the three ticks leave the one count still missing";
}

TEST_F(HudTest, TheCollapsedListKeepsTheLatestThreeAndRefillsWhenOneRunsOut)
{
    StartYard();
    const auto panel = Make<ResourcesPanelViewModel>(GetGame().GetState(),
        ResourcesPanelOptions{.categories = {ItemCategory::Resource}, .hideIfZeroAmountItems = true});
    const auto recent = [&] {
        std::vector<ItemId> ids;
        for (const auto& counter : panel->RecentItems()) {
            ids.push_back(counter->Id());
        }
        return ids;
    };

    using enum ItemId;
    // Four kinds are gained and tin comes twice. Wood is the oldest gain and drops out of the
    // three, and the second tin adds no second entry.
    for (const ItemId id : {Wood, Tin, Nail, Poison, Tin}) {
        Give(id, 1);
    }
    EXPECT_THAT(recent(), ElementsAre(Tin, Nail, Poison));
    EXPECT_TRUE(panel->IsExtendArrowVisible().Value());

    // With nail at zero the others keep their order and wood returns at the end. Three kinds now
    // fit the three places, so there is nothing to extend and the arrow goes.
    Inventory().Remove(Nail, 1, ResourceMovementSource::Debug);
    EXPECT_THAT(recent(), ElementsAre(Tin, Poison, Wood));
    EXPECT_FALSE(panel->IsExtendArrowVisible().Value());
}

TEST_F(HudTest, ALongListScrollsToTheCounterThatAnIconFliesTo)
{
    StartYard();
    RunSeconds(1.0f);
    const auto& resources = Settings().Local().Items().Resources();
    // Wood gets an amount that no other counter has, so finding "777" on the screen means finding
    // wood's counter.
    for (const ResourceSettings& resource : resources) {
        Give(resource.id, resource.id == ItemId::Wood ? 777 : 1);
    }
    RunFrames();
    WidgetQuery::FindByName("MoreResources")->object->Get<UIButton>().OnClick.Raise();
    RunFrames();
    // Wood has to be out of sight at first, or the last check would pass without any scrolling.
    ASSERT_FALSE(Shows("777"));

    // Asking where an icon should fly is itself what scrolls the list to that counter.
    EXPECT_TRUE(Get<FlyingResourcesFacadeModel>().GetItemsPanelDestination(ItemId::Wood));
    RunFrames();
    EXPECT_TRUE(Shows("777"));
}

TEST_F(HudTest, TouchingTheJoystickFoldsTheOpenCountersWhereTheConfigSaysSo)
{
    StartYard();
    using enum ItemId;
    // Four different amounts, so each visible number stands for one counter.
    for (const auto& [id, amount] : {std::pair{Wood, 11}, {Tin, 22}, {Nail, 33}, {Poison, 44}}) {
        Give(id, amount);
    }
    const auto counters = [] {
        return std::ranges::count_if(
            std::array{"11", "22", "33", "44"}, [](std::string_view amount) { return Shows(amount); });
    };
    for (const bool folds : {false, true}) {
        // The setting is changed before the restart so that the new session starts with it. The
        // four items survive the restart.
        Configure(folds ? R"({"hideResourcesPanelOnMove": 1})" : R"({"hideResourcesPanelOnMove": 0})");
        RestartGame();
        RunSeconds(1.0f);
        WidgetQuery::FindByName("MoreResources")->object->Get<UIButton>().OnClick.Raise();
        RunFrames();
        // The list must be open with its four counters before the touch, or the folded case would
        // prove nothing.
        ASSERT_EQ(counters(), 4);

        const Vec2 world = Screen::Size() * Vec2(0.5f, 0.3f);
        Input::SendPointer(PointerPhase::Down, world);
        RunFrames(2);
        Input::SendPointer(PointerPhase::Up, world);
        RunFrames(2);
        // Folding leaves the three places of the collapsed list, so one of the four amounts
        // disappears.
        EXPECT_EQ(counters(), folds ? 3 : 4) << (folds ? "folds" : "stays open");
    }
}

TEST_F(HudTest, ChangesOfPowerShareOneReportWhichEndsOnTheLastValue)
{
    StartYard();
    // Works the value out at each call. The text kept in "first" is therefore the power before the
    // hat, while a later call gives the power with it.
    const auto power = [&] { return std::to_string(Gear().GetCombatStatValue(CombatStat::CombatPower)); };
    const auto isReported = [&] { return Get<UIModel>().HasOverlayingPanel<CombatStatReportPanel>(); };
    GivePiece(ItemId::AdventureTop, {}, 3);
    const std::string first = power();
    RunSeconds(0.5f);
    // The hat comes half a second into the report on the top. That report still shows its first
    // value just after, and has moved on to the new one 1.2 seconds later instead of a second
    // report opening.
    GivePiece(ItemId::AdventureHat);
    EXPECT_TRUE(Shows(first));
    RunSeconds(1.2f);
    EXPECT_TRUE(Shows(power()));
    RunSeconds(1.0f);
    EXPECT_FALSE(isReported());

    // A change of scene hides the report before it completes; the next change still gets one.
    GivePiece(ItemId::AdventureBoots);
    // Hides the report in the middle of its run. If it still counted as running after that, the
    // boots' report would swallow the change that the next piece makes.
    Get<UIModel>().HideAllPanels();
    RunFrames();
    GivePiece(ItemId::AdventureBottom);
    EXPECT_TRUE(isReported());
}

TEST_F(HudTest, ARunningRepairSumsTheLevelsAfterItLessWhatLiesInTheBuilding)
{
    StartAtCart();
    const auto task = TaskViewModel::Create(*Get<GameplaySessionModel>().CurrentTask(), GetGame().GetState());
    // Nothing has been put in yet, so both levels count: 10 + 25 = 35.
    EXPECT_THAT(Missing(*task), ElementsAre(35));

    StartRepair();
    EXPECT_THAT(Missing(*task), ElementsAre(15)) << "the next level's 25, less the 10 that went in";
    // Wood in the player's hands counts as well as wood in the building: 25 - 10 - 5 = 10.
    Give(ItemId::Wood, 5);
    RunFrames();
    EXPECT_THAT(Missing(*task), ElementsAre(10));
}

TEST_F(HudTest, AGatheringTaskCountedFromItsStartWantsItAllAnewAndKeepsWhatCameSinceOverARestart)
{
    _tasks = R"({"type": "CollectItems", "name": "Tin", "description": "Tin", "resources": {"Tin": 1}},
        {"type": "CollectItems", "name": "Wood", "description": "Wood", "resources": {"Wood": 7}, "countFromStart": true},)";
    StartYard();
    // The wood comes before the tin that completes the first task, so the second task begins with
    // fifty already held.
    Give(ItemId::Wood, 50);
    Give(ItemId::Tin, 1);
    RunSeconds(1.0f);
    // Looks the task up at each call, because it changes when one is completed and again when the
    // game restarts.
    const auto current = [this] { return Get<GameplaySessionModel>().CurrentTask(); };
    ASSERT_EQ(current()->Settings().name, "Wood") << "fifty were had before it began";
    EXPECT_THAT(Missing(*TaskViewModel::Create(*current(), GetGame().GetState())), ElementsAre(7));

    Give(ItemId::Wood, 4);
    // Takes away all the wood, the fifty and the four. The task still wants 7 - 4 = 3, so it
    // counts what was gained since its start and not what is held.
    Inventory().Remove(ItemId::Wood, 54, "Test");
    RunSeconds(1.0f);
    EXPECT_THAT(Missing(*TaskViewModel::Create(*current(), GetGame().GetState())), ElementsAre(3))
        << "what was spent still counts";

    RestartGame();
    RunSeconds(1.0f);
    ASSERT_EQ(current()->Settings().name, "Wood");
    EXPECT_THAT(Missing(*TaskViewModel::Create(*current(), GetGame().GetState())), ElementsAre(3));
    // Four from before the restart and these three make seven, which completes the task.
    Give(ItemId::Wood, 3);
    RunSeconds(1.0f);
    EXPECT_EQ(current()->Settings().name, "Stay");
}

TEST_F(HudTest, ARepairThatAsksForNothingShowsAFullBar)
{
    WriteContent("settings/upgradable-objects.json", R"({"upgradableObjects": [
        {"id": "HandCar", "name": "Cart", "icon": "hammer", "upgrades": [{"duration": 60, "requiredItems": {}}]}]})");
    _tasks = R"({"type": "UpgradeObject", "name": "Fix", "description": "Fix", "objectId": "HandCar", "level": 1},)";
    StartYard(R"({"template": "templates/world/upgradable", "position": [12, 0, 0],
        "UpgradableObject": {"id": "HandCar", "taskId": "HandCar"}})");
    const auto task = TaskViewModel::Create(*Get<GameplaySessionModel>().CurrentTask(), GetGame().GetState());

    // With nothing required, the share done would be zero out of zero. The bar has to read as full
    // instead, and stays visible.
    EXPECT_TRUE(Missing(*task).empty());
    EXPECT_TRUE(task->IsProgressBarVisible().Value());
    EXPECT_EQ(task->Progress().Value(), 1.0f);
    EXPECT_EQ(task->ProgressText().Value(), "0/0");
}

TEST_F(HudTest, ARepairThatEndedWhileTheGameWasClosedIsAnnouncedOnce)
{
    StartAtCart();
    StartRepair();
    // The repair takes 60 seconds and the game stays closed for 120, so the work ends while nobody
    // is playing.
    RestartGame(Ending::Quit, 120.0);

    const auto isAnnounced = [] { return Shows("CART IS READY"); };
    EXPECT_TRUE(RunUntil(isAnnounced, 8.0f));
    // Lets the first message go away, as the search that follows would otherwise find that same
    // one. It then runs its full eight seconds without a second message.
    RunSeconds(3.0f);
    EXPECT_FALSE(RunUntil(isAnnounced, 8.0f));
}

TEST_F(HudTest, AFeatureIsAnnouncedAtItsTaskAndOneThatWasPassedAtTheNextStart)
{
    // The expeditions' setting is a text that itself holds JSON, hence the escaped quotes. The
    // mines open at task 0, which is passed once the wood task is done, and the expeditions at
    // task 1, which is reached then.
    Configure(R"({"alienMinesAvailabilityTask": 0, "tasksToUnlockExpeditions":
        "{\"tasksToUnlockExpeditions\": [{\"scene\": \"LumberYardScene\", \"absoluteTaskNumber\": 1}]}"})");
    AddWoodTask();
    StartYard();
    Give(ItemId::Wood, 7);
    RunSeconds(3.0f);
    EXPECT_TRUE(Shows("Expeditions") && Game::IsPaused());
    Get<UIModel>().HideWindow<NewFeatureWindow>();
    RunSeconds(1.0f);
    EXPECT_FALSE(Game::IsPaused());

    // The announcement of the passed feature waits for this start. It is not closed before the
    // next restart, yet it doesn't come back, so being shown is enough for it to count as seen.
    RestartGame();
    RunSeconds(3.0f);
    EXPECT_TRUE(Shows("Alien Mines"));

    RestartGame();
    RunSeconds(3.0f);
    EXPECT_FALSE(Get<UIModel>().GetWindow<NewFeatureWindow>());
}

TEST_F(HudTest, EachFeatureIsAnnouncedOnceWithItsOwnCard)
{
    StartYard();
    RunSeconds(1.0f);
    // The hunter's card is titled after the companion, so that row alone names one. The last
    // column is a widget found on that kind of card.
    const struct {
        NewFeatureType type;
        CompanionType companion;
        std::string_view title;
        std::string_view heading;
        std::string_view card;
    } cases[] = {
        {NewFeatureType::Scavenge, CompanionType::GreyWolf, "THE HUNTER", "You have a new Companion at your camp",
            "Portrait"},
        {NewFeatureType::Expedition, CompanionType::Unknown, "Expeditions", "You have unlocked a new gameplay feature",
            "Backing"},
        {NewFeatureType::AlienMines, CompanionType::Unknown, "Alien Mines", "You have unlocked a new gameplay feature",
            "Artwork"},
    };
    auto& features = Get<NewFeatureModel>();
    for (const auto& [type, companion, title, heading, card] : cases) {
        features.TryShowNewFeatureWindow(type, companion);
        RunSeconds(1.5f);
        EXPECT_TRUE(Shows(title) && Shows(heading)) << title;
        EXPECT_TRUE(WidgetQuery::FindByName(card)) << title;
        // The first window must be gone before the second request, or the check for a repeat would
        // find it still open.
        CloseAnnouncement();

        features.TryShowNewFeatureWindow(type, companion);
        RunSeconds(1.5f);
        EXPECT_FALSE(Get<UIModel>().GetWindow<NewFeatureWindow>()) << title << " is announced twice";
    }
}

TEST_F(HudTest, OfTheFeaturesThatOpenAtOneTaskOnlyTheFirstIsAnnounced)
{
    // Both features open at task 1. The expeditions win, and the mines are passed over.
    Configure(R"({"alienMinesAvailabilityTask": 1, "tasksToUnlockExpeditions":
        "{\"tasksToUnlockExpeditions\": [{\"scene\": \"LumberYardScene\", \"absoluteTaskNumber\": 1}]}"})");
    AddWoodTask();
    StartYard();
    Give(ItemId::Wood, 7);
    RunSeconds(3.0f);
    EXPECT_TRUE(Shows("Expeditions") && Game::IsPaused());
    CloseAnnouncement();

    // Nor does a start at that very task bring the second one back.
    RestartGame();
    RunSeconds(3.0f);
    EXPECT_FALSE(Get<UIModel>().GetWindow<NewFeatureWindow>());
    // The one passed over is not marked as seen, although it was not announced at the restart
    // either.
    EXPECT_FALSE(Get<NewFeatureModel>().IsFeatureSeen(NewFeatureType::AlienMines));
}

TEST_F(HudTest, PerksAreAnnouncedOnceTheMinesAreUnderWayAndOpenInPlaceOfTheAnnouncement)
{
    StartYard();
    // The saved level is written between two sessions, so the second one starts with the mines
    // already under way.
    EndGame();
    Store().SetInt("AlienMinesLevel", 1);
    StartGame();
    RunSeconds(2.0f);
    ASSERT_TRUE(Shows("Perks"));

    Tap("Continue");
    RunSeconds(1.0f);
    EXPECT_TRUE(Get<UIModel>().GetWindow<PerksWindow>());
    EXPECT_FALSE(Get<UIModel>().GetWindow<NewFeatureWindow>());
}

TEST_F(HudTest, SomethingInTheWayOffersTheMinesUntilItsClearingStarts)
{
    WriteContent("settings/upgradable-objects.json", R"({"upgradableObjects": [
        {"id": "RootsBlockerNativesOne", "name": "ROOTS", "icon": "hammer", "upgrades": [
            {"duration": 60, "requiredItems": {"Wood": 2}}]}]})");
    StartYard(R"({"template": "templates/world/upgradable", "position": [0, 0, 1],
        "UpgradableObject": {"id": "RootsBlockerNativesOne"}, "UpgradableBlocker": {"destructibleObject": "Roots"},
        "children": [{"name": "Roots", "template": "templates/gather/crate", "position": [0, 0, 4],
            "DestructibleObject": {"guid": "roots"}}]})");
    // Walks the player towards the blocker, and the window over it opens because the player is
    // near.
    HoldKey(Engine::Key::W, 0.3f);
    RunSeconds(0.6f);
    const UIOwner& owner = *Named("Anchor").Find<UIOwner>();
    ASSERT_TRUE(Get<UIModel>().WorldObjectHasWindow<ApplyItemsGoWindow>(owner));
    EXPECT_TRUE(Shows("0/2") && Shows("MINES"));

    Tap("GetMore");
    EXPECT_TRUE(Get<UIModel>().GetWindow<ExpeditionsWindow>());
    // The expeditions window has to go before Apply and Start can be tapped in the window behind
    // it.
    Get<UIModel>().HideWindow<ExpeditionsWindow>();

    Give(ItemId::Wood, 2);
    Tap("Apply");
    Tap("Start");
    RunSeconds(0.6f);
    // The clearing takes 60 seconds and is still running here, so the offer is gone and the
    // progress is in its place.
    EXPECT_FALSE(WidgetQuery::FindByName("GetMore"));
    EXPECT_TRUE(WidgetQuery::FindByName("Progress"));
}

TEST_F(HudTest, TheToolOfferWritesAMultiplierUnderOneWithNoZeroBeforeThePoint)
{
    Configure(R"({"toolBoosterMultiplier": 0.5})");
    StartYard();
    const auto offer = Make<ToolDamageOfferViewModel>(GetGame().GetState());
    EXPECT_EQ(offer->DamageMultiplierText(), "x.5");
    offer->Dispose();
}

}
