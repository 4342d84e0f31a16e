#pragma once

#include "engine/core/BackgroundWork.h"
#include "engine/render/PackedTriangles.h"

namespace Engine {

/// Packs the triangles of the meshes that let go of them once sent (`Mesh::LetGoOnceSent`) and were still not drawn at
/// the end of the frame, on a few threads of its own, and hands each its packed triangles back between frames; a mesh
/// unpacks them as it is first drawn. The work touches only what it was handed, never a mesh.
class MeshPacker final : public Object {
public:
    [[nodiscard]] static MeshPacker& Get();
    MeshPacker();

    /// Looks at the mesh at the end of the frame.
    void Add(Mesh& mesh);
    /// Starts on the meshes added so far at once, rather than at the end of the frame: a scene's landscape is merged
    /// whole in its first drawn frame, and its tiles would otherwise all wait there unpacked while the frame draws.
    /// One that the frame draws waits for its batch and unpacks.
    void PackNow();
    /// Waits until that batch is packed, and hands each of its meshes what was packed for it.
    void Finish(uint64_t batch);
    /// Whether some mesh's triangles are still on their way to being packed, or to their mesh.
    [[nodiscard]] bool IsPacking() const { return !_added.empty() || !_batches.empty(); }

private:
    struct Batch {
        uint64_t number = 0;
        std::vector<Handle<Mesh>> meshes;
        std::unique_ptr<BackgroundWork<std::vector<PackedTriangles>>> work;
    };

    void EndFrame();
    void Start();
    void HandOut(Batch& batch);

    std::vector<Handle<Mesh>> _added;
    std::vector<Batch> _batches;
    uint64_t _lastBatch = 0;
};

}
