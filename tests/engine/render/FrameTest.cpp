#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshJoiner.h"
#include "engine/render/MeshPacker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TiledMesh.h"
#include "engine/render/pipeline/DrawList.h"
#include "support/EngineTest.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <thread>

using namespace Engine;

namespace {

constexpr Color Red{0.8f, 0.0f, 0.0f};
constexpr Color Green{0.0f, 0.8f, 0.0f};
constexpr Color Blue{0.0f, 0.0f, 0.8f};
constexpr Color Grey{0.6f, 0.6f, 0.6f};

/// The channel that stands out, or '-' when none does.
char Hue(Color color)
{
    const auto leads = [](float one, float other, float third) { return one > std::max(other, third) + 0.3f; };
    return leads(color.r, color.g, color.b) ? 'r'
        : leads(color.g, color.r, color.b)  ? 'g'
        : leads(color.b, color.r, color.g)  ? 'b'
                                            : '-';
}

/// Draws what is added to its tiles, moved by its transform.
class TiledRenderer final : public Renderer {
public:
    TiledMesh tiles;
    Mat4 transform{1.0f};

    [[nodiscard]] Bounds WorldBounds() const override { return Bounds{Vec3(-100.0f), Vec3(100.0f)}; }
    void Submit(IMeshSink& sink) override { tiles.Submit(sink, transform); }
};

/// Real pixels of level squares, seen straight down from 20 m. The sun shines toward +X at 45 degrees.
class FrameTest : public EngineTest {
protected:
    FrameTest()
    {
        Screen::SetSize(160, 160);
        Spawn(R"({"Lighting": {"sunPitch": 45, "sunYaw": 90}})");
    }

    static MeshRenderer& Show(const Ref<Mesh>& mesh, Vec3 position)
    {
        MeshRenderer& renderer = SceneObject::Create("Shown").Add<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.Host().SetPosition(position);
        return renderer;
    }

