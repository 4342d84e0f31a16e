/*
 * Moves an Animator forward by chosen amounts of time and reads its work from the x positions of
 * two bones, the events it raised and the name of its current state. Animate comes first in a
 * test: it writes the controller file, spawns the puppet that uses it and starts collecting
 * events. After that a test changes parameters, runs frames and compares.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"
#include "support/Puppet.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AnimatorTest : public EngineTest {
protected:
    // Without a controller the puppet is spawned with bare settings, and the test picks clips by
    // name through Play.
    void Animate(std::string_view controller = {})
    {
        WriteContent("animators/puppet.json", controller);
        _puppet = SpawnPuppet(controller.empty() ? "{}" : R"("animators/puppet")");
        _animator = _puppet->Get<Animator>();
        _animator->EventReached.Subscribe(&_owner, [this](const std::string& name) { _events.push_back(name); });
    }

    // Runs one single frame of the given length, however long, so a test can put a whole stretch
    // of time into one update.
    static void Step(float seconds) { Application::Current().RunFrame(seconds); }
    [[nodiscard]] float Arm() const { return _puppet->FindDescendant("Arm")->LocalPosition().x; }
    [[nodiscard]] float Leg() const { return _puppet->FindDescendant("Leg")->LocalPosition().x; }

    Handle<SceneObject> _puppet;
    Handle<Animator> _animator;
    std::vector<std::string> _events;
};

// Conditions combine flags with "|" and "!", and a leading "end" holds a transition back until the
// clip is through. At the end of a pass, Work goes to Idle if IsWorking is off and otherwise
// starts over. The "any" entry leads to Dead from whatever state is current.
constexpr std::string_view Worker = R"({
    "bools": ["IsMoving", "IsWorking"], "triggers": ["Die"], "floats": {"Haste": 1},
    "states": {
        "Idle": {"to": {"Run": "IsMoving", "Work": "IsWorking | Haste>5"}},
        "Run": {"fade": 0.5, "to": {"Idle": "!IsMoving"}},
        "Work": {"clip": "Swing", "fade": 0, "speedBy": "Haste", "to": {"Idle": "end !IsWorking", "Work": "end"}},
        "Dead": {"clip": "Fall"}
    },
    "any": {"Dead": "Die"}})";

TEST_F(AnimatorTest, PlaysClipsByNameAndRaisesEachEventOnceAPass)
{
    Animate();
    _animator->Play("Swing");
    Step(0.25f);
    EXPECT_FLOAT_EQ(Arm(), 0.25f);
    // Runs well past the end of the clip: the arm stays at its last value, and the events do not
    // come a second time.
    RunSeconds(2.0f);
    EXPECT_TRUE(_animator->HasFinished());
    EXPECT_EQ(Arm(), 1.0f);
    EXPECT_THAT(std::exchange(_events, {}), ElementsAre("WindUp", "Hit", "Done"));

    _animator->Play("Run");
    _animator->SetSpeed(10.0f);
    // At speed 10 this one frame covers 2.8 seconds of the clip, which takes the loop past its
    // event three times. None of them may be lost or merged.
    Step(0.28f);
    EXPECT_THAT(_events, ElementsAre("Step", "Step", "Step"));

    _animator->Play("Juggle");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip \"Juggle\"")));
}

TEST_F(AnimatorTest, FollowsItsParametersAndCrossFades)
{
    Animate(Worker);
    _animator->SetBool("IsMoving", true);
    Step(0.25f);
    EXPECT_EQ(_animator->Current(), "Run");
    // After 0.25 of the 0.5 seconds of fading, Run has half the weight, so the leg stands at half
    // of its 4.
    EXPECT_NEAR(Leg(), 4.0f / 2.0f, 0.001f);
    Step(0.25f);
    EXPECT_EQ(Leg(), 4.0f);

    _animator->SetBool("IsMoving", false);
    _animator->SetBool("IsWorking", true);
    _animator->SetFloat("Haste", 2.0f);
    _events.clear();
    // With Haste at 2 this plays 1.4 seconds of the clip, so IsWorking is switched off during the
    // second pass. The "end" condition lets that pass finish, hence two full sets of events.
    RunSeconds(0.7f);
    _animator->SetBool("IsWorking", false);
    RunSeconds(1.0f);
    EXPECT_THAT(_events, ElementsAre("WindUp", "Hit", "Done", "WindUp", "Hit", "Done"));
    EXPECT_EQ(_animator->Current(), "Idle");
    EXPECT_EQ(Leg(), 0.0f);
}

TEST_F(AnimatorTest, ATriggerWaitsWhileInactiveOrPausedAndIsUsedOnce)
{
    Animate(Worker);
    _puppet->SetActive(false);
    _animator->SetTrigger("Die");
    RunFrames();
    // Time stops before the puppet is active again, so the trigger has to outlast first the
    // inactive frames and then the paused ones.
    Time::SetScale(0.0f);
    _puppet->SetActive(true);
    RunFrames();
    EXPECT_EQ(_animator->Current(), "Idle");

    // The scale is still 0. Unscaled time lets this animator run on, and the waiting trigger takes
    // effect.
    _animator->SetUnscaled(true);
    RunSeconds(1.5f);
    EXPECT_EQ(_animator->Current(), "Dead");
    EXPECT_TRUE(_animator->HasFinished());

    _animator->Restart();
    RunFrames();
    // The trigger was used up on the way to Dead. Were it still set, these frames would lead there
    // again.
    EXPECT_EQ(_animator->Current(), "Idle");
    EXPECT_EQ(Leg(), 0.0f);
}

TEST_F(AnimatorTest, AnOverrideTakesOverInMidPlay)
{
    Animate(Worker);
    _animator->Play("Work");
    Step(0.25f);
    _animator->OverrideClip("Swing", "Fall");
    Step(0.25f);
    // Swing moves the arm and Fall the leg, so the two values together show which clip is posing
    // the puppet.
    EXPECT_EQ(Arm(), 0.0f);
    EXPECT_FLOAT_EQ(Leg(), -0.5f);
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyItsOwnBones)
{
    Animate(R"({"bools": ["IsMoving"], "states": {"Swing": {}}, "layers": [{"bones": ["Leg"], "states": {
        "Still": {"clip": "", "fade": 0, "to": {"Run": "IsMoving"}}, "Run": {"fade": 0, "to": {"Still": "!IsMoving"}}}}]})");
    _animator->SetBool("IsMoving", true);
    Step(0.25f);
    // The base layer moves the arm by 0.25 in 0.25 seconds, while the upper layer, which has no
    // fade, brings the leg to its full 4 at once.
    EXPECT_EQ(Vec2(Arm(), Leg()), Vec2(0.25f, 4.0f));
    _animator->SetBool("IsMoving", false);
    Step(0.25f);
    // The arm has gone on to 0.5 through the upper layer's change of state, so the layers keep
    // their time apart.
    EXPECT_EQ(Vec2(Arm(), Leg()), Vec2(0.5f, 0.0f));
}

TEST_F(AnimatorTest, OutOfSightALoopIsNotPosedButItsEventsFire)
{
    SceneObject& camera = Spawn(R"({"position": [0, 0, 20], "Camera": {}})");
    Animate();
    _animator->Play("Run");
    RunSeconds(0.75f);
    EXPECT_EQ(Arm(), 0.0f);
    EXPECT_THAT(_events, ElementsAre("Step"));
    camera.LookAt(Vec3(0.0f));
    RunFrames();
    // The loop's time ran on while it was unseen: after 0.75 seconds the arm appears where it
    // would have been, not at the start.
    EXPECT_GT(Arm(), 0.7f);
}

TEST_F(AnimatorTest, MistakesInAControllerAreNamed)
{
    const std::pair<const char*, const char*> cases[] = {{R"({"states": {"A": {"to": {"B": "end"}}}})", "\"B\""},
        {R"({"states": {"A": {"to": {"A": "!IsTired"}}}})", "\"IsTired\""}, {R"({"states": {}})", "one state"}};
    // Loading happens while the puppet is spawned, so the error comes out of Animate, and its text
    // has to name the culprit.
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Animate(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

}
