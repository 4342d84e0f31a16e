/*
 * Tests the markers that point at targets off the screen, first as plain geometry and then in live
 * runs. Placement takes a screen point, the screen's size and an optional band kept free at the
 * top, so those tests need no game. The others start in the farm, mostly go on to a run and build
 * the HUD's view models by hand, then destroy a chest, an enemy or the seed and check which scene
 * objects are still marked. A run has to be fully loaded before its markers are made.
 */
#include "game/expeditions/Chest.h"
#include "game/expeditions/ExpeditionChestsModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/GameplayWindowViewModel.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorView.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "game/world/collectables/CollectableObjectsModel.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::Gameplay;
using namespace Dustreach::UI;
using Marker = OffScreenTargetIndicatorView;

TEST(TargetMarkerPlacementTest, SitsOnTargetsWellInsideAndAtTheEdgeOtherwise)
{
    // The inner frame runs from 150 to 1770 across and from 150 to 930 up, borders included. A
    // marker at the upper edge is set at 1080 - 170 = 910, lower than the 930 up to which a target
    // counts as on screen. Angles turn left from straight up: 90 is left, -90 right, 180 down.
    const Vec2 screen(1920.0f, 1080.0f);
    const struct {
        Vec3 point;
        bool isOnScreen;
        Vec2 position;
        float arrowAngle;
    } cases[] = {
        {{150.0f, 540.0f, 10.0f}, true, {150.0f, 540.0f}, 0.0f},
        {{149.0f, 540.0f, 10.0f}, false, {150.0f, 540.0f}, 90.0f},
        {{1770.0f, 930.0f, 10.0f}, true, {1770.0f, 930.0f}, 0.0f},
        {{5000.0f, 540.0f, 10.0f}, false, {1770.0f, 540.0f}, -90.0f},
        // Above, the counters need 170 rather than 150.
        {{960.0f, 5000.0f, 10.0f}, false, {960.0f, 910.0f}, 0.0f},
        {{960.0f, -5000.0f, 10.0f}, false, {960.0f, 150.0f}, 180.0f},
        // Behind the camera the point is negated whole, so one at the middle right goes to the bottom left.
        {{1000.0f, 540.0f, -10.0f}, false, {252.22f, 150.0f}, 118.86f},
    };
    // The row behind the camera: (1000, 540) becomes (-1000, -540), which is (-1960, -1080) from
    // the centre. The bottom margin is 390 below the centre, so the offset shrinks by 390 / 1080
    // to about (-707.78, -390), giving (252.22, 150).
    for (const auto& [point, isOnScreen, position, arrowAngle] : cases) {
        const Marker::Placement placement = Marker::Place(point, screen);
        EXPECT_EQ(placement.isOnScreen, isOnScreen) << point.x << ", " << point.y;
        EXPECT_NEAR(placement.position.x, position.x, 0.01f) << point.x << ", " << point.y;
        EXPECT_NEAR(placement.position.y, position.y, 0.01f) << point.x << ", " << point.y;
        // Straight down may come out as either half turn.
        EXPECT_NEAR(std::remainder(placement.arrowAngle - arrowAngle, 360.0f), 0.0f, 0.01f)
            << point.x << ", " << point.y;
    }
}

TEST(TargetMarkerPlacementTest, AnEdgePointOffTheMiddleKeepsToTheInnerFrame)
{
    const Vec2 screen(1920.0f, 1080.0f);
    // Far down and to the left: it leaves through the left side, and stays on the line from the centre.
    const Vec2 edge = Marker::EdgePoint({-1460.0f, -540.0f}, screen);
    // From the centre the point is (-2420, -1080). Shrunk by 810 / 2420 it reaches x 150 at a
    // height of about 178.5, above the bottom margin, so the left side is met first.
    EXPECT_NEAR(edge.x, 150.0f, 0.01f);
    EXPECT_NEAR(edge.y, 540.0f - 810.0f * 1080.0f / 2420.0f, 0.05f);
    // Past a corner the height is held inside the bottom margin.
    EXPECT_NEAR(Marker::EdgePoint({960.0f - 1000.0f, -20000.0f}, screen).y, 150.0f, 0.01f);
}

