#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

class Character;

/// Decides when and where a dead character comes back.
class ICharacterDeathProcessor : public Object {
public:
    virtual void HandleDeath(Character& character) = 0;
    [[nodiscard]] virtual bool ShouldRespawnAtDeathSpot() const = 0;
    /// Ends what it listens to, when the model that made it goes.
    virtual void Dispose() {}
};

/// At once, at the spawn point of the story's progress.
class DefaultCharacterDeathProcessor final : public ICharacterDeathProcessor {
public:
    explicit DefaultCharacterDeathProcessor(std::function<void()> respawn)
        : _respawn(std::move(respawn))
    {
    }

    void HandleDeath(Character&) override { _respawn(); }
    [[nodiscard]] bool ShouldRespawnAtDeathSpot() const override { return false; }

private:
    std::function<void()> _respawn;
};

}
