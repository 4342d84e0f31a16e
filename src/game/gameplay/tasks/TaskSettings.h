#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"

namespace Dustreach {

ENGINE_ENUM(TaskType, Undefined, DestroyObject, CollectItems, UpgradeGatheringTool, UpgradeObject,
    ApproachPointOfInterest, ApplyItems, KillEnemies, CompleteExpedition);

/// One task of the story, as its designer wrote it. Each kind of task has a subtype.
struct TaskSettings : Object {
    /// What content and the log call it; the player never sees this.
    std::string name;
    std::string description;
    LazyAsset<Sprite> mainIcon;
    int minRequiredToolLevel = 0;
    bool disableCameraFocusing = false;

    virtual void Describe(Fields& fields)
    {
        fields.Add("name", name);
        fields.Add("description", description);
        fields.Optional("mainIcon", mainIcon);
        fields.Optional("minRequiredToolLevel", minRequiredToolLevel).AtLeast(0);
        fields.Optional("disableCameraFocusing", disableCameraFocusing);
    }

    [[nodiscard]] virtual TaskType Type() const { return TaskType::Undefined; }
    [[nodiscard]] bool HideToolLevelRequirement() const { return minRequiredToolLevel == 0; }
};

}
