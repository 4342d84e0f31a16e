/*
 * Walks a character through small scenes and checks where it ends up and how evenly it gets there.
 * A test builds its scene from Box and Strip, Walk drives the controller frame by frame and
 * records a path, and Jitter measures how uneven that path is. The fixture supplies a floor whose
 * top is at y = 0 and one character at the origin, which the tests put back with SetPosition
 * between cases. Scenery built inside a loop is destroyed before the next case, so that it can't
 * block the next walk.
 */
#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr float Speed = 4.0f;
// The character is spawned with default settings, so this has to equal the controller's default
// radius. Expected positions beside walls are worked out from it.
constexpr float Radius = 0.4f;

class CharacterControllerTest : public EngineTest {
protected:
    static SceneObject& Box(Vec3 center, Vec3 size, Vec3 angles = Vec3(0.0f))
    {
        SceneObject& box = SceneObject::Create("Box");
        box.SetPosition(center);
        box.SetRotation(FromEuler(angles));
        box.Add<BoxCollider>().SetSize(size);
        return box;
    }

    /// A strip of one-metre quads along x, whose height at each end of a quad is given.
    static SceneObject& Strip(const std::function<Vec3(float x, float side)>& corner)
    {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t quad = 0; quad < 40; ++quad) {
            const float x = static_cast<float>(quad) - 10.0f;
            // Each quad has its own four vertices, starting at index 4 * quad. The order of the
            // corners decides which way the triangles face: up when side runs along z, as for the
            // hills, and towards -z when side runs along y, as for the wall.
            vertices.insert(vertices.end(), {corner(x, -1), corner(x, 1), corner(x + 1, 1), corner(x + 1, -1)});
            indices.insert(indices.end(), {4 * quad, 4 * quad + 1, 4 * quad + 2, 4 * quad, 4 * quad + 2, 4 * quad + 3});
        }
        SceneObject& strip = SceneObject::Create("Strip");
        strip.Add<MeshCollider>().SetTriangles(vertices, indices);
        return strip;
    }

    /// Where it was after each frame.
    std::vector<Vec3> Walk(Vec3 direction, float seconds, float frameSeconds = FrameSeconds)
    {
        std::vector<Vec3> path;
        // Rounding keeps a quotient just below a whole number from costing a frame: 3 s in frames
        // of 0.3 s has to give 10.
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            // The frame runs before the move, so scenery added or removed just before Walk has had
            // a frame to take effect when the character first moves. A zero direction makes it
            // stand still for the given time.
            Application::Current().RunFrame(frameSeconds);
            _controller.Move(Normalized(direction) * Speed);
            path.push_back(_hero.Position());
        }
        return path;
    }

    /// The largest change from one frame's move to the next, leaving out the first frames.
    static float Jitter(const std::vector<Vec3>& path, size_t from)
    {
        float jitter = 0.0f;
        for (size_t frame = from + 2; frame < path.size(); ++frame) {
            // This is the second difference of the positions, which is zero at constant velocity.
            // Positions 0, 1, 2 give 0, while 0, 1, 1 give 1. A path with fewer than from + 3
            // entries yields 0, so it would pass any upper limit.
            jitter = std::max(jitter, glm::length(path[frame] - 2.0f * path[frame - 1] + path[frame - 2]));
        }
        return jitter;
    }

    // Members are initialised in this order, and the controller is fetched from the hero, so it
    // must stay below it.
    SceneObject& _floor = Box({0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    SceneObject& _hero = Spawn(R"({"CharacterController": {}})");
    CharacterController& _controller = _hero.Get<CharacterController>();
};

TEST_F(CharacterControllerTest, SlidesEvenlyAlongWallsAndOverTheirSeams)
{
    const std::function<void(SceneObject&)> walls[] = {
        [](SceneObject& parent) {
            Box({0.0f, 1.0f, 1.5f}, {100.0f, 3.0f, 1.0f}).SetParent(&parent);
        },
        [](SceneObject& parent) {
            // Unit boxes side by side form the same front face at z = 1 as the single long box,
            // but with a seam every metre. They reach x = 19.5, well beyond the end of the walk.
            for (int x = -2; x < 20; ++x) {
                Box({static_cast<float>(x), 1.0f, 1.5f}, {1.0f, 3.0f, 1.0f}).SetParent(&parent);
            }
        },
        [](SceneObject& parent) {
            Strip([](float x, float side) { return Vec3(x, 1 + 2 * side, 1); }).SetParent(&parent);
        }};
    for (const auto& build : walls) {
        // The pieces hang under one parent, so a single Destroy clears the whole wall, however
        // many it has.
        SceneObject& wall = SceneObject::Create("Wall");
        build(wall);
        _hero.SetPosition(Vec3(0.0f));
        const auto path = Walk({1.0f, 0.0f, 1.0f}, 3.0f);
        // Walking diagonally, the character keeps its share of speed along the wall: 3 * 4 / 1.414
        // = 8.49 m. Across it, the stop is one radius before the face, at z = 0.6.
        EXPECT_THAT(path.back(), IsNear(Vec3(3.0f * Speed / std::sqrt(2.0f), 0.0f, 1.0f - Radius), 0.05f));
        EXPECT_LT(Jitter(path, 30), 0.005f);
        wall.Destroy();
    }
}

TEST_F(CharacterControllerTest, RestsInASharpCornerAndWalksOutAgain)
{
    Box({0.0f, 1.0f, 1.5f}, {12.0f, 2.0f, 0.1f}, {0.0f, 15.0f, 0.0f});
    Box({0.0f, 1.0f, -1.5f}, {12.0f, 2.0f, 0.1f}, {0.0f, -15.0f, 0.0f});
    const auto path = Walk({1.0f, 0.0f, 0.1f}, 3.0f);
    // The walls close in towards +x. The centre line is 1.5 * cos 15° - x * sin 15° from the
    // middle of either wall, and contact comes at 0.4 + 0.05, the radius plus half the thickness.
    // That gives x = 0.999 / 0.259 = 3.86.
    EXPECT_NEAR(path.back().x, 3.86f, 0.1f);
    EXPECT_LT(Jitter(path, 120), 0.001f);
    // One second covers 4 m, so getting from 3.86 to below zero leaves hardly any time to be stuck
    // in the corner.
    EXPECT_LT(Walk(-Axis::Right, 1.0f).back().x, 0.0f);
    Walk(Vec3(0.0f), 0.1f);
    EXPECT_EQ(_controller.Velocity(), Vec3(0.0f));
}

TEST_F(CharacterControllerTest, DoesNotTrembleInAGapThatIsJustTooNarrow)
{
    // With 0.4 and 0.7 as radii, the centres are 1.70 m apart and leave about 0.60 m between the
    // shapes, less than the character's width of 0.8 m. The different aims bring it into the gap
    // from slightly different sides.
    Spawn(R"({"position": [2, 1, 0.8], "CapsuleCollider": 0.4})");
    Spawn(R"({"position": [2.1, 0.5, -0.9], "SphereCollider": 0.7})");
    for (const float aim : {-0.1f, 0.0f, 0.05f, 0.1f}) {
        _hero.SetPosition(Vec3(0.0f));
        const auto path = Walk({1.0f, 0.0f, aim}, 2.0f);
        EXPECT_LT(path.back().x, 2.0f) << aim;
        EXPECT_LT(Jitter(path, 60), 0.001f) << aim;
    }
}

TEST_F(CharacterControllerTest, KeepsToGentleSlopesAndRefusesSteepOnes)
{
    const struct {
        float degrees;
        bool isClimbed;
    } cases[] = {{20.0f, true}, {40.0f, true}, {50.0f, false}, {75.0f, false}};
    for (const auto& [degrees, isClimbed] : cases) {
        const float rise = std::tan(glm::radians(degrees));
        // The strip is level up to x = 1 and then climbs by rise per metre.
        SceneObject& hill =
            Strip([rise](float x, float side) { return Vec3(x, std::max(x - 1, 0.0f) * rise, 5 * side); });
        _hero.SetPosition(Vec3(0.0f));
        const auto up = Walk(Axis::Right, 2.0f);
        // Horizontal speed is expected to hold on a slope: 2 s lead to x = 8, which is 7 m into
        // the climb. At 40° that is 7 * 0.839 = 5.87 m up. On a refused slope the character stays
        // at floor level.
        EXPECT_NEAR(up.back().y, isClimbed ? 7.0f * rise : 0.0f, 0.1f) << degrees;
        EXPECT_LT(Jitter(up, 30), 0.002f) << degrees;
        // The position is copied because the path it comes from is gone after this statement. One
        // second back leads to x = 4, hence the 3 * rise below.
        const Vec3 down = Walk(-Axis::Right, 1.0f).back();
        EXPECT_NEAR(down.y, isClimbed ? 3.0f * rise : 0.0f, 0.01f) << degrees;
        hill.Destroy();
    }
}

TEST_F(CharacterControllerTest, GlidesOntoStepsButNotOntoWhatIsHigher)
{
    for (const float height : {0.15f, 0.3f, 0.45f, 0.7f}) {
        SceneObject& porch = Box({6.0f, height / 2.0f, 0.0f}, {10.0f, height, 10.0f});
        _hero.SetPosition(Vec3(0.0f));
        const auto path = Walk(Axis::Right, 1.0f);
        // The limit is read from the controller, so the test follows a changed step height. A
        // height exactly equal to it is expected to block.
        const bool isStep = height < _controller.StepHeight();
        EXPECT_NEAR(path.back().y, isStep ? height : 0.0f, 0.001f) << height;
        EXPECT_EQ(path.back().x > 1.0f, isStep) << height;
        // No frames are left out here, so the step itself is measured. Rising even the lowest
        // height of 0.15 in a single frame would exceed the limit, so the climb must be spread
        // over frames.
        EXPECT_LT(Jitter(path, 0), 0.1f) << height;
        porch.Destroy();
    }
}

TEST_F(CharacterControllerTest, PassesNoThinWallInSlowFrames)
{
    Box({2.0f, 1.0f, 0.0f}, {0.02f, 2.0f, 50.0f});
    // A frame of 0.3 s moves the character 1.2 m, sixty times the wall's thickness, so checking
    // only the end position of a move could miss the wall.
    EXPECT_NEAR(Walk(Axis::Right, 3.0f, 0.3f).back().x, 2.0f - Radius, 0.03f);
}

TEST_F(CharacterControllerTest, CrossesCracksFallsFromLedgesAndStopsAtTheVoid)
{
    for (int plank = 0; plank < 8; ++plank) {
        // Planks 0.4 m wide at every 0.5 m leave cracks of 0.1 m, with their tops at y = 3. The
        // last one ends at x = 3.7, so the first walk of 3.2 m stays on them and the second leads
        // off the end.
        Box({0.5f * static_cast<float>(plank), 2.9f, 0.0f}, {0.4f, 0.2f, 2.0f});
    }
    _hero.SetPosition({0.0f, 3.0f, 0.0f});
    for (const Vec3& position : Walk(Axis::Right, 0.8f)) {
        ASSERT_NEAR(position.y, 3.0f, 0.001f);
    }
    EXPECT_NEAR(Walk(Axis::Right, 2.0f).back().y, 0.0f, 0.001f);

    _hero.SetPosition({98.0f, 0.0f, 0.0f});
    // The floor ends at x = 100. Two seconds would lead to 106, so the character has to stop at
    // the edge rather than fall.
    EXPECT_THAT(Walk(Axis::Right, 2.0f).back(), IsNear(Vec3(100.0f, 0.0f, 0.0f), 0.3f));
}

TEST_F(CharacterControllerTest, GetsOutOfWhatAppearsAroundItAndOutOfTheGround)
{
    SceneObject& house = Box({0.5f, 2.0f, 0.0f}, {4.0f, 4.0f, 6.0f});
    // The house spans x from -1.5 to 2.5 around the character, which makes the -x side the
    // shortest way out. No input is given, so the controller must push itself free.
    EXPECT_THAT(Walk(Vec3(0.0f), 0.5f).back(), IsNear(Vec3(-1.5f - Radius, 0.0f, 0.0f), 0.02f));
    house.Destroy();

    _hero.SetPosition({0.0f, -3.0f, 0.0f});
    EXPECT_NEAR(Walk(Vec3(0.0f), 0.5f).back().y, 0.0f, 0.001f);
}

TEST_F(CharacterControllerTest, NeverEndsUpInsideAnythingInAClutteredYard)
{
    RandomStream random(7);
    for (int crate = 0; crate < 120; ++crate) {
        const Vec3 place(random.Range(-12.0f, 12.0f), 1.0f, random.Range(-12.0f, 12.0f));
        // A crate reaches at most 1.35 m from its centre, and the character adds 0.4 m, so leaving
        // out the middle 2 m keeps its starting place free.
        if (glm::length(Flat(place)) > 2.0f) {
            Box(place, {random.Range(0.05f, 2.5f), 2.0f, random.Range(0.05f, 1.0f)},
                Axis::Up * random.Range(0.0f, 180.0f));
        }
    }
    Vec3 last = _hero.Position();
    for (int leg = 0; leg < 150; ++leg) {
        const Vec3 goal(random.Range(-12.0f, 12.0f), 0.0f, random.Range(-12.0f, 12.0f));
        for (const Vec3& position : Walk(goal - last, 1.0f, leg % 2 == 0 ? FrameSeconds : 0.1f)) {
            const float moved = glm::distance(position, last);
            const ColliderFilter solids(LayerMask::All(), Triggers::Ignore, &_controller);
            // The ray follows the frame's move 1 m above the ground and half a radius further, so
            // it meets a face the centre has crossed or come too close to. The controller is
            // excluded because the ray would otherwise concern its own shape.
            ASSERT_FALSE(Physics::Raycast(last + Axis::Up, position - last, moved + Radius / 2.0f, solids));
            // The longer frames allow 4 * 0.1 = 0.4 m, so a larger change means that the character
            // was thrown out of something.
            ASSERT_LT(moved, 0.5f);
            ASSERT_NEAR(position.y, 0.0f, 0.001f);
            last = position;
        }
    }
}

}
