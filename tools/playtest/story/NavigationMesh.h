#pragma once

#include "engine/Engine.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {
class CharacterController;
}

namespace Playtest {

/// Where a character could walk among the solid colliders as they stood when this was made.
class NavigationMesh {
public:
    explicit NavigationMesh(const Engine::CharacterController& walker);

    /// The corners of the way, the goal last; empty when there is none.
    [[nodiscard]] std::vector<Engine::Vec3> FindPath(Engine::Vec3 from, Engine::Vec3 to) const;
    /// The piece of the mesh that a walker there stands on, or that the point lies on, counted from 1: no way leads
    /// from one piece to another. 0 where the mesh doesn't reach.
    [[nodiscard]] int PieceUnderWalker(Engine::Vec3 feet) const;
    [[nodiscard]] int PieceAt(Engine::Vec3 point) const;
    /// In square metres.
    [[nodiscard]] float AreaOf(int piece) const { return _areas[piece]; }

private:
    void FindPieces();
    [[nodiscard]] int PieceOf(uint64_t polygon) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
    /// By polygon.
    std::vector<int> _pieces;
    /// By piece; nothing for 0.
    std::vector<float> _areas;
};

}
