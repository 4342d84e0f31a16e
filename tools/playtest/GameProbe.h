#pragma once

#include "playtest/GameRun.h"

namespace Dustreach::Gameplay {
class Enemy;
}

namespace Playtest {

/// Reads the game's state, and never writes it.
class GameProbe {
public:
    explicit GameProbe(const GameRun& run)
        : _run(run)
    {
    }

    /// Loading, switching and cinematics are over.
    [[nodiscard]] bool HasControl() const;
    /// A window lies over the HUD.
    [[nodiscard]] bool HasPopUp() const;
    /// The end window shows, or the story's last location has been completed.
    [[nodiscard]] bool HasEnded() const;
    [[nodiscard]] std::string SceneName() const;
    /// The current task's absolute number, or -1.
    [[nodiscard]] int Task() const;
    /// The window stack's type names, bottom first.
    [[nodiscard]] std::vector<std::string> Windows() const;
    /// The types of the living aliens, in the order in which they came out.
    [[nodiscard]] Json Enemies() const;
    /// Their ground markers that warn of an attack now.
    [[nodiscard]] int GroundMarkers() const;
    /// Their strands that stand on the ground.
    [[nodiscard]] int PlantedStrands() const;
    [[nodiscard]] Json State() const;
    /// The remote configuration in force, in the shape of the one that is fetched, with every key that the game reads.
    [[nodiscard]] static Json RemoteConfig();
    /// The desktop notifications that wait, those on show and, with a private bus, what that was asked to show.
    [[nodiscard]] Json Notifications() const;
    /// Whether the player is signed in to the cloud save and a sync runs; null before the cloud save exists.
    [[nodiscard]] static Json Cloud();
    /// A field of the state ("items.Wood", "position.0"), or a stored key ("save.IsHapticEnabled").
    [[nodiscard]] Json Value(std::string_view path) const;

private:
    [[nodiscard]] std::string TaskText() const;
    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Json Items() const;
    [[nodiscard]] std::vector<const Dustreach::Gameplay::Enemy*> LivingEnemies() const;

    const GameRun& _run;
};

}
