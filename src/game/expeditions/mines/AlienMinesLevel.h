#pragma once

#include "game/flow/scenes/IInteractable.h"
#include "game/world/destructibles/DestructibleParts.h"

namespace Dustreach::Gameplay {
class EnemySpawnPoint;
}

namespace Dustreach {

/// The designers' tag of a chunk's part in a level.
ENGINE_ENUM(ChunkType, Start = 0, Middle = 1, Joint = 2, End = 3);

/// One piece of a mines level. The next piece is attached at its end point.
class AlienMinesChunk final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] ChunkType Type() const { return _type; }
    [[nodiscard]] SceneObject& EndPoint() const { return *_endPoint; }
    [[nodiscard]] const std::vector<Handle<Gameplay::EnemySpawnPoint>>& EnemySpawnPoints() const
    {
        return _enemiesSpawnPoints;
    }
    /// Where chests may stand, in the world.
    [[nodiscard]] std::vector<Vec3> ChestSpawnPoints() const;

private:
    ChunkType _type = ChunkType::Middle;
    Handle<SceneObject> _endPoint;
    std::vector<Handle<Gameplay::EnemySpawnPoint>> _enemiesSpawnPoints;
    std::vector<Handle<SceneObject>> _chestsSpawnPoints;
};

/// The object that a mines level is assembled under.
class AlienMinesLevel final : public Component {
public:
    /// Takes the main chunks, without the joints between them, and starts the mine's sound.
    void Init(std::vector<Handle<AlienMinesChunk>> chunks);

    [[nodiscard]] const std::vector<Handle<AlienMinesChunk>>& Chunks() const { return _chunks; }
    [[nodiscard]] const std::vector<Vec3>& ChestsSpawnPoints() const { return _chestsSpawnPoints; }
    [[nodiscard]] const std::vector<Handle<Gameplay::EnemySpawnPoint>>& EnemiesSpawnPoints() const
    {
        return _enemiesSpawnPoints;
    }

private:
    std::vector<Handle<AlienMinesChunk>> _chunks;
    std::vector<Vec3> _chestsSpawnPoints;
    std::vector<Handle<Gameplay::EnemySpawnPoint>> _enemiesSpawnPoints;
};

ENGINE_ENUM(CrystalType, Small = 0, Core = 1);

/// On a crystal of the mines, whose drops are its share of the level's crystals.
class AlienMinesDrops final : public Gameplay::CustomDropsBehaviour {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] CrystalType Type() const { return _type; }

private:
    CrystalType _type = CrystalType::Small;
};

/// Where a boss fight begins.
class BossArea final : public Component, public Gameplay::IInteractable {
public:
    [[nodiscard]] bool IsInteractable() const override { return true; }
};

}
