/*
 * Bakes small recipes written in the tests and checks the outcome as geometry, as the game's own
 * reader sees it and as files on disk. Tests of shapes, mistakes and clips go through Build, which
 * writes the recipe into a content folder and returns the model in memory. The last two go through
 * BakeTo, which plans jobs from that same folder and leaves baked files and a cache behind. Volume
 * tells whether a solid is closed and faces outward; rays from all around tell whether two models
 * look alike.
 */
#include "ScratchFolder.h"
#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/Picture.h"
#include "bake/models/GltfWriter.h"
#include "bake/models/ModelJobs.h"
#include "bake/models/Triangles.h"
#include "engine/render/GltfReader.h"
#include "support/EngineTest.h"

#include <random>

namespace Bake {

namespace {

using testing::HasSubstr;

// Measures the straight distance between the two points, not each axis by itself, and leaves room
// for rounding.
MATCHER_P(IsAbout, expected, "")
{
    *result_listener << fmt::format("which is {}, {}, {}", arg.x, arg.y, arg.z);
    return distance(vec3(arg), expected) < 0.005f;
}

/// Negative if the solid is inside out, and wrong if it has a hole.
float VolumeOf(const Model& model)
{
    // Each triangle spans a tetrahedron with this point, and for a closed solid the signed volumes
    // add up to the same sum wherever the point lies. It is off centre because a face whose plane
    // passes through the point adds nothing, so its absence would go unnoticed.
    const vec3 offCenter(0.3f, -0.7f, 0.2f);
    float volume = 0.0f;
    for (const Triangle& triangle : Triangulate(model.faces)) {
        const auto& [a, b, c] = triangle.corners;
        volume += dot(a.position - offCenter, cross(b.position - offCenter, c.position - offCenter)) / 6.0f;
    }
    return volume;
}

/// How far each of many rays, from all around and aimed all over the model, goes before it meets a triangle; -1 where
/// it meets none. Two models that give the same show the same from everywhere, outline and depth alike.
std::vector<float> DepthsSeenFromAround(const std::vector<Face>& faces)
{
    constexpr int Rays = 2000;
    const std::vector<Triangle> triangles = Triangulate(faces);
    const Bounds bounds = Mesh{faces, {}}.GetBounds();
    // The aim lies within the bounds, so no part of the model is further from it than the
    // diagonal. Starting two diagonals away therefore puts each ray's origin outside the model.
    const float reach = glm::length(bounds.Size()) * 2.0f;
    // The fixed seed gives each call the same random numbers. Two models with equal bounds are
    // thus met by the same rays, and their depths can be compared one by one.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> share(0.0f, 1.0f);
    std::vector<float> depths;
    for (int ray = 0; ray < Rays; ++ray) {
        const vec3 aim = bounds.min + bounds.Size() * vec3(share(random), share(random), share(random));
        const vec3 from = aim + glm::normalize(vec3(share(random), share(random), share(random)) - 0.5f) * reach;
        const vec3 direction = glm::normalize(aim - from);
        float nearest = -1.0f;
        for (const Triangle& triangle : triangles) {
            const auto& [a, b, c] = triangle.corners;
            const vec3 edge1 = b.position - a.position;
            const vec3 edge2 = c.position - a.position;
            const vec3 p = glm::cross(direction, edge2);
            const float determinant = glm::dot(edge1, p);
            // The ray runs along the triangle's plane, or the triangle has no area; dividing by
            // this would give meaningless numbers. The sign is not looked at, so triangles count
            // from behind as well.
            if (std::abs(determinant) < 1e-12f) {
                continue;
            }
            const vec3 t = from - a.position;
            const float u = glm::dot(t, p) / determinant;
            const vec3 q = glm::cross(t, edge1);
            const float v = glm::dot(direction, q) / determinant;
            const float distance = glm::dot(edge2, q) / determinant;
            // u and v are the weights of corners b and c at the point where the ray meets the
            // plane. The point is inside the triangle when neither is negative and they leave a
            // share of at least 0 for corner a.
            if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f && distance > 0.0f && (nearest < 0.0f || distance < nearest)) {
                nearest = distance;
            }
        }
        depths.push_back(nearest);
    }
    return depths;
}

class ModelBakingTest : public EngineTest {
protected:
    // The recipes below name their colours from this palette.
    ModelBakingTest() { Write("palette.json", R"({"red": "#FF0000", "blue": "#0000FF"})"); }

    void Write(const std::string& name, const std::string& text) { WriteFile(_content / name, text); }

    // The recipe is a JSON value, so a single line must bring its own quotes, and `others` must
    // begin with a comma. A second call for the same folder overwrites the file of the first.
    Model Build(const std::string& recipe, const std::string& others = "", const std::string& folder = "items")
    {
        Write("models/" + folder + "/a.json", R"({"it": )" + recipe + others + "}");
        const RecipeBook book(_content);
        return BuildModel(book, book.Recipes().at(folder + "/it"));
    }

    // The output folder stays the same from call to call; another cache name makes the jobs start
    // from nothing.
    BakeResult BakeTo(const std::string& cache = "cache")
    {
        return BakeAll(PlanModels(_content), _baked, _folder.path / cache);
    }

    ScratchFolder _folder;
    const Path _content = _folder.path / "content";
    const Path _baked = _folder.path / "baked";
};

TEST_F(ModelBakingTest, ShapesAreClosedAndFaceOutward)
{
    // The volumes are worked out by hand. A round shape with n=4 is a square of area 2 r r, so
    // "cyl 1,2" holds 2 x 2 = 4 and "cone 1,3" holds 2 x 3 / 3 = 2. The beam runs from the origin
    // to 3,4,0, which is 5 long, and holds 1 x 2 x 5 = 10. The hull's last point lies inside and
    // adds nothing. In the row of four, i%2 keeps i = 1 and i = 3, with heights 2 and 4, together
    // 6.
    const struct {
        std::string line;
        float volume;
    } cases[] = {
        {"slab 1,2,3", 6.0f},
        {"box 2 b=.01", 8.0f},
        {"cyl 1,2 n=4", 4.0f},
        {"lathe 1,2 1,0 n=4", 4.0f},
        {"cone 1,3 n=4", 2.0f},
        {"cyl 1,2 n=2 arc=180", 2.0f},
        {"lathe 1,0 2,0 2,1 1,1 1,0 n=4", 6.0f},
        {"prism 2 0,0 0,2 1,2 1,1 2,1 2,0", 6.0f},
        {"beam 1,2 0,0,0 3,4,0", 10.0f},
        {"hull 0,0,0 3,0,0 0,2,0 0,0,1 .1,.1,.1", 1.0f},
        {"slab 1 x 1 mx size 1,1,-1", 2.0f},
        {"slab 2 cut y>.5", 2.0f},
        {"slab 1,i+1,1 if i%2 row 4 2,0,0", 6.0f},
    };
    for (const auto& [line, volume] : cases) {
        // The tolerance also covers the little that the .01 bevel takes off the box.
        EXPECT_NEAR(VolumeOf(Build('"' + line + " red\"")), volume, 0.01f) << line;
    }
}

TEST_F(ModelBakingTest, LeavesOutOnlyTheFacesThatNothingCanSee)
{
    // Each shape is built alone as well, where nothing hides any of it. Shapes that stand on the origin share the
    // plane of their feet, so that those inside are lifted off it.
    const struct {
        // The beam loses just the end that is sunk in the slab, while the cylinder goes whole,
        // with its 8 sides and 2 caps. Cases with 0 guard against leaving out too much: glass and
        // foliage hide nothing behind them, foliage and smooth shapes are kept whole, and of two
        // equal slabs in one place neither may hide the other.
        std::vector<std::string> shapes;
        std::size_t facesLeftOut;
    } cases[] = {
        {{"slab .3,2,.3 red", "beam .1 0,1,0 1,1,0 blue"}, 1},
        {{"slab 1 red", "cyl .2,.4 n=8 blue at .1,.3,0"}, 8 + 2},
        {{"slab 1 red", "tile .4,.4 at 0,.5,0 blue", "slab .3 at .1,.3,0 blue"}, 1 + 6},
        {{"slab 1 red x .6 mx", "slab .3 at .6,.3,0 blue", "slab .3 at -.6,.3,0 blue"}, 6 + 6},
        {{"slab 1 red glass", "slab .3 at .1,.3,0 blue"}, 0},
        {{"slab 1 red foliage", "slab .3 at .1,.3,0 blue"}, 0},
        {{"slab 1 red", "slab .3 at .1,.3,0 blue foliage"}, 0},
        {{"slab 1 red", "slab .3 at .1,.3,0 blue smooth"}, 0},
        {{"lathe .5,0 .5,1 .1,1 .1,.1 .5,.1 .5,0 n=6 red", "slab .2 at 0,.4,0 blue"}, 0},
        {{"slab 1 red", "slab 1 blue"}, 0},
    };
    for (const auto& [shapes, facesLeftOut] : cases) {
        std::string recipe = "[";
        std::vector<Face> alone;
        for (const std::string& shape : shapes) {
            recipe += fmt::format("{}\"{}\"", recipe.size() > 1 ? ", " : "", shape);
            std::ranges::copy(Build('"' + shape + '"').faces, std::back_inserter(alone));
        }
        const Model model = Build(recipe + "]");
        EXPECT_EQ(alone.size() - model.faces.size(), facesLeftOut) << recipe;
        // The count doesn't tell which faces went. The depths do, and they may be compared
        // exactly, because the faces that stay are expected to be unchanged.
        EXPECT_EQ(DepthsSeenFromAround(model.faces), DepthsSeenFromAround(alone)) << recipe;
    }
}

TEST_F(ModelBakingTest, AnOreLooksTheSameWithoutWhatItsRockHides)
{
    const std::vector<std::string> shapes = {"rock 1.4,1.1,1.4 n=24 red",
        "box .34 b=.08 blue mid rot 20,10,30 z .66 rx -20 y .26 ry 40",
        "box .42 b=.1 blue mid rot 30,20,25 at .1,.98,0"};
    std::vector<Face> alone;
    for (const std::string& shape : shapes) {
        std::ranges::copy(Build('"' + shape + '"').faces, std::back_inserter(alone));
    }
    // The separator closes one string and opens the next, which makes the shapes three elements of
    // a JSON array.
    const Model model = Build(fmt::format(R"(["{}"])", fmt::join(shapes, R"(", ")")));

    // How many faces go depends on the rock's form, so the test asks for more than 10 rather than
    // for an exact number.
    EXPECT_LT(model.faces.size(), alone.size() - 10);
    EXPECT_EQ(DepthsSeenFromAround(model.faces), DepthsSeenFromAround(alone));
}

TEST_F(ModelBakingTest, AThinBoxKeepsItsBevelOnlyWhereItIsSeenFromNearBy)
{
    constexpr std::size_t Sharp = 6;
    // A bevelled box has its 6 sides, a strip along each of 12 edges and a small face at each of 8
    // corners.
    constexpr std::size_t Bevelled = 6 + 12 + 8;
    // Only the first case is sharp: a thin box from the kit, with no bevel asked for. A bevel
    // given by hand, a thicker box, an icon in the recipe or another folder each keeps the bevel.
    // The sizes all multiply to 0.1, so one volume serves for every case.
    const struct {
        std::string folder;
        std::string recipe;
        std::size_t faces;
    } cases[] = {
        {"kit", R"("box .1,1,1 red")", Sharp},
        {"kit", R"("box .1,1,1 b=.02 red")", Bevelled},
        {"kit", R"("box .2,1,.5 red")", Bevelled},
        {"kit", R"(["icon 30,22", "box .1,1,1 red"])", Bevelled},
        {"items", R"("box .1,1,1 red")", Bevelled},
        {"outfits", R"("box .1,1,1 red")", Bevelled},
    };
    for (const auto& [folder, recipe, faces] : cases) {
        const Model model = Build(recipe, "", folder);
        EXPECT_EQ(model.faces.size(), faces) << folder << ": " << recipe;
        EXPECT_NEAR(VolumeOf(model), 0.1f, 0.01f) << folder << ": " << recipe;
    }
}

TEST_F(ModelBakingTest, KeepsWhatMovesWithBones)
{
    // The blue slab sits within the red one, but it hangs on a bone that may carry it out, so both
    // keep their 6 faces.
    const Model model = Build(R"(["bone Lid y .5", "slab 1 red", "slab .4 x .1 blue on Lid"])");

    EXPECT_EQ(model.faces.size(), 12);
}

TEST_F(ModelBakingTest, UseSetsVariablesAndSwapsColorsAllTheWayDown)
{
    // The caller's h=3 replaces h=1 before w is worked out, so w = 3 x 2 = 6. The inner recipe is
    // handed only w and keeps its own h=5, which gives 6,5,1. The swap of red for blue still
    // reaches the slab there.
    const Model model = Build(R"("use _outer h=3 red=blue")",
        R"(, "_outer": ["let h=1 w=h*2", "use _inner w=w"], "_inner": ["let w=0 h=5", "slab w,h,1 red"])");

    EXPECT_THAT((Mesh{model.faces, {}}.GetBounds().Size()), IsAbout(vec3(6, 5, 1)));
    EXPECT_THAT(model.faces[0].corners[0].color, IsAbout(vec3(0, 0, 1)));
}

TEST_F(ModelBakingTest, AMistakeNamesItsPlaceAndWhatWasExpected)
{
    // Places count from 0, so it[1][1] is the second line of the list that is the second part.
    const struct {
        std::string recipe;
        std::string message;
    } cases[] = {
        {R"(["box 1 red", "box 1,2 red"])", R"(models/items/a.json: it[1]: expected x,y,z, found "1,2")"},
        {R"(["box 1 red", 7])", "it[1]: expected a line of words"},
        {R"(["box 1 red", "bx 1 red"])", R"(expected a shape, found "bx")"},
        {R"(["box 1 red", ["y 1", "box 1"]])", "it[1][1]: expected a colour"},
        {R"("box 1 red|rde")", R"(expected a colour, found "rde")"},
        {R"("box 1/0 red")", "expected a number"},
        {R"("box 1 n=3 red")", R"("n=" is no option)"},
        {R"("use it")", "it uses itself"},
        {R"("use _other w=1")", R"(variable of items/_other, found "w")"},
        {R"({"parts": "box 1 red", "clips": {"Go": ["0", "1 Leg 5"]}})", "it.clips.Go[1]: expected a bone"},
    };
    for (const auto& mistake : cases) {
        // The matcher calls this itself to catch the exception, so the build has to wait inside a
        // function. The extra recipe gives "use _other" something to find.
        const auto build = [&] { Build(mistake.recipe, R"(, "_other": "box 1 red")"); };
        EXPECT_THAT(build, testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.message))) << mistake.recipe;
    }
}

TEST_F(ModelBakingTest, ALimbReachesItsTargetWhereverTheBodyGoes)
{
    const Model model = Build(R"({
        "parts": ["bone Arm y 2", "bone Elbow Arm at 0,1,-.1", "bone Hand Elbow", "socket Grip Hand rx 90 y -.2", "box 1 red"],
        "clips": {"Hold": ["0 Grip> .5,1.5,1,0,90", "1 Root+ 0,-.4,.2 Root 0,30"]}})");