    static MeshRenderer& AddSquare(Vec3 center, float side, Color color)
    {
        const float half = side * 0.5f;
        const Ref<Mesh> mesh = Make<Mesh>();
        mesh->AddFace({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, color);
        return Show(mesh, center);
    }

    [[nodiscard]] Color PixelAt(Vec3 world) const
    {
        const Vec3 screen = _camera.WorldToScreen(world);
        return Graphics::Capture().At(FloorToInt(screen.x), Screen::Height() - 1 - FloorToInt(screen.y));
    }

    /// Red chequers on a grey square, drawn from a whole mesh that is then hidden: what a mesh that is kept another way
    /// must show in its place.
    static Bitmap RedChequersOnGrey();

    /// Runs frames until every mesh that waits to be drawn has its triangles packed.
    void WaitUntilPacked()
    {
        for (int frame = 0; frame < 1000 && MeshPacker::Get().IsPacking(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
        ASSERT_FALSE(MeshPacker::Get().IsPacking());
    }

    Camera& _camera = Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {}})").Get<Camera>();
};

TEST_F(FrameTest, DrawsThingsWhereTheCameraSaysTheyAreAtEveryQualityAndScale)
{
    AddSquare({4, 0, 3}, 2, Red);
    AddSquare({4, -1, 3}, 2, Green);
    AddSquare({-4, 0, 3}, 2, Blue).Host().SetLocalScale({-1, 1, 1});
    EXPECT_GT(_camera.WorldToScreen({4, 0, 3}).x, 80) << "X is to the right";
    EXPECT_THAT(_camera.ScreenToWorld(_camera.WorldToScreen({4, 0, 3})), IsNear(Vec3(4, 0, 3), 0.001f));

    for (const auto& [level, scale] : {std::pair(0, 1.0f), {0, 0.5f}, {1, 1.0f}, {2, 0.75f}}) {
        SCOPED_TRACE(fmt::format("quality {} at scale {}", level, scale));
        Graphics::SetQualityLevel(level);
        Graphics::SetRenderScale(scale);
        EXPECT_EQ(Hue(PixelAt({4, 0, 3})), 'r') << "the nearer square hides the other";
        EXPECT_EQ(Hue(PixelAt({-4, 0, 3})), 'b') << "a mirrored mesh keeps its front";
        EXPECT_EQ(Hue(PixelAt({4, 0, -3})), '-');
    }
}

TEST_F(FrameTest, CopiesOfOneMeshDrawnOneAfterAnotherEachKeepTheirPlaceAndFront)
{
    // Mirrored and not in turn, so that each copy takes a call of its own straight after the one before.
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->AddFace({{-0.5f, 0, -1}, {-0.5f, 0, 1}, {0.5f, 0, 1}, {0.5f, 0, -1}}, Red);
    for (int copy = 0; copy < 5; ++copy) {
        MeshRenderer& renderer = SceneObject::Create("Copy").Add<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.Host().SetPosition({static_cast<float>(copy * 3 - 6), 0, 0});
        renderer.Host().SetLocalScale({copy % 2 == 0 ? 1.0f : -1.0f, 1, 1});
    }
    std::string seen;
    for (int x = -6; x <= 6; ++x) {
        seen += Hue(PixelAt({x, 0, 0.5f}));
    }
    EXPECT_EQ(seen, "r--r--r--r--r");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 5);
}

TEST_F(FrameTest, EachCopyOfAMeshIsDrawnWithItsOwnPlaceAndColourAsCopiesGoMoveAndComeBack)
{
    // One white mesh, each copy coloured by its material: a copy drawn with another's data shows in its place or
    // colour, and one drawn with what it had before shows where it was.
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->AddFace({{-0.5f, 0, -1}, {-0.5f, 0, 1}, {0.5f, 0, 1}, {0.5f, 0, -1}}, Color::White());
    std::vector<MeshRenderer*> copies;
    for (const auto& [x, color] : {std::pair(-6, Red), {-3, Green}, {0, Blue}, {3, Red}, {6, Green}}) {
        copies.push_back(&Show(mesh, {x, 0, 0}));
        copies.back()->GetMaterial().SetColor(MaterialProperty::BaseColor, color);
    }
    const auto row = [&] {
        RunFrames();
        std::string seen;
        for (int x = -6; x <= 6; ++x) {
            seen += Hue(PixelAt({x, 0, 0.5f}));
        }
        return seen;
    };
    EXPECT_EQ(row(), "r--g--b--r--g");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_EQ(row(), "r--g--b--r--g") << "the copies that it holds already";

    copies[0]->SetEnabled(false);
    copies[1]->SetEnabled(false);
    EXPECT_EQ(row(), "------b--r--g") << "fewer, and not the first ones";
    copies[3]->Host().SetPosition({-5, 0, 0});
    EXPECT_EQ(row(), "-r----b-----g") << "as many, one of them moved";
    copies[4]->GetMaterial().SetColor(MaterialProperty::BaseColor, Blue);
    EXPECT_EQ(row(), "-r----b-----b") << "as many, one of them another colour";
    copies[0]->SetEnabled(true);
    copies[1]->SetEnabled(true);
    EXPECT_EQ(row(), "rr-g--b-----b") << "more than it held";

    // Another mesh between two runs of this one: its bodies' copies and shadows' copies are sent in turn.
    AddSquare({0, 0.5f, 4}, 1, Red);
    copies[2]->Host().SetPosition({0, 1, 0});
    EXPECT_EQ(row(), "rr-g--b-----b");
    EXPECT_EQ(Hue(PixelAt({0, 0.5f, 4})), 'r');
}

TEST_F(FrameTest, SmoothsEdgesAboveTheLowestQuality)
{
    AddSquare({}, 40, Color::Black());
    AddSquare({0, 0.01f, 0}, 6, Red).Host().SetRotation(AngleAxis(20, Axis::Up));
    const auto blendedPixels = [](int level) {
        Graphics::SetQualityLevel(level);
        const Bitmap frame = Graphics::Capture();
        int count = 0;
        for (int pixel = 0; pixel < frame.Width() * frame.Height(); ++pixel) {
            const float red = frame.At(pixel % frame.Width(), pixel / frame.Width()).r;
            count += red > 0.15f && red < 0.6f;
        }
        return count;
    };
    EXPECT_EQ(blendedPixels(0), 0);
    EXPECT_GT(blendedPixels(1), 60);
    EXPECT_GT(blendedPixels(2), 60);
}

TEST_F(FrameTest, ThrowsShadowsAwayFromTheSunAlsoFromOutOfView)
{
    AddSquare({}, 40, Grey);
    AddSquare({0, 3, 0}, 2, Red);
    const MeshRenderer& unseen = AddSquare({-12, 7, 4}, 2, Red);
    ASSERT_FALSE(unseen.IsVisible());

    const float sunlit = PixelAt({-4, 0, -4}).r;
    EXPECT_LT(PixelAt({3, 0, 0}).r, sunlit - 0.1f);
    EXPECT_LT(PixelAt({-5, 0, 4}).r, sunlit - 0.1f);
    EXPECT_NEAR(PixelAt({-3, 0, 0}).r, sunlit, 0.02f);

    Graphics::SetKeyword("_DISABLE_SHADOWS", true);
    EXPECT_NEAR(PixelAt({3, 0, 0}).r, sunlit, 0.02f);
}

TEST_F(FrameTest, ATwoSidedPartIsDrawnAndThrowsItsShadowAlsoSeenFromBehind)
{
    AddSquare({}, 40, Grey);
    // Facing the ground, 3 m above it: the camera and the sun see only its back.
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->AddFace({{1, 3, -1}, {1, 3, 1}, {-1, 3, 1}, {-1, 3, -1}}, Red);
    SceneObject::Create("Underside").Add<MeshRenderer>().SetMesh(mesh);
    const float sunlit = PixelAt({-4, 0, -4}).r;
    const Vec3 inItsShadow{3, 0, 0};
    EXPECT_NE(Hue(PixelAt({0, 3, 0})), 'r');
    EXPECT_NEAR(PixelAt(inItsShadow).r, sunlit, 0.02f);

    mesh->SetTwoSided(Surface::Opaque);
    EXPECT_EQ(Hue(PixelAt({0, 3, 0})), 'r');
    EXPECT_LT(PixelAt(inItsShadow).r, sunlit - 0.1f);
}

TEST_F(FrameTest, LeavesOutOfTheSunsMapWhatShadowsOnlyGroundOutOfView)
{
    AddSquare({}, 40, Grey);
    AddSquare({0, 3, 0}, 2, Red);
    const auto shadowTriangles = [] {
        static_cast<void>(Graphics::Capture());
        return Graphics::LastFrame().shadowTriangles;
    };
    const int inView = shadowTriangles();

    // Beyond the edge away from the sun, its shadow falls further out still.
    const MeshRenderer& beyond = AddSquare({10, 1, 0}, 2, Red);
    EXPECT_EQ(shadowTriangles(), inView);
    // Out of view toward the sun, its shadow falls into view.
    const MeshRenderer& sunward = AddSquare({-11, 6, 0}, 2, Red);
    EXPECT_EQ(shadowTriangles(), inView + 2);
    EXPECT_FALSE(beyond.IsVisible());
    EXPECT_FALSE(sunward.IsVisible());
}

TEST_F(FrameTest, FlashesOneCopyOfAMeshWithoutAnotherDrawCall)
{
    MeshRenderer& plain = AddSquare({-3, 0, 0}, 2, Red);
    MeshRenderer& flashing = AddSquare({3, 0, 0}, 2, Red);
    flashing.SetMesh(plain.GetMesh());
    flashing.GetMaterial().SetColor("_Color_To_Interpolate", Green);
    flashing.GetMaterial().SetFloat("_Color_Interpolation", 0.9f);

    EXPECT_EQ(Hue(PixelAt({-3, 0, 0})), 'r');
    EXPECT_EQ(Hue(PixelAt({3, 0, 0})), 'g');
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_THROW(flashing.GetMaterial().SetFloat("_Misspelt", 1), std::invalid_argument);
}

TEST_F(FrameTest, TintsTheWorldOnlyWhileTheKeywordIsOnAndLampsLightWhatIsNear)
{
    AddSquare({}, 1, Grey);
    Graphics::SetGlobalColor("_GLOBAL_TINT", Blue);
    EXPECT_EQ(Hue(PixelAt({})), '-');
    Graphics::SetKeyword("_USE_GLOBAL_TINT", true);
    EXPECT_EQ(Hue(PixelAt({})), 'b');

    SceneObject& lamp = Spawn(R"({"position": [0, 1, 0], "PointLight": {"color": "#FF0000", "range": 4}})");
    EXPECT_GT(PixelAt({}).r, 0.5f);
    lamp.SetPosition({5, 1, 0});
    EXPECT_LT(PixelAt({}).r, 0.05f);
}

TEST_F(FrameTest, ShowsAFigureThroughObstaclesWhileTheFeatureIsOn)
{
    AddSquare({0, 4, 0}, 8, Blue);
    MeshRenderer& hidden = AddSquare({3, 0, 0}, 2, Red);
    Spawn(R"({"MeshRenderer": {"showsThroughObstacles": true}})").Get<MeshRenderer>().SetMesh(hidden.GetMesh());

    EXPECT_GT(PixelAt({}).g, 0.3f);
    EXPECT_EQ(Hue(PixelAt({3, 0, 0})), 'b');
    ASSERT_TRUE(Graphics::SetFeatureActive("CharacterBehind", false));
    EXPECT_EQ(Hue(PixelAt({})), 'b');
    EXPECT_FALSE(Graphics::SetFeatureActive("Unknown", true));
}

TEST_F(FrameTest, APosedFigureIsDrawnItsShadowThrownAndItsSilhouetteShownWhereItsJointsAre)
{
    AddSquare({}, 40, Grey);
    const Color ground = PixelAt({0, 3, -3.5f});
    SceneObject& hero =
        Spawn(R"({"Model": {"model": "models/people/hero", "showsThroughObstacles": true}, "scale": 2.5})");
    SceneObject& hips = *hero.Get<Model>().FindNode("Hips");
    hips.SetPosition(hips.Position() + Vec3(0, 0, -3.5f));
    const float sunlit = PixelAt({-5, 0, 5}).r;

    EXPECT_NE(PixelAt({0, 3, -3.5f}), ground);
    EXPECT_NEAR(PixelAt({0, 3, 0}).r, sunlit, 0.02f) << "nothing where it stood";
    EXPECT_LT(PixelAt({2.5f, 0, -3.5f}).r, sunlit - 0.1f);
    EXPECT_NEAR(PixelAt({2.5f, 0, 0}).r, sunlit, 0.02f) << "no shadow where it stood";

    AddSquare({0, 6, -3.5f}, 4, Blue);
    EXPECT_GT(PixelAt({0, 3, -3.5f}).g, 0.3f);
    EXPECT_EQ(Hue(PixelAt({1.7f, 6, -1.8f})), 'b');
}

TEST_F(FrameTest, AFigureShowsThroughABulkyBodyRightInFrontOfItAndNotThroughAnythingElseThere)
{
    // Half a metre above two figures: a body on the left, and something else on the right.
    const Ref<Mesh> figure = AddSquare({0, -5, 0}, 2, Red).GetMesh();
    const Ref<Mesh> cover = AddSquare({0, -5, 0}, 3, Blue).GetMesh();
    for (const float x : {-3.0f, 3.0f}) {
        Spawn(fmt::format(R"({{"position": [{}, 0, 0], "MeshRenderer": {{"showsThroughObstacles": true}}}})", x))
            .Get<MeshRenderer>()
            .SetMesh(figure);
        Spawn(fmt::format(R"({{"position": [{}, 0.5, 0], "MeshRenderer": {{"isBulky": {}}}}})", x, x < 0.0f))
            .Get<MeshRenderer>()
            .SetMesh(cover);
    }

    EXPECT_GT(PixelAt({-3, 0, 0}).g, 0.3f);
    EXPECT_EQ(Hue(PixelAt({3, 0, 0})), 'b');
}

TEST_F(FrameTest, MergedDecorationCostsOneCallAndStillFollowsChanges)
{
    SceneObject& area = Spawn(R"({"StillDecoration": {}, "children": [
        {"Model": "models/kit/crate", "position": [1, 0, 1]}, {"Model": "models/kit/barrel", "position": [4, 0, 1]},
        {"Model": "models/kit/rock", "position": [1, 0, 4]}]})");
    const Color empty = PixelAt({-4, 0, -4});
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_NE(PixelAt({1, 0.5f, 1}), empty);

