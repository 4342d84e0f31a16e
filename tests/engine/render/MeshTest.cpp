#include "engine/render/Mesh.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class MeshTest : public EngineTest {
protected:
    /// A normal as its three shorts.
    static PackedNormal Axes(int x, int y, int z) { return Vec3(x, y, z) / static_cast<float>(INT16_MAX); }

    /// Three triangles of their own, each a face of one normal and one colour, in one part.
    static Ref<Mesh> Faces(std::span<const Vec3> normals, std::span<const PackedColor> colors)
    {
        Ref<Mesh> mesh = Make<Mesh>();
        for (size_t face = 0; face < normals.size(); ++face) {
            const auto first = static_cast<uint32_t>(mesh->Vertices().size());
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 position(static_cast<float>(face) - 1.3f, 0.7f * static_cast<float>(corner), -0.4f);
                mesh->AddVertex({.position = position, .normal = normals[face], .color = colors[face]});
            }
            mesh->AddTriangle(first, first + 1, first + 2);
        }
        return mesh;
    }
};

// A packed normal or colour one bit off shows as a pixel a shade off, so the copies are checked to the bit: the places
// against the whole matrix, the colours against the tint, and the normals against what they have always been.
TEST_F(MeshTest, ACopyIsMovedTurnedAndTintedToTheBitEitherWayItIsAppended)
{
    const Vec3 normals[] = {glm::normalize(Vec3(1, -2, 3)), Axis::Up, glm::normalize(Vec3(-0.3f, 0.5f, -0.8f))};
    const PackedColor colors[] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {200, 100, 50, 128}};
    const Ref<Mesh> source = Faces(normals, colors);
    const struct {
        const char* name;
        Mat4 transform;
        std::array<PackedNormal, 3> turned;
    } cases[] = {
        {"turned and scaled", Compose(Vec3(1, 2, 3), AngleAxis(37.0f, glm::normalize(Vec3(1, 2, 0))), Vec3(3.0f)),
            {Axes(20077, -23175, 11554), Axes(2639, 31447, 8819), Axes(-21251, 22210, -11348)}},
        {"stretched", Compose(Vec3(0.0f), AngleAxis(20.0f, Axis::Up), Vec3(1, 4, 0.5f)),
            {Axes(16062, -2684, 28434), Axes(0, 32767, 0), Axes(-16640, 2509, -28115)}},
        {"mirrored", Compose(Vec3(0, 1, 0), AngleAxis(50.0f, Axis::Forward), Vec3(-2, 2, 2)),
            {Axes(7788, -17967, 26272), Axes(-25101, 21062, 0), Axes(-6295, 18245, -26480)}},
        {"moved", glm::translate(Mat4(1.0f), Vec3(5, 1, -2)), {normals[0], normals[1], normals[2]}},
    };
    const std::array<uint32_t, 9> corners{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (const auto& [name, transform, turned] : cases) {
        for (const Color tint : {Color::White(), Color{0.9f, 0.5f, 0.25f, 0.6f}}) {
            const Ref<Mesh> byPart = Make<Mesh>();
            byPart->Append(*source, source->Parts().front(), transform, tint);
            const Ref<Mesh> byCorners = Make<Mesh>();
            byCorners->Append(*source, corners, transform, tint);
            for (const Ref<Mesh>& copy : {byPart, byCorners}) {
                ASSERT_EQ(copy->Vertices().size(), source->Vertices().size()) << name;
                for (size_t index = 0; index < source->Vertices().size(); ++index) {
                    const Vertex& from = source->Vertices()[index];
                    const Vertex& to = copy->Vertices()[index];
                    EXPECT_EQ(to.position, Vec3(transform * Vec4(from.position, 1.0f))) << name << ", vertex " << index;
                    EXPECT_TRUE(to.normal == turned[index / 3]) << name << ", vertex " << index;
                    EXPECT_EQ(to.color, tint == Color::White() ? from.color : Pack(Unpack(from.color) * tint))
                        << name << ", vertex " << index;
                }
                // A mirror turns the corners over, and the front stays where it was.
                const bool isMirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
                EXPECT_EQ(copy->Indices()[1], isMirrored ? 2u : 1u) << name;
            }
        }
    }
}

TEST_F(MeshTest, ACopyOfAPartHasTheTrianglesAddedToItSinceTheLastCopy)
{
    const Vec3 normals[] = {Axis::Up, Axis::Right};
    const PackedColor colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}};
    const Ref<Mesh> source = Faces(std::span(normals).first(1), colors);
    const Ref<Mesh> copy = Make<Mesh>();
    const Mat4 moved = glm::translate(Mat4(1.0f), Vec3(0, 2, 0));
    copy->Append(*source, source->Parts().front(), moved, Color::White());
    ASSERT_EQ(copy->Vertices().size(), 3u);

    // The source grows by a face, whose vertices lie beyond those that its part used.
    const auto first = static_cast<uint32_t>(source->Vertices().size());
    for (int corner = 0; corner < 3; ++corner) {
        source->AddVertex({.position = Vec3(4, 0, corner), .normal = normals[1], .color = colors[1]});
    }
    source->AddTriangle(first, first + 1, first + 2);
    copy->Clear();
    copy->Append(*source, source->Parts().front(), moved, Color::White());
    ASSERT_EQ(copy->Vertices().size(), 6u);
    EXPECT_EQ(copy->Vertices()[5].position, Vec3(4, 2, 2));
    EXPECT_EQ(copy->Vertices()[5].color, colors[1]);
    EXPECT_THAT(std::vector(copy->Indices().begin(), copy->Indices().end()), testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

}
