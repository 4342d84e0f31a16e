#include "engine/landscape/Ground.h"
#include "engine/landscape/GroundLayer.h"
#include "engine/landscape/Scatter.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr std::string_view Sand = R"({"Ground": {"area": [-20, -20, 20, 20], "color": "#808080"}})";
constexpr std::string_view Rocks =
    R"({"Scatter": {"area": [-10, -10, 10, 10], "models": ["models/kit/rock"], "spacing": 1, "clumping": 0}})";

/// The distance to an area's edge as every piece of it gives it, the way that a lookup took before it passed over those
/// that lie too far away.
float DistanceOverEveryPiece(const Area& area, Vec2 point)
{
    const Polyline& edge = area.Edge();
    float nearestSquared = std::numeric_limits<float>::max();
    int windings = 0;
    for (size_t index = 1; index < edge.size(); ++index) {
        const Vec2 from = edge[index - 1];
        const Vec2 along = edge[index] - from;
        const Vec2 offset = point - from;
        const Vec2 away = offset - along * Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-9f));
        nearestSquared = std::min(nearestSquared, glm::dot(away, away));
        if ((from.y > point.y) != (edge[index].y > point.y) && offset.x < along.x * offset.y / along.y) {
            windings += along.y > 0.0f ? 1 : -1;
        }
    }
    return std::sqrt(nearestSquared) * (windings != 0 ? -1.0f : 1.0f);
}

class LandscapeTest : public EngineTest {
protected:
    SceneObject& Lay(std::string_view one, std::string_view others)
    {
        if (_land) {
            _land->Destroy();
        }
        _land = Spawn(fmt::format(R"({{"children": [{}, {}]}})", one, others));
        RunFrames();
        return *_land;
    }

    std::vector<Vec2> RocksBeside(std::string_view others)
    {
        std::vector<Vec2> places;
        for (const auto& copy : Lay(Rocks, others).FindInChildren<Scatter>()->Copies()) {
            places.push_back(GroundPoint(copy.transform[3]));
        }
        return places;
    }

    /// Where someone who sets out from the origin is after four seconds.
    Vec3 WalkFromOrigin(Vec3 velocity)
    {
        SceneObject& walker =
            Spawn(R"({"CharacterController": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}})");
        for (int frame = 0; frame < 240; ++frame) {
            walker.Get<CharacterController>().Move(velocity - Axis::Up);
            RunFrames();
        }
        const Vec3 end = walker.Position();
        walker.Destroy();
        return end;
    }

private:
    Handle<SceneObject> _land;
};

TEST_F(LandscapeTest, AreasKnowTheDistanceToTheirEdge)
{
    const struct {
        const char* area;
        Vec2 point;
        float distance;
    } cases[] = {
        {"[1, 1, 2]", {1, 6}, 3},
        {"[4, 4, 0, 0]", {1, 2}, -1},
        {"[[0, 0], [6, 0], [6, 2], [2, 2], [2, 6], [0, 6]]", {4, 3}, 1},
        {R"({"points": [[0, 0], [10, 0]], "width": 4})", {5, 1}, -1},
        {R"({"points": [[0, 0], [10, 0]], "width": 4})", {-5, 0}, 3},
    };
    for (const auto& [text, point, distance] : cases) {
        Area area;
        FromJsonText(text, area);
        EXPECT_NEAR(area.Distance(point), distance, 0.11f) << text;
    }
}