    area.Child(0).SetActive(false);
    area.Child(1).Get<Model>().GetMaterial().SetColor("_BaseColor", Red);
    EXPECT_EQ(PixelAt({1, 0.5f, 1}), empty);
    EXPECT_EQ(PixelAt({4, 0.5f, 1}).b, 0.0f);
    EXPECT_NE(PixelAt({1, 0.3f, 4}), empty);
}

TEST_F(FrameTest, AStillModelPassedOverWithItsBlockStillThrowsItsShadowIntoViewAndIsFoundWhereverItMoves)
{
    AddSquare({}, 40, Grey);
    // Out of view toward the sun, and alone in its block, it is tall enough for its shadow to reach into view.
    const Model& tower = Spawn(R"({"Model": "models/kit/crate", "position": [-13, 0, 0], "scale": 6})").Get<Model>();
    const float sunlit = PixelAt({4, 0, -4}).r;
    ASSERT_TRUE(tower.Block());
    EXPECT_FALSE(tower.IsVisible());
    EXPECT_LT(PixelAt({-6, 0, 0}).r, sunlit - 0.1f);

    // Kept in a block far out of view, it is carried into view by its cart, and found there at once, and again once
    // it has settled into the block where it stands now.
    SceneObject& cart = Spawn(R"({"position": [40, 0, 40], "children": [{"Model": "models/kit/crate"}]})");
    const Model& crate = cart.Child(0).Get<Model>();
    const Color ground = PixelAt({3, 0, 3});
    ASSERT_TRUE(crate.Block());
    const int farBlock = *crate.Block();
    cart.SetPosition({3, 0, 3});
    EXPECT_NE(PixelAt({3, 0, 3}), ground);
    RunFrames(60);
    EXPECT_NE(PixelAt({3, 0, 3}), ground);
    ASSERT_TRUE(crate.Block());
    EXPECT_NE(*crate.Block(), farBlock);
}

TEST_F(FrameTest, AMeshThatLetGoOfItsTrianglesIsDrawnFromTheGpuAloneUntilItIsCleared)
{
    Mesh& mesh = *AddSquare({4, 0, 3}, 2, Red).GetMesh();
    mesh.LetGoOnceSent();
    const Bounds bounds = mesh.LocalBounds();
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Hue(PixelAt({4, 0, 3})), 'r') << frame;
        RunFrames();
    }
    EXPECT_FALSE(mesh.IsEmpty());
    EXPECT_EQ(mesh.LocalBounds().min, bounds.min);
    EXPECT_EQ(mesh.LocalBounds().max, bounds.max);
    EXPECT_THROW(static_cast<void>(mesh.Vertices()), std::logic_error);
    EXPECT_THROW(mesh.AddVertex({}), std::logic_error);

    mesh.Clear();
    mesh.AddFace({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, Green);
    EXPECT_EQ(Hue(PixelAt({4, 0, 3})), 'g');
}

/// What the heap has handed out, in bytes; 0 where that can't be told.
double HeapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#else
    return 0.0;
#endif
}

/// Small squares in colours that change from one to the next, over a square of that side.
Ref<Mesh> Chequers(float side, Color color)
{
    constexpr int Squares = 120;
    const float step = side / Squares;
    const Ref<Mesh> mesh = Make<Mesh>();
    for (int row = 0; row < Squares; ++row) {
        for (int column = 0; column < Squares; ++column) {
            const Vec3 corner(
                static_cast<float>(column) * step - side / 2, 0, static_cast<float>(row) * step - side / 2);
            const float shade = 0.5f + 0.5f * static_cast<float>((row * 7 + column * 3) % 11) / 10.0f;
            mesh->AddFace({corner, corner + Vec3(0, 0, step), corner + Vec3(step, 0, step), corner + Vec3(step, 0, 0)},
                Color(color.r * shade, color.g * shade, color.b * shade));
        }
    }
    return mesh;
}

Bitmap FrameTest::RedChequersOnGrey()
{
    AddSquare({}, 40, Grey);
    MeshRenderer& whole = Show(Chequers(8, Red), {0, 0.01f, 0});
    Bitmap expected = Graphics::Capture();
    whole.Host().SetActive(false);
    return expected;
}

TEST_F(FrameTest, AMeshThatWaitsOutOfViewToBeDrawnIsKeptPackedAndShowsAsItWouldHaveOnceInView)
{
    // What the frame has already drawn of its kind is not drawn ahead again, so the mesh waits until it is in view.
    const Bitmap expected = RedChequersOnGrey();

    const Ref<Mesh> waiting = Chequers(8, Red);
    MeshRenderer& renderer = Show(waiting, {60, 0.01f, 0});
    const double triangles = static_cast<double>(waiting->Vertices().size_bytes() + waiting->Indices().size_bytes());
    static_cast<void>(Graphics::Capture());
    const double before = HeapInUse();
    waiting->LetGoOnceSent(Mesh::Waiting::Packed);
    RunFrames();
    WaitUntilPacked();
    EXPECT_LT(HeapInUse(), before - triangles / 2) << "packed, it keeps less than half of its room";
    EXPECT_FALSE(waiting->IsEmpty());
    EXPECT_THROW(static_cast<void>(waiting->Vertices()), std::logic_error);
    EXPECT_THROW(waiting->AddVertex({}), std::logic_error);

    renderer.Host().SetPosition({0, 0.01f, 0});
    const Bitmap seen = Graphics::Capture();
    EXPECT_TRUE(std::ranges::equal(seen.Bytes(), expected.Bytes()))
        << "unpacked, it draws every pixel as the whole mesh did";
    RunFrames();
    EXPECT_EQ(Graphics::Capture().At(80, 80), seen.At(80, 80)) << "and it is drawn from the GPU alone from then on";
}

TEST_F(FrameTest, MeshesHandedToBePackedAtOnceShowAsTheyWouldWholeInThatFrameAndLater)
{
    const Bitmap expected = RedChequersOnGrey();

    // As a landscape merged in a scene's first drawn frame: one mesh in view, one beside it.
    const Ref<Mesh> drawn = Chequers(8, Red);
    const Ref<Mesh> waiting = Chequers(8, Green);
    MeshRenderer& drawnRenderer = Show(drawn, {0, 0.01f, 0});
    MeshRenderer& waitingRenderer = Show(waiting, {60, 0.01f, 0});
    for (const Ref<Mesh>& mesh : {drawn, waiting}) {
        mesh->LetGoOnceSent(Mesh::Waiting::Packed);
    }
    MeshPacker::Get().PackNow();
    EXPECT_THROW(static_cast<void>(waiting->Vertices()), std::logic_error)
        << "handed to be packed before the frame ends";
    const Bitmap seen = Graphics::Capture();
    EXPECT_TRUE(std::ranges::equal(seen.Bytes(), expected.Bytes()))
        << "the one in view waits for its packing, and draws every pixel as the whole mesh did";

    WaitUntilPacked();
    drawnRenderer.Host().SetPosition({-60, 0.01f, 0});
    waitingRenderer.Host().SetPosition({0, 0.01f, 0});
    EXPECT_EQ(Hue(PixelAt({0, 0, 0})), 'g') << "and the other shows once it comes into view";
}

