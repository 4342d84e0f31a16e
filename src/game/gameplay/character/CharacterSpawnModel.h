#pragma once

#include "game/gameplay/character/CharacterDeathProcessor.h"
#include "game/models/ModelBase.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {

class SpawnPointsSettings;

/// Puts the character into the scene, and brings it back after death.
class CharacterSpawnModel final : public ModelBase {
public:
    explicit CharacterSpawnModel(IModelsHolder& models);

    /// In the next frame.
    void Respawn();
    void Dispose() override;

private:
    [[nodiscard]] Ref<ICharacterDeathProcessor> CreateDeathProcessor();
    void SpawnCharacter();
    void SpawnCharacterAt(Vec3 position, Quat rotation);
    void HandleDied();
    [[nodiscard]] float GetMaxHp() const;

    IModelsHolder& _models;
    Handle<Character> _character;
    Handle<SpawnPointsSettings> _spawnPoints;
    Ref<ICharacterDeathProcessor> _deathProcessor;
};

}
