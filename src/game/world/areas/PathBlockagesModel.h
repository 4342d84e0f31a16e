#pragma once

#include "game/flow/scenes/IInteractable.h"
#include "game/gameplay/world-ui/WorldSpaceUIOwner.h"
#include "game/models/ModelBase.h"

namespace Dustreach::Gameplay {

class CharacterInteractionModel;
class GameplaySessionModel;
class WorldSpaceUIModel;

/// A marker on a road that the player can't take without a gun. It has a world canvas below it.
class PathBlockageGun final : public Component, public IInteractable {
public:
    void Describe(Fields& fields) override { fields.Add("taskNumberToDisable", _taskNumberToDisable); }

    [[nodiscard]] bool IsInteractable() const override { return true; }
    /// An index in the location's chain.
    [[nodiscard]] int TaskNumberToDisable() const { return _taskNumberToDisable; }
    [[nodiscard]] WorldSpaceUIOwner& GetWorldSpaceUIOwner() const { return *_worldSpaceUIOwner; }

private:
    void OnCreate() override;

    int _taskNumberToDisable = 0;
    Ref<WorldSpaceUIOwner> _worldSpaceUIOwner;
};

/// Says that a gun is needed at a blockage, or clears that away once the story has come far enough.
class PathBlockagesModel final : public ModelBase {
public:
    PathBlockagesModel(
        GameplaySessionModel& session, CharacterInteractionModel& interaction, WorldSpaceUIModel& worldSpaceUI);

    void Dispose() override { EndSubscriptions(); }

private:
    void HandleInteractionStarted(IInteractable& touched);
    void HandleInteractionEnded(IInteractable& left);

    const GameplaySessionModel& _session;
    WorldSpaceUIModel& _worldSpaceUI;
};

}
