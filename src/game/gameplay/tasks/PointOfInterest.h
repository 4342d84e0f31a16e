#pragma once

#include "game/flow/scenes/TaskObjectId.h"
#include "game/world/CharacterTrigger.h"

namespace Dustreach::Gameplay {

/// A place that an approach task sends the player to. It is inactive until that task starts.
class PointOfInterest final : public CharacterTrigger {
public:
    void Describe(Fields& fields) override { fields.Optional("taskId", _taskId); }

    /// The character stands in it now.
    [[nodiscard]] bool IsVisited() const { return _isVisited; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnCharacterEntered(Character&) override { _isVisited = true; }
    void OnCharacterLeft() override { _isVisited = false; }

    TaskObjectId _taskId = TaskObjectId::None;
    bool _isVisited = false;
};

}
