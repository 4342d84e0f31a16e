/*
 * Plays timelines on a small stage and checks what their tracks do to objects, clips and the
 * camera, and what remains once they have stopped. Stage comes first in a test: it writes the
 * tracks, spawns the stage that refers to them and counts the Stopped events. The stage stands at
 * x = 10, so world positions below contain that offset, while local ones do not.
 */
#include "engine/animation/Timeline.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Puppet.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class TimelineTest : public EngineTest {
protected:
    /// On a stage ten metres along x, with a puppet, a hidden "Wagon" and a "Door".
    Timeline& Stage(std::string_view tracks)
    {
        // Written before the spawn, because the tracks are read while the stage is being spawned.
        WriteContent("timelines/show.json", tracks);
        SceneObject& stage = Spawn(R"({"position": [10, 0, 0], "Timeline": "@timelines/show", "children": [
            {"name": "Actor"}, {"name": "Wagon", "active": false}, {"name": "Door", "position": [0, 0, 5]}]})");
        // The puppet hangs below Actor, so a Clip track that names Actor has to find the animator
        // further down.
        SpawnPuppet(R"({"play": "Idle"})").SetParent(stage.FindChild("Actor"));
        auto& timeline = stage.Get<Timeline>();
        timeline.Stopped.Subscribe(&_owner, [this] { ++_stops; });
        _stage = stage;
        return timeline;
    }

    // The name must exist below the stage, since the result is dereferenced without a check.
    [[nodiscard]] SceneObject& Find(std::string_view name) const { return *_stage->FindDescendant(name); }

    Handle<SceneObject> _stage;
    int _stops = 0;
};

// Keys are times in seconds. An empty key stands for the place where the object was before, so
// Actor walks out and back. Door moves from 1 to 2 seconds towards Wagon and, because of "keep",
// stays there afterwards.
constexpr std::string_view Arrival = R"([
    {"type": "Active", "object": "Wagon", "keys": {"0": true}},
    {"type": "Move", "object": "Actor", "facesPath": true, "keys": {"0": [0, 0, 0], "1": [-4, 0, 0], "2": {}}},
    {"type": "Clip", "object": "Actor", "keys": {"0": "Run", "1": "Swing"}},
    {"type": "Move", "object": "Door", "keep": true, "keys": {"1": {}, "2": {"position": "Wagon", "rotation": 270, "arc": 3}}}
])";

