#include "game/gameplay/character/CharacterSpawnModel.h"

#include "engine/physics/CharacterController.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesCharacterDeathProcessor.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/SpawnPointsSettings.h"
#include "game/gameplay/world-ui/HitDisplay.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/CombatRemoteSettings.h"

namespace Dustreach::Gameplay {

CharacterSpawnModel::CharacterSpawnModel(IModelsHolder& models)
    : _models(models)
    , _character(GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter())
    , _spawnPoints(GameplaySceneContext::Of(models.Get<ScenesModel>()).SpawnPoints())
    , _deathProcessor(CreateDeathProcessor())
{
    SpawnCharacter();
    _character->Died.Subscribe(this, &CharacterSpawnModel::HandleDied);
}

Ref<ICharacterDeathProcessor> CharacterSpawnModel::CreateDeathProcessor()
{
    auto& facade = _models.Get<ExpeditionsFacadeModel>();
    if (!facade.AlienMinesModel().IsExpeditionActive()) {
        return Make<DefaultCharacterDeathProcessor>([this] { Respawn(); });
    }
    return Make<AlienMinesCharacterDeathProcessor>(_models.Get<UIModel>(), facade, *_character,
        GameplaySceneContext::Of(_models.Get<ScenesModel>()), [this] { Respawn(); });
}

void CharacterSpawnModel::Respawn()
{
    CallNextFrame(this, [this] {
        if (_deathProcessor->ShouldRespawnAtDeathSpot()) {
            SpawnCharacterAt(_character->Host().Position(), _character->Host().Rotation());
        } else {
            SpawnCharacter();
        }
    });
}

void CharacterSpawnModel::Dispose()
{
    if (auto* mines = dynamic_cast<AlienMinesCharacterDeathProcessor*>(_deathProcessor.Get())) {
        mines->Dispose();
    }
    EndSubscriptions();
    EndActivities();
}

void CharacterSpawnModel::SpawnCharacter()
{
    if (!_spawnPoints || !_spawnPoints->InitialSpawnPoint()) {
        Log::Error("Initial character spawn point is not set in the scene context.");
        _character->Host().SetActive(true);
        return;
    }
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
    return static_cast<float>(RoundToInt(static_cast<float>(stat) * hpPower));
}

}
