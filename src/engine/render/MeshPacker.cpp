/*
 * Meshes wait here as handles until the frame ends or an early start is asked for, then their
 * triangles are split over a few batches, each deflated by its own background work. A finished
 * batch is handed back at a later frame's end, or sooner when its number is waited for. That
 * number goes to the mesh both when its triangles are taken and when the packed ones return.
 */
#include "engine/render/MeshPacker.h"

#include "engine/core/Frame.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/PerRun.h"

namespace Engine {

namespace {

std::vector<PackedTriangles> PackAll(std::vector<Mesh::Unpacked>& meshes)
{
    std::vector<PackedTriangles> packed;
    packed.reserve(meshes.size());
    for (Mesh::Unpacked& triangles : meshes) {
        packed.push_back(PackedTriangles::Pack(triangles.vertices, triangles.indices));
        // Each mesh's room goes as soon as it is packed, rather than with the last.
        triangles = Mesh::Unpacked();
    }
    return packed;
}

}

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

void MeshPacker::PackNow()
{
    if (!_added.empty()) {
        Start();
    }
}

void MeshPacker::Finish(uint64_t batch)
{
    // A number that is not in the list, such as that of a batch already handed out, does nothing.
    const auto found = std::ranges::find(_batches, batch, &Batch::number);
    if (found != _batches.end()) {
        HandOut(*found);
        _batches.erase(found);
    }
}

void MeshPacker::EndFrame()
{
    // Only batches that are done are handed out here, so the frame's end does not wait for the
    // others, which stay listed.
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
    // A few threads share the frame's meshes, so that a scene's are packed in a moment.
    constexpr size_t Threads = 4;
    const auto candidates = static_cast<size_t>(
        std::ranges::count_if(_added, [](const Handle<Mesh>& mesh) { return static_cast<bool>(mesh); }));
    if (candidates == 0) {
        _added.clear();
        return;
    }
    const size_t batchCount = std::min(candidates, Threads);
    std::vector<Batch> batches(batchCount);
    std::vector<std::vector<Mesh::Unpacked>> waiting(batchCount);
    for (Batch& batch : batches) {
        batch.number = ++_lastBatch;
    }
    size_t candidate = 0;
    for (const Handle<Mesh>& mesh : std::exchange(_added, {})) {
        if (!mesh) {
            continue;
        }
        // Splits the live meshes evenly and keeps neighbours together: of 10 meshes in 4 batches,
        // 0 to 2 go to the first, 3 and 4 to the second, 5 to 7 to the third, 8 and 9 to the last.
        const size_t batch = candidate++ * batchCount / candidates;
        // A mesh may give nothing, so its handle is listed only along with its triangles;
        // `HandOut` pairs the two lists by index.
        if (std::optional<Mesh::Unpacked> triangles = mesh->TakeToPack(batches[batch].number)) {
            batches[batch].meshes.push_back(mesh);
            waiting[batch].push_back(std::move(*triangles));
        }
    }
    for (size_t batch = 0; batch < batchCount; ++batch) {
        if (waiting[batch].empty()) {
            continue;
        }
        batches[batch].work = std::make_unique<BackgroundWork<std::vector<PackedTriangles>>>(
            [meshes = std::move(waiting[batch])]() mutable { return PackAll(meshes); });
        _batches.push_back(std::move(batches[batch]));
    }
}

void MeshPacker::HandOut(Batch& batch)
{
    std::vector<PackedTriangles>& packed = batch.work->Wait();
    for (size_t index = 0; index < batch.meshes.size(); ++index) {
        // A mesh that went while its batch was being packed is passed over, and its result goes
        // with the batch.
        if (batch.meshes[index]) {
            batch.meshes[index]->TakePacked(batch.number, std::move(packed[index]));
        }
    }
    batch.work.reset();
    GiveBackFreedMemory();
}

}
