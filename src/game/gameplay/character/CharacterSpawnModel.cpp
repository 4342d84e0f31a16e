/*
 * Places the character during construction and again after each death. The death goes to a
 * processor, which was given a callback to Respawn; that waits a frame, asks the processor where
 * to put the character and ends in SpawnCharacterAt, as the first spawn does when its points are
 * set.
 */
#include "game/gameplay/character/CharacterSpawnModel.h"

#include "engine/physics/CharacterController.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/SpawnPointsSettings.h"
#include "game/gameplay/world-ui/HitDisplay.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/CombatRemoteSettings.h"

namespace Dustreach::Gameplay {

// The death processor has to be initialised after _models and _character, because
// CreateDeathProcessor uses both; the order of the fields in the class decides this.
CharacterSpawnModel::CharacterSpawnModel(IModelsHolder& models)
    : _models(models)
    , _character(GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter())
    , _spawnPoints(GameplaySceneContext::Of(models.Get<ScenesModel>()).SpawnPoints())
    , _deathProcessor(CreateDeathProcessor())
{
    SpawnCharacter();
    _character->Died.Subscribe(this, &CharacterSpawnModel::HandleDied);
}

// The expedition runs may supply their own processor; a null from them selects the default one.
Ref<ICharacterDeathProcessor> CharacterSpawnModel::CreateDeathProcessor()
{
    if (Ref<ICharacterDeathProcessor> runs =
            _models.Get<IExpeditionRuns>().CreateDeathProcessor(*_character, [this] { Respawn(); })) {
        return runs;
    }
    return Make<DefaultCharacterDeathProcessor>([this] { Respawn(); });
}

void CharacterSpawnModel::Respawn()
{
    CallNextFrame(this, [this] {
        // Asked inside the callback, so the answer and the position are those of the next frame,
        // not of the moment of the call.
        if (_deathProcessor->ShouldRespawnAtDeathSpot()) {
            SpawnCharacterAt(_character->Host().Position(), _character->Host().Rotation());
        } else {
            SpawnCharacter();
        }
    });
}

void CharacterSpawnModel::Dispose()
{
    _deathProcessor->Dispose();
    EndSubscriptions();
    EndActivities();
}

void CharacterSpawnModel::SpawnCharacter()
{
    // Without an initial point the character is shown where it already stands, even if there are
    // points for later tasks.
    if (!_spawnPoints || !_spawnPoints->InitialSpawnPoint()) {
        Log::Error("Initial character spawn point is not set in the scene context.");
        _character->Host().SetActive(true);
        return;
    }
    // Not null after the check above, as PointAfter falls back on the initial point.
    const SceneObject& point = _spawnPoints->PointAfter(_models.Get<GameplaySessionModel>().CurrentTaskIndex())->Host();
    SpawnCharacterAt(point.Position(), point.Rotation());
}

void CharacterSpawnModel::SpawnCharacterAt(Vec3 position, Quat rotation)
{
    // Switched off meanwhile, it leaves the triggers that it died in.
    CharacterController& controller = _character->GetCharacterController();
    controller.SetEnabled(false);
    _character->Host().SetPosition(position);
    _character->Host().SetRotation(rotation);
    _character->Init(GetMaxHp());
    controller.SetEnabled(true);
    _character->Host().SetActive(true);
}

void CharacterSpawnModel::HandleDied()
{
    HideHealthBar<CharacterHealthProgressBarView>(
        _models.Get<WorldSpaceUIModel>(), _character->GetWorldSpaceUIOwner(), true);
    _deathProcessor->HandleDeath(*_character);
}

float CharacterSpawnModel::GetMaxHp() const
{
    const int stat = _models.Get<InventoryModel>().GetEquipmentManager().GetCombatStatValue(CombatStat::Hp);
    const float hpPower = _models.Get<SettingsModel>().Remote().Combat().HpPower();
    // Health is kept whole: a stat of 105 with a power of 1.25 gives 131.25, which becomes 131.
    return static_cast<float>(RoundToInt(static_cast<float>(stat) * hpPower));
}

}
