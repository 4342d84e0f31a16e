#pragma once

#include "game/gameplay/gathering/GatheringTargetInfo.h"

namespace Dustreach {
class IGatheringTool;
class IModelsHolder;
}

namespace Dustreach::Gameplay {

/// What the player sees and feels when one type of tool is at work.
class GatheringVisualizer {
public:
    virtual ~GatheringVisualizer() = default;

    virtual void VisualizeHit(
        const GatheringTargetInfo& target, GatheringDamageInfo damage, const IGatheringTool& tool) = 0;
    virtual void VisualizeFailedHit(const GatheringTargetInfo&, const IGatheringTool&) {}
    virtual void VisualizeGatheringStart(const GatheringTargetInfo&, const IGatheringTool&) {}
    virtual void VisualizeNotEnoughItems(const GatheringTargetInfo&, const IGatheringTool&) {}
};

class GatheringVisualizersFactory {
public:
    explicit GatheringVisualizersFactory(IModelsHolder& models)
        : _models(models)
    {
    }

    /// Throws `std::out_of_range` for a type that is no tool's.
    [[nodiscard]] GatheringVisualizer& Get(GatheringToolType type);

private:
    IModelsHolder& _models;
    std::map<GatheringToolType, std::unique_ptr<GatheringVisualizer>> _visualizers;
};

}
