#include "engine/render/Mesh.h"

#include "engine/render/Gl.h"
#include "engine/render/MeshPacker.h"
#include "engine/render/Texture.h"

#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

namespace {

/// Empties a vector and gives its room back: assigning `{}` would keep the room, as `clear` does.
template <typename T>
void GiveBack(std::vector<T>& vector)
{
    std::vector<T>().swap(vector);
}

uint8_t ToByte(float share)
{
    return static_cast<uint8_t>(Clamp01(share) * 255.0f + 0.5f);
}

/// Moves copies of vertices with their mesh, and multiplies their colours by a tint. A particle comes this way in each
/// frame, so the matrix is taken apart once for all its vertices, and what most of them share is worked out once: the
/// vertices of a face share a normal, and those of a shape mostly a colour.
class VertexMover {
public:
    VertexMover(const Mat4& transform, Color tint)
        : _x(transform[0])
        , _y(transform[1])
        , _z(transform[2])
        , _w(transform[3])
        , _normalMatrix(glm::inverseTranspose(glm::mat3(transform)))
        , _tint(tint)
        , _isTinted(tint != Color::White())
    {
        // Most things are only turned, moved and scaled alike along every axis: their normals keep their length once
        // the scale is taken out, and those that are only moved keep their normals as they are.
        _normalMatrix /= glm::length(_normalMatrix[0]);
        const glm::mat3 squared = glm::transpose(_normalMatrix) * _normalMatrix;
        _keepsLength = IsNearly(squared, glm::mat3(1.0f));
        _keepsNormal = _keepsLength && IsNearly(_normalMatrix, glm::mat3(1.0f));
    }

    /// Moves the copies where they lie. Their places, normals and colours are each changed in a walk of its own, so
    /// that the walk over the places, which every copy takes, holds the matrix in registers.
    void Move(std::span<Vertex> vertices)
    {
        const Vec3 x = _x;
        const Vec3 y = _y;
        const Vec3 z = _z;
        const Vec3 w = _w;
        for (Vertex& vertex : vertices) {
            // As the whole matrix would move it, to the bit: the last column times one is itself.
            const Vec3 position = vertex.position;
            vertex.position = (x * position.x + y * position.y) + (z * position.z + w);
        }
        if (!_keepsNormal) {
            for (Vertex& vertex : vertices) {
                vertex.normal = Turned(vertex.normal);
            }
        }
        if (_isTinted) {
            for (Vertex& vertex : vertices) {
                vertex.color = Tinted(vertex.color);
            }
        }
    }

private:
    PackedNormal Turned(PackedNormal normal)
    {
        if (normal != _unturned) {
            _unturned = normal;
            const Vec3 turned = _normalMatrix * Vec3(normal);
            _turned = _keepsLength ? turned : glm::normalize(turned);
        }
        return _turned;
    }

    PackedColor Tinted(PackedColor color)
    {
        if (color != _untinted) {
            _untinted = color;
            _tinted = Pack(Unpack(color) * _tint);
        }
        return _tinted;
    }

    /// Within what a packed normal can tell apart.
    static bool IsNearly(const glm::mat3& matrix, const glm::mat3& other)
    {
        constexpr float Tolerance = 1e-6f;
        for (int column = 0; column < 3; ++column) {
            if (glm::any(glm::greaterThan(glm::abs(matrix[column] - other[column]), Vec3(Tolerance)))) {
                return false;
            }
        }
        return true;
    }

