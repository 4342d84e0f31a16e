#pragma once

#include "game/cinematics/CinematicConfig.h"
#include "game/flow/scenes/GameplaySceneContext.h"

namespace Dustreach {

class AlienMinesLevel;

/// The context of the mines, whose level is assembled when a run begins.
class AlienMinesSceneContext final : public GameplaySceneContext {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] AlienMinesLevel& Level() const { return *_alienMinesLevel; }
    /// What the camera sees beyond the rock.
    [[nodiscard]] Color BackgroundColor() const { return _backgroundColor; }
    [[nodiscard]] const CinematicConfig& IntroCinematic() const { return _introCinematic; }
    [[nodiscard]] const CinematicConfig& BossIntroCinematic() const { return _bossIntroCinematic; }
    [[nodiscard]] const std::vector<Vec3>& ChestsSpawnPoints() const;

private:
    Handle<AlienMinesLevel> _alienMinesLevel;
    Color _backgroundColor;
    CinematicConfig _introCinematic;
    CinematicConfig _bossIntroCinematic;
};

}
