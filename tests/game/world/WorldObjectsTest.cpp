/*
 * Plays out the life of the yard's objects: trees that break and drop, a hand car under repair,
 * pickups, tasks, billboards, a building and an effect area. A test states its objects as JSON,
 * starts the yard, acts through components and models, and lets time pass where the outcome needs
 * it. Settings, saved values and tasks are put in place before `StartYard`. What must outlast a
 * session is checked after `RestartGame`, by looking the objects up again. `TakeErrors` empties
 * the log that it returns, so a second call tells only of what came since.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/InventoryModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/world/areas/LockableArea.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/drops/Item3d.h"
#include "game/world/drops/ItemsDropModel.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "support/YardTest.h"

namespace Dustreach::Gameplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each entry of the drop list belongs to one state of breaking, in order. The `taskId` is what a
// task names as its `objectId`.
constexpr std::string_view Tree = R"({"template": "templates/gather/tree", "name": "Tree", "position": [9, 0, 0],
    "Health": 90, "DestructibleObject": {"guid": "tree", "level": 99, "taskId": "WoodStack"},
    "DestructibleDrop": [{"Wood": 1}, {"Wood": 2}, {"Tin": 4}]})";
constexpr std::string_view HandCar =
    R"({"template": "templates/world/upgradable", "name": "Car", "position": [-9, 0, 0],
    "UpgradableObject": {"id": "HandCar", "taskId": "HandCar"}})";

class WorldObjectsTest : public YardTest {
protected:
    WorldObjectsTest()
    {
        // The fraction in the duration is deliberate input: the repair tests expect 90 whole
        // seconds. A test that needs other settings writes this file again before it starts the
        // yard.
        WriteContent("settings/upgradable-objects.json", R"({"upgradableObjects": [{"id": "HandCar", "name": "CAR",
            "icon": "icons/wood", "upgrades": [{"duration": 90.9, "requiredItems": {"Wood": 12}}]}]})");
    }

    // Looked up on every call, so that it can be used on both sides of a restart.
    [[nodiscard]] DestructibleObject& TheTree() const { return Named("Tree").Get<DestructibleObject>(); }
    [[nodiscard]] UpgradableObjectsModel& Repairs() const { return Get<UpgradableObjectsModel>(); }
    [[nodiscard]] UpgradableObjectState CarState() const
    {
        return Repairs().GetUpgradableObject(UpgradableObjectId::HandCar)->State();
    }
};

TEST_F(WorldObjectsTest, AHitDropsEveryStateThatItPassesAndTheDamageOutlastsARestart)
{
    StartYard(fmt::format(R"({}, {{"name": "Area", "LockableArea": ["Tree"]}})", Tree));
    // From 90 to 70 health no state is passed. The next hit goes from 70 to 25 and passes two at
    // once, so it must pay both shares of wood, as separate entries.
    EXPECT_THAT(TheTree().ApplyDamage(20, false, true), IsEmpty());
    EXPECT_EQ(TheTree().ApplyDamage(45, false, true), (ItemAmounts{{ItemId::Wood, 1}, {ItemId::Wood, 2}}));

    RestartGame();
    EXPECT_EQ(TheTree().GetHealth().Current(), 25.0f);
    EXPECT_TRUE(Named("Area").Get<LockableArea>().IsLocked());
    // Only the last share is left. The wood paid before the restart must not be paid again, and a
    // hit on the dead tree pays nothing.
    EXPECT_EQ(TheTree().ApplyDamage(999, false, true), (ItemAmounts{{ItemId::Tin, 4}}));
    EXPECT_THAT(TheTree().ApplyDamage(1, false, true), IsEmpty());
    EXPECT_FALSE(Named("Area").Get<LockableArea>().IsLocked());

    RestartGame();
    // A tree that was felled in an earlier session is gone from the start, and still counts as
    // broken for the area that it locked.
    EXPECT_FALSE(Named("Tree").IsActive());
    EXPECT_FALSE(Named("Area").Get<LockableArea>().IsLocked());
}

TEST_F(WorldObjectsTest, AnObjectWithoutSharesOfHealthStaysIntactUntilItDiesAndDropsNothing)
{
    StartYard(R"({"template": "templates/gather/tree", "name": "Tree", "position": [9, 0, 0], "Health": 90,
        "DestructibleObject": {"guid": "tree", "statesHealth": []}})");
    // Without shares there is no state to pass, neither on the way from 90 to 30 nor with the
    // killing hit.
    EXPECT_THAT(TheTree().ApplyDamage(60, false, true), IsEmpty());
    EXPECT_THAT(TheTree().ApplyDamage(999, false, true), IsEmpty());
    EXPECT_FALSE(TheTree().IsAlive());
}

TEST_F(WorldObjectsTest, AKillingHitTellsOfTheDeathBeforeTheDamageAndTheObjectGoesASecondLater)
{
    StartYard(Tree);
    std::string heard;
    TheTree().Destroyed.Subscribe(&_owner, [&] { heard += "destroyed "; });
    TheTree().DamageReceived.Subscribe(&_owner, [&] { heard += "damaged "; });
    TheTree().ApplyDamage(999, false, true);
    // Whoever hears of the damage can rely on the death having been told already.
    EXPECT_EQ(heard, "destroyed damaged ");
    // The checks at 0.9 and 1.1 seconds enclose the one second for which the dead object stays.
    RunSeconds(0.9f);
    EXPECT_TRUE(Named("Tree").IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(Named("Tree").IsActive());
}

TEST_F(WorldObjectsTest, AnObjectBreaksWithTheEffectOfWhatItDropsMostOf)
{
    StartYard();
    // The amounts are added up over all states: 2 + 2 iron outweighs 1 wood. At 3 to 3 wood wins,
    // and coins or no drops at all give the default effect.
    const struct {
        const char* drops;
        VisualEffectType effect;
    } cases[] = {
        {R"([{"Wood": 3, "Iron": 3}])", VisualEffectType::DestructibleDeathWood},
        {R"([{"Iron": 2}, {"Wood": 1}, {"Iron": 2}])", VisualEffectType::DestructibleDeathIron},
        {R"([{"Coins": 5}])", VisualEffectType::DestructibleDeathDefault},
        {"[]", VisualEffectType::DestructibleDeathDefault},
    };
    for (const auto& [drops, effect] : cases) {
        const SceneObject& object =
            Spawn(fmt::format(R"({{"DestructibleDrop": {}, "DestructibleVfxStrategyDropBased": {{}}}})", drops));
        EXPECT_EQ(object.Get<DestructibleVfxStrategy>().GetDeathEffect(), effect) << drops;
    }
}

TEST_F(WorldObjectsTest, ADropIsOwnedAtOnceAndPendingUntilItsIconsLand)
{
    StartYard();
    RunSeconds(1.0f);
    Get<ItemsDropModel>().Drop3dItem({ItemId::Wood, 100}, {}, "GatheringDrop", 30);
    const std::vector<Item3d*> pickups = Context().Host().Root().FindAllInChildren<Item3d>();
    EXPECT_EQ(pickups.size(), 30u);
    // 100 over 30 pickups is 3 each, and the remainder goes to a single one: 29 * 3 = 87 leaves it
    // 13.
    EXPECT_EQ(std::ranges::count(pickups, 3, [](const Item3d* pickup) { return pickup->Share().amount; }), 29);
    std::set<std::pair<bool, bool>> directions;
    for (const Item3d* pickup : pickups) {
        const Vec3 velocity = pickup->Host().Get<Engine::RigidBody>().Velocity();
        EXPECT_EQ(velocity.y, 2.0f);
        // Neither horizontal speed may be near zero, so no pickup just falls back onto the spot
        // where it appeared.
        EXPECT_THAT((std::array{std::abs(velocity.x), std::abs(velocity.z)}),
            testing::Each(testing::AllOf(testing::Ge(0.5f), testing::Le(2.0f))));
        // The signs of x and z make four quarters, and each must get at least one pickup.
        directions.emplace(velocity.x < 0.0f, velocity.z < 0.0f);
    }
    EXPECT_EQ(directions.size(), 4u) << "they scatter every way";
    // The inventory has the whole amount before any pickup has flown. Pending is the part of it
    // that is still on its way to the display, so it falls to 0 later while the inventory stays as
    // it is.
    EXPECT_EQ(Get<InventoryModel>().AmountOf(ItemId::Wood), 100);

    RunSeconds(1.4f);
    EXPECT_EQ(Get<FlyingResourcesModel>().GetPendingResources(ItemId::Wood), 100);
    RunSeconds(5.0f);
    EXPECT_EQ(Get<FlyingResourcesModel>().GetPendingResources(ItemId::Wood), 0);
}

TEST_F(WorldObjectsTest, PickupsLandedAtOnceOnTheGroundFlyNoMoreThanIsPendingWhenTheyLeaveIt)
{
    StartYard();
    RunSeconds(1.0f);
    Get<ItemsDropModel>().Drop3dItem({ItemId::Wood, 10}, {}, "GatheringDrop", 10);
    // A window that shows every count in full lands what is pending, also for pickups that still lie on the ground.
    Get<FlyingResourcesModel>().ForceFinishFlight();
    // The first ten are no longer pending although their pickups still lie there, so only the new
    // four count.
    Get<ItemsDropModel>().Drop3dItem({ItemId::Wood, 4}, {}, "GatheringDrop", 4);
    EXPECT_EQ(Get<FlyingResourcesModel>().GetPendingResources(ItemId::Wood), 4);

    RunSeconds(8.0f);
    // All 14 pickups have left the ground by now, but only 4 were pending. The count must end at 0
    // and not below, and the inventory must hold each drop once.
    EXPECT_EQ(Get<FlyingResourcesModel>().GetPendingResources(ItemId::Wood), 0);
    EXPECT_EQ(Get<InventoryModel>().AmountOf(ItemId::Wood), 14);
}

TEST_F(WorldObjectsTest, ARepairNeedsAllItsItemsAndFinishesWhileTheGameIsClosed)
{
    StartYard(HandCar);
    // The first 5 of 12 wood are too few to start; with 7 more the repair starts. `ConfirmUpgrade`
    // is called at once in both rounds, to show that it cannot finish a repair whose time has not
    // run out.
    for (const auto& [amount, state] :
        {std::pair{5, UpgradableObjectState::UpgradingNotStarted}, {7, UpgradableObjectState::Upgrading}}) {
        Repairs().ApplyItem(UpgradableObjectId::HandCar, {ItemId::Wood, amount});
        Repairs().Upgrade(UpgradableObjectId::HandCar);
        Repairs().ConfirmUpgrade(UpgradableObjectId::HandCar);
        EXPECT_EQ(CarState(), state);
    }
    const std::int64_t doneTime = Time::UtcNow() + 90;
    RestartGame(Ending::Quit, 90);
    // This is the exact text of the save, so a renamed field breaks existing saves. It holds 5 + 7
    // = 12 wood and the time of completion as a point in time, which is why time counts while the
    // game is closed.
    EXPECT_EQ(Store().GetString("Fixable_LumberYardScene_0"),
        fmt::format(
            R"({{"_collection":[{{"_id":10,"_amount":12}}],"_upgradeDoneTime":{},"_level":0,"_upgradableObjectState":1}})",
            doneTime));

    // The time is up, but the repair waits for this confirmation. The settings have one upgrade,
    // so the car is then at its highest level and takes no more interaction.
    Repairs().ConfirmUpgrade(UpgradableObjectId::HandCar);
    EXPECT_EQ(CarState(), UpgradableObjectState::MaxLevelReached);
    EXPECT_TRUE(Named("Car").FindChild("Level1")->IsActive());
    EXPECT_FALSE(Named("Car").Get<UpgradableObject>().IsInteractable());
}

TEST_F(WorldObjectsTest, SkippingMoreThanIsLeftEndsTheRepairNowAndNotBefore)
{
    StartYard(HandCar);
    Repairs().ApplyItem(UpgradableObjectId::HandCar, {ItemId::Wood, 12});
    Repairs().Upgrade(UpgradableObjectId::HandCar);
    // 90 seconds less 30 leaves 60.
    Repairs().SkipTime(UpgradableObjectId::HandCar, 30);
    const UpgradableObjectData& car = *Repairs().GetUpgradableObject(UpgradableObjectId::HandCar);
    const auto now = static_cast<std::int64_t>(Time::UtcNow());
    EXPECT_EQ(car.UpgradeDoneTime(), now + 60);

    Repairs().SkipTime(UpgradableObjectId::HandCar, 1000);
    // Skipping 1000 of the 60 seconds left stops at the present and does not put the end into the
    // past. The state follows in the next frame, not within the call.
    EXPECT_EQ(car.UpgradeDoneTime(), now);
    RunFrames();
    EXPECT_EQ(CarState(), UpgradableObjectState::Upgraded);
}

TEST_F(WorldObjectsTest, DamagedSavedValuesFallBackToAFreshWorld)
{
    // Three kinds of damage: text that is no JSON, a number that is none, and an index below the
    // first task. Only the broken JSON is logged; the other two fall back silently.
    Store().SetString("Fixable_LumberYardScene_0", "{not json");
    Store().SetString("Destructible_LumberYardScene_tree", "NaN");
    Store().SetString("LumberYardScene_CurrentTaskIndex", "-3");
    StartYard(fmt::format("{}, {}", Tree, HandCar));
    EXPECT_EQ(CarState(), UpgradableObjectState::UpgradingNotStarted);
    EXPECT_EQ(TheTree().GetHealth().Current(), 90.0f);
    EXPECT_EQ(Get<GameplaySessionModel>().CurrentTaskIndex(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Json {not json parsing failed."));
}

TEST_F(WorldObjectsTest, ALevelThatHasNoUpgradeOfItsOwnBorrowsTheFirst)
{
    // Levels 0 and 2 have upgrades and level 1 has none. The gap is logged when the yard starts,
    // and not again when the car reaches that level.
    WriteContent("settings/upgradable-objects.json", R"({"upgradableObjects": [{"id": "HandCar", "name": "CAR",
        "icon": "icons/wood", "upgrades": [{"level": 0, "requiredItems": {"Wood": 3}},
        {"level": 2, "duration": 5, "requiredItems": {"Tin": 1}}]}]})");
    StartYard(HandCar);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no upgrade settings for object HandCar of level 1")));
    const UpgradableObjectData& car = *Repairs().GetUpgradableObject(UpgradableObjectId::HandCar);
    // Level 1 asks for the 3 wood of the first upgrade, while level 2 has its own and asks for tin
    // instead.
    const struct {
        int level;
        int wood;
        int tin;
    } cases[] = {{1, 3, 0}, {2, 0, 1}};
    for (const auto& [level, wood, tin] : cases) {
        Repairs().IncreaseObjectLevel(UpgradableObjectId::HandCar, true);
        ASSERT_EQ(car.Level(), level);
        EXPECT_EQ(car.GetItemsRequirement(ItemId::Wood), wood) << "level " << level;
        EXPECT_EQ(car.GetItemsRequirement(ItemId::Tin), tin) << "level " << level;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(WorldObjectsTest, AnUpgradableThatHasNoSettingsIsLoggedAndLeftOut)
{
    StartYard(fmt::format(
        R"({}, {{"template": "templates/world/upgradable", "name": "Mill", "UpgradableObject": "Windmill"}})",
        HandCar));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Windmill not found in the settings")));
    RunSeconds(2.0f);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "not in every frame";
    // The unknown object must not take the known one with it: the car stays in the list and still
    // works after a restart.
    EXPECT_THAT(Repairs().AllUpgradableObjects(), testing::SizeIs(1));
    EXPECT_EQ(Repairs().AllUpgradableObjects().front()->Id(), UpgradableObjectId::HandCar);
    RestartGame();
    EXPECT_EQ(CarState(), UpgradableObjectState::UpgradingNotStarted);
    // Kept in a variable because taking the errors empties the log, and two checks need them.
    const std::vector<std::string> again = TakeErrors();
    EXPECT_THAT(again, testing::Contains(testing::HasSubstr("Windmill not found in the settings")));
    EXPECT_THAT(again, testing::Each(testing::HasSubstr("Windmill")));
}

TEST_F(WorldObjectsTest, TasksCompleteInOrderAndSwitchTheObjectsThatTheyLock)
{
    // The three tasks are met one after another by felling the tree, bringing 5 wood and walking
    // to the point. The 5 wood are less than the 12 of the repair, so the second task ends without
    // it.
    _tasks = R"({"type": "DestroyObject", "name": "Fell", "description": "", "objectId": "WoodStack"},
        {"type": "ApplyItems", "name": "Bring", "description": "", "objectId": "HandCar", "resources": {"Wood": 5}},
        {"type": "ApproachPointOfInterest", "name": "Go", "description": "", "objectId": "PriestPOI"},)";
    StartYard(fmt::format(
        R"({}, {}, {{"template": "templates/world/poi", "PointOfInterest": "PriestPOI", "position": [0, 0, 9]}},
        {{"name": "Sign", "IndependentSceneObject": {{}}, "ObjectTaskLocker": {{"unlockAt": 1, "lockAt": 2}}}})",
        Tree, HandCar));
    std::vector<std::pair<int, bool>> seen;
    // The frames give the task time to complete and the lockers time to react before the index and
    // the sign are noted together.
    const auto look = [&] {
        RunFrames(5);
        seen.emplace_back(Get<GameplaySessionModel>().CurrentTaskIndex(), Named("Sign").IsActive());
    };
    look();
    TheTree().ApplyDamage(999, false, true);
    look();
    Repairs().ApplyItem(UpgradableObjectId::HandCar, {ItemId::Wood, 5});
    look();
    Hero().Host().SetPosition({0, 0, 9});
    look();
    // The sign unlocks at index 1 and locks at index 2, so it is active during the second task
    // only, and past its range it stays off.
    EXPECT_THAT(seen, ElementsAre(std::pair{0, false}, std::pair{1, true}, std::pair{2, false}, std::pair{3, false}));
}

TEST_F(WorldObjectsTest, ATaskWhoseObjectIsMissingIsLoggedOnceAndWaits)
{
    _tasks = R"({"type": "DestroyObject", "name": "Fell", "description": "", "objectId": "WoodStack"},)";
    StartYard();
    RunSeconds(4.0f);
    // Four seconds of frames may log the missing object once, and must not skip the task.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("WoodStack")));
    EXPECT_EQ(Get<GameplaySessionModel>().CurrentTaskIndex(), 0);
}

TEST_F(WorldObjectsTest, ABillboardFacesAsTheMainCameraOrItsOwnObjectFaces)
{
    StartYard(R"({"name": "Board", "position": [3, 0, 3], "LookAtObject": {}},
        {"name": "Vane", "rotation": 70}, {"name": "Flag", "LookAtObject": {"object": "Vane"}})");
    RunFrames(2);
    const Engine::SceneObject& camera = Engine::Camera::Main()->Host();
    // The board takes over the camera's own directions and does not turn towards its position, so
    // it stays parallel to the screen wherever it stands. The flag does the same with the vane,
    // which is turned by 70 degrees.
    EXPECT_LT(glm::distance(Named("Board").Forward(), camera.Forward()), 0.001f);
    EXPECT_LT(glm::distance(Named("Board").Up(), camera.Up()), 0.001f);
    EXPECT_LT(glm::distance(Named("Flag").Forward(), Named("Vane").Forward()), 0.001f);
}

TEST_F(WorldObjectsTest, ABuildingOpensToWhoeverWalksInOnceItsDoorIsBrokenAndClosesWhenTheyDie)
{
    StartYard(R"({"template": "templates/gather/crate", "name": "Door", "position": [9, 0, 0], "Health": 10,
        "DestructibleObject": {"guid": "door", "level": 0}},
        {"template": "templates/world/building", "name": "House", "position": [0, 0, -8], "Building": {"lockers": ["Door"]}})");
    // Open means both that the inside shows and that the outside is hidden.
    const auto isOpen = [this] { return Named("Interior").IsActive() && !Named("Exterior").IsActive(); };
    const auto walkTo = [this](float z) {
        Hero().Host().SetPosition({0.0f, 0.0f, z});
        RunFrames(3);
    };
    walkTo(-7.3f);
    EXPECT_FALSE(isOpen());

    // The hero steps out before the door breaks, so that the next walk is a new entry into the
    // same spot that stayed closed before.
    walkTo(-2.0f);
    Named("Door").Get<DestructibleObject>().ApplyDamage(99, false, true);
    walkTo(-7.3f);
    EXPECT_TRUE(isOpen());

    // The hero has not moved, so it is the death alone that closes the house.
    Hero().ApplyDamage(999.0f);
    RunFrames();
    EXPECT_FALSE(isOpen());
}

TEST_F(WorldObjectsTest, AnEffectAreaPlaysAsOftenAsItMayAndThenLetsNothingIn)
{
    StartYard(R"({"name": "Sparks", "position": [0, 0, 6], "ParticleSystem": {"rate": 10, "life": 0.2}},
        {"name": "Area", "position": [0, 0, 6], "BoxCollider": {"size": [2, 2, 2], "center": [0, 1, 0], "trigger": true},
        "PlayEffectArea": {"particleSystems": ["Sparks"], "activations": 2}})");
    auto& sparks = Named("Sparks").Get<Engine::ParticleSystem>();
    std::vector<bool> plays;
    for (int entry = 0; entry < 3; ++entry) {
        // Stopped and cleared before each entry, so that `IsPlaying` tells of this entry and not
        // of the one before.
        sparks.Stop();
        sparks.Clear();
        Hero().Host().SetPosition({0.0f, 0.0f, 6.0f});
        RunFrames(2);
        plays.push_back(sparks.IsPlaying());
        // The area reaches from z 5 to 7. The hero must leave it for the next step in to count as
        // an entry.
        Hero().Host().SetPosition({0.0f, 0.0f, 0.0f});
        RunFrames(2);
    }
    EXPECT_THAT(plays, ElementsAre(true, true, false));
    // With both activations spent, the area switches its collider off.
    EXPECT_FALSE(Named("Area").Get<Engine::Collider>().IsEnabled());
}

}
}