TEST_F(FrameTest, AMeshDrawnClearedOrGoneWhileItsTrianglesAreBeingPackedShowsWhatItHoldsThen)
{
    AddSquare({}, 40, Grey);
    static_cast<void>(Graphics::Capture());
    // Large enough that the packing is mostly still under way when they are drawn.
    const Ref<Mesh> drawn = Chequers(6, Red);
    const Ref<Mesh> cleared = Chequers(6, Green);
    Ref<Mesh> gone = Chequers(6, Green);
    MeshRenderer& drawnRenderer = Show(drawn, {60, 0.01f, 0});
    MeshRenderer& clearedRenderer = Show(cleared, {70, 0.01f, 0});
    MeshRenderer& goneRenderer = Show(gone, {80, 0.01f, 0});
    for (const Ref<Mesh>& mesh : {drawn, cleared, gone}) {
        mesh->LetGoOnceSent(Mesh::Waiting::Packed);
    }
    static_cast<void>(Graphics::Capture());
    RunFrames();

    cleared->Clear();
    cleared->AddFace({{-3, 0, -3}, {-3, 0, 3}, {3, 0, 3}, {3, 0, -3}}, Blue);
    goneRenderer.Host().Destroy();
    gone = nullptr;
    drawnRenderer.Host().SetPosition({-4, 0.01f, 0});
    clearedRenderer.Host().SetPosition({4, 0.01f, 0});
    EXPECT_EQ(Hue(PixelAt({-4, 0, 0})), 'r');
    EXPECT_EQ(Hue(PixelAt({4, 0, 0})), 'b');

    WaitUntilPacked();
    EXPECT_EQ(Hue(PixelAt({-4, 0, 0})), 'r');
    EXPECT_EQ(Hue(PixelAt({4, 0, 0})), 'b') << "what was packed before it was cleared does not come back";
}

#ifdef __GLIBC__
TEST_F(FrameTest, MergedTilesGiveBackTheRoomOfTheirTrianglesOnceTheGpuHasThem)
{
    // The programs are made, and the driver's own room taken, before anything is counted.
    AddSquare({-4, 0, -4}, 1, Green);
    EXPECT_EQ(Hue(PixelAt({-4, 0, -4})), 'g');
    const double before = HeapInUse();
    TiledRenderer& tiled = SceneObject::Create("Tiled").Add<TiledRenderer>();
    // Little squares all over four tiles, so that every cell of them holds some.
    const Ref<Mesh> squares = Make<Mesh>();
    for (int row = 0; row < 200; ++row) {
        for (int column = 0; column < 200; ++column) {
            const Vec3 corner(static_cast<float>(column) * 0.08f - 8.0f, 0.0f, static_cast<float>(row) * 0.08f - 8.0f);
            squares->AddFace(
                {corner, corner + Vec3(0, 0, 0.05f), corner + Vec3(0.05f, 0, 0.05f), corner + Vec3(0.05f, 0, 0)}, Red);
        }
    }
    const double triangles = static_cast<double>(squares->Vertices().size_bytes() + squares->Indices().size_bytes());
    tiled.tiles.Add(*squares, Mat4(1.0f));
    squares->Free();
    tiled.tiles.LetGoOnceSent();
    EXPECT_EQ(Hue(PixelAt({0.02f, 0, 0.02f})), 'r');
    RunFrames();

    // The cells were let go as they were joined into tiles, and the tiles as they went to the GPU: what stays is at
    // most the GPU's own copy, where the driver keeps it on the heap.
    EXPECT_LT(HeapInUse() - before, triangles * 1.5);
}
#endif

TEST_F(FrameTest, DrawsLinesTrailsAndParticles)
{
    auto& line = Spawn(R"({"LineRenderer": {"points": [[-5, 0, 5], [5, 0, 5]], "width": 1, "color": "#FF0000"}})")
                     .Get<LineRenderer>();
    Spawn(R"({"ParticleSystem": {"shape": "Disc", "burst": 1, "size": 2, "color": "#00FF00"}})");
    SceneObject& comet = Spawn(R"({"TrailRenderer": {"seconds": 0.5, "width": 1, "color": "#0000FF"}})");
    for (int x = -5; x <= 5; ++x) {
        comet.SetPosition({x, 0, -5});
        RunFrames();
    }
    EXPECT_EQ(Hue(PixelAt({2, 0, 5})), 'r');
    EXPECT_EQ(Hue(PixelAt({})), 'g');
    EXPECT_EQ(Hue(PixelAt({0, 0, -5})), 'b');

    // As many points as before, moved: the line is drawn where they are now, and no longer where they were.
    const Vec3 moved[] = {{-5, 0, 3}, {5, 0, 3}};
    line.SetPoints(moved);
    RunFrames();
    EXPECT_EQ(Hue(PixelAt({2, 0, 3})), 'r');
    EXPECT_EQ(Hue(PixelAt({2, 0, 5})), '-');

    RunSeconds(1.1f);
    EXPECT_EQ(Hue(PixelAt({})), '-');
    EXPECT_EQ(Hue(PixelAt({0, 0, -5})), '-');
}

TEST_F(FrameTest, AnEmittersParticlesAreDrawnAsLargeAsItsObjectIsScaledAlsoWhenItIsMirrored)
{
    // A disc two metres across, which its opaque middle fills out to 0.85 m, at every scale and mirror.
    const struct {
        const char* scale;
        char middle;
        char aside;
    } cases[] = {
        {"[1, 1, 1]", 'g', '-'},
        {"[2, 2, 2]", 'g', 'g'},
        {"[-1, 1, 1]", 'g', '-'},
        {"[1, 1, -1]", 'g', '-'},
        {"[-2, 2, 2]", 'g', 'g'},
    };
    for (const auto& [scale, middle, aside] : cases) {
        for (const char* space : {"false", "true"}) {
            SceneObject& effect = Spawn(fmt::format(R"({{"scale": {}, "ParticleSystem": {{"shape": "Disc", "burst": 1,
                "size": 2, "color": "#00FF00", "followsObject": {}}}}})",
                scale, space));
            RunFrames();
            EXPECT_EQ(Hue(PixelAt({})), middle) << scale << ", following its object: " << space;
            EXPECT_EQ(Hue(PixelAt({1.4f, 0, 0})), aside) << scale << ", following its object: " << space;
            effect.Destroy();
        }
    }
}

TEST_F(FrameTest, ALineShowsItsWidthAndColoursAsTheyAreNowAndIsCulledByThem)
{
    const auto isInView = [&](float z) {
        const float y = _camera.WorldToScreen({0, 0, z}).y;
        return y >= 0.0f && y < static_cast<float>(Screen::Height());
    };
    float edge = 0.0f;
    while (isInView(edge + 0.25f)) {
        edge += 0.25f;
    }
    auto& line = Spawn(R"({"LineRenderer": {"points": [[-5, 0, 0], [5, 0, 0]], "width": 1, "color": "#FF0000"}})")
                     .Get<LineRenderer>();
    EXPECT_EQ(Hue(PixelAt({2, 0, 0})), 'r');
    EXPECT_EQ(Hue(PixelAt({2, 0, 1.5f})), '-');
    line.SetWidth(4.0f);
    EXPECT_EQ(Hue(PixelAt({2, 0, 1.5f})), 'r') << "as wide as it is now";
    line.SetGradient({{Blue}});
    EXPECT_EQ(Hue(PixelAt({2, 0, 1.5f})), 'b') << "in its colours now";

    // Beyond the edge of the view, and then wide enough to reach into it.
    const Vec3 beyond[] = {{-5, 0, edge + 2.0f}, {5, 0, edge + 2.0f}};
    line.SetPoints(beyond);
    line.SetWidth(1.0f);
    EXPECT_EQ(Hue(PixelAt({2, 0, edge - 0.5f})), '-');
    line.SetWidth(6.0f);
    EXPECT_EQ(Hue(PixelAt({2, 0, edge - 0.5f})), 'b');
}

TEST_F(FrameTest, AStreamThatWaitedOutOfViewComesBackBurningAndIsDrawnOnce)
{
    const struct {
        const char* way;
        void (*bring)(Camera& camera, SceneObject& stream);
    } ways[] = {
        {"it is carried into view", [](Camera&, SceneObject& stream) { stream.SetPosition({}); }},
        {"the camera comes to it",
            [](Camera& camera, SceneObject&) {
                camera.Host().SetPosition({60, 20, 0});
            }},
    };
    for (const auto& [way, bring] : ways) {
        _camera.Host().SetPosition({0, 20, 0});
        SceneObject& stream = Spawn(R"({"position": [60, 0, 0], "ParticleSystem": {"shape": "Square", "rate": 20,
            "life": 1, "size": 0.5, "color": "#00FF00"}})");
        const ParticleSystem& emitter = stream.Get<ParticleSystem>();
        RunSeconds(2.0f);
        ASSERT_TRUE(emitter.Block()) << way;
        static_cast<void>(Graphics::Capture());
        EXPECT_EQ(Graphics::LastFrame().triangles, 0) << way;

        bring(_camera, stream);
        RunFrames();
        EXPECT_FALSE(emitter.Block()) << way;
        EXPECT_NEAR(emitter.ParticleCount(), 20, 2) << way;
        EXPECT_EQ(Hue(PixelAt(stream.Position())), 'g') << way;
        // A square is four quads, a band to each side.
        EXPECT_EQ(Graphics::LastFrame().triangles, emitter.ParticleCount() * 8) << way;
        stream.Destroy();
    }
}

