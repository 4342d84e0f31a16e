/*
 * Checks what casts hit, which trigger events are raised, how a thrown body settles and which
 * triangles physics gives out for solid shapes. Most scenes are spawned from JSON text, then
 * changed through the returned objects and questioned through Physics. Where a test changes
 * colliders that already exist, it runs frames before looking at the result, so that the change
 * has reached the physics side.
 */
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, CastsMeetEachShapeWhereItsObjectPutsIt)
{
    const struct {
        const char* collider;
        // Where the surface lies on the x axis after scaling by 2 and turning by 90°, which brings
        // local z onto x. The box is 3 * 2 = 6 m deep, so it starts at 10 - 3 = 7. The sphere's
        // radius becomes 2, giving 8. The capsule's centre moves to (12, 2, 0) and its radius to
        // 1, giving 11.
        float surface;
    } cases[] = {{R"("BoxCollider": [1, 1, 3])", 7.0f}, {R"("SphereCollider": 1)", 8.0f},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 3, "center": [0, 1, 1]})", 11.0f}};
    for (const auto& [collider, surface] : cases) {
        SceneObject& object =
            Spawn(fmt::format(R"({{"position": [10, 0, 0], "rotation": 90, "scale": 2, {}}})", collider));
        // No frame has run since the spawn, so a new collider must be found at once.
        const auto ray = Physics::Raycast({}, {5.0f, 0.0f, 0.0f}, 20.0f);
        const auto sphere = Physics::SphereCast({}, 0.5f, Axis::Right, 20.0f);
        ASSERT_TRUE(ray && sphere) << collider;
        EXPECT_THAT(ray->point, IsNear(Axis::Right * surface, 0.001f)) << collider;
        EXPECT_THAT(ray->normal, IsNear(-Axis::Right, 0.001f)) << collider;
        // The distance is how far the sphere's centre travels, so it ends one radius short of the
        // surface.
        EXPECT_NEAR(sphere->distance, surface - 0.5f, 0.02f) << collider;
        EXPECT_FALSE(Physics::Raycast({}, Axis::Right, surface - 0.1f)) << collider;
        // A cast that starts inside a shape must not report it, neither where it starts nor where
        // it leaves.
        EXPECT_FALSE(Physics::Raycast(Axis::Right * (surface + 0.2f), Axis::Right, 20.0f))
            << "from inside " << collider;
        object.Destroy();
    }
}

TEST_F(PhysicsTest, ABufferGetsTheNearestOfWhatTheFilterAccepts)
{
    Spawn(R"({"children": [
        {"name": "Far", "position": [0, 0, 9], "BoxCollider": {}},
        {"name": "Bug", "position": [0, 0, 2], "layer": "Enemy", "BoxCollider": {}},
        {"name": "Wall", "position": [0, 0, 6], "BoxCollider": {}},
        {"name": "Off", "position": [0, 0, 3], "active": false, "BoxCollider": {}},
        {"name": "Zone", "position": [0, 0, 4], "BoxCollider": {"trigger": true}}]})");
    const auto namesHit = [](const ColliderFilter& filter) {
        // Room for two hits is less than the filters accept, which shows that the nearest are kept
        // and not the first ones found. The call returns how many entries it filled, and only
        // those are read.
        std::array<RaycastHit, 2> hits;
        std::vector<std::string> names;
        for (const RaycastHit& hit : std::span(hits).first(Physics::Raycast({}, Axis::Forward, 20.0f, hits, filter))) {
            names.push_back(hit.collider->Host().Name());
        }
        return names;
    };
    // An empty filter takes in triggers and every layer used here, so Wall is third and doesn't
    // fit. Off is nearer than Zone but inactive.
    EXPECT_THAT(namesHit({}), ElementsAre("Bug", "Zone"));
    // Far was spawned before Wall, so this order can only come from distance.
    EXPECT_THAT(namesHit({~LayerMask::Of({"Enemy"}), Triggers::Ignore}), ElementsAre("Wall", "Far"));
}

