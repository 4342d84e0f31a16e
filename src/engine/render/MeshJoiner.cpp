#include "engine/render/MeshJoiner.h"

namespace Engine {

namespace {

/// Copies what the members show into one mesh, a part for each run of one surface and texture.
class JoiningSink final : public IMeshSink {
public:
    JoiningSink(const IMeshSink& view, Mesh& joined)
        : _view(view)
        , _joined(joined)
    {
    }

    [[nodiscard]] const Mat4& EyeMatrix() const override { return _view.EyeMatrix(); }
    [[nodiscard]] bool Wants(const Bounds& bounds) const override { return _view.Wants(bounds); }
    [[nodiscard]] bool Takes(const Bounds& bounds) const override { return _view.Takes(bounds); }
    void Add(Mesh& mesh, const Mat4& transform) override
    {
        for (const MeshPart& part : mesh.Parts()) {
            _joined.BeginPart(part.surface, part.texture);
            _joined.Append(mesh, part, transform, Color::White());
        }
    }
    void AddSkinned(Mesh& mesh, std::span<const JointPose> joints, const Bounds&) override
    {
        Add(*mesh.Posed(joints), Mat4(1.0f));
    }

private:
    const IMeshSink& _view;
    Mesh& _joined;
};

}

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
    if (!std::exchange(member._isJoined, true)) {
        _members.emplace_back(member);
    }
}

void MeshJoiner::Leave(Renderer& member)
{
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
    std::erase_if(_members, [](const Handle<Renderer>& member) { return !member; });
    if (!_mesh) {
        _mesh = Make<Mesh>();
    }
    _mesh->Clear();
    JoiningSink joining(sink, *_mesh);
    // A member that is neither in view nor throws its shadow into it is left out, as it would be on its own.
    for (const Handle<Renderer>& member : _members) {
        if (member->IsActiveAndEnabled() && sink.Takes(member->WorldBounds())) {
            member->Submit(joining);
        }
    }
    if (!_mesh->IsEmpty()) {
        sink.Add(*_mesh, Mat4(1.0f));
    }
}

}