// Whatever a lookup passes over, the painted ground must come out as it did when every piece of an edge was measured,
// to the last bit: on the edge, at its corners, inside bends that overlap, and far inside a wide area.
TEST_F(LandscapeTest, MeasuresTheDistanceToAnEdgeAsEveryPieceOfItWould)
{
    for (const char* text : {R"({"points": [[0, 0], [30, 0], [30, 10], [0, 10], [0, 20], [30, 20]], "width": 4})",
             R"({"points": [[0, 0], [20, 0], [20, 2], [0, 2], [0, 4]], "width": 5})", "[5, 5, 7]", "[-3, 2, 24, 30]",
             "[[0, 0], [16, 0], [16, 4], [4, 4], [4, 12], [16, 12], [16, 16], [0, 16]]"}) {
        Area area;
        FromJsonText(text, area);
        std::vector<Vec2> points(area.Edge());
        for (size_t index = 1; index < area.Edge().size(); ++index) {
            points.push_back((area.Edge()[index - 1] + area.Edge()[index]) * 0.5f);
        }
        constexpr float Beyond = 6.0f;
        constexpr float Step = 0.231f;
        for (float z = area.Min().y - Beyond; z < area.Max().y + Beyond; z += Step) {
            for (float x = area.Min().x - Beyond; x < area.Max().x + Beyond; x += Step) {
                points.emplace_back(x, z);
            }
        }
        int inside = 0;
        for (const Vec2& point : points) {
            const float distance = area.ExactDistance(point);
            ASSERT_EQ(distance, DistanceOverEveryPiece(area, point)) << text << " at " << point.x << ", " << point.y;
            inside += distance < 0.0f ? 1 : 0;
        }
        EXPECT_GT(inside, 100) << text;
    }
}

// Whatever a rule paints keeps within its reach of its area, and a tile that it passes over as too far from the area
// is one that it would have left bare. Tiles are laid a metre apart, so that some come within a hair of each rule's
// ragged edge, a decal's rim, a bank, a tuft.
TEST_F(LandscapeTest, PaintsWithinItsReachAndPassesOverOnlyTilesThatItWouldLeaveBare)
{
    // A blade of grass or a pebble on the ground reaches this far from where it grows; the corners of the other rules'
    // triangles lie where they were measured.
    constexpr float DetailSize = 0.2f;
    constexpr float Rounding = 0.01f;
    constexpr std::string_view Rules = R"({"Patch": {"area": [6, 2, 3], "color": "#C0A000", "raggedness": 1.6}},
        {"Patch": {"area": [[-9, -9], [-2, -8], [-6, -3]], "color": "#40A040", "raggedness": 0}},
        {"Path": {"points": [[-12, 4], [0, 9], [10, 14]], "width": 1, "color": "#C00000"}},
        {"Railway": [[-14, -12], [-4, -14], [6, -10]]},
        {"Water": {"area": {"points": [[8, -12], [12, -2], [9, 8]], "width": 3}}})";
    constexpr std::string_view Dusty = R"({"Ground": {"area": [[-11, -11], [12, -9], [10, 11], [-9, 12]],
        "color": "#808080", "blots": [{"color": "#402000", "coverage": 0.6, "size": 2}],
        "tufts": {"color": "#60A040", "density": 2}, "pebbles": {"color": "#909090", "density": 2}}})";
    SceneObject& land = Lay(Dusty, Rules);
    for (const LandscapeRule* rule : land.FindAllInChildren<LandscapeRule>()) {
        const std::string name = TypeName(typeid(*rule));
        const Area& area = rule->GetArea();
        float farthest = -std::numeric_limits<float>::max();
        int passedOver = 0;
        constexpr float Beyond = 12.0f;
        const Vec2 first = glm::floor(area.Min() - Beyond);
        for (float z = first.y; z < area.Max().y + Beyond; z += 1.0f) {
            for (float x = first.x; x < area.Max().x + Beyond; x += 1.0f) {
                Mesh mesh;
                rule->PaintListedTile(mesh, {x, z});
                for (size_t corner = 0; corner < mesh.Indices().size(); corner += 3) {
                    float nearest = std::numeric_limits<float>::max();
                    for (size_t index = corner; index < corner + 3; ++index) {
                        const Vec3 position = mesh.Vertices()[mesh.Indices()[index]].position;
                        nearest = std::min(nearest, area.ExactDistance(GroundPoint(position)));
                    }
                    farthest = std::max(farthest, nearest);
                }
                if (!rule->MayPaintTile({x, z})) {
                    ++passedOver;
                    ASSERT_TRUE(mesh.Indices().empty()) << name << " at " << x << ", " << z;
                }
            }
        }
        EXPECT_LE(farthest, rule->PaintReach() + (dynamic_cast<const Ground*>(rule) ? DetailSize : Rounding)) << name;
        EXPECT_GT(farthest, -1.0f) << name;
        EXPECT_GT(passedOver, 40) << name;
    }
}