TEST_F(FrameTest, AJoinerDrawsItsMembersWhereEachWouldBeInOneCallWithItsOwnMaterial)
{
    constexpr int Strands = 5;
    std::vector<LineRenderer*> strands;
    for (int strand = 0; strand < Strands; ++strand) {
        strands.push_back(&Spawn(fmt::format(R"({{"LineRenderer": {{"points": [[{0}, 0, -6], [{0}, 0, 6]],
            "width": 0.8, "color": "#FF0000", "surface": "Opaque"}}}})",
                                     strand * 2 - 4))
                               .Get<LineRenderer>());
    }
    const auto hues = [&] {
        std::string seen;
        for (int x = -5; x <= 5; ++x) {
            seen += Hue(PixelAt({x, 0, 2}));
        }
        return seen;
    };
    const std::string alone = hues();
    ASSERT_EQ(alone, "-r-r-r-r-r-");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, Strands);

    MeshJoiner& joiner = Spawn(R"({"MeshJoiner": {}})").Get<MeshJoiner>();
    for (LineRenderer* strand : strands) {
        joiner.Join(*strand);
    }
    EXPECT_EQ(hues(), alone);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    joiner.GetMaterial().SetColor(MaterialProperty::BaseColor, Color{0.0f, 0.0f, 1.0f});
    EXPECT_EQ(hues(), "-----------") << "drawn with the joiner's material, red times blue";

    // A strand that leaves, or goes, is drawn alone again, or not at all; one that is disabled is not drawn.
    joiner.Leave(*strands[0]);
    strands[1]->Host().Destroy();
    strands[2]->SetEnabled(false);
    joiner.GetMaterial().SetColor(MaterialProperty::BaseColor, Color::White());
    RunFrames();
    EXPECT_EQ(hues(), "-r-----r-r-");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
    joiner.Host().Destroy();
    RunFrames();
    EXPECT_EQ(hues(), "-r-----r-r-") << "a joiner that goes lets its members be drawn alone";
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
}

TEST_F(FrameTest, AJoinerLeavesOutOnlyTheMembersThatNeitherShowNorShadowTheView)
{
    AddSquare({}, 40, Grey);
    const auto strand = [&](Vec3 from, Vec3 to) -> LineRenderer& {
        return Spawn(fmt::format(R"({{"LineRenderer": {{"points": [[{}, {}, {}], [{}, {}, {}]], "width": 2,
            "color": "#FF0000", "surface": "Opaque"}}}})",
                         from.x, from.y, from.z, to.x, to.y, to.z))
            .Get<LineRenderer>();
    };
    LineRenderer& seen = strand({0, 1, -3}, {0, 1, 3});
    // Out of view toward the sun, its shadow falls into view; beyond the edge away from the sun, out of it.
    LineRenderer& sunward = strand({-11, 6, -3}, {-11, 6, 3});
    LineRenderer& beyond = strand({10, 1, -3}, {10, 1, 3});
    static_cast<void>(Graphics::Capture());
    const int ground = 2;
    const int oneStrand = Graphics::LastFrame().triangles - ground;
    const int shadowsAlone = Graphics::LastFrame().shadowTriangles;
    const float sunlit = PixelAt({-4, 0, -6}).r;
    ASSERT_GT(oneStrand, 0);
    ASSERT_LT(PixelAt({-5, 0, 0}).r, sunlit - 0.1f);

    MeshJoiner& joiner = Spawn(R"({"MeshJoiner": {}})").Get<MeshJoiner>();
    for (LineRenderer* member : {&seen, &sunward, &beyond}) {
        joiner.Join(*member);
    }
    EXPECT_EQ(Hue(PixelAt({0, 1, 0})), 'r');
    EXPECT_LT(PixelAt({-5, 0, 0}).r, sunlit - 0.1f) << "the shadow of a member out of view";
    EXPECT_EQ(Graphics::LastFrame().triangles, ground + 2 * oneStrand) << "the one beyond is left out";
    EXPECT_EQ(Graphics::LastFrame().shadowTriangles, shadowsAlone) << "nothing is in the sun's map twice";

    // Once it comes into view, it shows.
    const std::array<Vec3, 2> inView{Vec3(4, 1, -3), Vec3(4, 1, 3)};
    beyond.SetPoints(inView);
    EXPECT_EQ(Hue(PixelAt({4, 1, 0})), 'r');
    EXPECT_EQ(Graphics::LastFrame().triangles, ground + 3 * oneStrand);
}

TEST_F(FrameTest, AJoinerDrawsEachMemberOnceAndItsShadowWhereItIsNowFrameAfterFrame)
{
    AddSquare({}, 40, Grey);
    const auto strand = [&](float x) -> LineRenderer& {
        return Spawn(fmt::format(R"({{"LineRenderer": {{"points": [[{0}, 2, -3], [{0}, 2, 0], [{0}, 2, 3]],
            "width": 1.5, "color": "#FF0000", "surface": "Opaque"}}}})",
                         x))
            .Get<LineRenderer>();
    };
    LineRenderer& moving = strand(-4.0f);
    LineRenderer& still = strand(1.0f);
    // A fan of four quarters around its middle, of which two show at a time.
    const Ref<Mesh> fan = Make<Mesh>();
    const auto showQuarters = [&](std::array<uint32_t, 6> corners) {
        fan->Clear();
        for (const Vec3& place : {Vec3(5, 1, 0), Vec3(4, 1, -1), Vec3(4, 1, 1), Vec3(6, 1, 1), Vec3(6, 1, -1)}) {
            fan->AddVertex({.position = place, .color = Pack(Red)});
        }
        fan->AddTriangle(corners[0], corners[1], corners[2]);
        fan->AddTriangle(corners[3], corners[4], corners[5]);
    };
    showQuarters({0, 1, 2, 0, 3, 4});
    MeshRenderer& quarters = Show(fan, {});
    const float sunlit = PixelAt({0, 0, 5}).r;
    const int ground = 2;
    const int alone = Graphics::LastFrame().triangles - ground;
    // Two triangles for each segment of the moving strand beyond its first two.
    int longer = 0;
    const int shadowsAlone = Graphics::LastFrame().shadowTriangles;

    MeshJoiner& joiner = Spawn(R"({"MeshJoiner": {}})").Get<MeshJoiner>();
    for (Renderer* member : std::initializer_list<Renderer*>{&moving, &still, &quarters}) {
        joiner.Join(*member);
    }
    // The sun shines toward +X at 45 degrees, so what stands 2 m high throws its shadow 2 m on.
    const auto expectStrandAt = [&](float x) {
        EXPECT_EQ(Hue(PixelAt({x, 2, 0})), 'r');
        EXPECT_LT(PixelAt({x + 2, 0, 0}).r, sunlit - 0.1f) << "its shadow";
        EXPECT_EQ(Graphics::LastFrame().triangles, ground + alone + longer) << "each member once";
        EXPECT_EQ(Graphics::LastFrame().shadowTriangles, shadowsAlone + longer);
    };
    expectStrandAt(-4.0f);
    expectStrandAt(1.0f);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);

    // It moves in each frame, with as many points or more, and nothing of it stays where it was.
    float previous = -4.0f;
    for (const auto& [x, points] : {std::pair(-5.5f, 3), {-4.0f, 3}, {-2.5f, 4}, {-4.0f, 4}}) {
        SCOPED_TRACE(fmt::format("at {} with {} points", x, points));
        std::vector<Vec3> line;
        for (int point = 0; point < points; ++point) {
            line.emplace_back(x, 2.0f, -3.0f + 6.0f * static_cast<float>(point) / static_cast<float>(points - 1));
        }
        moving.SetPoints(line);
        longer = 2 * (points - 3);
        expectStrandAt(x);
        EXPECT_NE(Hue(PixelAt({previous, 2, 0})), 'r') << "where it stood a frame before";
        previous = x;
    }

    // A member whose triangles change while its vertices stay shows them as they are now.
    EXPECT_EQ(Hue(PixelAt({4.4f, 1, 0})), 'r');
    EXPECT_NE(Hue(PixelAt({5, 1, 0.6f})), 'r');
    showQuarters({0, 2, 3, 0, 4, 1});
    EXPECT_NE(Hue(PixelAt({4.4f, 1, 0})), 'r');
    EXPECT_EQ(Hue(PixelAt({5, 1, 0.6f})), 'r');
    EXPECT_EQ(Graphics::LastFrame().triangles, ground + alone + longer);
}

