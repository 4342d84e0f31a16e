/*
 * Tests the strands on which a body walks, the movement that carries a body after its target, and
 * the tube mesh drawn along a line. The walking tests start from a body that has already stood for
 * two seconds, then move it or wait, and judge it by its child strands and the ends of their
 * lines. The mesh tests need no body: they change a `LineRenderer` and call `Rebuild` on the
 * `CylinderMesh` beside it, which must follow the line's present points, width and colours.
 */
#include "game/world/enemies/legs/Mimic.h"

#include "engine/render/LineRenderer.h"
#include "game/graphics/ShaderFlash.h"
#include "game/world/enemies/legs/CylinderMesh.h"
#include "game/world/enemies/legs/MimicAppearance.h"
#include "game/world/enemies/legs/MimicLeg.h"
#include "game/world/enemies/legs/MimicMovement.h"
#include "support/YardTest.h"

using namespace Engine;
using namespace Dustreach;
using namespace Dustreach::Gameplay;

namespace {

class MimicTest : public YardTest {
protected:
    /// A scout's body beside the hero, with these changes to its `Mimic`.
    void StartWithBody(std::string_view settings = "{}")
    {
        StartYard(fmt::format(R"({{"name": "Strider", "template": "templates/enemies/bodies/scout",
            "position": [0, 0, 3], "ShaderFlash": {{}}, "Mimic": {}}})",
            settings));
        // Strands take time to grow, so the tests begin with feet already planted.
        RunSeconds(2.0f);
    }

    [[nodiscard]] SceneObject& Body() const { return Named("Strider"); }
    [[nodiscard]] std::vector<MimicLeg*> Strands() const { return Body().FindAllInChildren<MimicLeg>(); }

    // The last point of a strand's line is its foot. Strands that are not deployed are left out,
    // as their ends may still be in the air.
    [[nodiscard]] std::vector<Vec3> PlantedFeet() const
    {
        std::vector<Vec3> feet;
        for (const MimicLeg* strand : Strands()) {
            if (strand->IsDeployed()) {
                feet.push_back(strand->GetLineRenderer().Points().back());
            }
        }
        return feet;
    }
};

TEST_F(MimicTest, KeepsItsFeetOnTheGroundAndUnderItAsItWalks)
{
    StartWithBody();
    for (int frame = 0; frame < 240; ++frame) {
        // The body moves before the frame runs, so each check sees how the strands answered that
        // step. It must have a planted foot in every frame, not just at the end.
        Body().SetPosition(Body().Position() - Axis::Forward * 2.0f * FrameSeconds);
        RunFrames();
        ASSERT_LE(std::ssize(Strands()), Body().Get<Mimic>().MaxLegsCount());
        ASSERT_FALSE(PlantedFeet().empty()) << "frame " << frame;
    }
    for (const Vec3& foot : PlantedFeet()) {
        EXPECT_THAT(Flat(foot), IsNear(Body().Position(), 4.0f));
        EXPECT_NEAR(foot.y, 0.0f, 0.25f);
    }
}

TEST_F(MimicTest, HoldsOnPastItsLifetimeWhileTooFewStrandsArePlanted)
{
    // Five strands can never make up the six anchored parts asked for, so none may let go,
    // although each outlives its 0.1 seconds many times over.
    StartWithBody(R"({"numberOfLegs": 5, "minimumAnchoredParts": 6, "minLegLifetime": 0.1, "maxLegLifetime": 0.1})");
    Body().Get<Mimic>().LegTucked.Subscribe(&_owner, [] { ADD_FAILURE() << "a strand let go"; });
    RunSeconds(2.0f);
    EXPECT_EQ(PlantedFeet().size(), 5u);
}

TEST_F(MimicTest, GrowsNothingOutOfSightAndStartsReleasedStrandsAfresh)
{
    StartWithBody();
    const Vec3 inSight = Body().Position();
    Body().SetPosition({28.0f, 0.0f, -28.0f});
    RunFrames(2);
    // Releasing clears the strands, and the second that follows shows that none grow back while
    // the body is out of sight.
    Body().Get<MimicAppearance>().OnBeforeRelease();
    RunSeconds(1.0f);
    EXPECT_TRUE(Strands().empty());

    Body().SetPosition(inSight);
    // After four frames there are strands again but no planted foot: they grow from the start and
    // do not resume where they were released.
    RunFrames(4);
    EXPECT_FALSE(Strands().empty());
    EXPECT_TRUE(PlantedFeet().empty());
    EXPECT_TRUE(RunUntil([this] { return PlantedFeet().size() >= 5; }, 2.0f));
}

TEST_F(MimicTest, StrandsFlashWithTheBody)
{
    StartWithBody();
    Body().Get<ShaderFlash>().Flash(Color());
    RunFrames(2);
    for (const MimicLeg* strand : Strands()) {
        EXPECT_GT(strand->Host().Get<CylinderMesh>().GetMaterial().Blend().a, 0.0f);
    }
}