TEST_F(LandscapeTest, RefusesWhatCannotBeBuilt)
{
    for (const char* rule : {R"({"Water": [1, 2]})", R"({"Path": [[0, 0]]})", R"({"Fence": [[1, 1], [1, 1]]})",
             R"({"Scatter": {"area": [0, 0, 5], "models": []}})"}) {
        EXPECT_THROW(Spawn(rule), ContentError) << rule;
    }
}

TEST_F(LandscapeTest, ScatterKeepsOffWhatIsThereAndLeavesTheRestAsItWas)
{
    const std::vector<Vec2> everywhere = RocksBeside(Sand);
    const auto countNear = [](const std::vector<Vec2>& places) {
        return std::ranges::count_if(places, [](Vec2 place) { return glm::distance(place, {5, 0}) < 1.5f; });
    };
    ASSERT_GT(countNear(everywhere), 3);

    for (const char* taken : {R"({"Clearing": [5, 0, 2]})", R"({"Path": {"points": [[5, -9], [5, 9]], "width": 3}})",
             R"({"rotation": 90, "Floor": [-2, 3, 2, 7]})", R"({"Water": [5, 0, 3]})",
             R"({"Cliff": {"area": [-5, 0, 6], "surrounds": 10}})",
             R"({"Model": "models/kit/shack", "position": [5, 0, 0], "active": false})",
             R"({"Patch": {"area": [5, 0, 2], "color": "#808080", "bare": true}})"}) {
        const std::vector<Vec2> places = RocksBeside(taken);
        EXPECT_EQ(countNear(places), 0) << taken;
        EXPECT_GT(places.size(), 50u) << taken;
        EXPECT_THAT(places, testing::Each(testing::AnyOfArray(everywhere))) << taken;
    }
}

TEST_F(LandscapeTest, StopsAWalkerOnlyWhereSomethingIsInTheWay)
{
    constexpr float Unhindered = 12.0f;
    const struct {
        const char* rules;
        float reached;
    } cases[] = {
        {R"({"Railway": [[5, -9], [5, 9]]})", Unhindered},
        {R"({"Fence": [[5, -9], [5, 9]]})", 4.7f},
        {R"({"Cliff": [5, -9, 9, 9]})", 4.7f},
        {R"({"Cliff": {"area": [-5, -5, 5, 5], "surrounds": 8}})", 4.7f},
        {R"({"Water": [5, -9, 9, 9]})", 4.7f},
        {R"({"Water": [5, -9, 9, 9]}, {"Floor": [4, -1, 10, 1]})", Unhindered},
        {R"({"Water": [5, -9, 15, 9]}, {"Floor": [4, -1, 8, 1]})", 7.7f},
        {R"({"Model": "models/kit/crate", "position": [5.4, 0, 0], "Solid": 1})", 4.7f},
    };
    for (const auto& [rules, reached] : cases) {
        Lay(Sand, rules);
        EXPECT_THAT(WalkFromOrigin({3, 0, 0}), IsNear(Vec3(reached, 0, 0), 0.25f)) << rules;
    }
}

// A walker stops 0.3 m short of a cliff's edge. The ledges at its foot must not stand out so far that they swallow
// his legs, nor draw back so far that he seems to stop at nothing; only a few fallen stones lie beyond.
TEST_F(LandscapeTest, KeepsACliffsLedgesBehindTheWallThatStopsAWalker)
{
    Screen::SetSize(200, 200);
    Spawn(
        R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"isOrthographic": true, "orthographicSize": 10}})");
    // Rock lies beyond x = 2 in both.
    for (const char* cliff : {R"({"Cliff": {"area": [2, -9, 9, 9], "height": 5}})",
             R"({"Cliff": {"area": [-8, -8, 2, 8], "height": 2.4, "surrounds": 10}})"}) {
        Lay(Sand, cliff);
        const Bitmap map = Graphics::Capture();
        const auto isRock = [&](float x, float z) {
            const Color color = map.At(RoundToInt(100 + x * 10), RoundToInt(100 - z * 10));
            return color.r - color.b > 0.08f;
        };
        int outside = 0;
        int inside = 0;
        int samples = 0;
        for (float z = -7.5f; z <= 7.5f; z += 0.1f) {
            for (float depth = 0.15f; depth < 0.46f; depth += 0.1f) {
                outside += isRock(2.0f - depth, z) ? 1 : 0;
                inside += isRock(2.0f + depth, z) ? 1 : 0;
                ++samples;
            }
        }
        EXPECT_LT(outside, samples / 10) << cliff;
        EXPECT_GT(inside, samples * 2 / 3) << cliff;
    }
}

