/*
 * Runs local and cloud saving for the current game state. Update starts the periodic local saves
 * and cloud syncs, while scene switches, task changes and sign-ins ask for their own.
 * InjectDependencies has to come first, as it supplies the holder and the controller that the rest
 * relies on; InjectCloudDependencies then hands over a gameplay state and can be called again for
 * the next. When a cloud save is taken over, _replacedState marks the state it replaced, and
 * progress from that state is not saved until another becomes current.
 */
#include "game/models/saving/SavingModel.h"

#include "game/cinematics/CinematicModelBase.h"
#include "game/cinematics/locations/LocationCinematicFields.h"
#include "game/flow/GameLoadingModel.h"
#include "game/flow/GameStateBase.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/IGameStatesController.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/saving/LocationFields.h"
#include "game/ui/cloud/CloudStorage.h"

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
    // A SaveAll that goes ahead puts the next periodic save 60 after itself, so one made at 50
    // moves it to 110.
    _nextSaveAllTime = Time::Now() + AutoSaveDelay;
}

void SavingModel::InjectCloudDependencies(IModelsHolder& gameplayModelHolder)
{
    if (!_sceneSwitchingModel) {
        _sceneSwitchingModel = _persistentModelsHolder->Get<SceneSwitchingModel>();
        _globalProgressModel = _persistentModelsHolder->Get<GlobalProgressModel>();
        _gameLoadingModel = _persistentModelsHolder->Get<GameLoadingModel>();
        _sceneSwitchingModel->SwitchingStarted.Subscribe(this, &SavingModel::HandleSceneSwitchStarted);
        _sceneSwitchingModel->SwitchingCompleted.Subscribe(this, &SavingModel::HandleSceneSwitchCompleted);
        _gameStatesController->StateSwitched.Subscribe(this, &SavingModel::HandleStateSwitched);
        if (_gameLoadingModel->IsLoadingFinished()) {
            InitializeCloudStorage();
        } else {
            _gameLoadingModel->LoadingCompleted.Subscribe(this, &SavingModel::InitializeCloudStorage);
        }
    }
    // The old session has to be let go while _gameplaySessionModel still points to it, or its
    // subscription could no longer be removed.
    DropGameplayState();

    _gamePlayHolder = gameplayModelHolder;
    if (_cloudStorage) {
        _cloudStorage->InjectGamePlayModelHolder(gameplayModelHolder);
    }
    if (auto* session = gameplayModelHolder.GetBaseModel<Gameplay::GameplaySessionModel>()) {
        _gameplaySessionModel = *session;
        session->CurrentTaskChanged.Subscribe(this, &SavingModel::HandleCurrentTaskChange);
    }
    if (auto* cinematics = gameplayModelHolder.GetBaseModel<CinematicModelBase>()) {
        _cinematicModel = *cinematics;
    }
    // Comes last because IsCloudOn looks at the cinematic model assigned above.
    if (std::exchange(_isSwitchSyncPending, false)) {
        CloudSaveSync(false, false);
    }
}

// Judges by the states controller alone, which InjectDependencies sets after the models holder.
// SaveAll passes false to stay quiet when it is called too early.
bool SavingModel::IsReady(bool logError) const
{
    if (!_gameStatesController && logError) {
        OrvoLogger::LogError("SavingModel was used before its dependencies were injected.");
    }
    return static_cast<bool>(_gameStatesController);
}

std::optional<StoredGroup> SavingModel::LoadGroup(std::string_view group, const std::vector<std::string>& keys)
{
    // No value means that it is too early to read. A group that was never saved still gives a
    // StoredGroup, with version 0.0.
    return IsReady(true) ? std::optional(_localSaver.Load(group, keys)) : std::nullopt;
}

void SavingModel::Save(const ModelSaveData& group)
{
    if (IsReady(true) && AcceptsSave(group.group)) {
        _localSaver.Save(group);
    }
}

bool SavingModel::AcceptsSave(std::string_view group) const
{
    // The session tokens are accepted even while the replaced state is current: they belong to the
    // sign-in, not to the progress that was replaced.
    return !IsReplacedStateCurrent() || group == _data.SaveKey();
}

void SavingModel::SaveAll(bool instantly)
{
    if (!IsReady(false) || IsReplacedStateCurrent()) {
        return;
    }
    if (instantly) {
        _localSaver.SaveAllInstantly(GetSave(false));
    } else {
        _localSaver.SaveAllAsync(GetSave(false));
    }
    _nextSaveAllTime = Time::Now() + SaveAllPeriodicity;
}

