/*
 * Checks where the brain puts the eye while virtual cameras follow, blend and cut. The hero starts
 * at the origin, so after the constructor's frame the eye stands at Offset itself, and the tests
 * move on from there.
 */
#include "engine/animation/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class VirtualCameraTest : public EngineTest {
protected:
    VirtualCameraTest()
    {
        _follow.Place(Offset, LookRotation(-Offset));
        _follow.Follow(&_hero);
        RunFrames();
    }

    // Its length is 20, the distance that the follow camera starts with.
    static constexpr Vec3 Offset{0.0f, 16.0f, -12.0f};

    SceneObject& _eye = Spawn(R"({"Camera": {}, "CameraBrain": {"blend": 1}})");
    SceneObject& _hero = SceneObject::Create("Hero");
    VirtualCamera& _follow = Spawn(R"({"VirtualCamera": {"fieldOfView": 30}})").Get<VirtualCamera>();
    // Differs from the follow camera's place only along X, so half a blend reads x = 20, and a
    // field of view of 40 between 30 and 50.
    SceneObject& _focus =
        Spawn(R"({"active": false, "position": [40, 16, -12], "VirtualCamera": {"fieldOfView": 50}})");
};

TEST_F(VirtualCameraTest, TrailsItsTargetGlidesToANewDistanceAndCutsOnATeleport)
{
    EXPECT_EQ(_eye.Position(), Offset);
    _hero.SetPosition(Axis::Right);
    RunFrames();
    EXPECT_GT(_eye.Position().x, 0.0f);
    EXPECT_LT(_eye.Position().x, 0.5f);

    EXPECT_FLOAT_EQ(_follow.Distance(), 20.0f);
    _follow.SetDistance(30.0f);
    RunSeconds(4.0f);
    EXPECT_THAT(_eye.Position(), IsNear(Axis::Right + 1.5f * Offset, 0.01f));

    // A leap of fifty units in one frame is not trailed but followed at once.
    _hero.SetPosition(Axis::Forward * 50.0f);
    RunFrames();
    EXPECT_THAT(_eye.Position(), IsNear(_hero.Position() + 1.5f * Offset, 0.01f));
}

TEST_F(VirtualCameraTest, BlendsToTheLastEnabledAndTurnsBackWithoutAJump)
{
    _focus.SetActive(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(_eye.Position().x, 20.0f, 0.1f);
    EXPECT_NEAR(_eye.Get<Camera>().FieldOfView(), 40.0f, 0.1f);

    _focus.SetActive(false);
    RunFrames();
    // One frame after turning back, the eye is still near the middle: the new blend starts from
    // where it stands.
    EXPECT_NEAR(_eye.Position().x, 20.0f, 0.1f);
    RunSeconds(1.0f);
    EXPECT_THAT(_eye.Position(), IsNear(Offset, 0.001f));
}

TEST_F(VirtualCameraTest, SwitchingTheBrainOffAndOnCuts)
{
    _focus.SetActive(true);
    _eye.Get<CameraBrain>().SetEnabled(false);
    _eye.Get<CameraBrain>().SetEnabled(true);
    RunFrames();
    EXPECT_EQ(_eye.Position(), _focus.Position());
}

}
