/*
 * Plays location cinematics through the real game with bare test scenes and checks what they show,
 * grant and store. Fixtures write a one-location story to the content files and start the game;
 * tests then raise the events that set a cinematic off, or let a task finish for real. They next
 * wait for the end of the cinematic, or restart in its middle, and compare windows, scene objects,
 * inventory and stored keys. Content has to be written before the game starts, and a restart shows
 * what was saved, as opposed to what merely stayed in memory.
 */
#include "engine/animation/Timeline.h"
#include "engine/core/Content.h"
#include "engine/widgets/Text.h"
#include "game/bridges/PlexoraModel.h"
#include "game/cinematics/LocationCinematicModel.h"
#include "game/cinematics/SquidAlienCinematicTrigger.h"
#include "game/cinematics/windows/CinematicWindow.h"
#include "game/cinematics/windows/LocationNamePanel.h"
#include "game/cinematics/windows/LocationNamePanelViewModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/flow/windows/GameEndWindow.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/graphics/RenderFeatureHelper.h"
#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentManager.h"
#include "game/items/tools/GatheringTool.h"
#include "game/meta/missions/DailyMissionsModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/shop/ShopWindowViewModel.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Dustreach;
using namespace Dustreach::Gameplay;

/// Of any kind, without the objects that a real one would need.
class FinishedTask final : public Task {
public:
    // Takes the settings of whichever kind of task a test pretends has just been finished; the
    // overrides below answer without looking at a scene.
    FinishedTask(const TaskSettings& settings, IModelsHolder& models)
        : Task(settings, models)
    {
    }

    bool IsCompleted() override { return true; }
    std::vector<SceneObject*> ProvideCameraTarget() override { return {}; }
    std::string GetLogString() const override { return {}; }
};

class CinematicModelsTest : public GameTest {
protected:
    // With the base fixture's skipping off, an intro in the written story really plays, so tests
    // with one have to finish it or skip it themselves.
    CinematicModelsTest() { _skipsIntros = false; }

    /// Makes that bare location the whole story. Each of `cinematics` is a field of its context, and lasts a second.
    void WriteStory(std::string_view location, std::string_view folder, std::vector<std::string_view> cinematics,
        std::string_view moreObjects = "{}", std::string_view moreFields = "")
    {
        // Both this text and the additions below are pasted straight after the last fixed field of
        // the context, so each non-empty piece has to begin with a comma: "introCinematic" becomes
        // `, "introCinematic": "Stage"`.
        std::string fields(moreFields);
        for (const std::string_view cinematic : cinematics) {
            fields += fmt::format(R"(, "{}": "Stage")", cinematic);
        }
        // The location's name gets the word Scene added, so "Farm" makes a story of "FarmScene"
        // alone. The folder is a separate argument because its spelling differs, as in
        // "TownCenter" and "town-center".
        WriteContent("settings/global-progress.json", fmt::format(R"({{"scenesSequence": ["{}Scene"]}})", location));
        // A test that needs other tasks has to write this file again after calling WriteStory,
        // since this line replaces whatever was there.
        WriteContent("settings/tasks.json", fmt::format(R"({{"scenes": {{"{}Scene": [{}]}}}})", location, EndlessTask));
        // Empties the location's existing files so that their objects don't join the test's. This
        // has to come before scene.json is written below, which would otherwise be emptied along
        // with the rest.
        for (const std::string& file : Engine::Content::List(fmt::format("scenes/{}", folder), ".json")) {
            WriteContent(file, R"({"objects": []})");
        }
        // All the cinematics share the Stage timeline, whose single key at 1 makes it last a
        // second. The extra objects follow a comma in the list, which is why their default is an
        // empty object and not an empty text. Doubled braces are needed only in the format string;
        // the inserted arguments keep their single ones.
        WriteContent(fmt::format("scenes/{}/scene.json", folder),
            fmt::format(R"({{"objects": [
            {{"template": "templates/gameplay/set-up", "{}SceneContext": {{"baseCameras": ["Camera"], "cameras": ".",
              "character": "Hero", "spawnPoints": ".", "droppableMaterialsPool": "PickupPool",
              "visualEffectsPool": "EffectPool", "worldSpaceUIPool": "WorldUIPool" {}}}}},
            {{"name": "Ground", "Ground": {{"area": [-5, -5, 5, 5], "color": "sand"}}}},
            {{"name": "Stage", "Timeline": [{{"type": "Active", "object": "Ground", "keys": {{"1": true}}}}]}}, {}]}})",
                location, fields, moreObjects));
    }

    // Tells listeners that a task with these settings has given way to no next task, without
    // completing the session's own task, so a test can set off a cinematic out of story order. The
    // Ref to the task is a temporary that lasts through Raise and no longer, so handlers must be
    // done with it within the call.
    void Leave(const TaskSettings& settings)
    {
        Get<GameplaySessionModel>().CurrentTaskChanged.Raise(
            *Make<FinishedTask>(settings, GetGame().GetState()), nullptr);
    }

    // Shorthand for leaving a task of approaching the given point; the object id is what
    // distinguishes one point's cinematic from another's.
    void Reach(TaskObjectId point)
    {
        const auto settings = Make<ApproachPointOfInterestTaskSettings>();
        settings->objectId = point;
        Leave(*settings);
    }

    // Looks the object up by name in the current scene on each call, so it stays valid after a
    // restart. The result is dereferenced unchecked: the name must exist in the written scene.
    [[nodiscard]] bool IsShown(std::string_view name) const
    {
        return GameplaySceneContext::Of(Get<ScenesModel>()).Host().Root().FindDescendant(name)->IsActive();
    }

    // Judged by gameplay being switched off, not by the timeline itself, so it turns false only
    // when the model hands control back.
    bool IsPlaying() const { return !Get<LocationCinematicModel>().IsGamePlayEnabled(); }
    // Waits for gameplay to return, then gives a further second to what follows the cinematic,
    // such as windows closing. With nothing playing the wait ends at once, so it may also be
    // called after a cinematic that was not expected to start. A failed assertion here leaves this
    // helper, not the calling test.
    void FinishCinematic()
    {
        ASSERT_TRUE(RunUntil([this] { return !IsPlaying(); }));
        RunSeconds(1.0f);
    }

    // Asks for 999 wood, which no test gathers, so the story stays on this task. Its name "Wait"
    // is also how a test recognises that the story has moved on to it.
    static constexpr std::string_view EndlessTask =
        R"({"type": "CollectItems", "name": "Wait", "description": "Wait", "resources": {"Wood": 999}})";
};