TEST_F(TimelineTest, PlaysItsTracksAndThenPutsBackAllButWhatIsKept)
{
    Timeline& timeline = Stage(Arrival);
    timeline.Play();
    // No frame has run yet: Play itself applies the keys at time 0.
    EXPECT_TRUE(Find("Wagon").IsActive());
    EXPECT_EQ(Find("Leg").LocalPosition().x, 4.0f);
    RunSeconds(0.5f);
    // Halfway to -4 the actor is at -2, and with the stage's 10 that makes 8.
    EXPECT_THAT(Find("Actor").Position(), IsNear(Vec3(8.0f, 0.0f, 0.0f), 0.01f));
    EXPECT_THAT(Find("Actor").Forward(), IsNear(-Axis::Right, 0.01f));
    RunSeconds(1.0f);
    EXPECT_EQ(Find("Puppet").Get<Animator>().Current(), "Swing");
    // At 1.5 seconds the door is halfway from z = 5 to 0, so at 2.5, and the arc is at its full
    // height of 3.
    EXPECT_THAT(Find("Door").Position(), IsNear(Vec3(10.0f, 3.0f, 2.5f), 0.01f));
    // Half of 270 is 135. Turning the short way round would give -45 instead, so the angles are
    // followed as written.
    EXPECT_NEAR(ToEuler(Find("Door").Rotation()).y, 135.0f, 0.1f);
    EXPECT_EQ(_stops, 0);

    // Now at 2.5 seconds, past the last key at 2, so the timeline has stopped by itself.
    RunSeconds(1.0f);
    EXPECT_EQ(_stops, 1);
    EXPECT_FALSE(Find("Wagon").IsActive());
    EXPECT_EQ(Find("Actor").LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(Find("Puppet").Get<Animator>().Current(), "Idle");
    EXPECT_THAT(Find("Door").LocalPosition(), IsNear(Vec3(0.0f), 0.001f));
}

TEST_F(TimelineTest, StopReportsAtOnceAndOnlyOnceAndFinishesWhatIsKept)
{
    Timeline& timeline = Stage(Arrival);
    timeline.Play();
    RunFrames(5);
    timeline.Stop();
    EXPECT_EQ(_stops, 1);
    // Stopped long before the door's last key, yet the door stands at its goal: what is kept must
    // end up the same however early the timeline is cut off.
    EXPECT_THAT(Find("Door").LocalPosition(), IsNear(Vec3(0.0f), 0.001f));
    timeline.Stop();
    RunSeconds(3.0f);
    EXPECT_EQ(_stops, 1);
}

TEST_F(TimelineTest, TakesTheCameraAndGivesItBack)
{
    SceneObject& eye = Spawn(R"({"Camera": {}, "CameraBrain": {}})");
    SceneObject& gameplayView = Spawn(R"({"position": [0, 20, 0], "VirtualCamera": {}})");
    RunFrames();
    Stage(R"([{"type": "Camera", "blendIn": 0, "blendOut": 0.5, "keys": {
        "0": {"position": [0, 2, 0], "lookAt": ["Door", 0, 2, 0], "fieldOfView": 20},
        "1": {"position": [0, 2, 2], "fieldOfView": 30},
        "2": {"position": [5, 2, 5], "cut": true},
        "3": {}}}])")
        .Play();
    RunSeconds(0.5f);
    // Halfway between the first two keys: z is 1, and the field of view is 25, the middle of 20
    // and 30.
    EXPECT_THAT(eye.Position(), IsNear(Vec3(10.0f, 2.0f, 1.0f), 0.01f));
    EXPECT_NEAR(eye.Get<Camera>().FieldOfView(), 25.0f, 0.1f);
    RunSeconds(1.4f);
    // At 1.9 seconds the camera still stands at the second key. The next one is a cut, so there is
    // no gliding towards it beforehand.
    EXPECT_THAT(eye.Position(), IsNear(Vec3(10.0f, 2.0f, 2.0f), 0.01f));
    RunSeconds(0.2f);
    // The camera now stands at x = 15, level with the point 2 above the door at x = 10, so it
    // looks along -x. The lookAt of the first key still holds here.
    EXPECT_THAT(eye.Forward(), IsNear(-Axis::Right, 0.01f));
    // Leads to 3.6 seconds, past the last key at 3 and the 0.5 seconds of blending out.
    RunSeconds(1.5f);
    EXPECT_EQ(eye.Position(), gameplayView.Position());
}

TEST_F(TimelineTest, EffectsAppearOnCueAndClearThemselvesAway)
{
    WriteContent("templates/bang.json", R"({"name": "Bang", "ParticleSystem": {"burst": 5}})");
    Stage(R"([{"type": "Effect", "effect": "templates/bang", "seconds": 1, "keys": {"0.5": "Door"}}])").Play();
    RunSeconds(0.6f);
    // The effect is looked up below the scene's root, not below the stage.
    const Handle<SceneObject> bang = _stage->Root().FindChild("Bang");
    ASSERT_TRUE(bang);
    EXPECT_EQ(bang->Position(), Find("Door").Position());
    // Now at 1.6 seconds. Shown at 0.5 for 1 second, the effect is due to go at 1.5, and the
    // handle turns false once its object is gone.
    RunSeconds(1.0f);
    EXPECT_FALSE(bang);
}

TEST_F(TimelineTest, MistakesAreNamedAtLoad)
{
    // The rows cover an object that does not exist, a key that is no number, times that run
    // backwards, and a camera without anything to look at.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"type": "Active", "object": "Ghost", "keys": {"0": true}}])", "Ghost"},
        {R"([{"type": "Active", "object": "Door", "keys": {"soon": true}}])", "a time in seconds"},
        {R"([{"type": "Active", "object": "Door", "keys": {"2": true, "1": false}}])", "in order"},
        {R"([{"type": "Camera", "keys": {"0": [0, 1, 0]}}])", "lookAt"}};
    for (const auto& mistake : cases) {
        // Play is not called, so a mistake has to come to light while the stage is being spawned.
        EXPECT_THAT([&] { Stage(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

}
