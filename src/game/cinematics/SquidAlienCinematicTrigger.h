#pragma once

#include "game/world/CharacterTrigger.h"

namespace Dustreach {

/// Where the player first sees the creature in the miners town.
class SquidAlienCinematicTrigger final : public Gameplay::CharacterTrigger {
public:
    /// Shared by all of them.
    [[nodiscard]] static Event<>& Entered() { return PerRun<Shared>::Get().entered; }

private:
    struct Shared {
        Event<> entered;
    };

    void OnCharacterEntered(Gameplay::Character&) override { Entered().Raise(); }
};

}