TEST_F(CinematicModelsTest, AnIntroPlaysOnceAndThenNamesTheLocationForAWhile)
{
    WriteStory("Farm", "farm", {"introCinematic"});
    StartGame();
    // Five frames are enough for the intro to begin and far too few for its one second to run out.
    RunFrames(5);
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(Get<PlexoraModel>().InterstitialsEnabled());
    EXPECT_TRUE(Get<UIModel>().GetWindow<CinematicWindow>());

    FinishCinematic();
    EXPECT_FALSE(Get<UIModel>().GetWindow<CinematicWindow>());
    EXPECT_TRUE(Get<UIModel>().HasOverlayingPanel<LocationNamePanel>());
    // The panel is up one second after the intro and has to have gone by itself five seconds
    // later.
    RunSeconds(5.0f);
    EXPECT_FALSE(Get<UIModel>().HasOverlayingPanel<LocationNamePanel>());

    // The intro's played flag comes back from the store, so the second start goes straight to
    // gameplay.
    RestartGame();
    EXPECT_FALSE(IsPlaying());
}

TEST_F(CinematicModelsTest, TheTitleCardStartsOverFromNothingWithItsOwnColours)
{
    WriteStory("Farm", "farm", {});
    StartGame();
    auto& ui = Get<UIModel>();
    auto& panel = ui.ShowOverlayingPanel<LocationNamePanel>();
    // Builds a fresh view model for each Init, so the second showing shares nothing with the first
    // but the panel's own objects.
    const auto card = [&] {
        return Make<LocationNamePanelViewModel>(Get<SettingsModel>(), Get<GlobalProgressModel>(), ui, Get<TimeModel>());
    };
    SceneObject& name = *panel.Host().FindDescendant("Location");
    auto& label = name.Get<Text>();
    // Read before the first Init, while the label still has the colour it was authored with; later
    // the animation may have changed it.
    const Color authored = label.GetColor();

    panel.Init(card());
    EXPECT_EQ(label.GetText(), "- THE FARM -");
    // Stops with the name already past half size, then blackens the label, so that the second Init
    // finds both scale and colour away from their starting values.
    RunSeconds(1.3f);
    ASSERT_GT(name.LocalScale().x, 0.5f);
    label.SetColor(Color::Black());

    panel.Init(card());
    // Checked before any time passes: Init itself must reset the scale and colour, not the first
    // step of the animation. After 1.6 seconds the name is back at full size.
    EXPECT_EQ(name.LocalScale(), Vec3(0.0f));
    EXPECT_EQ(label.GetColor(), authored);
    RunSeconds(1.6f);
    EXPECT_EQ(name.LocalScale(), Vec3(1.0f));
}

