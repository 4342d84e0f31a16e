#include "engine/landscape/BuiltLayer.h"

#include "engine/core/FreedMemory.h"
#include "engine/render/MeshPacker.h"

namespace Engine {

BuiltLayer& BuiltLayer::Of(SceneObject& root, bool castsShadow)
{
    auto& layer = root.GetOrAddChild<BuiltLayer>(castsShadow ? "BuiltLayer" : "UnshadowedBuiltLayer");
    layer.SetCastsShadow(castsShadow);
    return layer;
}

bool BuiltLayer::CanTake(const LandscapeRule& rule, Layer layer)
{
    return rule.BuildsShapes() && !rule.FindMaterial() && rule.Host().GetLayer() == layer;
}

void BuiltLayer::Join(LandscapeRule& rule)
{
    _bounds.Include(rule.WorldBounds());
    SetSortingOrder(_members.empty() ? rule.SortingOrder() : std::min(SortingOrder(), rule.SortingOrder()));
    _members.emplace_back(rule);
    _isStale = true;
}

void BuiltLayer::Leave(const LandscapeRule& rule)
{
    std::erase_if(_members, [&](const Handle<LandscapeRule>& member) { return !member || member.Get() == &rule; });
    _isStale = true;
}

void BuiltLayer::Submit(IMeshSink& sink)
{
    if (std::exchange(_isStale, false) || _merged.IsLost()) {
        Merge();
    }
    _merged.Submit(sink, Mat4(1.0f));
}

// What a rule builds is copied into the merged tiles and let go, so that it is kept only once, and the merged tiles
// keep theirs only until they are on the GPU. They are packed from now on rather than from the end of the frame: the
// whole scene's are merged in one, and most are not drawn for a while.
void BuiltLayer::Merge()
{
    _merged.Free();
    for (const Handle<LandscapeRule>& member : _members) {
        if (member) {
            TiledMesh own;
            member->Build(own);
            _merged.Add(own, member->Host().WorldMatrix());
            own.Free();
        }
    }
    _merged.LetGoOnceSent();
    MeshPacker::Get().PackNow();
    GiveBackFreedMemory();
}

}
