#pragma once

#include "engine/Engine.h"
#include "engine/render/Bounds.h"
#include "engine/render/GlName.h"

#include <array>
#include <span>

namespace Engine {

class Texture;
class PackedTriangles;

/// How triangles are shaded and blended, in the order in which they are drawn. `Decal` lies on the ground,
/// `Transparent` is lit, `Unlit` is blended by alpha, and `Additive` only brightens.
ENGINE_ENUM(Surface, Opaque, Water, Decal, Transparent, Unlit, Additive);

/// A colour as the screen shows it, a byte to a channel.
using PackedColor = std::array<uint8_t, 4>;
[[nodiscard]] PackedColor Pack(Color color);
[[nodiscard]] Color Unpack(PackedColor color);

/// A direction of length one, a signed short to an axis: the GPU reads it back as floats, to within 1/32767.
class PackedNormal {
public:
    constexpr PackedNormal() = default;
    // Not explicit: a vertex's normal is set and read as a vector. Both are written here, where a copy of a mesh that
    // turns thousands of them can have them without a call.
    PackedNormal(Vec3 normal)
        : _axes{PackAxis(normal.x), PackAxis(normal.y), PackAxis(normal.z)}
    {
    }
    operator Vec3() const
    {
        // As the GPU reads a normalized short.
        return glm::max(Vec3(_axes[0], _axes[1], _axes[2]) / static_cast<float>(INT16_MAX), Vec3(-1.0f));
    }
    bool operator==(const PackedNormal&) const = default;

    /// Of no length, which stays so however it is turned.
    [[nodiscard]] static constexpr PackedNormal Zero() { return PackedNormal(std::array<int16_t, 3>{}); }

private:
    constexpr explicit PackedNormal(std::array<int16_t, 3> axes)
        : _axes(axes)
    {
    }

    static int16_t PackAxis(float axis)
    {
        // Rounds halves away from zero, as `std::lround` does, without its call: a float and a half are exact in a
        // double, and the cast cuts toward zero.
        const float scaled = std::clamp(axis, -1.0f, 1.0f) * INT16_MAX;
        return static_cast<int16_t>(static_cast<double>(scaled) + std::copysign(0.5, scaled));
    }

    std::array<int16_t, 3> _axes{0, INT16_MAX, 0};
};

/// A mesh's vertices are most of what a scene holds, so one is kept in 32 bytes.
struct Vertex {
    Vec3 position{0.0f};
    PackedNormal normal;
    PackedColor color{255, 255, 255, 255};
    /// How far the wind moves it.
    uint8_t sway = 0;
    /// At 255 it shows its own colour, whatever the light.
    uint8_t emission = 0;
    /// For water, x is the distance from the shore; for a decal, the distance outside its edge.
    Vec2 uv{0.0f};
};
static_assert(sizeof(Vertex) == 32);

/// Which joints of a skin move one vertex, and by how much.
struct VertexWeights {
    std::array<uint16_t, 4> joints{};
    Vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// What takes a vertex from the rest pose to its place in a pose: the first three rows of a joint's matrix times its
/// inverse bind matrix, one row to a column.
using JointPose = glm::mat3x4;

/// A run of a mesh's triangles that is drawn in one call.
struct MeshPart {
    Surface surface = Surface::Opaque;
    Ref<Texture> texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Around its triangles, for a part that a view culls on its own; empty where the mesh's box serves.
    Bounds bounds;
    /// Whether its triangles are drawn from behind as well as from the front.
    bool isTwoSided = false;
};

/// Triangles, whose front is the side from which their corners run clockwise. It may be rebuilt in every frame.
class Mesh final : public Object {
public:
    Mesh();
    ~Mesh() override;

    [[nodiscard]] std::span<const Vertex> Vertices() const
    {
        RequireTriangles();
        return _vertices;
    }
    [[nodiscard]] std::span<const uint32_t> Indices() const
    {
        RequireTriangles();
        return _indices;
    }
    [[nodiscard]] std::span<const MeshPart> Parts() const { return _parts; }
    [[nodiscard]] bool IsEmpty() const { return _indices.empty() && _sentIndexCount == 0 && _packedIndexCount == 0; }
    [[nodiscard]] const Bounds& LocalBounds() const;
    /// One for each vertex of a mesh that a skin moves, and none for any other.
    [[nodiscard]] std::span<const VertexWeights> Weights() const { return _weights; }
    void SetWeights(std::vector<VertexWeights> weights);

    [[nodiscard]] Ref<Mesh> Copy() const;
    /// Empties it, and keeps its room for the next triangles.
    void Clear();
    /// Empties it, and gives its room back at once, where the mesh itself goes only between frames.
    void Free();
    /// Replaces everything with white, opaque triangles and gives them smooth normals.
    void SetTriangles(std::span<const Vec3> positions, std::span<const uint32_t> indices);
    void RecalculateNormals();
    /// The vertices, to be changed in place; the triangles stay as they are.
    [[nodiscard]] std::span<Vertex> EditVertices();
    /// After `EditVertices`, from a caller that has the box around the changed vertices at hand.
    void SetLocalBounds(const Bounds& bounds) { _bounds = bounds; }
    /// A copy without weights, each vertex moved with its joints.
    [[nodiscard]] Ref<Mesh> Posed(std::span<const JointPose> joints) const;