TEST_F(CinematicModelsTest, DisposingMidCinematicRunsNoReactionButRestoresWhatOutlivesTheScene)
{
    WriteStory("Farm", "farm", {"endingCinematic"});
    StartGame();
    // Completing the level is what starts the ending cinematic; the event is raised directly, so
    // no task has to be done.
    Get<GameplaySessionModel>().LevelCompleted.Raise();
    ASSERT_TRUE(IsPlaying());

    Get<LocationCinematicModel>().Dispose();
    // Three seconds outlast the one-second timeline, and the ending without a timeline opens its
    // window within the same time. A reaction that survived Dispose would therefore have shown
    // itself by now.
    RunSeconds(3.0f);

    EXPECT_FALSE(Get<UIModel>().GetWindow<GameEndWindow>());
    // Interstitials and the render feature are not part of the scene, so unloading it would not
    // put them back; Dispose has to.
    EXPECT_TRUE(Get<PlexoraModel>().InterstitialsEnabled());
    EXPECT_TRUE(RenderFeatureHelper::IsCharacterVisibilityThroughObstaclesEnabled());
}

TEST_F(CinematicModelsTest, AnEndingWithoutATimelineStillLeadsOn)
{
    // No cinematic is named, so the context has no ending to play, and the end window must come
    // without a timeline finishing first.
    WriteStory("Farm", "farm", {});
    StartGame();
    Get<GameplaySessionModel>().LevelCompleted.Raise();
    RunSeconds(3.0f);
    EXPECT_TRUE(Get<UIModel>().GetWindow<GameEndWindow>());
}

/// The saloon's doors, and the wall that the fight inside breaks, each with two looks.
class SaloonTest : public CinematicModelsTest {
protected:
    // Writes both objects and starts the game. One upgrade gives two levels, and the names under
    // "levels" refer to the children, so level 0 shows "Shut" and level 1 "Open". The ids have to
    // agree between the settings and the scene.
    void WriteSaloon()
    {
        WriteContent("settings/upgradable-objects.json", R"({"upgradableObjects": [
            {"id": "SaloonDoors", "name": "DOORS", "icon": "icons/wood", "upgrades": [{}]},
            {"id": "SaloonWall", "name": "WALL", "icon": "icons/wood", "upgrades": [{}]}]})");
        WriteStory("TownCenter", "town-center", {"saloonEnterCinematic", "saloonKillEnemyCinematic"},
            R"({"name": "Doors", "UpgradableObject": {"id": "SaloonDoors", "levels": ["Shut", "Open"]},
                "children": [{"name": "Shut"}, {"name": "Open"}]},
              {"name": "Wall", "UpgradableObject": {"id": "SaloonWall", "levels": ["Whole", "Holed"]},
                "children": [{"name": "Whole"}, {"name": "Holed"}]})");
        StartGame();
    }

    // Asks the object in the scene, not the stored model, so it tells what the player sees. The
    // object must be registered in the current scene, or the lookup has nothing to dereference.
    static int ShownLevel(UpgradableObjectId id)
    {
        return SceneObjectsRegistry::Get<UpgradableObject>(int(id))->Level();
    }

    // The doors' cinematic follows a task of destroying their blocker, whereas the wall's follows
    // a task of killing enemies, which needs no object id.
    void EnterSaloon()
    {
        const auto settings = Make<DestroyObjectTaskSettings>();
        settings->objectId = TaskObjectId::BlockerSaloonDoors;
        Leave(*settings);
    }
};

TEST_F(SaloonTest, QuittingMidCinematicKeepsWhatItRaises)
{
    WriteSaloon();
    EnterSaloon();
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(ShownLevel(UpgradableObjectId::SaloonDoors), 0);

    // The doors were still at level 0 while the cinematic played; the restart comes before its
    // end, yet they must come back open.
    RestartGame();
    EXPECT_EQ(ShownLevel(UpgradableObjectId::SaloonDoors), 1);
}