TEST_F(FrameTest, DrawsAFigureBetweenCanvases)
{
    Spawn(R"({"Canvas": 0, "children": [
        {"Canvas": 5, "Rect": "fill", "Image": {"color": "#0000FF"}, "children": [
            {"Model": {"model": "models/kit/crate", "material": {"blendColor": "#FF0000", "blend": 1}},
             "position": [0, -450, 0], "scale": 1000}]},
        {"Canvas": 10, "Rect": "center 200x200", "Image": {"color": "#00FF00"}}]})");
    RunFrames();
    for (const int level : {0, 2}) {
        Graphics::SetQualityLevel(level);
        const Bitmap frame = Graphics::Capture();
        EXPECT_EQ(std::string({Hue(frame.At(80, 80)), Hue(frame.At(60, 80)), Hue(frame.At(10, 80))}), "grb") << level;
    }
}

TEST_F(FrameTest, DrawsAWindowFarLargerThanAnyScreenAtEveryQuality)
{
    AddSquare({}, 4, Red);
    // A figure that fills the screen asks for a picture twice the window's size.
    Spawn(R"({"Canvas": 0, "Rect": "fill", "children": [
        {"Model": {"model": "models/kit/crate"}, "position": [0, -450, 0], "scale": 4000}]})");
    for (const auto& [width, height] : {std::pair(16383, 16383), {30000, 240}}) {
        Screen::SetSize(width, height);
        RunFrames();
        for (const int level : {0, 1, 2}) {
            Graphics::SetQualityLevel(level);
            EXPECT_NO_THROW(Graphics::Draw()) << width << " x " << height << " at quality " << level;
        }
    }
}

TEST_F(FrameTest, AStackedCameraDrawsItsLayersOverTheWorld)
{
    AddSquare({0, 2, 0}, 4, Red);
    AddSquare({}, 4, Green).Host().SetLayer(Layer::Named("Preview"));
    SceneObject& overlay = Spawn(R"({"Camera": {"isOverlay": true, "layers": ["Preview"]}})", &_camera.Host());
    EXPECT_EQ(Hue(PixelAt({})), 'r');
    _camera.AddToStack(overlay.Get<Camera>());
    EXPECT_EQ(Hue(PixelAt({})), 'g');
}

TEST_F(FrameTest, KnowsWhatIsVisibleWithoutDrawing)
{
    MeshRenderer& square = AddSquare({12, 0, 0}, 2, Red);
    EXPECT_FALSE(square.IsVisible());
    Screen::SetSize(320, 160);
    EXPECT_TRUE(square.IsVisible());
    square.SetEnabled(false);
    EXPECT_FALSE(square.IsVisible());
    square.SetEnabled(true);
    square.Host().SetPosition({0, 25, 0});
    EXPECT_FALSE(square.IsVisible()) << "behind the camera";
}

