/*
 * Collects the geometry of renderers below an object into one tiled mesh, by having each Submit
 * into a sink that merges. Merged flags, member list, bounds and mesh belong together:
 * MergeIfStale builds them and ReleaseMembers undoes them. Invalidate only marks the decoration,
 * so several changes before the next merge cost one.
 */
#include "engine/render/StillDecoration.h"

#include "engine/core/FreedMemory.h"
#include "engine/render/EnabledList.h"

namespace Engine {

namespace {

class MergingSink final : public IMeshSink {
public:
    explicit MergingSink(TiledMesh& merged)
        : _merged(merged)
    {
    }

    [[nodiscard]] const Mat4& EyeMatrix() const override { return _eye; }
    [[nodiscard]] bool Wants(const Bounds&) const override { return true; }
    void Add(Mesh& mesh, const Mat4& transform) override { _merged.Add(mesh, transform); }
    void AddSkinned(Mesh& mesh, std::span<const JointPose> joints, const Bounds&) override
    {
        // No transform comes with the joints, so the posed vertices go in as they are.
        _merged.Add(*mesh.Posed(joints), Mat4());
    }

private:
    TiledMesh& _merged;
    Mat4 _eye;
};

}

void StillDecoration::Invalidate(const Renderer& member)
{
    if (auto* decoration = member.Host().FindInParents<StillDecoration>()) {
        decoration->_isStale = true;
    }
}

void StillDecoration::MergeIfStale()
{
    // The mark is cleared whichever way this goes; a lost mesh is rebuilt even without one.
    if (!std::exchange(_isStale, false) && !_merged.IsLost()) {
        return;
    }
    ReleaseMembers();
    MergingSink sink(_merged);
    for (Renderer* renderer : Host().FindAllInChildren<Renderer>()) {
        if (renderer->IsActiveAndEnabled() && renderer->CanBeMerged()
            && renderer->Host().FindInParents<StillDecoration>() == this) {
            renderer->Submit(sink);
            renderer->_isMerged = true;
            _bounds.Include(renderer->WorldBounds());
            _members.emplace_back(renderer);
        }
    }
    _merged.LetGoOnceSent();
    GiveBackFreedMemory();
}

void StillDecoration::OnEnable()
{
    Renderer::OnEnable();
    EnabledList<StillDecoration>::Add(*this);
    _isStale = true;
}

void StillDecoration::OnDisable()
{
    Renderer::OnDisable();
    EnabledList<StillDecoration>::Remove(*this);
    ReleaseMembers();
}

void StillDecoration::ReleaseMembers()
{
    for (const Handle<Renderer>& member : std::exchange(_members, {})) {
        // A member destroyed since the merge leaves an empty handle.
        if (member) {
            member->_isMerged = false;
        }
    }
    _merged.Free();
    _bounds = {};
}

}
