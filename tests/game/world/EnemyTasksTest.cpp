#include "engine/behaviour/BehaviourTree.h"
#include "engine/physics/Collider.h"
#include "game/world/Health.h"
#include "support/YardTest.h"

using namespace Engine;
using namespace Dustreach;
using namespace Dustreach::Gameplay;

namespace {

/// The aliens' own tree tasks, each in a tree of its own on an object of the yard.
class EnemyTasksTest : public YardTest {
protected:
    /// A tree on "Alien" that runs `task` again in every tick, with "Goal" (the object "Goal") and these variables.
    /// It sends out "yes" when the task succeeds and "no" when it fails.
    BehaviourTree& Run(std::string_view task, std::string_view variables = {})
    {
        auto& tree = Named("Alien").Add<BehaviourTree>();
        tree.SetTree(BehaviourTreeAsset::Parse(fmt::format(
            R"({{"variables": {{"Goal": null {}}}, "root": {{"Repeat": [{{"Selector": [[{}, {{"Send": "yes"}}], {{"Send": "no"}}]}}]}}}})",
            variables, task)));
        tree.SetVariable("Goal", Handle<Object>(Named("Goal")));
        tree.On("yes").Subscribe(&_owner, [this] { _answers += 'y'; });
        tree.On("no").Subscribe(&_owner, [this] { _answers += 'n'; });
        return tree;
    }

    /// The answers of the ticks since the last call.
    std::string Answers() { return std::exchange(_answers, {}); }

    [[nodiscard]] Vec3 AlienPosition() const { return Named("Alien").Position(); }

    /// An alien and its goal, away from the hero, whom it would climb; a block of ground 2 m high under x from 4 to 8,
    /// with the goal at the height at which the alien will hover over it, so that it keeps its distance.
    static constexpr std::string_view Yard = R"({"name": "Alien", "position": [0, 1.5, 10]},
        {"name": "Goal", "position": [6, 3.1, 10]},
        {"name": "Block", "position": [6, 1, 10], "BoxCollider": [4, 2, 4]})";

    std::string _answers;
};

TEST_F(EnemyTasksTest, FloatTowardsKeepsItsHeightOverTheGroundBelowAndIsPushedBackWhenInverted)
{
    StartYard(Yard);
    constexpr auto floating = R"({"FloatTowards": {"target": "$Goal", "horizontalSpeed": 1, "verticalSpeed": 20,
        "minDistanceFromTarget": 1, "height": 1.5, "climbingHeightReduction": 0.2, "minClimbingHeight": 0.3,
        "invertMovement": "$Invert", "movementInversionForce": 2}})";
    BehaviourTree& tree = Run(floating, R"(, "Invert": false)");

    RunSeconds(2.0f);
    EXPECT_NEAR(AlienPosition().y, 1.5f, 0.01f) << "over flat ground";
    EXPECT_NEAR(AlienPosition().x, 2.0f, 0.05f);

    // Inverted, it goes back twice as fast as it came.
    tree.SetVariable("Invert", true);
    RunSeconds(0.5f);
    EXPECT_NEAR(AlienPosition().x, 1.0f, 0.05f);
    tree.SetVariable("Invert", false);

    // The higher the ground, the less of its height it keeps: 2 + max(0.3, 1.5 - 0.2 * 2).
    EXPECT_TRUE(RunUntil([&] { return AlienPosition().x > 4.5f; }, 6.0f));
    RunSeconds(0.3f);
    EXPECT_NEAR(AlienPosition().y, 3.1f, 0.01f) << "over the block";
    RunSeconds(1.0f);
    EXPECT_NEAR(AlienPosition().x, 5.0f, 0.04f);
    EXPECT_EQ(Answers().find('n'), std::string::npos);

    // Arrived, it stays, whatever it would make of the ground.
    Named("Block").Get<BoxCollider>().SetEnabled(false);
    const Vec3 arrived = AlienPosition();
    RunSeconds(1.0f);
    EXPECT_EQ(AlienPosition(), arrived);
}

TEST_F(EnemyTasksTest, IsInFrontWithinTwentyDegreesOfTheHeadsForwardOnTheGround)
{
    StartYard(Yard);
    Run(R"({"IsInFront": {"goal": "$Goal", "head": "$Head"}})", R"(, "Head": null)");
    Named("Alien").Get<BehaviourTree>().SetVariable("Head", Handle<Object>(Named("Alien")));
    const struct {
        Vec3 goal;
        const char* answer;
    } cases[] = {
        {{0.0f, 0.0f, 5.0f}, "y"},
        {{std::sin(glm::radians(10.0f)) * 5.0f, 3.0f, std::cos(glm::radians(10.0f)) * 5.0f}, "y"},
        {{std::sin(glm::radians(30.0f)) * 5.0f, 0.0f, std::cos(glm::radians(30.0f)) * 5.0f}, "n"},
        {{0.0f, -4.0f, -5.0f}, "n"},
        {{0.0f, 6.0f, 0.0f}, "n"},
    };
    for (const auto& [goal, answer] : cases) {
        Named("Goal").SetPosition(AlienPosition() + goal);
        Answers();
        RunFrames();
        EXPECT_EQ(Answers(), answer) << goal.x << " " << goal.y << " " << goal.z;
    }
}

TEST_F(EnemyTasksTest, IsInBlindAttackFailsForItsIntervalFromTheTickThatStartedIt)
{
    StartYard(Yard);
    BehaviourTree& tree =
        Run(R"({"IsInBlindAttack": {"interval": 2, "isAttacking": "$IsAttacking"}})", R"(, "IsAttacking": false)");
    RunFrames(3);
    EXPECT_EQ(Answers(), "yyy");

    tree.SetVariable("IsAttacking", true);
    RunFrames();
    EXPECT_EQ(Answers(), "n");
    tree.SetVariable("IsAttacking", false);
    RunSeconds(1.9f);
    EXPECT_EQ(Answers().find('y'), std::string::npos);
    RunSeconds(0.2f);
    EXPECT_EQ(Answers().back(), 'y');
}

TEST_F(EnemyTasksTest, DyingTakesWhatHealthIsLeftAndNothingFromTheDead)
{
    StartYard(R"({"name": "Alien", "position": [0, 0, 10], "Health": 30}, {"name": "Goal"})");
    auto& health = Named("Alien").Get<Health>();
    std::vector<float> changes;
    health.HealthChanged.Subscribe(&_owner, [&](float change) { changes.push_back(change); });
    Run(R"([{"ApplyDamage": {"health": "$Goal", "damage": 0}}, {"Die": "$Goal"}, {"ActivateObjects": {}}])");
    Named("Alien").Get<BehaviourTree>().SetVariable("Goal", Handle<Object>(health));
    RunFrames(3);
    EXPECT_EQ(Answers(), "yyy");
    EXPECT_EQ(health.Current(), 0.0f);
    EXPECT_THAT(changes, testing::ElementsAre(-0.0f, -30.0f, -0.0f, -0.0f));
}

}