TEST_F(FrameTest, ATileSendsOnlyItsCellsInViewAndDrawsThoseSideBySideInOneCall)
{
    // Squares of a metre over the whole ground, seen from off a tile's corner so that the view's edges cut tiles.
    _camera.Host().SetPosition({6, 20, 5});
    TiledRenderer& ground = SceneObject::Create("Ground").Add<TiledRenderer>();
    const Ref<Mesh> square = Make<Mesh>();
    square->AddFace({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, Grey);
    constexpr int Reach = 40;
    for (int z = -Reach; z < Reach; ++z) {
        for (int x = -Reach; x < Reach; ++x) {
            ground.tiles.Add(*square, glm::translate(Mat4(1.0f), Vec3(x, 0, z)));
        }
    }
    static_cast<void>(Graphics::Capture());
    const FrameStatistics cost = Graphics::LastFrame();

    // The view's corners on the ground, and the tiles and cells that reach into that box.
    const Vec3 low = _camera.ScreenToWorld({0, 0, 20});
    const Vec3 high = _camera.ScreenToWorld({Screen::Width(), Screen::Height(), 20});
    const auto count = [&](float size) {
        const auto first = glm::floor(Vec2(std::min(low.x, high.x), std::min(low.z, high.z)) / size);
        const auto last = glm::floor(Vec2(std::max(low.x, high.x), std::max(low.z, high.z)) / size);
        return static_cast<int>((last.x - first.x + 1) * (last.y - first.y + 1));
    };
    constexpr float CellSize = TiledMesh::DefaultTileSize / TiledMesh::CellsPerSide;
    const int tiles = count(TiledMesh::DefaultTileSize);
    const int cells = count(CellSize);
    const int trianglesPerCell = static_cast<int>(2 * CellSize * CellSize);
    const int cellsPerTile = TiledMesh::CellsPerSide * TiledMesh::CellsPerSide;
    EXPECT_LE(cost.drawCalls, tiles);
    EXPECT_LT(cost.triangles, tiles * cellsPerTile * trianglesPerCell)
        << "the edges cut tiles, and their cells out of view stay";
    // The cells in view and those drawn along between them leave no hole anywhere in the picture.
    const Bitmap picture = Graphics::Capture();
    for (int y = 0; y < Screen::Height(); ++y) {
        for (int x = 0; x < Screen::Width(); ++x) {
            ASSERT_EQ(picture.At(x, y), picture.At(Screen::Width() / 2, Screen::Height() / 2)) << x << " " << y;
        }
    }
    constexpr int MostDrawnAlong = 96;
    EXPECT_LE(cost.triangles, cells * trianglesPerCell + cost.drawCalls * MostDrawnAlong)
        << "beyond the cells in view, a call draws only a few triangles between them";
}

TEST_F(FrameTest, ATilesCellsAndLayersInViewDrawWhatTheWholeMeshWouldForFewerTriangles)
{
    // A ramp that rises steeply out of view over the right edge, in squares of half a metre, the same whole and tiled.
    const float edge = _camera.ScreenToWorld({static_cast<float>(Screen::Width()), 0, 20}).x;
    const Ref<Mesh> ramp = Make<Mesh>();
    const auto heightAt = [&](float x) { return std::max(x - (edge - 2.0f), 0.0f) * 4.0f; };
    for (float z = -edge; z < edge; z += 0.5f) {
        for (float x = edge - 4.0f; x < edge + 1.0f; x += 0.5f) {
            const Color color =
                Unpack(Pack(Color{0.5f + 0.3f * std::sin(x * 3.0f), 0.4f, 0.5f + 0.3f * std::cos(z * 2.0f)}));
            ramp->AddFace({{x, heightAt(x), z}, {x, heightAt(x), z + 0.5f}, {x + 0.5f, heightAt(x + 0.5f), z + 0.5f},
                              {x + 0.5f, heightAt(x + 0.5f), z}},
                color);
        }
    }
    MeshRenderer& whole = SceneObject::Create("Whole").Add<MeshRenderer>();
    whole.SetMesh(ramp);
    const Bitmap wholePicture = Graphics::Capture();
    const int wholeTriangles = Graphics::LastFrame().triangles;
    whole.SetEnabled(false);
    TiledRenderer& tiled = SceneObject::Create("Tiled").Add<TiledRenderer>();
    tiled.tiles.Add(*ramp, Mat4(1.0f));
    const Bitmap tiledPicture = Graphics::Capture();

    EXPECT_LT(Graphics::LastFrame().triangles, wholeTriangles * 3 / 4)

        << "the layers that rise out of view stay";
    for (int y = 0; y < Screen::Height(); ++y) {
        for (int x = 0; x < Screen::Width(); ++x) {
            ASSERT_EQ(tiledPicture.At(x, y), wholePicture.At(x, y)) << x << " " << y;
        }
    }
}

TEST_F(FrameTest, ACellsPlaceWindsThroughItsSquareByNeighboursAndWholeBlocks)
{
    for (const int side : {2, 4, 8}) {
        std::vector<glm::ivec2> byPlace(static_cast<size_t>(side * side), glm::ivec2(-1));
        for (int z = 0; z < side; ++z) {
            for (int x = 0; x < side; ++x) {
                // Cells of the squares further on wind the same way.
                const int place = TiledMesh::WindingPlace(x, z, side);
                ASSERT_EQ(TiledMesh::WindingPlace(x - side, z + 3 * side, side), place);
                ASSERT_GE(place, 0);
                ASSERT_LT(place, side * side);
                ASSERT_EQ(byPlace[static_cast<size_t>(place)], glm::ivec2(-1)) << "two cells at one place";
                byPlace[static_cast<size_t>(place)] = {x, z};
            }
        }
        for (size_t place = 1; place < byPlace.size(); ++place) {
            const glm::ivec2 step = glm::abs(byPlace[place] - byPlace[place - 1]);
            EXPECT_EQ(step.x + step.y, 1) << side << ": from place " << place - 1 << " to " << place;
        }
        for (int block = 2; block <= side; block *= 2) {
            for (size_t first = 0; first < byPlace.size(); first += static_cast<size_t>(block * block)) {
                const glm::ivec2 corner = byPlace[first] / block;
                for (size_t place = first; place < first + static_cast<size_t>(block * block); ++place) {
                    EXPECT_EQ(byPlace[place] / block, corner) << side << ": block of " << block << " at " << first;
                }
            }
        }
    }
}

TEST_F(FrameTest, ACellOutOfViewStillShowsWhatReachesIntoViewAndThrowsItsShadowThere)
{
    AddSquare({}, 40, Grey);
    TiledRenderer& tiled = SceneObject::Create("Tiled").Add<TiledRenderer>();
    // A long sliver whose middle lies far out of view, with its tip in the middle of the view.
    const Ref<Mesh> sliver = Make<Mesh>();
    sliver->AddFace({{-4, 0.1f, 0}, {60, 0.1f, 30}, {60, 0.1f, -30}}, Red);
    tiled.tiles.Add(*sliver, Mat4(1.0f));
    // A wall out of view toward the sun, whose shadow falls into view.
    const Ref<Mesh> wall = Make<Mesh>();
    wall->AddFace({{-14, 0, -3}, {-14, 14, -3}, {-14, 14, 3}, {-14, 0, 3}}, Blue);
    wall->AddFace({{-14, 0, 3}, {-14, 14, 3}, {-14, 14, -3}, {-14, 0, -3}}, Blue);
    tiled.tiles.Add(*wall, Mat4(1.0f));
    tiled.tiles.LetGoOnceSent();

    EXPECT_EQ(Hue(PixelAt({0, 0.1f, 0})), 'r');
    const float sunlit = PixelAt({-4, 0, 5}).r;
    EXPECT_LT(PixelAt({-4, 0, 0}).r, sunlit - 0.1f);
}

TEST_F(FrameTest, ABoxInsideAnotherIsAnsweredAsAllSixPlanesWouldFromThoseThatTheOuterOneReachesAcross)
{
    // Boxes all through and around the view, each cut into small ones, which are swept toward the sun by less.
    const Frustum view(_camera.ViewProjection());
    const Vec3 sunward{6.0f, -6.0f, 0.0f};
    int reachedAcross = 0;
    int inside = 0;
    for (float x = -24.0f; x <= 24.0f; x += 3.0f) {
        for (float z = -24.0f; z <= 24.0f; z += 3.0f) {
            for (const float y : {-2.0f, 8.0f, 19.0f}) {
                for (const Vec3& sweep : {Vec3(0.0f), sunward}) {
                    const Bounds outer = Bounds::Around({x, y, z}, {2.5f, 1.5f, 2.0f});
                    Frustum::Planes planes = Frustum::AllPlanes;
                    if (!view.TouchesSwept(outer, sweep, planes)) {
                        continue;
                    }
                    reachedAcross += planes != 0;
                    inside += planes == 0;
                    constexpr int Cuts = 4;
                    const Vec3 step = outer.Size() / static_cast<float>(Cuts);
                    for (int cut = 0; cut < Cuts * Cuts * Cuts; ++cut) {
                        const Vec3 low = outer.min + step * Vec3(cut % Cuts, cut / Cuts % Cuts, cut / Cuts / Cuts);
                        const Bounds inner{low, low + step};
                        Frustum::Planes innerPlanes = planes;
                        ASSERT_EQ(
                            view.TouchesSwept(inner, sweep * 0.5f, innerPlanes), view.TouchesSwept(inner, sweep * 0.5f))
                            << x << " " << y << " " << z << " swept by " << sweep.x << ", part " << cut;
                        if (sweep == Vec3(0.0f)) {
                            Frustum::Planes unsweptPlanes = planes;
                            ASSERT_EQ(view.Touches(inner, unsweptPlanes), view.Touches(inner))
                                << x << " " << y << " " << z << ", part " << cut;
                            ASSERT_EQ(unsweptPlanes, innerPlanes);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(reachedAcross, 0);
    EXPECT_GT(inside, 0);
}

TEST_F(FrameTest, ATileIsCulledWhereItStandsNowAfterItsTransformOrItsTrianglesChange)
{
    // Each case draws a red square, changes it, and looks where it is now, with the camera after it: the boxes that
    // the first frame worked out lie out of view.
    const auto addSquare = [](TiledRenderer& tiled, Vec3 place) {
        const Ref<Mesh> mesh = Make<Mesh>();
        mesh->AddFace({{-1, 0.1f, -1}, {-1, 0.1f, 1}, {1, 0.1f, 1}, {1, 0.1f, -1}}, Red);
        tiled.tiles.Add(*mesh, glm::translate(Mat4(1.0f), place));
    };
    const struct {
        const char* change;
        Vec3 before;
        Vec3 moved;
        bool isCleared;
        std::optional<Vec3> added;
        Vec3 seen;
    } cases[] = {
        {"moved from out of view into it", {0, 0, 40}, {0, 0, -40}, false, {}, {0, 0, 0}},
        {"moved", {3, 0, 3}, {30, 0, 0}, false, {}, {33, 0, 3}},
        {"built anew elsewhere", {3, 0, 3}, {}, true, Vec3(33, 0, 3), {33, 0, 3}},
        {"added to, in a tile that comes before the others", {3, 0, 3}, {}, false, Vec3(-13, 0, 3), {-13, 0, 3}},
    };
    for (const auto& [change, before, moved, isCleared, added, seen] : cases) {
        _camera.Host().SetPosition({0, 20, 0});
        TiledRenderer& tiled = SceneObject::Create("Tiled").Add<TiledRenderer>();
        addSquare(tiled, before);
        static_cast<void>(Graphics::Capture());
        tiled.transform = glm::translate(Mat4(1.0f), moved);
        if (isCleared) {
            tiled.tiles.Clear();
        }
        if (added) {
            addSquare(tiled, *added);
        }
        _camera.Host().SetPosition(seen + Vec3(0, 20, 0));
        EXPECT_EQ(Hue(PixelAt(seen)), 'r') << change;
        tiled.Host().Destroy();
        RunFrames();
    }
}

TEST_F(FrameTest, DrawsWhatIsBlendedByItsOrderAndThenFromFarToNearAndOpaqueGroundAfterWhatStandsOnIt)
{
    // Seen from above, the higher the nearer; equal ones in the order in which they are gathered.
    const auto square = [](Vec3 place, const char* fields) -> MeshRenderer& {
        MeshRenderer& renderer = Spawn(fmt::format(R"({{"MeshRenderer": {}}})", fields)).Get<MeshRenderer>();
        const Ref<Mesh> mesh = Make<Mesh>();
        mesh->AddFace({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, Grey);
        renderer.SetMesh(mesh);
        renderer.Host().SetPosition(place);
        return renderer;
    };
    constexpr const char* Faded = R"({"material": {"color": "white 0.5"}})";
    const std::vector<MeshRenderer*> blended{&square({0, -5, 0}, Faded), &square({0, 5, 0}, Faded),
        &square({0, 0, 0}, Faded), &square({0, 5, 0}, R"({"material": {"color": "white 0.5"}, "sortingOrder": -3})"),
        &square({0, -5, 0}, R"({"material": {"color": "white 0.5"}, "sortingOrder": 2})"), &square({0, 0, 0}, Faded)};
    MeshRenderer& ground = square({0, 0, 0}, R"({"castsShadow": false})");
    MeshRenderer& rock = square({0, 1, 0}, "{}");

    DrawList list;
    list.Begin(_camera.EyeMatrix(), _camera.ViewProjection());
    for (MeshRenderer* renderer : blended) {
        list.Gather(*renderer);
    }
    list.Gather(ground);
    list.Gather(rock);
    list.Sort();
    const auto drawn = [](std::span<const DrawItem> items, std::span<MeshRenderer* const> renderers) {
        std::vector<int> order;
        for (const DrawItem& item : items) {
            order.push_back(static_cast<int>(std::ranges::find(renderers, item.mesh, [](MeshRenderer* renderer) {
                return renderer->GetMesh().Get();
            }) - renderers.begin()));
        }
        return order;
    };
    EXPECT_EQ(drawn(list.Blended(), blended), (std::vector{3, 0, 2, 5, 1, 4}));
    const std::array opaque{&ground, &rock};
    EXPECT_EQ(drawn(list.Scenery(), opaque), (std::vector{1, 0}));
}

TEST_F(FrameTest, ABlockOfTilesOutOfViewStillShowsWhatReachesIntoViewAndThrowsItsShadowThereAndNothingTwice)
{
    // The view lies inside one block of tiles, and all else in other blocks.
    constexpr float Middle = TiledMesh::DefaultTileSize * TiledMesh::TilesPerBlock / 2.0f;
    _camera.Host().SetPosition({Middle, 20, Middle});
    AddSquare({Middle, 0, Middle}, 40, Grey);
    TiledRenderer& tiled = SceneObject::Create("Tiled").Add<TiledRenderer>();
    const Ref<Mesh> square = Make<Mesh>();
    square->AddFace({{0, 0.05f, 0}, {0, 0.05f, 1}, {1, 0.05f, 1}, {1, 0.05f, 0}}, Green);
    for (float z = -200.0f; z < -60.0f; z += 16.0f) {
        for (float x = -200.0f; x <= 200.0f; x += 16.0f) {
            tiled.tiles.Add(*square, glm::translate(Mat4(1.0f), Vec3(x, 0, z)));
        }
    }
    // A long sliver whose middle lies far out of view, with its tip in the middle of the view.
    const Ref<Mesh> sliver = Make<Mesh>();
    sliver->AddFace({{Middle - 4, 0.1f, Middle}, {160, 0.1f, Middle + 30}, {160, 0.1f, Middle - 30}}, Red);
    tiled.tiles.Add(*sliver, Mat4(1.0f));
    // A wall toward the sun beyond the block's edge, whose shadow falls into view.
    const Ref<Mesh> wall = Make<Mesh>();
    const float low = Middle - 3.0f;
    const float high = Middle + 3.0f;
    wall->AddFace({{-2, 0, low}, {-2, 14, low}, {-2, 14, high}, {-2, 0, high}}, Blue);
    wall->AddFace({{-2, 0, high}, {-2, 14, high}, {-2, 14, low}, {-2, 0, low}}, Blue);
    tiled.tiles.Add(*wall, Mat4(1.0f));
    tiled.tiles.LetGoOnceSent();

    EXPECT_EQ(Hue(PixelAt({Middle, 0.1f, Middle})), 'r');
    const float sunlit = PixelAt({Middle - 5, 0, Middle + 6}).r;
    EXPECT_LT(PixelAt({Middle - 5, 0, Middle}).r, sunlit - 0.1f);
    // The grey ground and the sliver; into the sun's map, the wall's two faces too.
    EXPECT_EQ(Graphics::LastFrame().triangles, 2 + 1);
    EXPECT_EQ(Graphics::LastFrame().shadowTriangles, 2 + 1 + 4);
}

TEST_F(FrameTest, MakesTheProgramsOfWhatIsEnabledOutOfViewBeforeItComesIntoView)
{
    // Kinds of thing that each need programs of their own: a pond, whose tiles are painted only once they are seen, a
    // posed figure that shows through obstacles, a fading square, a decal, and a fire's flames and glow, whose
    // particles are built only once they are seen.
    const auto layKindsOfThing = [](Vec3 around) {
        Spawn(fmt::format(R"({{"Water": [{}, {}, 3]}})", around.x, around.z));
        Spawn(R"({"children": [
            {"ParticleSystem": {"shape": "Puff", "surface": "Unlit", "rate": 20, "life": 0.6, "isPrewarmed": true}},
            {"ParticleSystem": {"shape": "Glow", "rate": 4, "life": 0.8, "size": 2, "isPrewarmed": true}}]})")
            .SetPosition(around + Vec3(0, 0.5f, 3));
        Spawn(R"({"Model": {"model": "models/people/hero", "showsThroughObstacles": true}})").SetPosition(around);
        AddSquare(around + Vec3(3, 1, 0), 2, Red)
            .GetMaterial()
            .SetColor(MaterialProperty::BaseColor, Red.WithAlpha(0.5f));
        const Ref<Mesh> decal = Make<Mesh>();
        decal->BeginPart(Surface::Decal);
        decal->AddFace({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, Green);
        MeshRenderer& marking = SceneObject::Create("Marking").Add<MeshRenderer>();
        marking.SetMesh(decal);
        marking.Host().SetPosition(around + Vec3(-3, 0.02f, 0));
    };
    AddSquare({}, 40, Grey);
    const Vec3 away{60, 0, 0};
    layKindsOfThing(away);
    ASSERT_FALSE(Camera::AnySees(Bounds::Around(away, Vec3(8)), Layer{}));
    RunFrames();
    static_cast<void>(Graphics::Capture());
    const int madeAhead = Graphics::LastFrame().programsMade;

    _camera.Host().SetPosition(away + Vec3(0, 20, 0));
    RunFrames();
    EXPECT_NE(Hue(PixelAt(away + Vec3(3, 1, 0))), '-') << "the fading square is in view";
    EXPECT_EQ(Graphics::LastFrame().programsMade, 0);

    // What was made ahead is what drawing the same things in view makes, no program more, and none twice.
    RestartEngine();
    Screen::SetSize(160, 160);
    Spawn(R"({"Lighting": {"sunPitch": 45, "sunYaw": 90}})");
    Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {}})");
    AddSquare({}, 40, Grey);
    layKindsOfThing({});
    RunFrames();
    static_cast<void>(Graphics::Capture());
    EXPECT_EQ(Graphics::LastFrame().programsMade, madeAhead);
}

}
