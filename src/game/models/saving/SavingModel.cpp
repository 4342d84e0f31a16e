#include "game/models/saving/SavingModel.h"

#include "game/flow/GameStateBase.h"
#include "game/flow/IGameStatesController.h"
#include "game/flow/SceneSwitchingModel.h"

namespace Dustreach {

namespace {

constexpr float AutoSaveDelay = 30.0f;
constexpr float SaveAllPeriodicity = 60.0f;

}

void SavingModel::InjectDependencies(
    IPersistentModelsHolder& persistentModelsHolder, IGameStatesController& gameStatesController)
{
    _persistentModelsHolder = persistentModelsHolder;
    _gameStatesController = gameStatesController;
    _nextSaveAllTime = Time::Now() + AutoSaveDelay;
}

void SavingModel::WatchSceneSwitches()
{
    if (!std::exchange(_isWatchingSceneSwitches, true)) {
        auto& sceneSwitching = _persistentModelsHolder->Get<SceneSwitchingModel>();
        sceneSwitching.SwitchingStarted.Subscribe(this, &SavingModel::HandleSceneSwitchStarted);
    }
}

bool SavingModel::IsReady(bool logError) const
{
    if (!_gameStatesController && logError) {
        OrvoLogger::LogError("SavingModel was used before its dependencies were injected.");
    }
    return static_cast<bool>(_gameStatesController);
}

std::optional<StoredGroup> SavingModel::LoadGroup(std::string_view group, const std::vector<std::string>& keys)
{
    return IsReady(true) ? std::optional(_localSaver.Load(group, keys)) : std::nullopt;
}

void SavingModel::Save(const ModelSaveData& group)
{
    if (!IsReady(true)) {
        return;
    }
    _localSaver.Save(group);
}

void SavingModel::SaveAll(bool instantly)
{
    if (!IsReady(false)) {
        return;
    }
    if (instantly) {
        _localSaver.SaveAllInstantly(GetSave(false));
    } else {
        _localSaver.SaveAllAsync(GetSave(false));
    }
    _nextSaveAllTime = Time::Now() + SaveAllPeriodicity;
}

GameSave SavingModel::GetSave(bool fullData) const
{
    return _gameStatesController->GetState().GetSave(fullData);
}

void SavingModel::Update()
{
    if (Time::Now() >= _nextSaveAllTime) {
        SaveAll(false);
    }
}

void SavingModel::HandleSceneSwitchStarted(bool isReloading)
{
    // A reload is there to start from what the store holds.
    if (!isReloading) {
        SaveAll(true);
    }
}

}