void SavingModel::SaveAllNowAndAtEndOfFrame()
{
    SaveAll(true);
    if (!_endOfFrameSave.IsRunning()) {
        // The second save catches what changes later in this frame. One that is already waiting
        // serves further calls too.
        _endOfFrameSave = CallAtEndOfFrame(this, [this] { SaveAll(true); });
    }
}

GameSave SavingModel::GetSave(bool fullData) const
{
    return _gameStatesController->GetState().GetSave(fullData);
}

bool SavingModel::IsCloudOn() const
{
    return _cloudStorage && (!_cinematicModel || _cinematicModel->IsGamePlayEnabled()) && !IsReplacedStateCurrent();
}

void SavingModel::CloudSaveSync(bool useSyncWindow, bool initialSync)
{
    if (!_cloudStorage) {
        return;
    }
    if (!IsCloudOn()) {
        // Keeps a sign-in's request until the cloud is on; a plain call in between does not erase
        // it. The sync times stay as they are, so a periodic sync that is due is tried again on
        // the next update.
        _isInitialSyncPostponed = _isInitialSyncPostponed || initialSync;
        return;
    }
    ResetCloudSaveTime();
    // The exchange stands first so that the flag is cleared even when initialSync is true;
    // otherwise the next sync would count as initial again.
    const bool isInitial = std::exchange(_isInitialSyncPostponed, false) || initialSync;
    _cloudStorage->Sync(
        [this](std::optional<GameSave> save) { HandleConflictSync(std::move(save)); }, useSyncWindow, isInitial);
}

void SavingModel::CloudSaveSyncPurchase()
{
    if (IsCloudOn()) {
        _cloudStorage->SyncPurchase([this](std::optional<GameSave> save) { HandleConflictSync(std::move(save)); });
    }
}

void SavingModel::CloudSaveSyncOnFocus()
{
    if (_cloudStorage && Time::Now() >= _nextCloudSaveOnFocusTime) {
        CloudSaveSync(false, false);
    }
}

void SavingModel::SaveToCloud()
{
    // Without a gameplay session the save lacks the groups that only the gameplay models write.
    if (_cloudStorage && !IsReplacedStateCurrent() && _gameplaySessionModel) {
        _cloudStorage->SaveDataToCloud(GetSave(true), {});
    }
}

void SavingModel::ResetCloudSave()
{
    if (_cloudStorage) {
        _cloudStorage->DeleteData();
    }
}

void SavingModel::ResetCloudSaveTime()
{
    _nextCloudSavePeriodicalTime = Time::Now() + CloudSavePeriodicity;
    _nextCloudSaveOnFocusTime = Time::Now() + CloudSaveOnFocusPeriodicity;
}

void SavingModel::Update()
{
    const float now = Time::Now();
    if (now >= _nextSaveAllTime) {
        SaveAll(false);
    }
    // A sync that a sign-in asked for while gameplay was held back is asked for as soon as it is back.
    if (now >= _nextCloudSavePeriodicalTime || (_isInitialSyncPostponed && IsCloudOn())) {
        // Passing false is enough for a postponed initial sync, since CloudSaveSync adds the
        // remembered flag.
        CloudSaveSync(false, false);
    }
}

void SavingModel::Dispose()
{
    DropGameplayState();
    if (_sceneSwitchingModel) {
        _sceneSwitchingModel->SwitchingStarted.Unsubscribe(this);
        _sceneSwitchingModel->SwitchingCompleted.Unsubscribe(this);
    }
    if (_gameLoadingModel) {
        _gameLoadingModel->LoadingCompleted.Unsubscribe(this);
    }
    if (_gameStatesController) {
        _gameStatesController->StateSwitched.Unsubscribe(this);
    }
    if (_cloudStorage) {
        _cloudStorage->SessionChanged.Unsubscribe(this);
    }
}

void SavingModel::HandleStateSwitched()
{
    const GameStateBase& current = _gameStatesController->GetState();
    // If the current state has already been handed over through InjectCloudDependencies, its
    // pointers are kept; only those of a state that was left are dropped.
    if (_gamePlayHolder && _gamePlayHolder.Get() != &current) {
        DropGameplayState();
    }
    if (_replacedState && _replacedState.Get() != &current) {
        _replacedState = nullptr;
    }
}