TEST_F(MimicTest, HoversAfterItsTargetAndLowerOverHighGround)
{
    StartYard(R"({"position": [10, 1, 0], "BoxCollider": [8, 2, 8]}, {"name": "Lure", "position": [12, 2, 0]},
        {"name": "Follower", "position": [2, 0, 0], "MimicMovement":
            {"target": "Lure", "movementEnabled": true, "height": 1.5, "verticalSpeed": 10, "horizontalSpeed": 2}})");
    // At speed 2 the way of 8.3 m takes a little over 4 of the 6 seconds. The follower ends 1.1 m
    // over the block's top at 2 m, not the full 1.5, and about 2 m from the lure: 1.7 across and
    // 1.1 up.
    RunSeconds(6.0f);
    EXPECT_THAT(Named("Follower").Position(), IsNear(Vec3(10.3f, 3.1f, 0.0f), 0.15f));

    // A frame in which no time passes moves nothing, at no speed.
    Named("Lure").SetPosition({-10.0f, 2.0f, 0.0f});
    Application::Current().RunFrame(0.0f);
    EXPECT_EQ(Named("Follower").Get<MimicMovement>().Velocity(), Vec3(0.0f));
}

TEST_F(MimicTest, SkinsLinesOfAnyLength)
{
    StartYard();
    SceneObject& tube = Spawn(R"({"LineRenderer": {}, "CylinderMesh": {"verticeCount": 4}})");
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}};
    // Every point but the last has a ring of 4 vertices, and the last is a single tip: 3 points
    // give 2 * 4 + 1 = 9. Fewer than two points make no tube, and then no index is below 0, so the
    // list of indices must be empty.
    const size_t verticesByPoints[] = {0, 0, 5, 9, 13};
    for (size_t count = 0; count <= std::size(points); ++count) {
        tube.Get<LineRenderer>().SetPoints({points, count});
        const Mesh& mesh = tube.Get<CylinderMesh>().Rebuild();
        EXPECT_EQ(mesh.Vertices().size(), verticesByPoints[count]);
        EXPECT_THAT(mesh.Indices(), testing::Each(testing::Lt(verticesByPoints[count])));
    }

    // As many points as before, moved: the tube follows them, and keeps its triangles.
    const Mesh& before = tube.Get<CylinderMesh>().Rebuild();
    // Copied, since a reference into the mesh could show the rebuilt triangles and compare them
    // with themselves.
    const std::vector<uint32_t> triangles(before.Indices().begin(), before.Indices().end());
    std::vector<Vec3> moved(std::begin(points), std::end(points));
    for (Vec3& point : moved) {
        point.z += 5.0f;
    }
    tube.Get<LineRenderer>().SetPoints(moved);
    const Mesh& mesh = tube.Get<CylinderMesh>().Rebuild();
    EXPECT_EQ(mesh.Vertices().back().position, moved.back()) << "the tip";
    for (const Vertex& vertex : mesh.Vertices()) {
        EXPECT_NEAR(vertex.position.z, 5.0f, 1.0f);
    }
    EXPECT_THAT(mesh.Indices(), testing::ElementsAreArray(triangles));
}

TEST_F(MimicTest, ATubeTakesItsLinesWidthAndColoursAsTheyAreNow)
{
    StartYard();
    SceneObject& tube =
        Spawn(R"({"LineRenderer": {"width": 1, "color": "#FF0000"}, "CylinderMesh": {"verticeCount": 4}})");
    auto& line = tube.Get<LineRenderer>();
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    line.SetPoints(points);
    // Rebuilds at each call, so every check below sees the line as last changed. A corner lies
    // half the width from its point: 0.5 for 1, then 1.5 for 3.
    const auto firstCorner = [&] { return tube.Get<CylinderMesh>().Rebuild().Vertices().front(); };
    EXPECT_NEAR(glm::distance(firstCorner().position, points[0]), 0.5f, 1e-5f);
    EXPECT_EQ(firstCorner().color, Pack(Color{1.0f, 0.0f, 0.0f}));

    line.SetWidth(3.0f);
    EXPECT_NEAR(glm::distance(firstCorner().position, points[0]), 1.5f, 1e-5f);
    line.SetGradient({{Color{0.0f, 0.0f, 1.0f}}});
    EXPECT_EQ(firstCorner().color, Pack(Color{0.0f, 0.0f, 1.0f}));
    const Vec3 longer[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // A fourth point makes the mesh grow from 9 to 13 vertices, and the added ones must have the
    // new gradient too.
    line.SetPoints(longer);
    EXPECT_EQ(tube.Get<CylinderMesh>().Rebuild().Vertices().size(), 13u);
    EXPECT_EQ(tube.Get<CylinderMesh>().Rebuild().Vertices().back().color, Pack(Color{0.0f, 0.0f, 1.0f}));
}

}