TEST_F(SaloonTest, TheWallGivesWayOnlyOnceTheFightHasBeenSeen)
{
    WriteSaloon();
    Leave(*Make<KillEnemiesTaskSettings>());
    ASSERT_TRUE(IsPlaying());
    // Unlike the doors, the wall is not raised by quitting: it stays at level 0, and the same task
    // event has to be able to start the fight's cinematic again.
    RestartGame();
    EXPECT_EQ(ShownLevel(UpgradableObjectId::SaloonWall), 0);

    Leave(*Make<KillEnemiesTaskSettings>());
    FinishCinematic();
    EXPECT_EQ(ShownLevel(UpgradableObjectId::SaloonWall), 1);
    EXPECT_FALSE(Get<UIModel>().GetWindow<CinematicWindow>());
    // A second restart tells a level that was stored from one that was only shown.
    RestartGame();
    EXPECT_EQ(ShownLevel(UpgradableObjectId::SaloonWall), 1);
}

TEST_F(CinematicModelsTest, ThePriestGivesOneGunAndTheCreatureShowsOnce)
{
    WriteStory(
        "MinersTown", "miners-town", {"wakeUpCinematic", "priestGivingAGunCinematic", "alienSquidAppearanceCinematic"});
    StartGame();
    // Gets through the wake-up cinematic that plays on arrival, so that the checks below see only
    // what the priest and the creature start.
    FinishCinematic();

    // The second cuts the first short, and gameplay stays off until it has ended itself.
    Reach(TaskObjectId::PriestPOI);
    Reach(TaskObjectId::PriestPOI);
    EXPECT_TRUE(IsPlaying());
    FinishCinematic();
    const EquipmentManager& equipment = Get<InventoryModel>().GetEquipmentManager();
    // The point was reached twice, so a gift made once per cinematic would leave two revolvers
    // here.
    EXPECT_EQ(equipment.GetAllEquipmentWithId(ItemId::Revolver).size(), 1u);
    EXPECT_TRUE(equipment.GetEquipped(EquipmentSlot::Gun));
    EXPECT_FALSE(Get<UIModel>().GetWindow<CinematicWindow>());

    // The first entry plays the cinematic and the second must not; in that second round
    // FinishCinematic merely lets its extra second pass.
    for (const bool isFirst : {true, false}) {
        SquidAlienCinematicTrigger::Entered().Raise();
        EXPECT_EQ(IsPlaying(), isFirst);
        FinishCinematic();
    }
}

class NearestTownCinematicsTest : public CinematicModelsTest {
protected:
    // Writes the table, the scientist and the train, then starts the game. The table shows "Bare"
    // at level 0 and "Crafted" at level 1. The last argument links the two named objects to fields
    // of the context, and starts with a comma because it is pasted after another field.
    void WriteTown()
    {
        WriteStory("NearestTown", "nearest-town",
            {"flamethrowerCrafting", "cocoonApproachCinematic", "fixedTrainLeave"},
            R"({"UpgradableObject": {"id": "NearestTownScientistTable", "levels": ["Bare", "Crafted"]},
                "children": [{"name": "Bare"}, {"name": "Crafted"}]},
              {"name": "Scientist", "IndependentSceneObject": {}}, {"name": "Train", "IndependentSceneObject": {}})",
            R"(, "scientist": "Scientist", "train": "Train")");
        StartGame();
    }

    // Leaves an upgrade task for the given object, which is how both the table's and the train's
    // cinematics are set off.
    void LeaveUpgrade(TaskObjectId object)
    {
        const auto settings = Make<UpgradeObjectTaskSettings>();
        settings->objectId = object;
        Leave(*settings);
    }

    // Reads the level from the object in the scene, so it also proves that the new look has
    // reached it.
    [[nodiscard]] static int TableLevel()
    {
        return SceneObjectsRegistry::Get<UpgradableObject>(int(UpgradableObjectId::NearestTownScientistTable))->Level();
    }
    // Fetched anew on each call, because a restart replaces the models; tests assert that it is
    // there before they look into it.
    [[nodiscard]] Ref<GatheringToolBase> Flamethrower() const
    {
        return Get<CharacterGatheringModel>().GetGatheringTool(GatheringToolType::Flamethrower);
    }
};

TEST_F(NearestTownCinematicsTest, TheScientistsTableHandsOverAFuelledFlamethrowerInHand)
{
    WriteTown();
    LeaveUpgrade(TaskObjectId::ScientistTable);
    ASSERT_TRUE(IsPlaying());
    // The table keeps its old look while the cinematic runs and changes by its end.
    EXPECT_EQ(TableLevel(), 0);

    FinishCinematic();
    ASSERT_TRUE(Flamethrower());
    EXPECT_EQ(Flamethrower()->Id(), ItemId::FlameThrowerT0L0);
    // Owning the tool is not enough: the character must also be holding it when gameplay returns.
    EXPECT_EQ(Get<CharacterGatheringModel>().ToolInUse(), Flamethrower());
    EXPECT_EQ(Get<InventoryModel>().AmountOf(ItemId::RefinedFuel), 20);
    EXPECT_EQ(TableLevel(), 1);
    EXPECT_FALSE(Get<UIModel>().GetWindow<CinematicWindow>());
}

