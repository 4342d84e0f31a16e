/*
 * Tests how model files are loaded, posed, drawn and measured, mostly with small glTF binaries
 * that the helpers put together in memory. A test writes such a file as content, loads it by its
 * name without the extension, and compares what comes out with numbers worked out by hand. Where
 * the question is what reaches the screen, DrawnBounds stands in for the renderer's sink and
 * gathers one box from the submitted meshes. The hero, outfit and kit tests load models that they
 * don't write themselves, so they compare positions with ones measured earlier in the same test.
 */
#include "engine/render/Model.h"

#include "support/EngineTest.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

using namespace Engine;
using testing::HasSubstr;

namespace {

/// A triangle on a node 2 m along glTF's +X, with a socket, and a clip that slides the node to 4 m.
constexpr std::string_view ForeignFile = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Arm", "mesh": 0, "translation": [2, 0, 0], "children": [1]}, {"name": "Tip", "translation": [0, 1, 0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}}],
    "animations": [{"name": "Slide", "samplers": [{"input": 1, "output": 2}],
        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
        "extras": {"loop": true, "events": [{"time": 1, "name": "Late"}, {"time": 0.5, "name": "Early"}]}}],
    "buffers": [{"byteLength": 68}], "bufferViews": [{"buffer": 0, "byteLength": 68}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": CORNERS, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
        {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC3"}]})";
// Laid out as the accessors of ForeignFile read it: nine floats of corners from byte 0, the key
// times 0 and 2 from byte 36, and the key positions (2, 0, 0) and (4, 0, 0) from byte 44. That
// makes 17 floats, the 68 bytes that the JSON declares, so a change here has to change the offsets
// and lengths there.
constexpr std::array<float, 17> ForeignNumbers{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 2, 2, 0, 0, 4, 0, 0};

// Joins a glTF binary: a 12-byte header, then the JSON chunk and the binary chunk, each behind its
// length and its type. The binary isn't padded here, so its size must already be a multiple of
// four, as 68 and 96 are.
std::string Glb(std::string json, std::string_view binary)
{
    // Chunks end on a four-byte boundary, and JSON may be padded with spaces: 5 characters grow to
    // (5 + 3) / 4 * 4 = 8, while 8 stay 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Takes the first four bytes of a size_t, which are its low ones only on a little-endian
    // machine, the order that glTF wants.
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The length of 4 takes in the literal's closing zero, since the chunk type is "BIN" and a
    // zero byte.
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(binary.size()) + std::string("BIN", 4) + std::string(binary);
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

// The corner count goes into the JSON alone and the binary stays the same. With 3 the positions
// fill their 36 bytes; with 60 they would need 720 of a buffer that has 68.
std::string ForeignGlb(int corners)
{
    std::string json(ForeignFile);
    json.replace(json.find("CORNERS"), 7, std::to_string(corners));
    return Glb(json, {reinterpret_cast<const char*>(ForeignNumbers.data()), sizeof ForeignNumbers});
}

/// A triangle 1 m tall that only the last of its joints moves, and more joints than a draw takes.
std::string ManyJointedGlb()
{
    // One more than the limit, so that the file is refused for the smallest excess.
    const size_t joints = IMeshSink::MostJoints + 1;
    std::string nodes = R"({"name": "Body", "mesh": 0, "skin": 0})";
    std::string sceneNodes = "0";
    for (size_t joint = 1; joint <= joints; ++joint) {
        nodes += fmt::format(R"(, {{"name": "Joint{}"}})", joint);
        sceneNodes += fmt::format(", {}", joint);
    }
    // Node 0 is the body and the joints are nodes 1 and up, so the skin's list is the scene's list
    // without its leading "0, ": "0, 1, 2" becomes "1, 2".
    const std::string json = fmt::format(R"({{"asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [{0}]}}],
        "nodes": [{1}], "skins": [{{"joints": [{2}]}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}}}]}}],
        "buffers": [{{"byteLength": 96}}], "bufferViews": [{{"buffer": 0, "byteLength": 96}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}},
            {{"bufferView": 0, "byteOffset": 36, "componentType": 5121, "count": 3, "type": "VEC4"}},
            {{"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 3, "type": "VEC4"}}]}})",
        sceneNodes, nodes, sceneNodes.substr(3));
    const std::array<float, 9> positions{0, 0, 0, 1, 0, 0, 0, 1, 0};
    // Corners name a joint by its place in the skin's list, not by its node, hence one less than
    // the count. It is stored as a byte, so it holds only while the limit is at most 255.
    const auto last = static_cast<uint8_t>(joints - 1);
    const std::array<uint8_t, 12> jointsOfCorners{last, 0, 0, 0, last, 0, 0, 0, last, 0, 0, 0};
    const std::array<float, 12> weights{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::string binary(reinterpret_cast<const char*>(positions.data()), sizeof positions);
    binary.append(reinterpret_cast<const char*>(jointsOfCorners.data()), sizeof jointsOfCorners);
    binary.append(reinterpret_cast<const char*>(weights.data()), sizeof weights);
    return Glb(json, binary);
}

/// Where the vertices that a renderer would draw are.
class DrawnBounds final : IMeshSink {
public:
    // The sink starts empty on each call, so a renderer that submits nothing gives an empty box.
    static Bounds Of(Renderer& renderer)
    {
        DrawnBounds sink;
        renderer.Submit(sink);
        return sink._bounds;
    }

private:
    const Mat4& EyeMatrix() const override { return _eye; }
    // Nothing is culled, so the box covers whatever the renderer offers, wherever it is.
    bool Wants(const Bounds&) const override { return true; }
    void Add(Mesh& mesh, const Mat4& transform) override { _bounds.Include(mesh.LocalBounds().Transformed(transform)); }
    void AddSkinned(Mesh& mesh, std::span<const JointPose> joints, const Bounds&) override
    {
        // Measures the vertices after posing them and ignores the bounds passed in, so a test sees
        // where the joints really put the mesh.
        _bounds.Include(mesh.Posed(joints)->LocalBounds());
    }

    Mat4 _eye;
    Bounds _bounds;
};

using ModelTest = EngineTest;

TEST_F(ModelTest, LoadsAFileMadeElsewhereIntoTheGamesAxes)
{
    WriteContent("models/arm.glb", ForeignGlb(3));
    const Asset<ModelAsset> asset = Asset<ModelAsset>::Load("models/arm");

    // The corner at x = 1 on a node at x = 2 is at 3 in the file, and the game's X axis points the
    // other way, which gives -3.
    EXPECT_THAT(asset->bounds.min, IsNear(Vec3(-3, 0, 0), 0.001f));
    const Vertex& vertex = asset->nodes[0].mesh->Vertices()[0];
    EXPECT_THAT(Vec3(vertex.normal), IsNear(Axis::Forward, 0.001f)) << "it still faces +Z";
    // Linear 0.214 is about 0.5 in sRGB, and half of 255 rounds to 128. Stored unconverted it
    // would be about 55.
    EXPECT_NEAR(vertex.color[0], 128, 1) << "glTF's colours are linear";

    const AnimationClip& clip = *asset->FindClip("Slide");
    EXPECT_TRUE(clip.isLooping);
    EXPECT_EQ(clip.length, 2.0f);
    // The file lists "Late" at 1 s before "Early" at 0.5 s, so loading has to sort events by time.
    EXPECT_EQ(clip.events.at(0).name, "Early");
    // Before the first key and after the last the track holds its end values, and halfway it
    // blends: 1 s of 2 lies between -2 and -4, at -3. The track doesn't wrap although the clip
    // loops, or 9 s would give -3 as well.
    for (const auto& [time, x] : {std::pair(-1.0f, -2.0f), {1.0f, -3.0f}, {9.0f, -4.0f}}) {
        EXPECT_FLOAT_EQ(clip.tracks.at(0).Sample(time, {}).position.x, x);
    }
}

TEST_F(ModelTest, NamesTheFileThatIsMissingOrMalformed)
{
    // The header still gives the full length, but the file ends after 200 bytes.
    WriteContent("models/cut.glb", ForeignGlb(3).substr(0, 200));
    WriteContent("models/overlong.glb", ForeignGlb(60));
    for (const std::string name : {"models/cut", "models/overlong", "models/absent"}) {
        EXPECT_THAT([&] { std::ignore = Asset<ModelAsset>::Load(name); },
            testing::ThrowsMessage<ContentError>(HasSubstr(name + ".glb")));
    }
}

TEST_F(ModelTest, NodesAreObjectsThatMoveHideAndCarryThingsAlsoInAClone)
{
    WriteContent("models/arm.glb", ForeignGlb(3));
    SceneObject& original =
        Spawn(R"({"Model": "models/arm", "overrides": {"Tip": {"children": [{"name": "Lantern"}]}}})");
    Model& model = original.Clone(nullptr).Get<Model>();
    // Arm is the file's one root node. A clone that copied the node objects and then also made new
    // ones would have two children here.
    ASSERT_EQ(model.Host().ChildCount(), 1);

    model.FindNode("Arm")->SetLocalPosition({0, 5, 0});
    // Arm at 5 m plus Tip 1 m above it puts the lantern at 6 m.
    EXPECT_THAT(model.Host().FindDescendant("Lantern")->Position(), IsNear(Vec3(0, 6, 0), 0.001f));
    EXPECT_FLOAT_EQ(DrawnBounds::Of(model).min.y, 5.0f);
    // The original stays where it was, so the clone shares no node objects with it.
    EXPECT_FLOAT_EQ(DrawnBounds::Of(original.Get<Model>()).min.y, 0.0f);

    model.FindNode("Arm")->SetActive(false);
    EXPECT_TRUE(DrawnBounds::Of(model).IsEmpty());
}

TEST_F(ModelTest, ClothingFollowsItsWearersBonesAlsoAfterASwap)
{
    SceneObject& hero = Spawn(R"({"Model": "models/people/hero", "position": [10, 0, 0],
        "children": [{"name": "Worn", "ModelPiece": "models/outfits/DefaultHat"}]})");
    ModelPiece& hat = hero.FindChild("Worn")->Get<ModelPiece>();
    const Vec3 atRest = DrawnBounds::Of(hat).Center();
    EXPECT_THAT(atRest, IsNear(Vec3(10, 1.7f, 0), 0.4f));

    SceneObject& head = *hero.Get<Model>().FindNode("Head");
    head.SetPosition(head.Position() + Vec3(0, 0, 3));
    EXPECT_THAT(DrawnBounds::Of(hat).Center(), IsNear(atRest + Vec3(0, 0, 3), 0.001f));
    // The second draw comes with no change in between, so it must neither lose the pose nor apply
    // it again.
    EXPECT_THAT(DrawnBounds::Of(hat).Center(), IsNear(atRest + Vec3(0, 0, 3), 0.001f)) << "posed once, drawn twice";

    hat.SetAsset(Asset<ModelAsset>::Load("models/outfits/AdventureHat"));
    // The other hat has a shape of its own, so its centre is only roughly that of the first; the
    // tolerance is still far below the 3 m that the head has moved.
    EXPECT_THAT(DrawnBounds::Of(hat).Center(), IsNear(atRest + Vec3(0, 0, 3), 0.3f));
    EXPECT_EQ(hat.Host().ChildCount(), 0);
}

