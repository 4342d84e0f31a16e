/*
 * Gathers what a set of renderers would each draw and draws it as one mesh. In `Submit` every
 * active member in view submits to a sink that only records, and the records are then turned into
 * the joined mesh, which goes to the real sink. When the records match the pieces of the last
 * build, only vertices are copied over; otherwise the mesh is built anew along with the list of
 * pieces that the next frame is compared with.
 */
#include "engine/render/MeshJoiner.h"

namespace Engine {

/// Keeps what the members show, to be joined once they all have.
class MeshJoiner::JoiningSink final : public IMeshSink {
public:
    JoiningSink(const IMeshSink& view, std::vector<Shown>& shown)
        : _view(view)
        , _shown(shown)
    {
    }

    [[nodiscard]] const Mat4& EyeMatrix() const override { return _view.EyeMatrix(); }
    [[nodiscard]] bool Wants(const Bounds& bounds) const override { return _view.Wants(bounds); }
    [[nodiscard]] bool Takes(const Bounds& bounds) const override { return _view.Takes(bounds); }
    void Add(Mesh& mesh, const Mat4& transform) override { _shown.push_back({&mesh, transform, {}}); }
    // The posed copy already has its joints applied, hence the identity matrix. The record holds
    // the reference that keeps it alive until `_shown` is cleared.
    void AddSkinned(Mesh& mesh, std::span<const JointPose> joints, const Bounds&) override
    {
        Ref<Mesh> posed = mesh.Posed(joints);
        Mesh* shown = posed.Get();
        _shown.push_back({shown, Mat4(1.0f), std::move(posed)});
    }

private:
    const IMeshSink& _view;
    std::vector<Shown>& _shown;
};

MeshJoiner::~MeshJoiner()
{
    for (const Handle<Renderer>& member : _members) {
        if (member) {
            member->_isJoined = false;
        }
    }
}

void MeshJoiner::Join(Renderer& member)
{
    // A second call finds the flag set and adds nothing, so a member is never listed twice.
    if (!std::exchange(member._isJoined, true)) {
        _members.emplace_back(member);
    }
}

void MeshJoiner::Leave(Renderer& member)
{
    // The flag is cleared only if the member was in this list, so leaving a joiner it does not
    // belong to changes nothing.
    if (std::erase_if(_members, [&](const Handle<Renderer>& each) { return each && each.Get() == &member; }) != 0) {
        member._isJoined = false;
    }
}

Bounds MeshJoiner::WorldBounds() const
{
    Bounds bounds;
    for (const Handle<Renderer>& member : _members) {
        if (member && member->IsActiveAndEnabled()) {
            bounds.Include(member->WorldBounds());
        }
    }
    return bounds;
}

void MeshJoiner::Submit(IMeshSink& sink)
{
    // Must come first: the loop below uses each handle without testing it.
    std::erase_if(_members, [](const Handle<Renderer>& member) { return !member; });
    if (!_mesh) {
        _mesh = Make<Mesh>();
    }
    _shown.clear();
    JoiningSink joining(sink, _shown);
    // A member that is neither in view nor throws its shadow into it is left out, as it would be on its own.
    for (const Handle<Renderer>& member : _members) {
        if (member->IsActiveAndEnabled() && sink.Takes(member->WorldBounds())) {
            member->Submit(joining);
        }
    }
    if (KeepsPieces()) {
        CopyVertices();
    } else {
        BuildAnew();
    }
    _shown.clear();
    if (!_mesh->IsEmpty()) {
        sink.Add(*_mesh, Mat4(1.0f));
    }
}

// The members' vertices move from frame to frame, and their triangles mostly stay as they are.
bool MeshJoiner::KeepsPieces() const
{
    if (!_mayKeepPieces) {
        return false;
    }
    auto piece = _pieces.begin();
    for (const Shown& shown : _shown) {
        if (!shown.IsAsStored()) {
            return false;
        }
        const std::span<const uint32_t> indices = shown.mesh->Indices();
        for (const MeshPart& part : shown.mesh->Parts()) {
            // A piece's source is a bare pointer that may outlive its mesh, so it is only compared
            // here, and followed in `CopyVertices` once it has matched a mesh shown this frame.
            // The vertex count is tested so that the copy stays within the source.
            if (piece == _pieces.end() || piece->source != shown.mesh || piece->surface != part.surface
                || piece->texture != part.texture.Get() || piece->firstIndex != part.firstIndex
                || piece->indexCount != part.indexCount || shown.mesh->Vertices().size() < piece->vertexEnd
                || !std::equal(indices.data() + part.firstIndex, indices.data() + part.firstIndex + part.indexCount,
                    _pieceIndices.data() + piece->sourceIndex)) {
                return false;
            }
            ++piece;
        }
    }
    // Pieces left over belong to something no longer shown, whose triangles must go.
    return piece == _pieces.end();
}

void MeshJoiner::CopyVertices()
{
    const std::span<Vertex> joined = _mesh->EditVertices();
    for (const Piece& piece : _pieces) {
        const std::span<const Vertex> source = piece.source->Vertices();
        // With a range of 4 to 10 and a `joinedVertex` of 20, this overwrites joined vertices 20
        // to 25.
        std::copy(
            source.begin() + piece.vertexBegin, source.begin() + piece.vertexEnd, joined.begin() + piece.joinedVertex);
    }
}

void MeshJoiner::BuildAnew()
{
    _mesh->Clear();
    _pieces.clear();
    _pieceIndices.clear();
    // What was moved, or posed, on its way in is built anew each time.
    _mayKeepPieces = std::ranges::all_of(_shown, &Shown::IsAsStored);
    for (const Shown& shown : _shown) {
        const Mesh& mesh = *shown.mesh;
        for (const MeshPart& part : mesh.Parts()) {
            // Read before `Append` grows the mesh, so it is where this part's vertices begin.
            const auto joinedVertex = static_cast<uint32_t>(_mesh->Vertices().size());
            _mesh->BeginPart(part.surface, part.texture);
            _mesh->Append(mesh, part, shown.transform, Color::White());
            const std::span<const uint32_t> indices = mesh.Indices().subspan(part.firstIndex, part.indexCount);
            const auto [vertexBegin, vertexEnd] = mesh.VertexRange(part);
            _pieces.push_back({.source = &mesh,
                .surface = part.surface,
                .texture = part.texture.Get(),
                .firstIndex = part.firstIndex,
                .indexCount = part.indexCount,
                .vertexBegin = vertexBegin,
                .vertexEnd = vertexEnd,
                .joinedVertex = joinedVertex,
                .sourceIndex = static_cast<uint32_t>(_pieceIndices.size())});
            // Parts of 6 and 9 indices get a `sourceIndex` of 0 and 6.
            _pieceIndices.insert(_pieceIndices.end(), indices.begin(), indices.end());
        }
    }
}

}