TEST_F(NearestTownCinematicsTest, QuittingAsTheFlamethrowerIsMadeKeepsItAndItsFuel)
{
    WriteTown();
    LeaveUpgrade(TaskObjectId::ScientistTable);
    ASSERT_TRUE(IsPlaying());

    RestartGame();
    EXPECT_FALSE(IsPlaying());
    ASSERT_TRUE(Flamethrower());
    // The fuel must be 20 after the restart: 0 would mean that quitting lost the gift, and 40 that
    // it was given again at the next start.
    EXPECT_EQ(Get<InventoryModel>().AmountOf(ItemId::RefinedFuel), 20);
    EXPECT_EQ(TableLevel(), 1);
}

TEST_F(NearestTownCinematicsTest, TheScientistStaysOnceMetAndTheTrainOnlyUntilItHasLeft)
{
    WriteTown();
    EXPECT_FALSE(IsShown("Scientist"));
    // The two start out opposite: the scientist is hidden until met, the train shown until it has
    // left.
    EXPECT_TRUE(IsShown("Train"));

    // Both flags are stored as they are set, so quitting in the cinematic keeps them.
    Reach(TaskObjectId::InspectCocoon);
    ASSERT_TRUE(IsPlaying());
    // Ends the game as a crash would, so the flag has to be in the store already and cannot count
    // on a save at an orderly end.
    RestartGame(Ending::Crash);
    EXPECT_TRUE(IsShown("Scientist"));
    EXPECT_TRUE(IsShown("Train"));

    LeaveUpgrade(TaskObjectId::TrainStart);
    ASSERT_TRUE(IsPlaying());
    // The train has to be visible through its own departure and disappears only when the cinematic
    // is over.
    EXPECT_TRUE(IsShown("Train"));
    FinishCinematic();
    EXPECT_FALSE(IsShown("Train"));
    RestartGame(Ending::Crash);
    EXPECT_TRUE(IsShown("Scientist"));
    EXPECT_FALSE(IsShown("Train"));
}

TEST_F(NearestTownCinematicsTest, AKillAsTheTrainLeavesKeepsTheTaskAndTheUpgradeThatItsFlagFollows)
{
    // The train's own flag hides it, and with it what starts it: on disk without the upgrade and the task that it
    // follows, it would leave a story that nobody can finish.
    WriteContent("settings/upgradable-objects.json",
        R"({"upgradableObjects": [{"id": "TrainStart", "name": "TRAIN", "icon": "icons/wood", "upgrades": [{}]}]})");
    WriteStory("NearestTown", "nearest-town", {"fixedTrainLeave"},
        R"({"name": "Train", "IndependentSceneObject": {}, "children": [
            {"UpgradableObject": {"id": "TrainStart", "taskId": "TrainStart"}}]})",
        R"(, "train": "Train")");
    // Written after WriteStory, which puts its own single task in this file. The upgrade comes
    // first and the endless task second, so the name of the current task tells whether the first
    // one was stored as done.
    WriteContent("settings/tasks.json",
        fmt::format(R"({{"scenes": {{"NearestTownScene": [
        {{"type": "UpgradeObject", "name": "Steam", "description": "Steam", "objectId": "TrainStart"}}, {}]}}}})",
            EndlessTask));
    StartGame();

    // Raises the level through the real model, unlike the tests that raise the event by hand, so
    // the task completes itself and the cinematic follows from the story. That may take some
    // frames, hence the wait below.
    Get<UpgradableObjectsModel>().IncreaseObjectLevel(UpgradableObjectId::TrainStart, false);
    ASSERT_TRUE(RunUntil([this] { return IsPlaying(); }));
    RestartGame(Ending::Crash);
    // The three checks belong together: the story is on its second task, the upgrade is at level
    // 1, and the train is hidden. A hidden train with either of the others missing is the state
    // that must not arise.
    EXPECT_EQ(Get<GameplaySessionModel>().CurrentTask()->Settings().name, "Wait");
    EXPECT_EQ(Get<UpgradableObjectsModel>().GetUpgradableObject(UpgradableObjectId::TrainStart)->Level(), 1);
    EXPECT_FALSE(IsShown("Train"));
}

