#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// Marks a place, and a direction, in which the character appears.
class CharacterSpawnPoint final : public Component {};

/// Where the character appears once a task is done.
struct TaskSpawnPointPair {
    /// The task's place in its scene's chain, from 0.
    int task = 0;
    Handle<CharacterSpawnPoint> spawnPoint;

    void Describe(Fields& fields)
    {
        fields.Add("task", task).AtLeast(0);
        fields.Add("spawnPoint", spawnPoint);
    }
};

class SpawnPointsSettings final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Optional("initialSpawnPoint", _initialSpawnPoint);
        fields.Optional("spawnPoints", _spawnPoints);
    }

    [[nodiscard]] CharacterSpawnPoint* InitialSpawnPoint() const { return _initialSpawnPoint.Get(); }
    /// The point of the latest of the first `tasksDone` tasks that has one, or else the initial one.
    [[nodiscard]] CharacterSpawnPoint* PointAfter(int tasksDone) const;

private:
    Handle<CharacterSpawnPoint> _initialSpawnPoint;
    std::vector<TaskSpawnPointPair> _spawnPoints;
};

}