    Vec3 _x;
    Vec3 _y;
    Vec3 _z;
    Vec3 _w;
    glm::mat3 _normalMatrix;
    Color _tint;
    bool _isTinted;
    bool _keepsLength = false;
    bool _keepsNormal = false;
    // What was worked out last, to begin with for a normal of no length and a colour of nothing, which stay so.
    PackedNormal _unturned = PackedNormal::Zero();
    PackedNormal _turned = PackedNormal::Zero();
    PackedColor _untinted{};
    PackedColor _tinted{};
};

/// The corner of a copied triangle that comes second: a transform that mirrors turns the winding over.
size_t SecondCorner(const Mat4& transform)
{
    return glm::determinant(glm::mat3(transform)) < 0.0f ? 2 : 1;
}

/// Writes the indices of `count` corners at the end of `indices`, a triangle's second corner where `second` says,
/// each from `indexOf` the corner's place in the source.
template <class IndexOf>
void WriteTriangles(std::vector<uint32_t>& indices, size_t count, size_t second, const IndexOf& indexOf)
{
    const size_t first = indices.size();
    indices.resize(first + count);
    for (size_t corner = 0; corner < count; corner += 3) {
        indices[first + corner] = indexOf(corner);
        indices[first + corner + 1] = indexOf(corner + second);
        indices[first + corner + 2] = indexOf(corner + 3 - second);
    }
}

constexpr GLuint JointsAttribute = 10;
constexpr GLuint WeightsAttribute = 11;

void DescribeAttribute(GLuint location, GLint size, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// A weight's slots beyond the first are often empty, and a vertex that one joint moves alone needs no blend at all.
JointPose Blend(std::span<const JointPose> joints, const VertexWeights& vertex)
{
    JointPose blend = joints[vertex.joints[0]];
    if (vertex.weights[0] != 1.0f) {
        blend *= vertex.weights[0];
        for (int slot = 1; slot < 4; ++slot) {
            if (const float weight = vertex.weights[slot]; weight > 0.0f) {
                blend += joints[vertex.joints[slot]] * weight;
            }
        }
    }
    return blend;
}

}

PackedColor Pack(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Unpack(PackedColor color)
{
    return Color::FromBytes(color[0], color[1], color[2], color[3]);
}

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

const Bounds& Mesh::LocalBounds() const
{
    if (!_bounds) {
        _bounds.emplace();
        for (const Vertex& vertex : _vertices) {
            _bounds->Include(vertex.position);
        }
    }
    return *_bounds;
}

void Mesh::SetWeights(std::vector<VertexWeights> weights)
{
    if (!weights.empty() && weights.size() != _vertices.size()) {
        throw std::invalid_argument("A mesh needs weights for each of its vertices, or none");
    }
    _weights = std::move(weights);
    // Made anew at the next `Bind`, with the weights among its attributes or without them.
    _vertexArray.Reset();
}

Ref<Mesh> Mesh::Copy() const
{
    RequireTriangles();
    Ref<Mesh> copy = Make<Mesh>();
    copy->_vertices = _vertices;
    copy->_indices = _indices;
    copy->_parts = _parts;
    copy->_isLastPartCulled = _isLastPartCulled;
    copy->_weights = _weights;
    return copy;
}

Ref<Mesh> Mesh::Posed(std::span<const JointPose> joints) const
{
    Ref<Mesh> posed = Copy();
    posed->_weights.clear();
    const std::span<Vertex> vertices = posed->EditVertices();
    Bounds bounds;
    for (size_t index = 0; index < _vertices.size(); ++index) {
        const JointPose blend = Blend(joints, _weights[index]);
        const Vec4 position(_vertices[index].position, 1.0f);
        const Vec4 normal(Vec3(_vertices[index].normal), 0.0f);
        vertices[index].position =
            Vec3(glm::dot(blend[0], position), glm::dot(blend[1], position), glm::dot(blend[2], position));
        // Its length is of no account to the programs, which only keep its direction.
        const Vec3 moved(glm::dot(blend[0], normal), glm::dot(blend[1], normal), glm::dot(blend[2], normal));
        vertices[index].normal = LengthSquared(moved) > 0.0f ? glm::normalize(moved) : moved;
        bounds.Include(vertices[index].position);
    }
    posed->SetLocalBounds(bounds);
    return posed;
}

void Mesh::Clear()
{
    _vertices.clear();
    _indices.clear();
    _parts.clear();
    _vertexRanges.clear();
    _isLastPartCulled = false;
    _sentIndexCount = 0;
    _packedIndexCount = 0;
    _packingBatch = 0;
    _packed.reset();
    MarkChanged();
}

void Mesh::Free()
{
    Clear();
    GiveBack(_vertices);
    GiveBack(_indices);
    GiveBack(_parts);
    GiveBack(_vertexRanges);
    GiveBack(_weights);
    GiveBack(_sentCopies);
}

void Mesh::SetTriangles(std::span<const Vec3> positions, std::span<const uint32_t> indices)
{
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= positions.size(); })) {
        throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    }
    Clear();
    for (const Vec3& position : positions) {
        AddVertex({position});
    }
    for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        AddTriangle(indices[corner], indices[corner + 1], indices[corner + 2]);
    }
    RecalculateNormals();
}

