#pragma once

#include "playtest/GameRun.h"
#include "playtest/story/NavigationMesh.h"

namespace Dustreach::Gameplay {
class Character;
}

namespace Playtest {

/// Takes the character places, with the four keys.
class Walker {
public:
    using Path = std::vector<Vec3>;
    using Condition = std::function<bool()>;

    explicit Walker(GameRun& run)
        : _run(run)
    {
    }

    [[nodiscard]] Gameplay::Character& Hero() const;
    /// The way into an object's trigger, or to within a swing of its solid; empty when there is none.
    [[nodiscard]] Path PathTo(const SceneObject& object);
    /// The shortest way to somewhere within reach of a point, for what stands where nobody can walk, such as an alien
    /// that has floated into a rock; empty when there is none.
    [[nodiscard]] Path PathNear(Vec3 point, float reach);
    /// For when something that stood in the way has gone, or a new scene has begun.
    void ForgetMap() { _mesh.reset(); }

    /// False when it got stuck, or was interrupted.
    bool Follow(const Path& path, const Condition& isInterrupted);
    /// A short step, which is how a player turns.
    void StepToward(Vec3 point);
    /// A step each time in another direction, for when there is no way from here: beside a bush or in a corner the
    /// character can stand where the map doesn't reach, or on a scrap of it.
    void StepAside();

private:
    [[nodiscard]] std::vector<Vec3> PlacesAt(const SceneObject& object) const;
    void Steer(Vec3 direction) const;
    [[nodiscard]] Path ShortestPath(const std::vector<Vec3>& places);
    [[nodiscard]] Path ShortestPathFrom(Vec3 start, const std::vector<Vec3>& places) const;
    /// From where the map doesn't reach, or a scrap of it, through what nothing stands in, to a piece of it that has
    /// a way to one of the places, and on over it; empty when there is none within some metres.
    [[nodiscard]] Path PathOffScrap(const std::vector<Vec3>& places) const;

    GameRun& _run;
    std::optional<NavigationMesh> _mesh;
    int _stepsAside = 0;
};

}