TEST(TargetMarkerPlacementTest, OnABigScreenItKeepsBelowTheRunsObjectives)
{
    // A phone's own pixels: the canvas is drawn at full scale, and the objectives take the top 260 pixels.
    const Vec2 screen(1080.0f, 1920.0f);
    const float lane = Marker::RunPanelLane;
    const Marker::Placement above = Marker::Place({540.0f, 9000.0f, 10.0f}, screen, lane);
    EXPECT_NEAR(above.position.y, 1920.0f - lane, 0.01f);
    // At 1720 the point is within the ordinary margin, which ends at 1920 - 150 = 1770; it is the
    // lane alone that puts it off the screen.
    const Marker::Placement underThePanel = Marker::Place({300.0f, 1720.0f, 10.0f}, screen, lane);
    EXPECT_FALSE(underThePanel.isOnScreen);
    EXPECT_LE(underThePanel.position.y, 1920.0f - lane);
    // A narrower band than the margin changes nothing.
    EXPECT_NEAR(Marker::Place({540.0f, 9000.0f, 10.0f}, screen, 80.0f).position.y, 1920.0f - 170.0f, 0.01f);
}

/// The markers of the farm's runs, made as the HUD makes them.
class TargetMarkersTest : public ItemsTest {
protected:
    void StartInTheFarm()
    {
        StartGame();
        SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm);
        RunSeconds(2.0f);
        Give(ItemId::Energy, 20);
    }

    void StartRun(int index)
    {
        Get<ExpeditionsModel>().CompleteAllExpeditionsWithRequirement(ItemId::Wood);
        Get<ExpeditionsModel>().StartExpedition(*Settings().Local().Expeditions().Get(Scene::FarmScene)->at(index));
        // The start sets off a scene switch. Waiting for its end keeps the intro, the chests and
        // the enemies that follow from being looked for in the scene being left.
        ASSERT_TRUE(RunUntil([this] { return !Get<SceneSwitchingModel>().IsSwitchingInProgress(); }));
        SkipIntro();
        RunSeconds(1.0f);
    }

    // Called once the scene is ready, since the markers are made for what is there; the caller
    // disposes of the result.
    [[nodiscard]] Ref<OffScreenTargetIndicatorsViewModel> MakeMarkers() const
    {
        return Make<OffScreenTargetIndicatorsViewModel>(Settings(), Get<ScenesModel>(), Get<UIModel>(),
            GetGame().GetState().Find<ExpeditionChestsModel>(), Get<CollectableObjectsModel>(),
            Get<EnemiesSpawnModel>(), Get<TimeModel>(), Get<ExpeditionsFacadeModel>());
    }

    [[nodiscard]] static std::vector<const SceneObject*> Targets(
        const OffScreenTargetIndicatorsViewModel::IMarkers& markers)
    {
        std::vector<const SceneObject*> targets;
        for (const auto& marker : markers) {
            targets.push_back(marker->Target().Get());
        }
        return targets;
    }
};

TEST_F(TargetMarkersTest, AStoryLocationHasNone)
{
    StartInTheFarm();
    const auto markers = MakeMarkers();
    EXPECT_FALSE(markers->IsVisible());
    // The contrast to a run, where the same button is not interactable.
    const auto inventory = Make<InventoryButtonViewModel>(GetGame().GetState());
    EXPECT_TRUE(inventory->IsInventoryButtonInteractable());
    inventory->Dispose();
    EXPECT_EQ(markers->ChestsIndicatorsViewModels().Count(), 0);
    EXPECT_EQ(markers->EnemiesIndicatorsViewModels().Count(), 0);
    markers->Dispose();
}

