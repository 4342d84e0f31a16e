/*
 * Puts the hero in a small yard and checks running, animation, the camera, falling and coming
 * back, spawn points, worn gear and contact with places. Cases press keys or set positions
 * directly, let time run and compare positions within a tolerance, since movement and camera take
 * some frames to settle. Pieces of JSON in `_setUp` and `_tasks` go into the yard's content, so
 * they are filled in before StartYard. The last case needs no yard and tests the camera's view
 * size on the plain engine fixture.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Model.h"
#include "engine/widgets/Canvas.h"
#include "game/flow/Game.h"
#include "game/flow/scenes/IInteractable.h"
#include "game/gameplay/camera/CameraFieldOfViewAdjuster.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/CharacterAnimation.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/gameplay/character/SpawnPointsSettings.h"
#include "game/world/Health.h"
#include "support/YardTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::Gameplay;

class CharacterTest : public YardTest {
protected:
    [[nodiscard]] Vec3 HeroPosition() const { return Hero().Host().Position(); }
    // The position of the main camera itself, so any lag behind the hero is included.
    [[nodiscard]] Vec3 CameraPosition() const { return Context().Cameras()->Main().Host().Position(); }
    [[nodiscard]] std::string_view State() const { return Named("Figure").Get<Animator>().Current(); }
};

TEST_F(CharacterTest, RunsUpTheScreenAtFullSpeedAndTheCameraKeepsUp)
{
    StartYard();
    // Measured at rest, this offset is what the camera must return to after the run.
    const Vec3 cameraOffset = CameraPosition() - HeroPosition();
    HoldKey(Engine::Key::W, 2.0f);
    EXPECT_EQ(State(), "Run");
    // Gives the hero time to stop and the camera time to catch up before the offsets are compared.
    RunSeconds(1.5f);

    // The offset points from the hero to the camera. Reversed and laid flat on the ground, it is
    // the direction that looks like up on the screen.
    const Vec3 upTheScreen = Normalized(Flat(-cameraOffset));
    // Two seconds of running cover 8, so full speed is about 4 a second. The tolerance leaves room
    // for starting and stopping.
    EXPECT_THAT(HeroPosition(), IsNear(8.0f * upTheScreen, 0.2f));
    EXPECT_THAT(Hero().Host().Forward(), IsNear(upTheScreen, 0.01f));
    EXPECT_THAT(CameraPosition() - HeroPosition(), IsNear(cameraOffset, 0.05f));
    EXPECT_EQ(State(), "Idle");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CharacterTest, TheCameraTrailsARunByTheSameLagEveryFrame)
{
    StartYard();
    Engine::Input::SendKey(Engine::Key::D, true);
    // The lag grows at the start of a run, so it gets a second to settle before it is sampled.
    RunSeconds(1.0f);
    std::vector<Vec3> lags;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        lags.push_back(CameraPosition() - HeroPosition());
    }
    Engine::Input::SendKey(Engine::Key::D, false);
    for (const Vec3& lag : lags) {
        // A lag that changed from frame to frame would show as a jittering hero.
        EXPECT_THAT(lag, IsNear(lags.front(), 0.01f));
    }
}

TEST_F(CharacterTest, StopsRunningHoweverBrieflyTheOppositeKeyIsTapped)
{
    StartYard();
    // Taps of 0 to 7 frames, because a stop might fail at just one particular length.
    for (int frames = 0; frames < 8; ++frames) {
        HoldKey(Engine::Key::W, 0.5f);
        HoldKey(Engine::Key::S, static_cast<float>(frames) * FrameSeconds);
        RunSeconds(1.0f);
        EXPECT_EQ(State(), "Idle") << frames << " frames";
    }
}

TEST_F(CharacterTest, ComesBackAtFullHealthAtThePointOfTheLastTaskDone)
{
    // Ends in a comma, as the fixture's own tasks follow it in the same list.
    _tasks =
        R"({"type": "CollectItems", "name": "A", "description": "A", "resources": {"Wood": 1}, "disableCameraFocusing": true},)";
    // The wood below completes task 0 and makes task 1 the current one. The hero must come back at
    // x = 5, the point of the finished task, and not at x = 9.
    _setUp =
        R"("SpawnPointsSettings": {"spawnPoints": [{"task": 0, "spawnPoint": "Done"}, {"task": 1, "spawnPoint": "Current"}]},)";
    StartYard(R"({"name": "Done", "position": [5, 0, 0], "CharacterSpawnPoint": {}},
                 {"name": "Current", "position": [9, 0, 0], "CharacterSpawnPoint": {}})");
    EXPECT_THAT(HeroPosition(), IsNear(Vec3(0.0f), 0.1f));
    Give(ItemId::Wood, 1);
    RunSeconds(2.0f);

    Hero().ApplyDamage(1e6f);
    EXPECT_FALSE(Hero().IsLiving());
    RunSeconds(0.2f);
    EXPECT_THAT(HeroPosition(), IsNear(Vec3(5.0f, 0.0f, 0.0f), 0.1f));
    EXPECT_EQ(Hero().GetHealth().Current(), 100.0f);
    // Inactive ones are counted too, so a canvas left over from the former life is found even when
    // hidden.
    EXPECT_EQ(Hero().Host().FindAllInChildren<Canvas>(Inactive::Include).size(), 1u) << "one canvas for every life";
    // Where it comes back, it is seen to fall and then to get up.
    EXPECT_EQ(State(), "Death");
    EXPECT_TRUE(RunUntil([&] { return State() == "GetUp"; }, 2.0f));
    EXPECT_TRUE(RunUntil([&] { return State() == "Idle"; }, 3.0f));
}

TEST_F(CharacterTest, RunsOnFromAFallAsSoonAsItIsBack)
{
    StartYard();
    Hero().ApplyDamage(1e6f);
    // Two frames are enough to come back, so the key below is pressed while the fall would still
    // be playing.
    RunFrames(2);
    ASSERT_TRUE(Hero().IsLiving());
    HoldKey(Engine::Key::W, 0.5f);
    EXPECT_EQ(State(), "Run");
}

TEST_F(CharacterTest, SpawnsAtThePointOfTheLatestTaskDoneThatHasOne)
{
    // Task 3 is listed with two points. The first of them, B, is the one to be used.
    _setUp = R"("SpawnPointsSettings": {"spawnPoints": [{"task": 1, "spawnPoint": "A"}, {"task": 3, "spawnPoint": "B"},
        {"task": 3, "spawnPoint": "C"}]},)";
    StartYard(R"({"name": "A", "CharacterSpawnPoint": {}}, {"name": "B", "CharacterSpawnPoint": {}},
                 {"name": "C", "CharacterSpawnPoint": {}})");
    const auto& points = *Context().SpawnPoints();
    // Tasks are numbered from 0, so two done means that tasks 0 and 1 are: A. Three done adds task
    // 2, which has no point, and A stays. Nine lies beyond the list and keeps B. Before task 1 is
    // done, the yard's own spawn point serves.
    const struct {
        int tasksDone;
        std::string_view point;
    } cases[] = {{0, "Spawn"}, {1, "Spawn"}, {2, "A"}, {3, "A"}, {4, "B"}, {9, "B"}};
    for (const auto& [tasksDone, point] : cases) {
        EXPECT_EQ(points.PointAfter(tasksDone)->Host().Name(), point) << tasksDone << " done";
    }
}

TEST_F(CharacterTest, ItsMaximumHealthIsItsGearsRoundedToTheEvenHalf)
{
    // Health is the power times 100: 62.5 goes down to 62 and 137.5 up to 138, the even neighbour
    // both times. Both powers are exact as floats, so the halves are true halves.
    for (const auto& [hpPower, health] : {std::pair{0.625f, 62.0f}, std::pair{1.375f, 138.0f}}) {
        Configure(fmt::format(R"({{"hpPower": {}}})", hpPower));
        StartYard();
        EXPECT_EQ(Hero().GetHealth().Max(), health) << hpPower;
        EndGame();
    }
}

TEST_F(CharacterTest, LeavingOneOfTwoOverlappingPlacesLeavesTheOtherInTouch)
{
    // Along x the spheres reach from 0.7 to 3.3 and from 1.7 to 4.3. At 2.5 the hero is inside
    // both, at 4.0 inside B alone.
    StartYard(
        R"({"name": "A", "template": "templates/world/task-giver", "position": [2, 0, 0], "SphereCollider": {"radius": 1.3},
                  "BigObjective": []},
                 {"name": "B", "template": "templates/world/task-giver", "position": [3, 0, 0], "SphereCollider": {"radius": 1.3},
                  "BigObjective": []})");
    std::vector<std::string> events;
    auto& interaction = Get<CharacterInteractionModel>();
    // The interface gives no access to the scene object, so this casts across to the component. A
    // cast of a reference throws if the object isn't one.
    const auto nameOf = [](IInteractable& object) { return dynamic_cast<Component&>(object).Host().Name(); };
    interaction.InteractionStarted.Subscribe(
        &_owner, [&](IInteractable& object) { events.push_back("+" + nameOf(object)); });
    interaction.InteractionEnded.Subscribe(
        &_owner, [&](IInteractable& object) { events.push_back("-" + nameOf(object)); });
    const auto touched = [&] {
        std::vector<std::string> names;
        for (IInteractable* object : interaction.ObjectsUnderInteraction()) {
            names.push_back(nameOf(*object));
        }
        return names;
    };

    Hero().Host().SetPosition({2.5f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_THAT(touched(), testing::UnorderedElementsAre("A", "B"));
    Hero().Host().SetPosition({4.0f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_THAT(touched(), testing::ElementsAre("B"));
    // The order in which the two contacts begin is left open. B must not end or start again when A
    // is left.
    EXPECT_THAT(events, testing::UnorderedElementsAre("+A", "+B", "-A"));
}

TEST_F(CharacterTest, WearsWhatIsEquippedOrElseTheDefault)
{
    StartYard();
    // Looks the piece up on every call, so it reports the model worn at that moment.
    const auto worn = [this] { return std::string(Named("WornHat").Get<ModelPiece>().GetAsset().Name()); };
    const auto hat = GivePiece(ItemId::AdventureHat);
    Gear().EquipItem(*hat);
    EXPECT_EQ(worn(), "models/outfits/AdventureHat");
    Gear().UnEquipItem(*hat);
    EXPECT_EQ(worn(), "models/outfits/DefaultHat");
}

TEST_F(CharacterTest, TheCameraVisitsOneTargetAtATimeAndReturnsAlsoWhenThatIsDestroyed)
{
    StartYard(R"({"name": "Far", "position": [20, 0, 0]}, {"name": "Other", "position": [-20, 0, 0]})");
    auto& camera = Get<GameplayCameraModel>();
    const Vec3 home = CameraPosition();

    camera.FocusObject(Named("Far"));
    // Asked for while the first visit is running, so it is dropped: the camera goes to x = 20 and
    // then home, not on to x = -20.
    camera.FocusObject(Named("Other"));
    RunSeconds(1.4f);
    EXPECT_THAT(CameraPosition(), IsNear(home + Vec3(20.0f, 0.0f, 0.0f), 0.1f));
    RunSeconds(1.5f);
    EXPECT_THAT(CameraPosition(), IsNear(home, 0.1f));

    camera.FocusObject(Named("Other"));
    Named("Other").Destroy();
    // One frame without its target is enough to end the visit.
    RunFrames();
    EXPECT_FALSE(camera.IsFocusing());

    // A pause holds the visit where it is.
    camera.FocusObject(Named("Far"));
    RunSeconds(1.4f);
    Game::Pause(true);
    // A whole visit takes less than 2.9 s, so it would be over by now if the pause didn't stop its
    // time.
    RunSeconds(3.0f);
    EXPECT_TRUE(camera.IsFocusing());
    Game::Pause(false);
    RunSeconds(1.5f);
    EXPECT_FALSE(camera.IsFocusing());
}

TEST_F(EngineTest, AnOrthographicViewWidensOnNarrowScreensOnly)
{
    auto& camera = Spawn(R"({"Camera": {}})").Get<Camera>();
    // The first size is for ordinary screens, the second for narrow ones. The adjuster applies the
    // fitting one as it is made.
    MainLayer::CameraFieldOfViewAdjuster adjuster(camera, 10.0f, 12.0f);
    EXPECT_EQ(camera.OrthographicSize(), 10.0f);
    Screen::SetSize(816, 2260);
    // A new screen size has no effect on the view until this is called.
    adjuster.RecalculateFieldOfView();
    EXPECT_NEAR(camera.OrthographicSize(), 12.0f, 0.001f);
}

}