/// The lumber yard's gate, with the lumberjack who keeps it, the mailman under the logs and the captain of the ferry.
class LumberYardCinematicsTest : public CinematicModelsTest {
protected:
    // Places people at the spots they leave and the spots they go to, then starts the game. The
    // lumberjack begins inactive under "FeeSpot", and the context finds him by that path. The gate
    // has three levels: 0 "Shut", 1 "Paid" and 2 "Open".
    void WriteYard()
    {
        WriteStory("LumberYard", "lumber-yard",
            {"lumberJackReceiveToolCinematic", "moveMailmanCinematic", "inspectFerryCinematic",
                "ferryMasterReceivePipeCinematic"},
            R"({"name": "FeeSpot", "children": [{"name": "Lumberjack", "active": false}]},
              {"name": "CampSpot", "position": [3, 0, 0]}, {"name": "MailmanAtCamp"}, {"name": "CaptainInCabin"},
              {"name": "CaptainOnFerry", "active": false},
              {"UpgradableObject": {"id": "LumberyardEntranceFee", "levels": ["Shut", "Paid", "Open"]},
                "children": [{"name": "Shut"}, {"name": "Paid"}, {"name": "Open"}]},
              {"UpgradableObject": {"id": "LumberyardTrappedMan", "levels": ["Fallen", "Chained", "Hauled"]},
                "children": [{"name": "Fallen"}, {"name": "Chained"}, {"name": "Hauled"}]})",
            R"(, "lumberJackCharacter": "FeeSpot/Lumberjack", "lumberJackFeeSpot": "FeeSpot",
              "lumberJackCompletedSpot": "CampSpot", "mailmanCampCompanion": "MailmanAtCamp",
              "captainInCabin": "CaptainInCabin", "captainOnFerry": "CaptainOnFerry")");
        StartGame();
    }

    void LeaveUpgrade(TaskObjectId object)
    {
        const auto settings = Make<UpgradeObjectTaskSettings>();
        settings->objectId = object;
        Leave(*settings);
    }

    // Tells where he stands by the name of his parent, since he is moved by being put under
    // another spot. He is found by name anywhere in the scene, so the lookup works before and
    // after the move.
    [[nodiscard]] std::string LumberjacksSpot() const
    {
        return GameplaySceneContext::Of(Get<ScenesModel>())
            .Host()
            .Root()
            .FindDescendant("Lumberjack")
            ->Parent()
            ->Name();
    }
    // Returns the gate's level as the scene has it, from 0 to 2.
    [[nodiscard]] static int GateLevel()
    {
        return SceneObjectsRegistry::Get<UpgradableObject>(int(UpgradableObjectId::LumberyardEntranceFee))->Level();
    }
};

TEST_F(LumberYardCinematicsTest, ItsPeopleStandWhereTheirCinematicsLeftThemAfterEveryStart)
{
    WriteYard();
    EXPECT_EQ(LumberjacksSpot(), "FeeSpot");
    EXPECT_FALSE(IsShown("Lumberjack"));
    // The mailman is not written as inactive, so it is the start of the scene that must have
    // hidden him.
    EXPECT_FALSE(IsShown("MailmanAtCamp"));

    // What each one saves is kept by quitting in its middle, and the scene is set from it at the next start.
    LeaveUpgrade(TaskObjectId::LumberjackFee);
    ASSERT_TRUE(IsPlaying());
    RestartGame();
    EXPECT_EQ(LumberjacksSpot(), "CampSpot");
    EXPECT_TRUE(IsShown("Lumberjack"));
    // Level 1 is the "Paid" look: quitting here keeps the payment but does not take the gate on to
    // "Open".
    EXPECT_EQ(GateLevel(), 1);

    Reach(TaskObjectId::TrappedMailmanMovePOI);
    FinishCinematic();
    EXPECT_TRUE(IsShown("MailmanAtCamp"));
    LeaveUpgrade(TaskObjectId::CaptainFee);
    FinishCinematic();
    EXPECT_FALSE(IsShown("CaptainInCabin"));
    EXPECT_TRUE(IsShown("CaptainOnFerry"));
    // The normal gameplay window must be back after the last cinematic, not just the cinematic one
    // gone.
    EXPECT_TRUE(Get<UIModel>().GetWindow<Dustreach::UI::GameplayWindow>());

    // This time the cinematics of the mailman and the captain had run to their end, and the
    // lumberjack's place comes from the earlier session, so it has to survive a second save as
    // well.
    RestartGame();
    EXPECT_EQ(LumberjacksSpot(), "CampSpot");
    EXPECT_TRUE(IsShown("MailmanAtCamp"));
    EXPECT_FALSE(IsShown("CaptainInCabin"));
    EXPECT_TRUE(IsShown("CaptainOnFerry"));
}