void Mesh::RecalculateNormals()
{
    std::vector<Vec3> sums(_vertices.size());
    for (size_t corner = 0; corner < _indices.size(); corner += 3) {
        const auto at = [&](size_t offset) { return _vertices[_indices[corner + offset]].position; };
        const Vec3 areaNormal = glm::cross(at(1) - at(0), at(2) - at(0));
        for (size_t offset = 0; offset < 3; ++offset) {
            sums[_indices[corner + offset]] += areaNormal;
        }
    }
    for (size_t index = 0; index < sums.size(); ++index) {
        _vertices[index].normal = LengthSquared(sums[index]) > 0.0f ? glm::normalize(sums[index]) : Axis::Up;
    }
    MarkChanged();
}

std::span<Vertex> Mesh::EditVertices()
{
    RequireTriangles();
    _areVerticesStale = true;
    _bounds.reset();
    return _vertices;
}

void Mesh::BeginPart(Surface surface)
{
    BeginPart(surface, nullptr);
}

void Mesh::BeginPart(Surface surface, const Ref<Texture>& texture)
{
    if (_parts.empty() || _isLastPartCulled || _parts.back().surface != surface
        || _parts.back().texture.Get() != texture.Get()) {
        _parts.push_back({surface, texture, static_cast<uint32_t>(_indices.size())});
        _isLastPartCulled = false;
    }
}

