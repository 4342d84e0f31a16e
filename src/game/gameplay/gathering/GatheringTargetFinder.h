#pragma once

#include "engine/physics/Physics.h"
#include "game/gameplay/gathering/GatheringTargetInfo.h"

namespace Dustreach {
class GatheringToolBase;
}

namespace Dustreach::Gameplay {

/// Finds what a tool can work on, in the cone before the character.
class GatheringTargetFinder {
public:
    void Find(const SceneObject& character, const GatheringToolBase& tool);
    void Clear() { _candidates.clear(); }

    /// Nearest first. One above the tool's level is among them only when there is nothing else.
    [[nodiscard]] const std::vector<GatheringTargetInfo>& Candidates() const { return _candidates; }
    [[nodiscard]] bool Contains(const DestructibleObject* object) const;

private:
    void ExcludeHighLevelTargets(int toolLevel);

    LayerMask _layers = LayerMask::Of({"Destructible"});
    std::vector<RaycastHit> _hits;
    std::vector<GatheringTargetInfo> _candidates;
};

}