    // Only the first frame names a target for the grip. The second lowers, shifts and turns the
    // root, and the hand must still be in the same place. A yaw of 90 turns +Z to +X, hence the
    // direction expected below.
    for (const Pose& pose : model.clips.at(0).frames) {
        const Placement grip = model.skeleton.InModel(pose, *model.skeleton.Find("Grip"));
        EXPECT_THAT(grip.position, IsAbout(vec3(0.5f, 1.5f, 1)));
        EXPECT_THAT(grip.rotation * vec3(0, 0, 1), IsAbout(vec3(1, 0, 0)));
    }
}

TEST_F(ModelBakingTest, TheGameReadsWhatTheRecipeSays)
{
    const Engine::ModelAsset asset = Engine::ReadGlb(WriteGlb(Build(R"({
        "parts": [["x 1 mx", "bone LegR"], "slab 1 red x 3 on LegR"],
        "clips": {"Kick": ["loop 1", "0 LegR 0,90", ".5 flip", ".25 !Step"]}})")));

    // The slab is at x 3 and its bone at x 1; a centre of 3 shows that a shape's place counts from
    // the model's origin, not from the bone.
    EXPECT_THAT(asset.bounds.Center(), IsAbout(vec3(3, 0.5f, 0)));
    // The recipe has just LegR; the mirrored copy at x -1 goes by the name LegL.
    EXPECT_THAT(asset.FindNode("LegL")->rest.position, IsAbout(vec3(-1, 0, 0)));
    const Engine::AnimationClip& kick = *asset.FindClip("Kick");
    const auto facing = [&](const std::string& bone, float time) {
        return std::ranges::find(kick.tracks, bone, &Engine::BoneTrack::bone)->Sample(time, {}).rotation
            * vec3(0, 0, 1);
    };
    EXPECT_THAT(facing("LegR", 0.0f), IsAbout(vec3(1, 0, 0)));
    // The flip at 0.5 gives the left leg the mirrored pose of the right, so it faces -X. At 1.0
    // the loop is back at its first pose.
    EXPECT_THAT(facing("LegL", 0.5f), IsAbout(vec3(-1, 0, 0)));
    EXPECT_THAT(facing("LegR", 1.0f), IsAbout(vec3(1, 0, 0)));
    EXPECT_TRUE(kick.isLooping);
    EXPECT_THAT(kick.events, testing::ElementsAre(testing::FieldsAre(0.25f, "Step")));
}

TEST_F(ModelBakingTest, BakesAgainJustWhatAChangeReaches)
{
    Write("models/a.json", R"({"cart": ["let part='kit/_wheel", "use part"], "crate": "box 1 blue"})");
    Write("models/kit/b.json", R"({"_wheel": "cyl 1,1 red~"})");
    BakeTo();

    Write("models/kit/b.json", R"({"_wheel": "cyl 2,1 red~"})");
    // The cart reaches the wheel through a variable, and must still be found to depend on it. The
    // crate doesn't use the wheel.
    EXPECT_EQ(BakeTo().jobsRun, 1);
    Write("palette.json", R"({"red": "#EE0000", "blue": "#0000FF", "green": "#00FF00"})");
    // The cart uses red. The crate's blue is the same as before, and the added green is used by
    // neither, so the crate stays as it is.
    EXPECT_EQ(BakeTo().jobsRun, 1);

    // A finished model in the content folder takes precedence over the recipe of the same name.
    Write("models/cart.glb", "made by hand");
    BakeTo();
    EXPECT_EQ(ReadFile(_baked / "models/cart.glb"), "made by hand");
}

TEST_F(ModelBakingTest, AnItemGetsAnIconAndTheSameBytesEachTime)
{
    Write("models/items/a.json", R"({"ore": "lump 1 red~ jitter .05 mottle"})");
    const auto bakeAfresh = [&](const std::string& cache) {
        std::filesystem::remove_all(_baked);
        EXPECT_THAT(BakeTo(cache).errors, testing::IsEmpty());
        return ReadFile(_baked / "models/items/ore.glb") + ReadFile(_baked / "atlases/icons.png");
    };
    // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(bakeAfresh("one") == bakeAfresh("two"));

    EXPECT_THAT(ReadFile(_baked / "atlases/icons.json"), HasSubstr(R"("ore": {"rect": [2, 2, 160, 160])"));
    const Picture atlas = Picture::LoadPng(_baked / "atlases/icons.png");
    using testing::Gt, testing::Lt;
    // The icon starts at 2,2 and is 160 wide, so its middle is at 2 + 80 = 82. That pixel must be
    // solid and mostly red, while the icon's corner must be clear.
    EXPECT_THAT(atlas.At(82, 82), testing::ElementsAre(Gt(120), Lt(60), Lt(60), 255));
    EXPECT_EQ(atlas.At(2, 2)[3], 0);
}

}

}
