#pragma once

#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/world/collectables/CollectableObjectSpawnPoint.h"

namespace Dustreach {

/// A scene in which expeditions are played: the places where a run puts its collectables and its chests, which are
/// drawn at random for every run.
class ExpeditionSceneContext final : public GameplaySceneContext {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Handle<Gameplay::CollectableObjectSpawnPoint>>&
    CollectableObjectsSpawnPoints() const
    {
        return _collectableObjectsSpawnPoints;
    }
    [[nodiscard]] const std::vector<Handle<Gameplay::CollectableObjectChestSpawnPoint>>& ChestsSpawnPoints() const
    {
        return _chestsSpawnPoints;
    }

private:
    std::vector<Handle<Gameplay::CollectableObjectSpawnPoint>> _collectableObjectsSpawnPoints;
    std::vector<Handle<Gameplay::CollectableObjectChestSpawnPoint>> _chestsSpawnPoints;
};

}