TEST_F(TargetMarkersTest, ARunMarksItsChestsAndTheTwoNearestEnemiesUntilTheyAreGone)
{
    StartInTheFarm();
    StartRun(0);
    const auto markers = MakeMarkers();
    ASSERT_TRUE(markers->IsVisible());
    const std::vector<Handle<Chest>> chests = Get<ExpeditionChestsModel>().NotOpenedChests();
    ASSERT_EQ(markers->ChestsIndicatorsViewModels().Count(), static_cast<int>(chests.size()));

    chests.front()->Host().Get<DestructibleObject>().ApplyDamage(1e6f, false, false);
    RunFrames(2);
    EXPECT_THAT(
        Targets(markers->ChestsIndicatorsViewModels()), testing::Not(testing::Contains(&chests.front()->Host())));
    EXPECT_EQ(markers->ChestsIndicatorsViewModels().Count(), static_cast<int>(chests.size()) - 1);

    RunSeconds(1.0f);
    const auto enemies = Get<EnemiesSpawnModel>().SpawnedEnemies();
    // With fewer than three enemies the limit on markers would not be put to the test.
    ASSERT_GE(enemies.size(), 3U);
    EXPECT_EQ(markers->EnemiesIndicatorsViewModels().Count(), OffScreenTargetIndicatorsViewModel::MaxEnemiesIndicators);
    // The same two stay marked from one second to the next, without being made again.
    const auto before = markers->EnemiesIndicatorsViewModels().Values();
    RunSeconds(1.0f);
    EXPECT_EQ(markers->EnemiesIndicatorsViewModels().Values(), before);

    const SceneObject* marked = before.front()->Target().Get();
    // The death is announced through the enemy's event rather than by damage. Handles are checked
    // first, since an enemy in the list may be gone by now.
    for (const Handle<Enemy>& enemy : enemies) {
        if (enemy && &enemy->Host() == marked) {
            enemy->Events().Died.Raise(*enemy);
        }
    }
    // The replacement need not come in the same frame, so this polls; the check for an empty list
    // keeps a moment without markers from passing as a replacement.
    ASSERT_TRUE(RunUntil([&] {
        return !Targets(markers->EnemiesIndicatorsViewModels()).empty()
            && std::ranges::count(Targets(markers->EnemiesIndicatorsViewModels()), marked) == 0;
    }));
    markers->Dispose();
}

TEST_F(TargetMarkersTest, AHudMadeAgainAfterTheSeedFellDoesNotMarkIt)
{
    StartInTheFarm();
    StartRun(1);
    auto* seed = SceneObjectsRegistry::GetTaskObject<DestructibleObject>(TaskObjectId::AlienMinesCoreCrystal);
    ASSERT_NE(seed, nullptr);
    const auto first = MakeMarkers();
    EXPECT_THAT(Targets(first->ExpeditionDestroyObjectViewModels()), testing::ElementsAre(&seed->Host()));
    EXPECT_EQ(first->UniqueResourcesIndicatorsViewModels().Count(), 1);

    seed->ApplyDamage(1e6f, false, false);
    // No frame is run between the blow and this check: the marker goes within ApplyDamage.
    EXPECT_EQ(first->ExpeditionDestroyObjectViewModels().Count(), 0);
    // This one is made too late to hear of the fall, so it has to find it out from the state of
    // the game.
    const auto again = MakeMarkers();
    EXPECT_EQ(again->ExpeditionDestroyObjectViewModels().Count(), 0);
    first->Dispose();
    again->Dispose();
}

TEST_F(TargetMarkersTest, ARunShowsItsObjectivesInPlaceOfTheTaskAndTheMinesHaveNoCounters)
{
    StartInTheFarm();
    StartRun(0);
    const auto run = Make<GameplayWindowViewModel>(GetGame().GetState());
    RunFrames(2);
    EXPECT_FALSE(run->IsTaskViewVisible().Value());
    EXPECT_TRUE(run->ExpeditionTask());
    EXPECT_TRUE(run->ResourcesPanel());
    EXPECT_FALSE(run->InventoryButton()->IsInventoryButtonInteractable());
    EXPECT_EQ(run->InventoryButton()->InactiveButtonType(), InventoryButtonType::Default);
    run->Dispose();
    Get<ExpeditionsModel>().ExitExpedition();
    ASSERT_TRUE(RunUntil([this] { return !Get<SceneSwitchingModel>().IsSwitchingInProgress(); }));

    Get<AlienMinesModel>().StartAlienMinesExpedition(0);
    // The scene is checked too, because the switching flag alone may still be down before the
    // switch begins.
    ASSERT_TRUE(RunUntil([this] {
        return Get<ScenesModel>().CurrentScene() == Scene::AlienMinesScene
            && !Get<SceneSwitchingModel>().IsSwitchingInProgress();
    }));
    SkipIntro();
    const auto mines = Make<GameplayWindowViewModel>(GetGame().GetState());
    RunFrames(2);
    EXPECT_FALSE(mines->IsTaskViewVisible().Value());
    EXPECT_FALSE(mines->ResourcesPanel());
    EXPECT_FALSE(mines->InventoryButton()->IsInventoryButtonInteractable());
    // Both expeditions lock the inventory button, so its inactive type is what tells them apart:
    // Default above, AlienMines here.
    EXPECT_EQ(mines->InventoryButton()->InactiveButtonType(), InventoryButtonType::AlienMines);
    mines->Dispose();
}

}
