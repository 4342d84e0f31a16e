/*
 * Grows trees from JSON and compares what they send, tick by tick, with short strings. Grow wires
 * the events "a", "b" and "c" to `_heard`, and Tick runs frames of 0.25 s with a dot after each,
 * so "a..b." means a in the first tick, nothing in the second and b in the third. In the JSON a
 * plain list runs in sequence.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Must be registered before a tree that names it is read. Its variable must hold a target before
// the first tick, because OnTick reads it straight away.
class FaceTarget final : public Behaviour::Task {
public:
    void Describe(Fields& fields) override { fields.Add("target", _target); }

private:
    Behaviour::TaskStatus OnTick() override
    {
        Host().LookAt(_target->Position());
        return Behaviour::TaskStatus::Success;
    }

    Behaviour::SharedObject<SceneObject> _target;
};

class BehaviourTreeTest : public EngineTest {
protected:
    /// What the tree sends out as "a", "b" or "c" is written to `_heard`.
    BehaviourTree& Grow(std::string_view root)
    {
        auto& tree = SceneObject::Create("Bug").Add<BehaviourTree>();
        tree.SetTree(BehaviourTreeAsset::Parse(fmt::format(
            R"({{"variables": {{"Count": 0, "Damage": 0.0, "IsAngry": false, "Prey": null}}, "root": {}}})", root)));
        for (const char* name : {"a", "b", "c"}) {
            tree.On(name).Subscribe(&_owner, [this, name] { _heard += name; });
        }
        return tree;
    }

    /// What is heard in that many ticks of a quarter of a second, with a dot after each.
    std::string Tick(int count)
    {
        for (int tick = 0; tick < count; ++tick) {
            Application::Current().RunFrame(0.25f);
            _heard += '.';
        }
        // Hands over what was heard and empties it, so the next call reports only its own ticks.
        return std::exchange(_heard, {});
    }

    std::string _heard;
};

TEST_F(BehaviourTreeTest, CompositesAndDecoratorsRunTheirChildrenAsDocumented)
{
    // A Wait of 0.5 begun in tick 1 ends in tick 3, two frames later. The Cooldown of 0.7 is over
    // in tick 4, after 0.75 s. UntilFailure runs one round a tick: $Count becomes 1, 2, then 3,
    // which is not less than 3, so "a" follows in the third. A closing "Idle" keeps a tree from
    // starting over, as the first case does in tick 4.
    const struct {
        const char* root;
        const char* heard;
    } cases[] = {
        {R"([{"Send": "a"}, {"Wait": 0.5}, {"Send": "b"}])", "a..b.a.."},
        {R"({"Selector": [{"Not": [{"Send": "a"}]}, {"Send": "b"}, {"Send": "c"}]})", "ab.ab.ab.ab.ab."},
        {R"([{"Parallel": [{"Send": "a"}, [{"Wait": 0.5}, {"Send": "b"}]]}, {"Send": "c"}, "Idle"])", "a..bc..."},
        {R"([{"Race": [{"Wait": 0.5}, {"Repeat": [{"Send": "a"}]}]}, {"Send": "b"}, "Idle"])", "a.a.b..."},
        {R"([{"Repeat": {"times": 3, "do": {"Send": "a"}}}, {"Try": [{"IsTrue": false}]}, {"Send": "b"}, "Idle"])",
            "a.a.ab..."},
        {R"([{"For": {"seconds": 0.5, "do": {"Send": "a"}}}, {"Send": "b"}, "Idle"])", "a.a.b..."},
        {R"({"Cooldown": {"seconds": 0.7, "do": {"Send": "a"}}})", "a...a.."},
        {R"([{"UntilFailure": [{"Add": ["$Count", 1]}, {"Less": ["$Count", 3]}]}, {"Send": "a"}, "Idle"])", "..a..."},
    };
    for (const auto& [root, heard] : cases) {
        BehaviourTree& tree = Grow(root);
        EXPECT_EQ(Tick(5), heard) << root;
        // The cases share `_heard`, so the old tree must be gone before the next one ticks.
        tree.Host().Destroy();
    }
}

TEST_F(BehaviourTreeTest, AHigherPriorityInterruptsALowerOneWhichThenBeginsAfresh)
{
    BehaviourTree& tree = Grow(R"({"Priority": [
        {"While": {"is": {"IsTrue": "$IsAngry"}, "do": [{"Send": "c"}, "Idle"]}},
        [{"Send": "a"}, {"Wait": 0.5}, {"Send": "b"}]]})");
    EXPECT_EQ(Tick(2), "a..");
    tree.SetVariable("IsAngry", true);
    EXPECT_EQ(Tick(2), "c..");
    // The interrupted Wait is not resumed: "a" is sent again and "b" follows a full 0.5 s later.
    tree.SetVariable("IsAngry", false);
    EXPECT_EQ(Tick(3), "a..b.");
}

TEST_F(BehaviourTreeTest, HoldsEveryEventUntilATickCanSeeItWithItsVariables)
{
    BehaviourTree& tree = Grow(R"({"On": {"event": "Hit", "do": [{"Add": ["$Count", "$Damage"]}, {"Send": "a"}]}})");
    tree.SetEnabled(false);
    tree.SendEvent("Hit");
    tree.SendEvent("Hit");
    // Set after both events were sent, yet both see it: one is handled a tick, and each adds 5,
    // for a count of 10.
    tree.SetVariable("Damage", 5.0f);
    EXPECT_EQ(Tick(1), ".");
    tree.SetEnabled(true);
    EXPECT_EQ(Tick(3), "a.a..");
    EXPECT_EQ(tree.GetVariable<int>("Count"), 10);
}

TEST_F(BehaviourTreeTest, KeepsItsPlaceWhilePausedAndForgetsAllAtARestartEvenInMidTick)
{
    BehaviourTree& tree = Grow(R"([{"Send": "a"}, {"Add": ["$Count", 1]}, {"Wait": 0.5}, {"Send": "b"}, "Idle"])");
    tree.On("b").Subscribe(&_owner, [&] { tree.Restart(); });
    EXPECT_EQ(Tick(1), "a.");
    tree.SetEnabled(false);
    EXPECT_EQ(Tick(3), "...");
    tree.SetEnabled(true);
    // The 0.75 s spent disabled do not count toward the Wait, so "b" comes in the second tick. Its
    // subscriber restarts the tree within that tick, which puts $Count back to 0 before the next
    // tick adds 1.
    EXPECT_EQ(Tick(3), ".b.a.");
    EXPECT_EQ(tree.GetVariable<int>("Count"), 1);
}

TEST_F(BehaviourTreeTest, TreesFromOneFileHaveTheirOwnVariables)
{
    Types::Register<FaceTarget>();
    WriteContent("behaviours/stare.json", R"({"variables": {"Prey": null}, "root": {"FaceTarget": "$Prey"}})");
    SceneObject& left = Spawn(R"({"position": [-1, 0, 0], "BehaviourTree": "behaviours/stare"})");
    SceneObject& right = Spawn(R"({"position": [1, 0, 0], "BehaviourTree": "behaviours/stare"})");
    left.Get<BehaviourTree>().SetVariable("Prey", Handle<Object>(right));
    // A handle to a component serves as well as one to its object, though the task asks for a
    // SceneObject.
    right.Get<BehaviourTree>().SetVariable("Prey", Handle<Object>(left.Get<BehaviourTree>()));
    RunFrames();
    EXPECT_THAT(left.Forward(), IsNear(Axis::Right, 0.001f));
    EXPECT_THAT(right.Forward(), IsNear(-Axis::Right, 0.001f));
}

TEST_F(BehaviourTreeTest, MistakesAreNamed)
{
    const struct {
        const char* root;
        const char* message;
    } cases[] = {{R"([{"Dance": 1}])", "the name of a task"}, {R"({"Wait": "$Nap"})", "no variable \"Nap\""},
        {R"({"Wait": "$IsAngry"})", "another type"}, {R"({"Less": [1]})", "two values"}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Grow(mistake.root); }, ThrowsMessage<ContentError>(HasSubstr(mistake.message)));
    }
    BehaviourTree& tree = Grow(R"("Idle")");
    EXPECT_FALSE(tree.TrySetVariable("Nap", 1.0f));
    EXPECT_THROW(tree.SetVariable("Nap", 1.0f), ContentError);
    // Count is an int, and a bool is not converted to it.
    EXPECT_THROW(tree.SetVariable("Count", true), std::logic_error);
}

}