uint32_t Mesh::AddVertex(const Vertex& vertex)
{
    RequireTriangles();
    _vertices.push_back(vertex);
    MarkChanged();
    return static_cast<uint32_t>(_vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    // Pushed one by one: a tube that is built anew in each frame adds thousands, and room handed out by growing the
    // indices costs two fifths more than pushing them.
    CountIndices(3);
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void Mesh::CountIndices(size_t count)
{
    RequireTriangles();
    if (_parts.empty()) {
        BeginPart(Surface::Opaque);
    }
    _parts.back().indexCount += static_cast<uint32_t>(count);
    _vertexRanges.clear();
    MarkChanged();
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddFace(std::initializer_list<Vec3> corners, Color color)
{
    const Vec3* corner = corners.begin();
    const Vec3 areaNormal = glm::cross(corner[2] - corner[0], corner[corners.size() - 1] - corner[1]);
    if (LengthSquared(areaNormal) == 0.0f) {
        return;
    }
    const Vec3 normal = glm::normalize(areaNormal);
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const Vec3& position : corners) {
        AddVertex({position, normal, Pack(color)});
    }
    for (uint32_t index = 2; index < corners.size(); ++index) {
        AddTriangle(first, first + index - 1, first + index);
    }
}

void Mesh::Reserve(size_t vertices, size_t indices)
{
    RequireTriangles();
    _vertices.reserve(_vertices.size() + vertices);
    _indices.reserve(_indices.size() + indices);
}

std::pair<uint32_t, uint32_t> Mesh::VertexRange(const MeshPart& part) const
{
    if (part.indexCount == 0) {
        return {0, 0};
    }
    const auto work = [&] {
        const auto [lowest, highest] = std::ranges::minmax(Indices().subspan(part.firstIndex, part.indexCount));
        return std::pair(lowest, highest + 1);
    };
    // Only a part of this mesh's own is kept, by its place among them.
    const MeshPart* const first = _parts.data();
    if (std::less()(&part, first) || !std::less()(&part, first + _parts.size())) {
        return work();
    }
    constexpr std::pair Unknown(UINT32_MAX, UINT32_MAX);
    _vertexRanges.resize(_parts.size(), Unknown);
    std::pair<uint32_t, uint32_t>& range = _vertexRanges[&part - first];
    if (range == Unknown) {
        range = work();
    }
    return range;
}

void Mesh::Append(const Mesh& source, const MeshPart& part, const Mat4& transform, Color tint)
{
    if (part.indexCount == 0) {
        return;
    }
    // Particles and the strands of a body come this way each frame: a part's vertices are one run, copied whole and
    // moved where they lie.
    RequireTriangles();
    const std::span indices = source.Indices().subspan(part.firstIndex, part.indexCount);
    const auto [lowest, end] = source.VertexRange(part);
    const uint32_t shift = static_cast<uint32_t>(_vertices.size()) - lowest;
    const std::span<const Vertex> copied = source.Vertices().subspan(lowest, end - lowest);
    _vertices.insert(_vertices.end(), copied.begin(), copied.end());
    const std::span<Vertex> added = std::span(_vertices).last(copied.size());
    // What is copied as it is (a joined strand, a merged tile's cell) keeps its packed normal: moving it by nothing
    // and packing it again costs the most of a copy.
    if (transform != Mat4(1.0f) || tint != Color::White()) {
        VertexMover(transform, tint).Move(added);
    }
    IncludeCopied(added);
    CountIndices(indices.size());
    WriteTriangles(
        _indices, indices.size(), SecondCorner(transform), [&](size_t corner) { return indices[corner] + shift; });
}

void Mesh::Append(const Mesh& source, std::span<const uint32_t> corners, const Mat4& transform, Color tint)
{
    if (corners.empty()) {
        return;
    }
    // Only the vertices that the corners use are copied, each once.
    const auto [lowest, highest] = std::ranges::minmax(corners);
    const uint32_t end = highest + 1;
    std::vector<uint32_t> moved(end - lowest, UINT32_MAX);
    size_t used = 0;
    for (const uint32_t corner : corners) {
        used += moved[corner - lowest] == UINT32_MAX ? 1 : 0;
        moved[corner - lowest] = 0;
    }
    // A decoration merges hundreds of models this way as a scene loads, so the copies are written in place, each
    // vertex and each triangle without a call of its own.
    RequireTriangles();
    const size_t firstVertex = _vertices.size();
    _vertices.resize(firstVertex + used);
    const std::span<const Vertex> vertices = source.Vertices();
    size_t place = firstVertex;
    for (uint32_t index = lowest; index < end; ++index) {
        if (moved[index - lowest] == UINT32_MAX) {
            continue;
        }
        moved[index - lowest] = static_cast<uint32_t>(place);
        _vertices[place++] = vertices[index];
    }
    const std::span<Vertex> added = std::span(_vertices).subspan(firstVertex);
    VertexMover(transform, tint).Move(added);
    IncludeCopied(added);
    const size_t triangleCorners = corners.size() - corners.size() % 3;
    if (triangleCorners == 0) {
        return;
    }
    CountIndices(triangleCorners);
    WriteTriangles(_indices, triangleCorners, SecondCorner(transform),
        [&](size_t corner) { return moved[corners[corner] - lowest]; });
}

void Mesh::IncludeCopied(std::span<const Vertex> copied)
{
    if (_isLastPartCulled) {
        for (const Vertex& vertex : copied) {
            _parts.back().bounds.Include(vertex.position);
        }
    }
}

void Mesh::BeginCulledPart(Surface surface, const Ref<Texture>& texture)
{
    RequireTriangles();
    _parts.push_back({surface, texture, static_cast<uint32_t>(_indices.size())});
    _isLastPartCulled = true;
}

void Mesh::AppendCulledPart(const Mesh& source, const MeshPart& part)
{
    if (part.indexCount != 0) {
        BeginCulledPart(part.surface, part.texture);
        _parts.back().isTwoSided = part.isTwoSided;
        Append(source, part, Mat4(1.0f), Color::White());
    }
}

void Mesh::SetTwoSided(Surface surface)
{
    for (MeshPart& part : _parts) {
        part.isTwoSided = part.isTwoSided || part.surface == surface;
    }
}

void Mesh::LetGoOnceSent(Waiting waiting)
{
    _letsGoOnceSent = true;
    // Until then it holds no more than it needs.
    _vertices.shrink_to_fit();
    _indices.shrink_to_fit();
    if (waiting == Waiting::Packed && !_indices.empty()) {
        MeshPacker::Get().Add(*this);
    }
}

std::optional<Mesh::Unpacked> Mesh::TakeToPack(uint64_t batch)
{
    if (!_letsGoOnceSent || _indices.empty()) {
        return std::nullopt;
    }
    // The box is what culls it meanwhile.
    static_cast<void>(LocalBounds());
    if (_vertexArray.Exists() && !_areVerticesStale && !_areIndicesStale) {
        LetGo();
        return std::nullopt;
    }
    _packedIndexCount = static_cast<uint32_t>(_indices.size());
    _packingBatch = batch;
    return Unpacked{std::move(_vertices), std::move(_indices)};
}

void Mesh::TakePacked(uint64_t batch, PackedTriangles packed)
{
    if (_packingBatch == batch) {
        _packed = std::make_unique<PackedTriangles>(std::move(packed));
        _packingBatch = 0;
    }
}

void Mesh::Unpack()
{
    if (_packingBatch != 0) {
        MeshPacker::Get().Finish(_packingBatch);
    }
    if (!_packed) {
        throw std::logic_error("The packed triangles of a mesh were lost before it was drawn");
    }
    _packed->Unpack(_vertices, _indices);
    _packed.reset();
    _packedIndexCount = 0;
}

bool Mesh::Bind()
{
    if (IsLost()) {
        throw std::logic_error("A mesh that let go of its triangles lost them on the GPU too; build it again");
    }
    if (_packedIndexCount != 0) {
        Unpack();
    }
    const bool isNew = !_vertexArray.Exists();
    glBindVertexArray(_vertexArray.Get());
    if (isNew) {
        CreateVertexArray();
    }
    // A mesh that is posed anew in each frame keeps its triangles, which are then not sent again.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    if (std::exchange(_areVerticesStale, false) || isNew) {
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Vertices().size_bytes()), _vertices.data(), usage);
    }
    if (std::exchange(_areIndicesStale, false) || isNew) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Indices().size_bytes()), _indices.data(), usage);
    }
    if (_letsGoOnceSent && !_indices.empty()) {
        LetGo();
    }
    return isNew;
}