TEST_F(PhysicsTest, CastsFindCollidersThatMovedLeftOrCameBackAmongMany)
{
    // Enough boxes in a row that casts look them up in a tree rather than one by one.
    constexpr int Count = 40;
    std::vector<SceneObject*> boxes;
    for (int index = 0; index < Count; ++index) {
        boxes.push_back(
            &Spawn(fmt::format(R"({{"name": "{}", "position": [{}, 0, 0], "BoxCollider": {{}}}})", index, 2 * index)));
    }
    RunFrames();
    // What a cast straight ahead through each place in the row meets, at a height.
    const auto row = [](float height) {
        std::string found;
        for (int index = 0; index < Count; ++index) {
            // The cast runs from z = -5 to z = 5, so a box moved to z = 20 counts as gone from the
            // row.
            const auto hit = Physics::Raycast({2.0f * index, height, -5.0f}, Axis::Forward, 10.0f);
            found += hit ? hit->collider->Host().Name() + " " : "- ";
        }
        return found;
    };
    const std::string everyBox = row(0.0f);
    EXPECT_EQ(everyBox.find('-'), std::string::npos) << everyBox;

    boxes[3]->SetPosition({6.0f, 0.0f, 20.0f});
    boxes[5]->SetActive(false);
    // The pointer stays in the vector but must not be used from here on. The later loop starts at
    // 10 and so passes it by.
    boxes[7]->Destroy();
    RunFrames();
    const std::string gaps = row(0.0f);
    EXPECT_THAT(gaps, testing::StartsWith("0 1 2 - 4 - 6 - 8 ")) << gaps;
    const auto moved = Physics::Raycast({6.0f, 0.0f, 15.0f}, Axis::Forward, 10.0f);
    EXPECT_TRUE(moved && moved->collider->Host().Name() == "3");

    boxes[5]->SetActive(true);
    // Thirty boxes move at once, which tests a large change to the lookup after the few single
    // ones above.
    for (int index = 10; index < Count; ++index) {
        boxes[index]->SetPosition({2.0f * index, 10.0f, 0.0f});
    }
    RunFrames();
    EXPECT_THAT(row(0.0f), testing::StartsWith("0 1 2 - 4 5 6 - 8 9 - - ")) << "where they were";
    EXPECT_THAT(row(10.0f), testing::StartsWith("- - - - - - - - - - 10 11 ")) << "where they went";
}

TEST_F(PhysicsTest, CollidersFollowTheirParentsThroughAScaleOfZero)
{
    SceneObject& cart = Spawn(R"({"children": [{"name": "Deck", "MeshCollider": {}}]})");
    cart.Child(0).Get<MeshCollider>().SetTriangles({{-1, 1, -1}, {0, 1, 1}, {1, 1, -1}}, {0, 1, 2});
    // Zero comes between two ordinary scales, so the last round shows that the collider recovers
    // after its triangles have collapsed to a point.
    for (const float scale : {1.0f, 0.0f, 3.0f}) {
        cart.SetLocalScale(scale);
        cart.SetPosition({10.0f * scale, 0.0f, 0.0f});
        RunFrames();
        const auto hit = Physics::Raycast({10.0f * scale, 10.0f, 0.0f}, -Axis::Up, 20.0f);
        // The triangle lies at a local height of 1, so the hit is expected at the scale itself. At
        // scale zero a miss counts as 0, so a miss and a hit at the origin both pass.
        EXPECT_NEAR(hit ? hit->point.y : 0.0f, scale, 0.001f);
    }
}