void SavingModel::DropGameplayState()
{
    if (_gameplaySessionModel) {
        _gameplaySessionModel->CurrentTaskChanged.Unsubscribe(this);
    }
    _gameplaySessionModel = nullptr;
    _cinematicModel = nullptr;
    _gamePlayHolder = nullptr;
}

void SavingModel::HandleCurrentTaskChange(Gameplay::Task& /*previous*/, Gameplay::Task* current)
{
    if (current) {
        CloudSaveSync(false, false);
    }
}

void SavingModel::HandleSceneSwitchStarted(bool isReloading)
{
    // A reload is there to start from what the store holds.
    if (!isReloading) {
        SaveAll(true);
    }
}

void SavingModel::HandleSceneSwitchCompleted()
{
    // A reload that had to be put off goes first, and no sync is noted for the state it is about
    // to replace.
    if (std::exchange(_isReloadPending, false)) {
        ReloadAppliedProgress();
        return;
    }
    // The sync waits for the state that the switch loaded, which is handed over a moment later.
    _isSwitchSyncPending = true;
}

void SavingModel::InitializeCloudStorage()
{
    _gameLoadingModel->LoadingCompleted.Unsubscribe(this);
    if (_cloudStorage) {
        return;
    }
    _cloudStorage = Make<CloudSave::CloudStorage>(_data.AuthToken().value_or(""), _data.RefreshToken().value_or(""),
        *_persistentModelsHolder, *_gameStatesController);
    _cloudStorage->SessionChanged.Subscribe(this, &SavingModel::UpdateSessionTokens);
    // A gameplay state may have been injected before loading completed, when there was no storage
    // to receive it.
    if (_gamePlayHolder) {
        _cloudStorage->InjectGamePlayModelHolder(*_gamePlayHolder);
    }
    ResetCloudSaveTime();
}

void SavingModel::UpdateSessionTokens(const std::optional<Varnek::Nimbrel::ServerSession>& session)
{
    if (session) {
        _data.UpdateTokens(session->authToken, session->refreshToken);
    } else {
        _data.UpdateTokens("", "");
    }
    // At once: the server ends the old session on a refresh, so a crash before the next save would sign the player
    // out.
    _data.Save();
    if (session) {
        CloudSaveSync(false, true);
    }
}

void SavingModel::HandleConflictSync(std::optional<GameSave> cloudSave)
{
    if (!cloudSave) {
        return;
    }
    // Writing alone would leave fields that only the old progress has: with keys A and B on the
    // device and A and C in the cloud, the store would end up with A, B and C.
    _localSaver.DeleteGroups(GetSave(true));
    _localSaver.DeleteGroups(*cloudSave);
    // A save holds the fields kept for each location apart only for its current one: the replaced save's for the
    // others are in the store alone, and would come back once the player reaches them.
    _localSaver.DeleteGroups(EveryLocationsCinematicFields());
    for (const Scene scene : EnumValues<Scene>()) {
        // This record is built only to learn the scene's field keys; its values are not used.
        _localSaver.DeleteFields(Gameplay::GameplaySessionModelData(scene).SaveFieldsKeys());
        for (const std::string_view kind : LocationFields::All) {
            // These keys end in the names of single objects, such as "barrel-1", so they are
            // matched by their beginning instead of being listed.
            _localSaver.DeleteFieldsStartingWith(LocationFields::Prefix(kind, scene));
        }
    }
    _localSaver.SaveAllInstantly(*cloudSave);
    _data.Save();
    // Marked before the reload, because the old state may stay current for a while: from here on
    // its saves are refused and cannot overwrite the progress just written.
    _replacedState = _gameStatesController->GetState();
    // Has to come before ReloadAppliedProgress, which works through _globalProgressModel, itself
    // one of the persistent models.
    _persistentModelsHolder->ReloadModelsData();
    ReloadAppliedProgress();
}

void SavingModel::ReloadAppliedProgress()
{
    // A switch that runs would refuse the reload: it is asked for again once that one has completed.
    if (_sceneSwitchingModel->IsSwitchingInProgress()) {
        _isReloadPending = true;
        return;
    }
    _globalProgressModel->ReloadCurrentProgress();
}

bool SavingModel::IsReplacedStateCurrent() const
{
    return _replacedState && _replacedState.Get() == &_gameStatesController->GetState();
}

}
