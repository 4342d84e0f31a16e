#include "engine/render/MeshPacker.h"

#include "engine/core/Frame.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/PerRun.h"

namespace Engine {

MeshPacker& MeshPacker::Get()
{
    return PerRun<MeshPacker>::Get();
}

MeshPacker::MeshPacker()
{
    Frame::On(Phase::EndOfFrame).Subscribe(this, &MeshPacker::EndFrame);
}

void MeshPacker::Add(Mesh& mesh)
{
    _added.emplace_back(mesh);
}

void MeshPacker::Finish(uint64_t batch)
{
    const auto found = std::ranges::find(_batches, batch, &Batch::number);
    if (found != _batches.end()) {
        HandOut(*found);
        _batches.erase(found);
    }
}

void MeshPacker::EndFrame()
{
    std::erase_if(_batches, [this](Batch& batch) {
        if (!batch.work->IsDone()) {
            return false;
        }
        HandOut(batch);
        return true;
    });
    if (!_added.empty()) {
        Start();
    }
}

void MeshPacker::Start()
{
    Batch batch{.number = ++_lastBatch};
    std::vector<Mesh::Unpacked> waiting;
    for (const Handle<Mesh>& mesh : std::exchange(_added, {})) {
        if (std::optional<Mesh::Unpacked> triangles = mesh ? mesh->TakeToPack(batch.number) : std::nullopt) {
            batch.meshes.push_back(mesh);
            waiting.push_back(std::move(*triangles));
        }
    }
    if (waiting.empty()) {
        return;
    }
    batch.work =
        std::make_unique<BackgroundWork<std::vector<PackedTriangles>>>([waiting = std::move(waiting)]() mutable {
            std::vector<PackedTriangles> packed;
            packed.reserve(waiting.size());
            for (Mesh::Unpacked& triangles : waiting) {
                packed.push_back(PackedTriangles::Pack(triangles.vertices, triangles.indices));
                // Each mesh's room goes as soon as it is packed, rather than with the last.
                triangles = Mesh::Unpacked();
            }
            return packed;
        });
    _batches.push_back(std::move(batch));
}

void MeshPacker::HandOut(Batch& batch)
{
    std::vector<PackedTriangles>& packed = batch.work->Wait();
    for (size_t index = 0; index < batch.meshes.size(); ++index) {
        if (batch.meshes[index]) {
            batch.meshes[index]->TakePacked(batch.number, std::move(packed[index]));
        }
    }
    batch.work.reset();
    GiveBackFreedMemory();
}

}