TEST_F(LandscapeTest, PaintsPathsOverPatchesAndWaterThroughBoth)
{
    Screen::SetSize(200, 200);
    Spawn(
        R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"isOrthographic": true, "orthographicSize": 10}})");
    Lay(R"({"Path": {"points": [[-9, 0], [9, 0]], "width": 3, "color": "#C00000"}})",
        fmt::format(R"({{"Patch": {{"area": [0, 0, 6], "color": "#00C000"}}}}, {{"Water": [5, 0, 4]}}, {})", Sand));
    const Bitmap map = Graphics::Capture();
    const auto colorAt = [&](int x, int z) { return map.At(100 + x * 10, 100 - z * 10); };

    EXPECT_NEAR(colorAt(-8, 8).g, 0.5f, 0.06f);
    EXPECT_GT(colorAt(-2, 4).g - colorAt(-2, 4).r, 0.5f);
    EXPECT_GT(colorAt(-2, 0).r - colorAt(-2, 0).g, 0.5f);
    EXPECT_GT(colorAt(5, 0).b - colorAt(5, 0).r, 0.15f);
}

TEST_F(LandscapeTest, PaintsAPatchOverItsWholeAreaAndNoFurther)
{
    Screen::SetSize(200, 200);
    // Ten pixels to a metre.
    Spawn(
        R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"isOrthographic": true, "orthographicSize": 10}})");
    Lay(R"({"Patch": {"area": [1, -1, 4], "color": "#C00000", "raggedness": 0}})", Sand);
    const Bitmap map = Graphics::Capture();
    int painted = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const float fromMiddle = glm::length(Vec2(x - 110, y - 110) + 0.5f) / 10.0f;
            const bool isPainted = map.At(x, y).r - map.At(x, y).g > 0.4f;
            painted += isPainted ? 1 : 0;
            if (fromMiddle < 3.8f || fromMiddle > 4.2f) {
                ASSERT_EQ(isPainted, fromMiddle < 4.0f) << x << ", " << y;
            }
        }
    }
    EXPECT_NEAR(painted, Pi * 40.0f * 40.0f, 100.0f);
}