void Mesh::SendCopies(std::span<const std::byte> copies)
{
    // A context that went took the buffer with it. A draw reads only as many copies as it is given, so what the buffer
    // holds beyond them does not matter: the shadows' copies of a scatter serve the fewer in view after them.
    if (_copyBuffer.Exists() && copies.size() <= _sentCopies.size()
        && std::memcmp(copies.data(), _sentCopies.data(), copies.size()) == 0) {
        return;
    }
    // Given new room whole, as drivers expect of data that changes now and then, rather than written over a buffer
    // that a draw before may still be reading.
    BindCopies();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copies.size()), copies.data(), GL_DYNAMIC_DRAW);
    _sentCopies.assign(copies.begin(), copies.end());
}

void Mesh::BindCopies()
{
    glBindBuffer(GL_ARRAY_BUFFER, _copyBuffer.Get());
}

void Mesh::RequireTriangles() const
{
    if (_sentIndexCount != 0) {
        throw std::logic_error("The mesh let go of its triangles once they were on the GPU; it can only be drawn");
    }
    if (_packedIndexCount != 0) {
        throw std::logic_error("The mesh's triangles are packed until it is first drawn; it can only be drawn");
    }
}

void Mesh::LetGo()
{
    static_cast<void>(LocalBounds());
    _sentIndexCount = static_cast<uint32_t>(_indices.size());
    GiveBack(_vertices);
    GiveBack(_indices);
}

void Mesh::MarkChanged()
{
    _areVerticesStale = true;
    _areIndicesStale = true;
    _bounds.reset();
}

void Mesh::CreateVertexArray()
{
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Get());
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_SHORT, offsetof(Vertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(4, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, sway));
    if (_weights.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _weightBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Weights().size_bytes()), _weights.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(JointsAttribute);
    glVertexAttribIPointer(JointsAttribute, 4, GL_UNSIGNED_SHORT, sizeof(VertexWeights),
        reinterpret_cast<void*>(offsetof(VertexWeights, joints)));
    glEnableVertexAttribArray(WeightsAttribute);
    glVertexAttribPointer(WeightsAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(VertexWeights),
        reinterpret_cast<void*>(offsetof(VertexWeights, weights)));
}

}