TEST_F(ModelTest, RefusesAFigureWithMoreJointsThanADrawTakes)
{
    WriteContent("models/many.glb", ManyJointedGlb());
    EXPECT_THAT([] { std::ignore = Asset<ModelAsset>::Load("models/many"); },
        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("models/many.glb"), HasSubstr("more joints"))));
}

}

TEST_F(ModelTest, AVertexKeepsTheDirectionOfItsNormalAlsoWhenAScaledJointPosesIt)
{
    // A normal is packed into shorts, so it may come back off by a step or two of 1 / INT16_MAX.
    for (const Vec3& normal : {Axis::Up, -Axis::Forward, glm::normalize(Vec3(1, -2, 3))}) {
        EXPECT_THAT(Vec3(Vertex{.normal = normal}.normal), IsNear(normal, 2.0f / INT16_MAX));
    }

    // A joint that doubles its figure's size doubles the normal too, which is no longer one long.
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->AddVertex({.normal = Vec3(0.6f, 0.8f, 0.0f)});
    mesh->SetWeights({VertexWeights{}});
    // Three rows of a matrix with 2 on the diagonal and no movement. The normal becomes (1.2, 1.6,
    // 0), beyond the -1 to 1 that the shorts hold, so it has to be normalized before it is packed.
    const JointPose doubling(Vec4(2, 0, 0, 0), Vec4(0, 2, 0, 0), Vec4(0, 0, 2, 0));
    EXPECT_THAT(Vec3(mesh->Posed({&doubling, 1})->Vertices()[0].normal), IsNear(Vec3(0.6f, 0.8f, 0.0f), 0.001f));
}