TEST_F(LandscapeTest, GrowsNoTuftsOnBareGround)
{
    Screen::SetSize(200, 200);
    Spawn(
        R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"isOrthographic": true, "orthographicSize": 10}})");
    const auto tuftsAround = [](const Bitmap& map, int x, int z) {
        int count = 0;
        for (int dz = -30; dz <= 30; ++dz) {
            for (int dx = -30; dx <= 30; ++dx) {
                const auto color = map.At(100 + x * 10 + dx, 100 - z * 10 + dz);
                count += color.r - color.g > 0.25f ? 1 : 0;
            }
        }
        return count;
    };
    constexpr std::string_view Tufted =
        R"({"Ground": {"area": [-20, -20, 20, 20], "color": "#808080", "tufts": {"color": "#FF0000", "density": 4}}})";
    for (const bool isBare : {false, true}) {
        Lay(Tufted, fmt::format(R"({{"Patch": {{"area": [5, 0, 4.5], "color": "#808080", "bare": {}}}}})", isBare));
        const Bitmap map = Graphics::Capture();
        EXPECT_GT(tuftsAround(map, -5, 0), 20);
        EXPECT_EQ(tuftsAround(map, 5, 0) == 0, isBare);
    }
}

TEST_F(LandscapeTest, DrawsATileInACallForEachSurfaceWhateverNumberOfRulesLaysThere)
{
    Screen::SetSize(200, 200);
    // 40 pixels to a metre, over the middle of the tile from 0, 0 to 8, 8.
    Camera& camera = Spawn(R"({"position": [4, 20, 4], "rotation": [90, 0, 0],
        "Camera": {"isOrthographic": true, "orthographicSize": 2.5}})")
                         .Get<Camera>();
    const auto colorAt = [](const Bitmap& map, float x, float z) {
        return map.At(RoundToInt(100 + (x - 4) * 40), RoundToInt(100 - (z - 4) * 40));
    };
    constexpr std::string_view Road = R"({"Path": {"points": [[4, 0], [4, 8]], "width": 2, "color": "#C00000"}})";
    constexpr std::string_view Patches = R"({"Patch": {"area": [3, 3, 2], "color": "#00C000"}},
        {"Patch": {"area": [5, 5, 2], "color": "#0000C0"}}, {"Patch": {"area": [2, 6, 1], "color": "#C0C000"}})";
    constexpr std::string_view Fences = R"({"Fence": [[1, 2], [7, 2]]}, {"Fence": [[1, 6], [7, 6]]})";
    const std::pair<std::string, int> cases[] = {
        {"{}", 1}, {fmt::format("{}, {}", Patches, Road), 2}, {std::string(Fences), 2}};
    for (const auto& [others, drawCalls] : cases) {
        Lay(Sand, others);
        static_cast<void>(Graphics::Capture());
        EXPECT_EQ(Graphics::LastFrame().drawCalls, drawCalls) << others;
    }

    Lay(Road, fmt::format("{}, {}", Sand, Patches));
    const Color onRoad = colorAt(Graphics::Capture(), 4, 4);
    EXPECT_GT(onRoad.r - std::max(onRoad.g, onRoad.b), 0.5f) << "a path lies over patches, even those listed after it";

    // Off the world's grid a rule's flat tiles can't share the world's, and it draws them itself.
    Lay(Sand, R"({"rotation": 30, "Patch": {"area": [0, 6, 1], "color": "#00C000"}})");
    const Color onPatch = colorAt(Graphics::Capture(), 3.0f, 5.2f);
    EXPECT_GT(onPatch.g - std::max(onPatch.r, onPatch.b), 0.5f);

    // Seen whole, the four tiles of a square are drawn in one call; seen in part, only the cells in view are sent,
    // and they leave no hole in the picture.
    Lay(R"({"Ground": {"area": [-20, -20, 20, 20], "color": "#C00000"}})", "{}");
    camera.Host().SetPosition({8, 20, 8});
    camera.SetOrthographicSize(7.0f);
    static_cast<void>(Graphics::Capture());
    const FrameStatistics whole = Graphics::LastFrame();
    EXPECT_EQ(whole.drawCalls, 1);
    const std::pair<Vec3, int> parts[] = {{{4, 20, 4}, 2}, {{2, 20, 6}, 8}, {{14, 20, 2}, 8}};
    for (const auto& [place, share] : parts) {
        camera.Host().SetPosition(place);
        camera.SetOrthographicSize(1.5f);
        const Bitmap map = Graphics::Capture();
        EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
        EXPECT_LT(Graphics::LastFrame().triangles, whole.triangles / share) << place.x << " " << place.z;
        for (int y = 0; y < map.Height(); y += 2) {
            for (int x = 0; x < map.Width(); x += 2) {
                const Color color = map.At(x, y);
                ASSERT_GT(color.r - std::max(color.g, color.b), 0.3f)
                    << place.x << " " << place.z << ": " << x << " " << y;
            }
        }
    }
}

TEST_F(LandscapeTest, ACliffHidesTheGroundUnderItFromEverySideThatTheCameraLooksFrom)
{
    // Its plateau's pillars leave out the strata that the tops around them hide, and a hole where they did not would
    // show the grey sand through the rock.
    constexpr float Half = 8.0f;
    constexpr float Inset = 0.5f;
    constexpr float SeenThrough = 1.0f;
    Screen::SetSize(240, 240);
    Lay(Sand, R"({"Cliff": {"area": [-8, -8, 8, 8], "height": 5}})");
    Camera& camera = Spawn(R"({"Camera": {"isOrthographic": true, "orthographicSize": 14}})").Get<Camera>();
    for (const float pitch : {35.0f, 55.0f, 75.0f}) {
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
            const Quat turn = AngleAxis(yaw, Axis::Up) * AngleAxis(pitch, Axis::Right);
            camera.Host().SetRotation(turn);
            camera.Host().SetPosition(turn * Vec3(0, 0, -40) + Vec3(0, 2, 0));
            const Bitmap picture = Graphics::Capture();
            int holes = 0;
            for (int y = 0; y < Screen::Height(); ++y) {
                for (int x = 0; x < Screen::Width(); ++x) {
                    // Where the pixel's ray is a metre above the ground, well inside the cliff, rock comes first.
                    const Vec2 pixel(static_cast<float>(x) + 0.5f, static_cast<float>(Screen::Height() - y) - 0.5f);
                    const Vec3 near = camera.ScreenToWorld({pixel, 1});
                    const Vec3 far = camera.ScreenToWorld({pixel, 60});
                    const Vec3 at = glm::mix(near, far, (near.y - SeenThrough) / (near.y - far.y));
                    const Color color = picture.At(x, y);
                    const bool isInside = std::max(std::abs(at.x), std::abs(at.z)) < Half - Inset;
                    holes += isInside && color.r - color.b < 0.08f ? 1 : 0;
                }
            }
            // A few pixels where rock meets rock at a slant are not a hole: a stratum left out of the face shows
            // dozens in every view.
            EXPECT_LE(holes, 4) << "from " << yaw << " degrees, " << pitch << " down";
        }
    }
}