TEST_F(LumberYardCinematicsTest, TheFerryIsLookedOverOnceAndTheFlagsKeepTheMinersTownsGroupAndKeys)
{
    // Put in the store before the game starts, so it stands for progress made in another location,
    // which the yard's own saving must leave alone.
    Store().SetString("WasMinersTownWakeUpCinematicPlayed", "True");
    WriteYard();
    for (const bool isFirst : {true, false}) {
        Reach(TaskObjectId::FerryPlacePOI);
        EXPECT_EQ(IsPlaying(), isFirst);
        FinishCinematic();
    }
    // The game is ended before the store is read, so that anything written at its end is included.
    EndGame();

    // Stored games depend on the shared group, and on the ferry's key without the location's word.
    EXPECT_EQ(Store().GetString("WasFerryInspectCinematicPlayed", ""), "True");
    // A flag whose cinematic never played is stored as "False", so the key is present either way.
    EXPECT_EQ(Store().GetString("WasLumberYardGatesOpenCinematicPlayed", ""), "False");
    EXPECT_TRUE(Store().HasKey("DataVersion_MinersTownCinematicModel"));
    EXPECT_FALSE(Store().HasKey("WasLumberYardFerryInspectCinematicPlayed"));
    EXPECT_EQ(Store().GetString("WasMinersTownWakeUpCinematicPlayed", ""), "True");
}

/// The story's last location, bare but for its runs, from the moment that its ending has been seen.
class EndOfTheStoryTest : public CinematicModelsTest {
protected:
    // Starts the town with its story already finished and returns while the ending plays. The
    // tasks are written again after WriteStory so that the run and the mines have entries too,
    // with empty lists.
    void WriteTown()
    {
        WriteStory("TownCenter", "town-center", {"endingCinematic"});
        WriteContent("settings/tasks.json",
            fmt::format(
                R"({{"scenes": {{"TownCenterScene": [{}], "TownCenterExpedition1": [], "AlienMinesScene": []}}}})",
                EndlessTask));
        // Its one task done, as the last step of the story leaves it: the chain is finished, and the ending begins.
        Store().SetInt("TownCenterScene_CurrentTaskIndex", 1);
        StartGame();
        ASSERT_TRUE(RunUntil([this] { return IsPlaying(); }));
    }

    [[nodiscard]] bool ShowsTheEnd() const { return Get<UIModel>().GetWindow<GameEndWindow>() != nullptr; }
    [[nodiscard]] GameStateType State() { return GetGame().GetState().GetStateType(); }

    // Waits for the scene to be current and for the switch to be over, since either alone could
    // still be in the middle of loading. Intros are not skipped by this fixture, so one that plays
    // on arrival is skipped here.
    void ArriveIn(Scene scene)
    {
        ASSERT_TRUE(RunUntil([&] {
            return Get<ScenesModel>().CurrentScene() == scene && !Get<SceneSwitchingModel>().IsSwitchingInProgress();
        }));
        SkipIntro();
    }
};