TEST_F(PhysicsTest, EveryTriggerEntryGetsItsExit)
{
    SceneObject& hero = Spawn(R"({"CharacterController": {}})");
    SceneObject& near = Spawn(R"({"name": "Near", "active": false, "BoxCollider": {"size": 20, "trigger": true}})");
    SceneObject& far = Spawn(R"({"name": "Far", "position": [50, 1, 0], "SphereCollider": {"trigger": true}})");
    // Rock is solid and overlaps the hero at the origin, yet it must not appear in the notes.
    Spawn(R"({"name": "Rock", "BoxCollider": {}})");
    std::vector<std::string> notes;
    int stays = 0;
    Collider& body = hero.Get<Collider>();
    body.TriggerEntered.Subscribe(&_owner, [&](Collider& other) { notes.push_back("+" + other.Host().Name()); });
    body.TriggerExited.Subscribe(&_owner, [&](Collider& other) { notes.push_back("-" + other.Host().Name()); });
    near.Get<Collider>().TriggerStayed.Subscribe(&_owner, [&](Collider& other) { stays += &other == &body; });

    const auto after = [&](const std::function<void()>& change) {
        change();
        RunFrames(3);
        // Handing out the notes and leaving an empty list means that each expectation sees the
        // events of its own change alone.
        return std::exchange(notes, {});
    };
    EXPECT_THAT(after([&] { near.SetActive(true); }), ElementsAre("+Near"));
    // Of the three frames, the first raises the entry and the other two raise a stay each. The
    // count comes from the trigger's own event, so both sides of the pair are covered.
    EXPECT_EQ(stays, 2);
    EXPECT_THAT(after([&] { hero.SetPosition({50.0f, 0.0f, 0.0f}); }), ElementsAre("-Near", "+Far"));
    // Disabling a collider must end its overlaps just as leaving does, and enabling it in the same
    // place must begin them anew.
    EXPECT_THAT(after([&] { body.SetEnabled(false); }), ElementsAre("-Far"));
    EXPECT_THAT(after([&] { body.SetEnabled(true); }), ElementsAre("+Far"));
    // The handler reads the name of the other collider's object, so that must still be possible
    // when the exit for a destroyed trigger is raised.
    EXPECT_THAT(after([&] { far.Destroy(); }), ElementsAre("-Far"));
}

TEST_F(PhysicsTest, AThrownBodyBouncesOffAThinWallAndComesToRest)
{
    Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": [200, 1, 200]})");
    Spawn(R"({"position": [2, 0, 0], "BoxCollider": [0.05, 20, 20]})");
    auto& body = Spawn(R"({"position": [0, 1, 0], "RigidBody": {"radius": 0.25}})").Get<RigidBody>();
    // At 30 m/s the body crosses the 0.05 m wall in under 2 ms, so a longer step that tested end
    // positions alone could skip it.
    body.SetVelocity({30.0f, 2.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return body.IsResting(); }, 4.0f));
    // A body merely stopped by the wall would rest near 1.975 - 0.25 = 1.725, so ending below 1
    // shows that it bounced back.
    EXPECT_LT(body.Host().Position().x, 1.0f);
    EXPECT_NEAR(body.Host().Position().y, 0.25f, 0.02f);
}

TEST_F(PhysicsTest, SolidTrianglesFaceOutwardsAndLeaveOutTriggersAndCharacters)
{
    Spawn(R"({"position": [5, 0, 0], "rotation": 30, "BoxCollider": [1, 2, 3], "CapsuleCollider": {}})");
    Spawn(R"({"CharacterController": {}, "BoxCollider": {"trigger": true}})");
    const auto [vertices, indices] = Physics::SolidTriangles();
    // The box gives 12 triangles and the capsule 28, with three indices each. A trigger or
    // character let in by mistake would raise the total.
    ASSERT_EQ(indices.size(), 3u * (12 + 28));
    for (size_t first = 0; first < indices.size(); first += 3) {
        const Vec3 corner = vertices[indices[first]];
        const Vec3 normal = glm::cross(vertices[indices[first + 1]] - corner, vertices[indices[first + 2]] - corner);
        // Both shapes are convex around (5, 0, 0), so a normal faces outwards exactly when it
        // points away from there. A triangle without area gives 0 and fails as well.
        EXPECT_GT(glm::dot(normal, corner - Vec3(5.0f, 0.0f, 0.0f)), 0.0f);
    }
}

}
