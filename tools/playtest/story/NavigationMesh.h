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

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

}