TEST_F(EndOfTheStoryTest, TheLastEndingLeavesThePlayerInTownAndTheNextStartShowsTheEnd)
{
    WriteTown();
    FinishCinematic();
    // Progress and place differ on purpose: the story already counts as completed while the game's
    // state is still the town, and the end window is held back until the next start.
    EXPECT_EQ(Get<GlobalProgressModel>().CurrentScene(), Scene::GameCompletedScene);
    EXPECT_EQ(State(), GameStateType::GameplayTownCenter);
    EXPECT_FALSE(Get<UIModel>().GetWindow<CinematicWindow>());
    EXPECT_FALSE(ShowsTheEnd());

    RestartGame();
    // Two frames let the restarted game settle in its completed state and open the window.
    RunFrames(2);
    EXPECT_EQ(State(), GameStateType::GameCompleted);
    EXPECT_TRUE(ShowsTheEnd());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(EndOfTheStoryTest, QuittingInTheEndingStillEndsTheStory)
{
    WriteTown();
    // Restarts before the ending is over; the next start must lead to the end window and not back
    // into the town.
    RestartGame();
    RunFrames(2);
    EXPECT_EQ(State(), GameStateType::GameCompleted);
    EXPECT_TRUE(ShowsTheEnd());
}

TEST_F(EndOfTheStoryTest, ARunLeftAfterTheEndLeadsToTheEndWindow)
{
    WriteTown();
    FinishCinematic();
    // Takes the first run listed for the town, which has to be the one that the next line waits
    // for.
    Get<ExpeditionsModel>().StartExpedition(
        *Get<SettingsModel>().Local().Expeditions().Get(Scene::TownCenterScene)->front());
    ArriveIn(Scene::TownCenterExpedition1);
    Get<ExpeditionsModel>().ExitExpedition();
    // Leaving the run cannot lead back to the town's story, so the end window has to appear in
    // this same session, and again after a restart.
    EXPECT_TRUE(RunUntil([this] { return ShowsTheEnd(); }));
    RestartGame();
    RunFrames(2);
    EXPECT_TRUE(ShowsTheEnd());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(EndOfTheStoryTest, TheMinesLeftAfterTheEndLeadToTheEndWindow)
{
    WriteTown();
    FinishCinematic();
    // Enters the mines by their own model, not the one for runs, so their way out is checked
    // separately.
    Get<AlienMinesModel>().StartAlienMinesExpedition(0);
    ArriveIn(Scene::AlienMinesScene);
    Get<AlienMinesModel>().ExitExpedition();
    EXPECT_TRUE(RunUntil([this] { return ShowsTheEnd(); }));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(EndOfTheStoryTest, TheDaysAfterTheEndStillBringTheTownsMissionsAndDealsToAnOpenShop)
{
    // The one deal of its slot needs the town center.
    Configure(Engine::Json()
                  .Set("DailyDeals", R"({"discountPercentagePool": [50], "dailyDealItems": [
                {"id": 0, "slot": 0, "dailyDealItemType": "DraftItem", "priceItemId": "Coins", "price": 10,
                 "minRequiredScene": "TownCenterScene", "rewardCount": 1}]})")
                  .ToString());
    WriteTown();
    FinishCinematic();
    ASSERT_EQ(Get<GlobalProgressModel>().CurrentScene(), Scene::GameCompletedScene);
    auto& missions = Get<DailyMissions::DailyMissionsModel>();
    // Looks through the current missions on each call, so the same check serves before the claim,
    // after it and on the next day.
    const auto hasLogin = [&missions] {
        return std::ranges::any_of(missions.Missions(), [](const Ref<DailyMissions::DailyMission>& mission) {
            return mission->Type() == DailyMissions::MissionType::DailyLogin;
        });
    };
    ASSERT_TRUE(hasLogin());
    for (const Ref<DailyMissions::DailyMission>& mission : missions.Missions()) {
        if (mission->Type() == DailyMissions::MissionType::DailyLogin) {
            ASSERT_TRUE(mission->TryClaim());
            // A claimed login mission drops out of the missions, as the assertion below confirms,
            // so the loop must not go on over the list.
            break;
        }
    }
    ASSERT_FALSE(hasLogin());
    DailyDealsPurchasesManager& deals = Get<StoreModel>().SoftPurchases().DailyDeals();
    deals.TrySetDailyDealsSeenTime();
    ASSERT_EQ(deals.Deals().size(), 1U);
    // Claimed so that tomorrow's deal can be told from today's: the slot has one possible deal,
    // and only its claimed state shows that it was made anew.
    deals.Deals().front()->Claim();

    // Moves the clock on by 86,400 seconds, one full day, and then runs three seconds so that the
    // models can notice the change.
    MoveClock(24.0 * 60.0 * 60.0);
    RunSeconds(3.0f);
    EXPECT_TRUE(hasLogin());
    EXPECT_EQ(Store().GetString("LastGeneratedMissionsScene"), "7");
    ASSERT_EQ(deals.Deals().size(), 1U);
    EXPECT_FALSE(deals.Deals().front()->IsClaimed());
    // With the story's last task behind the player, every section of the shop stays open.
    const Ref<Dustreach::UI::ShopWindowViewModel> shop = Make<Dustreach::UI::ShopWindowViewModel>(GetGame().GetState());
    EXPECT_EQ(shop->AllDailyDealViewModels().Value().size(), 1U);
    EXPECT_FALSE(shop->AllChestViewModels().empty());
    // The test made this view model without a window to own it, so it has to dispose of it itself.
    shop->Dispose();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}