// A square beside the view is painted a tile a frame before it comes into view, and what shows there then is what
// painting it as it first showed would have drawn.
TEST_F(LandscapeTest, PaintsTheGroundBesideTheViewAheadAsItWouldBePaintedInView)
{
    Screen::SetSize(200, 200);
    // Over the square from 0, 0 to 16, 16, a little toward the one beside it along X, which is the nearest to the
    // middle of the view of those around.
    Camera& camera = Spawn(R"({"position": [9.5, 20, 8], "rotation": [90, 0, 0],
        "Camera": {"isOrthographic": true, "orthographicSize": 5}})")
                         .Get<Camera>();
    constexpr std::string_view Dusty = R"({"Ground": {"area": [-40, -40, 40, 40], "color": ["#806040", "#A08060"],
        "blots": [{"color": "#402000 0.5", "coverage": 0.4, "size": 3}], "pebbles": {"color": "#909090", "density": 1}}})";
    constexpr std::string_view Laid = R"({"Patch": {"area": [24, 6, 5], "color": "#C0A000", "raggedness": 0.8}},
        {"Patch": {"area": [18, 2, 30, 9], "color": "#40A040"}},
        {"Path": {"points": [[0, 4], [30, 12]], "width": 2.5, "color": "#C00000"}})";
    constexpr Vec2 Beside{24, 8};

    SceneObject& land = Lay(Dusty, Laid);
    const GroundLayer& layer = GroundLayer::Of(land.Root());
    static_cast<void>(Graphics::Capture());
    ASSERT_FALSE(layer.HasPainted(Beside));
    int frames = 0;
    for (; frames < 60 && !layer.HasPainted(Beside); ++frames) {
        RunFrames();
        static_cast<void>(Graphics::Capture());
    }
    ASSERT_TRUE(layer.HasPainted(Beside)) << "in a second";
    EXPECT_GT(frames, GroundLayer::TilesPerSquare * GroundLayer::TilesPerSquare) << "a tile a frame, and the merging";
    camera.Host().SetPosition(OnGround(Beside, 20));
    const Bitmap ahead = Graphics::Capture();

    Lay(Dusty, Laid);
    ASSERT_FALSE(layer.HasPainted(Beside));
    const Bitmap inView = Graphics::Capture();
    ASSERT_EQ(ahead.Width(), inView.Width());
    EXPECT_TRUE(std::ranges::equal(ahead.Bytes(), inView.Bytes()));

    // What was painted ahead and never shown is let go once the view has gone far from it.
    constexpr Vec2 Behind{24, -8};
    for (frames = 0; frames < 60 && !layer.HasPainted(Behind); ++frames) {
        RunFrames();
        static_cast<void>(Graphics::Capture());
    }
    ASSERT_TRUE(layer.HasPainted(Behind));
    camera.Host().SetPosition({-30, 20, 30});
    // The first frame there paints what it shows, and the next lets go.
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        static_cast<void>(Graphics::Capture());
    }
    EXPECT_FALSE(layer.HasPainted(Behind));
}

}