TEST_F(ModelTest, TheBoxOfAStillModelFollowsItsObjectItsParentAndAnotherModel)
{
    SceneObject& parent = SceneObject::Create("Cart");
    SceneObject& object = SceneObject::Create("Barrel", &parent);
    Model& model = object.Add<Model>();
    model.SetAsset(Asset<ModelAsset>::Load("models/kit/barrel"));
    // The box is read before each change as well as after it, so one that was kept and not renewed
    // would show.
    const Bounds atRest = model.WorldBounds();
    EXPECT_THAT(atRest.Center(), IsNear(DrawnBounds::Of(model).Center(), 0.001f));

    object.SetPosition({3, 0, 0});
    EXPECT_THAT(model.WorldBounds().Center(), IsNear(atRest.Center() + Vec3(3, 0, 0), 0.001f));
    parent.SetPosition({0, 0, 5});
    EXPECT_THAT(model.WorldBounds().Center(), IsNear(atRest.Center() + Vec3(3, 0, 5), 0.001f));
    parent.SetLocalScale(2.0f);
    EXPECT_THAT(model.WorldBounds().Size(), IsNear(atRest.Size() * 2.0f, 0.001f));

    model.SetAsset(Asset<ModelAsset>::Load("models/kit/crate"));
    EXPECT_THAT(model.WorldBounds().Size(), IsNear(DrawnBounds::Of(model).Size(), 0.001f));
    EXPECT_THAT(model.WorldBounds().Center(), IsNear(DrawnBounds::Of(model).Center(), 0.001f));

    // A model of several nodes follows each node's object as well.
    WriteContent("models/arm.glb", ForeignGlb(3));
    model.SetAsset(Asset<ModelAsset>::Load("models/arm"));
    // This reading comes before the node moves, so that the next one can catch a box left over
    // from it.
    EXPECT_FLOAT_EQ(model.WorldBounds().min.y, DrawnBounds::Of(model).min.y);
    model.FindNode("Arm")->SetLocalPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(model.WorldBounds().min.y, DrawnBounds::Of(model).min.y);
    // Guards against both boxes having stayed at the ground, where they would still agree with
    // each other.
    EXPECT_GT(model.WorldBounds().min.y, 4.0f);
}