    /// Chooses how the triangles added from now on are drawn; until it is called they are opaque.
    void BeginPart(Surface surface);
    void BeginPart(Surface surface, const Ref<Texture>& texture);
    /// Returns the new vertex's index.
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Adds a flat-shaded convex face of one colour.
    void AddFace(std::initializer_list<Vec3> corners, Color color);
    /// Makes room for that many more vertices and indices at once.
    void Reserve(size_t vertices, size_t indices);
    /// The vertices that a part's triangles use lie within this range.
    [[nodiscard]] std::pair<uint32_t, uint32_t> VertexRange(const MeshPart& part) const;
    /// Adds a moved copy of one part of another mesh, with its colours multiplied by `tint`.
    void Append(const Mesh& source, const MeshPart& part, const Mat4& transform, Color tint);
    /// Adds moved copies of some of another mesh's triangles, given by their corners' indices, and of the vertices
    /// that they use.
    void Append(const Mesh& source, std::span<const uint32_t> corners, const Mat4& transform, Color tint);
    /// Starts a part that a view culls on its own, by the box around what `Append` adds to it from now on.
    void BeginCulledPart(Surface surface, const Ref<Texture>& texture);
    /// Adds a copy of one part of another mesh as a part of its own, which a view culls by the box around it.
    void AppendCulledPart(const Mesh& source, const MeshPart& part);
    /// Has its parts of that surface drawn from behind too: a blade of grass is then one triangle, not two.
    void SetTwoSided(Surface surface);

    /// How a mesh that lets go of its triangles keeps them until it is first drawn.
    enum class Waiting {
        Whole,
        /// From the end of the frame in which it let go of them (`MeshPacker`): for what may wait long, such as the
        /// far tiles of a scene's merged landscape.
        Packed,
    };
    /// For a mesh that is only drawn: its vertices and triangles are let go once they are on the GPU, which keeps a
    /// copy of its own. It can then be drawn, and nothing else, until it is cleared.
    void LetGoOnceSent(Waiting waiting = Waiting::Whole);
    /// True once a mesh that let go of its triangles has lost them on the GPU as well, with the context that they lived
    /// in; its owner builds it again.
    [[nodiscard]] bool IsLost() const { return _sentIndexCount != 0 && !_vertexBuffer.Exists(); }

    /// Sends what has changed to the GPU, and binds the vertex array. True when the vertex array is new, and has none
    /// of the caller's own attributes yet.
    bool Bind();
    /// After `Bind`: the copies that the next draw of the bound mesh reads, one record each, in a buffer of the mesh's
    /// own from its start. They are sent only when they differ from what it holds, so that a mesh drawn with the same
    /// copies frame after frame (a tile, a body, the rocks of a scatter in view) sends none, and its vertex array is
    /// pointed at them once, when it is new, rather than for each draw at a place in a buffer that all meshes share.
    void SendCopies(std::span<const std::byte> copies);
    /// Binds the copies' buffer, for the caller to point a new vertex array at it.
    void BindCopies();

    /// A mesh's own lists, as they are handed to be packed.
    struct Unpacked {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    /// For the packer: a mesh that still waits to be drawn hands over its lists, to be packed in that batch.
    [[nodiscard]] std::optional<Unpacked> TakeToPack(uint64_t batch);
    /// For the packer: what was packed in that batch, unless the mesh was cleared since.
    void TakePacked(uint64_t batch, PackedTriangles packed);

private:
    void MarkChanged();
    void CreateVertexArray();
    void RequireTriangles() const;
    void LetGo();
    void Unpack();
    /// Grows the box of a culled last part by vertices that were just copied into it.
    void IncludeCopied(std::span<const Vertex> copied);
    /// Counts that many more indices, which the caller then adds at the end, into the last part (an opaque one when
    /// there is none yet).
    void CountIndices(size_t count);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<MeshPart> _parts;
    /// The vertices that each part's triangles use, side by side with the parts, as far as `VertexRange` has worked
    /// them out since the triangles last changed: a particle's shape is copied from again and again.
    mutable std::vector<std::pair<uint32_t, uint32_t>> _vertexRanges;
    std::vector<VertexWeights> _weights;
    mutable std::optional<Bounds> _bounds;
    /// Whether what `Append` adds grows the last part's box.
    bool _isLastPartCulled = false;
    bool _areVerticesStale = true;
    bool _areIndicesStale = true;
    bool _letsGoOnceSent = false;
    /// How many indices the GPU holds of a mesh that let go of its own; 0 for any other.
    uint32_t _sentIndexCount = 0;
    /// How many indices a mesh that waits to be drawn has packed, or handed over to be packed; 0 for any other.
    uint32_t _packedIndexCount = 0;
    /// The packer's batch that holds its lists while they are being packed; 0 for none.
    uint64_t _packingBatch = 0;
    std::unique_ptr<PackedTriangles> _packed;
    GlName _vertexArray{GlName::Kind::VertexArray};
    GlName _vertexBuffer{GlName::Kind::Buffer};
    GlName _indexBuffer{GlName::Kind::Buffer};
    GlName _weightBuffer{GlName::Kind::Buffer};
    GlName _copyBuffer{GlName::Kind::Buffer};
    /// What the copies' buffer holds, as it was sent.
    std::vector<std::byte> _sentCopies;
};

}
