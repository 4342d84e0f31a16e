/*
 * Checks how scene objects are built from JSON, called, copied, placed, loaded and destroyed. A
 * test component writes each call it gets to a log kept for the run, and the tests take that log
 * to compare order as well as content. Objects refer to each other by name in the JSON, and the
 * tests follow those names through templates, clones and scenes made of two files.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Calls = std::vector<std::string>;

class Lantern final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Optional("radius", radius);
        fields.Optional("flame", flame);
    }

    float radius = 1.0f;
    Handle<SceneObject> flame;

private:
    void Note(std::string_view call) const
    {
        // The object's name comes first, so create on object a is logged as "a create".
        PerRun<Calls>::Get().push_back(fmt::format("{} {}", Host().Name(), call));
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    // Tells whether the referenced object still exists at this moment, which shows if a parent can
    // use its child while being destroyed.
    void OnDestroy() override { Note(flame ? "destroy, lit" : "destroy"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest()
    {
        Types::Register<Lantern>();
        WriteContent("lantern.json", R"({"Lantern": {"flame": "Flame"}, "children": [{"name": "Flame"}]})");
    }

    // Empties the log as it takes it, so each check sees only the calls since the last one.
    static Calls TakeCalls() { return std::exchange(PerRun<Calls>::Get(), {}); }
};

TEST_F(SceneTest, ComponentsAreCalledInOrderOnceTheirObjectIsActive)
{
    SceneObject& a = Spawn(R"({"name": "a", "active": false, "Lantern": {"flame": "b"},
        "children": [{"name": "b", "Lantern": {}}, {"name": "never", "active": false, "Lantern": {}}]})");
    RunFrames();
    // An inactive object isn't even created, and neither are the children below it.
    EXPECT_THAT(TakeCalls(), ElementsAre());

    a.SetActive(true);
    RunFrames();
    // Each stage runs for parent and child before the next stage begins. The child named "never"
    // is inactive itself, so its parent's activation brings it no calls.
    EXPECT_THAT(TakeCalls(),
        ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a update", "b update"));

    const Handle<SceneObject> b = a.Child(0);
    a.Destroy();
    RunFrames();
    // Both are disabled before either is destroyed, and "lit" shows that b still exists when a is
    // told.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy, lit", "b destroy"));
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, ReferencesFollowCopiesAndOverrides)
{
    // A bare 3 is short for the radius, the first field that the component describes.
    SceneObject& porch = Spawn(R"({"children": [
        {"template": "lantern", "Lantern": 3, "overrides": {"Flame": {"position": [0, 2, 0]}}},
        {"template": "lantern", "Lantern": {"flame": "Moon"}},
        {"name": "Moon"}]})");
    const Lantern& first = porch.Child(0).Get<Lantern>();
    EXPECT_EQ(first.radius, 3.0f);
    // Each copy of the template has its own Flame, and the name must lead to the one inside the
    // same copy.
    EXPECT_EQ(first.flame, &porch.Child(0).Child(0));
    EXPECT_EQ(first.flame->Position().y, 2.0f);
    // Moon lies outside the cloned object, so the clone keeps pointing at the same Moon.
    EXPECT_EQ(porch.Child(1).Clone(nullptr).Get<Lantern>().flame, &porch.Child(2));
}

TEST_F(SceneTest, WorldPosesFollowParents)
{
    SceneObject& cart =
        Spawn(R"({"position": [10, 0, 0], "rotation": 90, "scale": 2, "children": [{"position": [0, 0, 1]}]})");
    SceneObject& load = cart.Child(0);
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // 10 to (12, 0, 0).
    EXPECT_THAT(load.Position(), IsNear(Vec3(12, 0, 0), 1e-4f));
    EXPECT_THAT(load.WorldScale(), IsNear(Vec3(2), 1e-4f));
    cart.SetLocalScale(3.0f);
    EXPECT_THAT(load.WorldScale(), IsNear(Vec3(3), 1e-4f)) << "a parent's new scale reaches a child read before";
    cart.SetLocalScale(2.0f);
    cart.SetPosition({0, 0, 0});
    load.SetParent(nullptr, Keep::WorldPose);
    // With no parent left, local and world position are the same, and with the cart at the origin
    // that is (2, 0, 0).
    EXPECT_THAT(load.LocalPosition(), IsNear(Vec3(2, 0, 0), 1e-4f));
    EXPECT_THAT(load.Forward(), IsNear(Axis::Right, 1e-4f));
}

TEST_F(SceneTest, ALoadWaitsForPermissionAndTwoInstancesLiveSideBySide)
{
    // The flame's Moon is in the scene's other file, so names are looked up across both.
    WriteContent("scenes/ghost-town/scene.json", R"({"objects": [{"name": "a", "Lantern": {"flame": "Moon"}}]})");
    WriteContent("scenes/ghost-town/hills.json", R"({"objects": [{"name": "Moon"}]})");
    const Ref<SceneOperation> held = Scenes::Load("GhostTownScene", false);
    const Ref<SceneOperation> second = Scenes::Load("GhostTownScene");
    RunFrames(20);
    // The held load stops at 0.9 until it is allowed to go on, and the one asked for after it
    // waits too.
    EXPECT_EQ(held->Progress(), 0.9f);
    EXPECT_FALSE(second->IsDone());
    EXPECT_THAT(TakeCalls(), ElementsAre());

    held->SetActivationAllowed(true);
    ASSERT_TRUE(RunUntil([&] { return second->IsDone(); }));
    const Handle<SceneObject> kept = held->GetScene()->Root().Child(1);
    kept->KeepAcrossScenes();
    Scenes::Unload(*held->GetScene());
    RunFrames();
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(second->GetScene().Get()));
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AMistakeInASceneIsReportedOnce)
{
    WriteContent("scenes/bad/scene.json", R"({"objects": [{}, {"Lantern": {"flame": "Sun"}}]})");
    Scenes::Load("BadScene");
    RunFrames(5);
    // Exactly one message after five frames, with the path to the field at fault.
    EXPECT_THAT(TakeExceptions(),
        ElementsAre(HasSubstr(R"(scenes/bad/scene.json: objects[1].Lantern.flame: there is no object "Sun")")));
}

}