TEST_F(ModelTest, AMovedCopyOfAMeshTurnsItsNormalsAsItsTransformSays)
{
    const Vec3 normal = glm::normalize(Vec3(1, -2, 3));
    const Ref<Mesh> source = Make<Mesh>();
    source->BeginPart(Surface::Opaque);
    for (int corner = 0; corner < 3; ++corner) {
        // The remainder moves the middle corner off the line of the other two, so the triangle has
        // an area.
        source->AddVertex({.position = Vec3(corner, 0, corner % 2), .normal = normal});
    }
    source->AddTriangle(0, 1, 2);
    const std::array<uint32_t, 3> corners{0, 1, 2};
    const struct {
        const char* name;
        Mat4 transform;
    } cases[] = {
        {"moved", glm::translate(Mat4(1.0f), Vec3(5, 1, -2))},
        {"turned", Compose(Vec3(1, 0, 0), AngleAxis(90.0f, Axis::Up), Vec3(1.0f))},
        {"turned and scaled", Compose(Vec3(0, 2, 0), AngleAxis(37.0f, glm::normalize(Vec3(1, 2, 0))), Vec3(3.0f))},
        {"mirrored", glm::scale(Mat4(1.0f), Vec3(-1, 1, 1))},
        {"stretched", Compose(Vec3(0.0f), AngleAxis(20.0f, Axis::Up), Vec3(1, 4, 0.5f))},
    };
    for (const auto& [name, transform] : cases) {
        const Ref<Mesh> copy = Make<Mesh>();
        copy->BeginPart(Surface::Opaque);
        copy->Append(*source, corners, transform, Color::White());
        // Normals go by the inverse transpose, which keeps them upright on a stretched surface:
        // scaled by (1, 4, 0.5), the direction (0.6, 0.8, 0) becomes (0.6, 0.2, 0) before it is
        // normalized. A mirror in X turns only the normal's x around.
        const Vec3 expected = glm::normalize(glm::inverseTranspose(glm::mat3(transform)) * normal);
        for (const Vertex& vertex : copy->Vertices()) {
            EXPECT_THAT(Vec3(vertex.normal), IsNear(expected, 2.0f / INT16_MAX)) << name;
        }
    }
}
