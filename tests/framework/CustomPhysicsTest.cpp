/*
 * Checks a cone cast against small spheres set at known angles, and a box test that looks from
 * above.
 */
#include "framework/physics/CustomPhysics.h"
#include "framework/physics/BoundsExtensions.h"

#include "support/EngineTest.h"

namespace Orvo {
namespace {

using namespace Engine;
using namespace testing;

using CustomPhysicsTest = EngineTest;

TEST_F(CustomPhysicsTest, AConeReachesItsLeftEdgeButNotItsRightAndTakesThreeHitsARay)
{
    const auto post = [](std::string name, float yaw, float distance) {
        SceneObject& object = Spawn(R"({"SphereCollider": {"radius": 0.05}})");
        object.SetName(std::move(name));
        object.SetPosition(AngleAxis(yaw, Axis::Up) * Vec3(0.0f, 0.5f, distance));
    };
    // Both posts stand on an edge of the cone of 40 degrees, 20 to either side, and the left edge
    // alone counts.
    post("Left", -20.0f, 2.5f);
    post("Right", 20.0f, 2.0f);
    // Four posts in one line, of which the ray takes the nearest three; the one at 4 is left out.
    for (const float distance : {1.0f, 2.0f, 3.0f, 4.0f}) {
        post("Ahead", 0.0f, distance);
    }
    RunFrames();

    std::vector<RaycastHit> hits;
    ASSERT_EQ(CustomPhysics::ConeCastNonAlloc({}, 40.0f, Axis::Forward, hits, 10.0f, {}), 4);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.collider->Host().Name());
    }
    // Nearest first: 1, 2, then Left at 2.5, then 3.
    EXPECT_THAT(names, ElementsAre("Ahead", "Ahead", "Left", "Ahead"));
    EXPECT_EQ(CustomPhysics::GetClosestHit(hits, Vec3(-5.0f, 0.0f, 2.0f), 4).collider, hits[2].collider);
    // A cone without width finds nothing, not even the posts straight ahead.
    EXPECT_EQ(CustomPhysics::ConeCastNonAlloc({}, 0.0f, Axis::Forward, hits, 10.0f, {}), 0);
}

TEST(BoundsTest, BoxesIntersectSeenFromAboveEdgesIncluded)
{
    const auto box = [](Vec3 min, Vec3 max) { return Engine::Bounds{min, max}; };
    const Engine::Bounds unit = box({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(IntersectsOptimized(unit, box({1, 0, 0}, {2, 1, 1})));
    // Four units above the other box, but height does not count.
    EXPECT_TRUE(IntersectsOptimized(unit, box({0, 5, 0}, {1, 6, 1})));
    EXPECT_FALSE(IntersectsOptimized(unit, box({1.01f, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(IntersectsOptimized(unit, box({0, 0, -2}, {1, 1, -0.01f})));
}

}
}
