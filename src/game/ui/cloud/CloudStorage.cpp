#include "game/ui/cloud/CloudStorage.h"

#include "engine/core/BackgroundWork.h"
#include "framework/NumberText.h"
#include "game/bridges/cloud/CloudModelSaveData.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/flow/GameStateBase.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/IGameStatesController.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/UIModel.h"
#include "game/models/saving/DataGroup.h"
#include "game/ui/cloud/CloudLoginWarningWindow.h"
#include "game/ui/cloud/CloudSaveConflictResolveWindow.h"
#include "game/ui/cloud/CloudSyncWindow.h"
#include "game/ui/hud/GameplayWindow.h"

namespace Dustreach::CloudSave {

namespace {

using Gameplay::GameplaySessionModel;
using Gameplay::GameplaySessionModelData;
using Varnek::Nimbrel::Utility::Responses::FailureKind;

constexpr std::string_view PurchaseDeviceKey = "PurchaseProceedLastDeviceId";

const ModelSaveData* GroupOf(const GameSave& save, std::string_view group)
{
    const auto found = std::ranges::find(save.dataByModels, group, &ModelSaveData::group);
    return found != save.dataByModels.end() ? &*found : nullptr;
}

/// None when the save has no such group or field.
std::optional<std::string> FieldOf(const GameSave& save, std::string_view group, std::string_view key)
{
    const ModelSaveData* data = GroupOf(save, group);
    if (!data) {
        return std::nullopt;
    }
    const auto field = std::ranges::find(data->data, key, &std::pair<std::string, std::string>::first);
    return field != data->data.end() ? std::optional(field->second) : std::nullopt;
}

/// With every digit that the text has: the conflict window shows it, and long play times need more than a float's.
double PlayTimeOf(const GameSave& save)
{
    const std::optional<Engine::Json> number = Engine::Json::Parse(
        FieldOf(save, DataGroup::GameplaySessionModel, GameplaySessionModelData::PlayTimeKey).value_or(""));
    return number && number->IsNumber() ? number->AsDouble() : 0.0;
}

int LocationOf(const GameSave& save)
{
    return TryParse::Int(FieldOf(save, DataGroup::GlobalProgressModel, GlobalProgressData::Key).value_or(""))
        .value_or(0);
}

/// A cloud save that the conflict rules could not weigh is no cloud save: it lacks where the story is, or the play
/// time of a session that it has, or holds them as no save writes them: a location or a task that is no whole number,
/// a play time that is no number of seconds.
bool IsReadable(const GameSave& save)
{
    const std::optional<std::string> location = FieldOf(save, DataGroup::GlobalProgressModel, GlobalProgressData::Key);
    if (!location || TryParse::Int(*location).value_or(-1) < 0) {
        return false;
    }
    const ModelSaveData* session = GroupOf(save, DataGroup::GameplaySessionModel);
    if (!session) {
        return true;
    }
    const std::optional<Engine::Json> playTime = Engine::Json::Parse(
        FieldOf(save, DataGroup::GameplaySessionModel, GameplaySessionModelData::PlayTimeKey).value_or(""));
    if (!playTime || !playTime->IsNumber() || !std::isfinite(playTime->AsDouble()) || playTime->AsDouble() < 0) {
        return false;
    }
    return std::ranges::all_of(session->data, [](const std::pair<std::string, std::string>& field) {
        return !field.first.ends_with(GameplaySessionModelData::CurrentTaskKeySuffix)
            || TryParse::Int(field.second).has_value();
    });
}

}

CloudStorage::CloudStorage(std::string authToken, std::string refreshToken,
    IPersistentModelsHolder& persistentModelsHolder, IGameStatesController& gameStatesController)
    : _persistentModelsHolder(persistentModelsHolder)
    , _ui(persistentModelsHolder.Get<UIModel>())
    , _gameStatesController(gameStatesController)
    , _authManager(std::move(authToken), std::move(refreshToken))
{
    _authManager.SessionChanged.Subscribe(this, &CloudStorage::HandleSessionChanged);
    _ui.Events().UIEntityHidingCompleted.Subscribe(this, [this](UIEntity&) { CheckPurchaseWithoutLogin(); });
    _ui.Events().UIEntityShowingCompleted.Subscribe(this, &CloudStorage::HandleWindowShown);
    _ui.Events().UIEntityReleased.Subscribe(this, &CloudStorage::HandleWindowReleased);
}

void CloudStorage::InjectGamePlayModelHolder(IModelsHolder& holder)
{
    if (auto* session = holder.Find<GameplaySessionModel>()) {
        _gameplaySession = *session;
    }
}

GameplaySessionModel* CloudStorage::SyncableSession() const
{
    const GameStateBase& state = _gameStatesController.GetState();
    const auto* expeditions = _persistentModelsHolder.Find<ExpeditionsFacadeModel>();
    if ((expeditions && expeditions->IsExpeditionActive()) || state.GetStateType() == GameStateType::ScenesSwitching
        || _pendingConflict) {
        return nullptr;
    }
    // The session model counts only while its own state is the current one.
    auto* session = state.Find<GameplaySessionModel>();
    return _gameplaySession && session == _gameplaySession.Get() ? session : nullptr;
}

void CloudStorage::Sync(ConflictSyncHandler handler, bool useSyncWindow, bool initialSync)
{
    if (!SyncableSession()) {
        _initialSyncDelayed = _initialSyncDelayed || initialSync;
        OnSyncFinished(IsUserLoggedIn(), Finisher::Other);
        return;
    }
    if (!IsUserLoggedIn() || IsSyncInProgress()) {
        // Refused, but an initial sync still owes its comparison to the next one that runs.
        _initialSyncDelayed = _initialSyncDelayed || initialSync;
        OnSyncFinished(false, Finisher::Other);
        return;
    }
    if (useSyncWindow) {
        ShowSyncWindow();
    }
    _isSyncRunning = true;
    StartRoutine(this, RunSync(std::move(handler), initialSync || _initialSyncDelayed));
}

void CloudStorage::SyncPurchase(ConflictSyncHandler handler)
{
    _purchaseNotSynced = true;
    Sync(std::move(handler), false, false);
}

Routine CloudStorage::RunSync(ConflictSyncHandler handler, bool initialSync)
{
    const std::uint64_t session = _session;
    std::optional<GameSave> cloudSave;
    std::optional<Failure> failure;
    co_await LoadData(cloudSave, failure);
    if (!IsCurrentSession(session)) {
        // The player signed out meanwhile: a refusal of the old token, or the old cloud save, is nothing to the new
        // session, whose own sync compares.
        co_return;
    }
    if (failure) {
        _initialSyncDelayed = _initialSyncDelayed || initialSync;
        if (AuthManager::EndsTheSession(*failure)) {
            // Ends this sync's session, and with it the sync's hold on the mark.
            HardResetSession();
        }
        OnSyncFinished(false, IsCurrentSession(session) ? Finisher::RunningSync : Finisher::Other);
        co_return;
    }
    // The game may have moved on while the cloud save came: a run or a switch started since is waited out.
    if (!SyncableSession()) {
        _initialSyncDelayed = _initialSyncDelayed || initialSync;
        OnSyncFinished(IsUserLoggedIn(), Finisher::RunningSync);
        co_return;
    }
    GameSave localSave = _gameStatesController.GetState().GetSave(true);
    if (cloudSave) {
        if (std::shared_ptr<CloudConflictData> conflict = GetConflictData(localSave, *cloudSave, initialSync)) {
            // Until the player chooses, nothing is uploaded and the initial mark stays.
            _initialSyncDelayed = true;
            _pendingConflict = conflict;
            conflict->SetCloudChooseAction([this, cloudSave = *cloudSave, localSave, handler](bool cloudChosen) {
                // Kept until the choice has been carried out, since it holds this very callback.
                const std::shared_ptr<CloudConflictData> chosen = std::exchange(_pendingConflict, nullptr);
                _initialSyncDelayed = false;
                if (cloudChosen) {
                    handler(cloudSave);
                    OnSyncFinished(true, Finisher::Other);
                } else {
                    StartRoutine(this, ChooseLocal(localSave, handler));
                }
            });
            OnSyncFinished(true, Finisher::RunningSync);
            ShowConflictWindow(conflict);
            co_return;
        }
    }
    if (initialSync) {
        _initialSyncDelayed = false;
    }
    co_await Upload(std::move(localSave), {}, Finisher::RunningSync);
}

Routine CloudStorage::ChooseLocal(GameSave localSave, ConflictSyncHandler handler)
{
    // The save taken when the conflict was found, not a newer one.
    bool uploaded = false;
    const std::function<void()> onSuccess = [&uploaded] { uploaded = true; };
    co_await Upload(std::move(localSave), onSuccess, Finisher::Other);
    if (uploaded) {
        handler(std::nullopt);
    }
}

std::shared_ptr<CloudConflictData> CloudStorage::GetConflictData(
    const GameSave& localSave, const GameSave& cloudSave, bool initialSync)
{
    if (!GroupOf(localSave, DataGroup::GameplaySessionModel) || !GroupOf(cloudSave, DataGroup::GameplaySessionModel)
        || !initialSync) {
        return nullptr;
    }
    const auto* data =
        _gameplaySession ? dynamic_cast<const GameplaySessionModelData*>(&_gameplaySession->SaveableData()) : nullptr;
    if (!data) {
        OrvoLogger::LogError("CloudSync: Shouldn't be happening... wrong data in GameProgressSessionModel");
        return nullptr;
    }
    const std::string& taskKey = data->GetCurrentTaskKey();
    const std::optional<std::string> localTask = FieldOf(localSave, DataGroup::GameplaySessionModel, taskKey);
    const int cloudTask =
        TryParse::Int(FieldOf(cloudSave, DataGroup::GameplaySessionModel, taskKey).value_or("")).value_or(-1);
    const bool bothHaveStores = GroupOf(localSave, DataGroup::StoreModel) && GroupOf(cloudSave, DataGroup::StoreModel);

    const bool conflict = LocationOf(localSave) != LocationOf(cloudSave) || !localTask || localTask->empty()
        || TryParse::Int(*localTask).value_or(-1) != cloudTask
        || std::abs(PlayTimeOf(localSave) - PlayTimeOf(cloudSave)) >= TimeDifferenceForCloudConflict
        || (bothHaveStores
            && FieldOf(localSave, DataGroup::StoreModel, PurchaseDeviceKey).value_or("")
                != FieldOf(cloudSave, DataGroup::StoreModel, PurchaseDeviceKey).value_or(""));
    if (!conflict) {
        return nullptr;
    }
    return std::make_shared<CloudConflictData>(
        CloudConflictData::ConflictData{.LocalSavePlayTime = PlayTimeOf(localSave),
            .CloudSavePlayTime = PlayTimeOf(cloudSave),
            .LocalLocationId = LocationOf(localSave),
            .CloudLocationId = LocationOf(cloudSave)});
}

Routine CloudStorage::LoadData(std::optional<GameSave>& cloudSave, std::optional<Failure>& failure)
{
    if (!IsUserLoggedIn() || !_storageService) {
        co_return;
    }
    const Varnek::Nimbrel::Storage::CloudStorageService service = *_storageService;
    Response<CloudDocument> loaded;
    co_await service.Load<CloudDocument>(std::string(UserDataKey), std::string(CollectionKey), loaded);
    if (loaded.Failed()) {
        const FailureKind kind = loaded.Exception()->kind;
        if (kind != FailureKind::NotFound && kind != FailureKind::JsonRead) {
            failure = loaded.Exception();
        }
        co_return;
    }
    GameSave save = GameSaveFromCloud(loaded.Payload());
    if (!IsReadable(save)) {
        co_return;
    }
    if (!GroupOf(save, DataGroup::GameplaySessionModel)) {
        OrvoLogger::LogError("CloudSync: Save Data Is Invalid...");
    }
    cloudSave = std::move(save);
}

void CloudStorage::SaveDataToCloud(GameSave save, std::function<void()> onSuccess)
{
    StartRoutine(this, Upload(std::move(save), std::move(onSuccess), Finisher::Other));
}

std::string CloudStorage::GetAllData(const GameSave& save)
{
    CloudDocument document;
    for (const ModelSaveData& group : save.dataByModels) {
        if (group.group != DataGroup::SavingModelCloudStorage) {
            document.emplace_back(group.group, CloudModelSaveData{}).second.SetData(group);
        }
    }
    return ToJsonText(document);
}

Routine CloudStorage::Upload(GameSave save, std::function<void()> onSuccess, Finisher finisher)
{
    if (!IsUserLoggedIn() || !_storageService) {
        OrvoLogger::LogError("CloudSync: Error: No active session found. Please log in and try again.");
        OnSyncFinished(false, finisher);
        co_return;
    }
    // A save of a session that has ended goes nowhere, and its answer tells nobody anything.
    const std::uint64_t session = _session;
    const Varnek::Nimbrel::Storage::CloudStorageService service = *_storageService;
    // Written on a thread of its own, as a late save's document would take a good share of a frame.
    BackgroundWork<std::string> document([save = std::move(save)] { return GetAllData(save); });
    while (!document.IsDone()) {
        co_await NextFrame();
    }
    if (!IsCurrentSession(session)) {
        co_return;
    }
    std::string text;
    try {
        text = std::move(document.Result());
    } catch (const std::exception& failure) {
        OrvoLogger::LogError("ClodSyncCloudSync: {}", failure.what());
        OnSyncFinished(false, finisher);
        co_return;
    }
    Varnek::Nimbrel::Storage::StorageEntry entry{
        .key = std::string(UserDataKey), .data = std::move(text), .collection = std::string(CollectionKey)};
    Response<std::vector<Varnek::Nimbrel::StorageObjectAck>> saved;
    co_await service.Save(std::move(entry), saved);
    if (!IsCurrentSession(session)) {
        co_return;
    }
    OnSyncFinished(!saved.Failed(), finisher);
    if (!saved.Failed() && onSuccess) {
        onSuccess();
    }
}

void CloudStorage::OnSyncFinished(bool success, Finisher finisher)
{
    const CloudSyncState state = success ? CloudSyncState::Success : CloudSyncState::Fail;
    // Still running while it is told: whoever asks for a sync then is refused, as while the upload ran.
    SyncFinished.Raise(state);
    const bool ownsTheSync = finisher == Finisher::RunningSync;
    // A sync refused or put off while another runs leaves the window to that one: its outcome is not the window's.
    if (ownsTheSync || !IsSyncInProgress()) {
        FinishSyncWindow(state);
    }
    if (ownsTheSync) {
        _isSyncRunning = false;
    }
    CheckPurchaseLoginStatus();
}

void CloudStorage::CheckPurchaseLoginStatus()
{
    if (!std::exchange(_purchaseNotSynced, false)) {
        return;
    }
    if (IsGameplayWindowOnTop() && !IsUserLoggedIn()) {
        ShowLoginWarningWindow();
    } else {
        _loginWarningPending = true;
    }
}

void CloudStorage::CheckPurchaseWithoutLogin()
{
    if (IsUserLoggedIn() || !_loginWarningPending) {
        _loginWarningPending = false;
    } else if (IsGameplayWindowOnTop()) {
        ShowLoginWarningWindow();
    }
}

bool CloudStorage::IsGameplayWindowOnTop() const
{
    return dynamic_cast<const UI::GameplayWindow*>(_ui.GetWindowOnTop()) != nullptr;
}

void CloudStorage::ShowLoginWarningWindow()
{
    // Cleared now, not when the window comes: whatever else finishes hiding meanwhile must not ask for a second one.
    _loginWarningPending = false;
    _ui.ShowWindow<UI::CloudLoginWarningWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this](UI::CloudLoginWarningWindow& window) {
            _loginWarningPending = false;
            window.Init(Make<UI::CloudSaveWarningViewModel>(_ui, *this));
        });
}

void CloudStorage::ShowSyncWindow()
{
    _isSyncWindowWanted = true;
    if (!_isSyncWindowRequested) {
        RequestSyncWindow();
    }
}

void CloudStorage::RequestSyncWindow()
{
    _isSyncWindowRequested = true;
    _ui.ShowWindow<UI::CloudSyncWindow>(this, ShowInHierarchyStrategy::OnTop, [this](UI::CloudSyncWindow& window) {
        _syncWindow = window;
        // One that comes after what it was to follow has ended shows how that went.
        const CloudSyncState state = _isSyncWindowWanted ? CloudSyncState::Sync : _lastSyncState;
        window.Init(Make<UI::CloudSyncViewModel>(*this, state));
    });
}

void CloudStorage::HideSyncWindow()
{
    if (std::exchange(_isSyncWindowWanted, false)) {
        _ui.HideWindow<UI::CloudSyncWindow>();
    }
}

void CloudStorage::FinishSyncWindow(CloudSyncState state)
{
    if (!_isSyncWindowWanted) {
        return;
    }
    _lastSyncState = state;
    SyncWindowFinished.Raise(state);
    HideSyncWindow();
}

void CloudStorage::ShowConflictWindow(const std::shared_ptr<CloudConflictData>& conflict)
{
    _ui.ShowWindow<UI::CloudSaveConflictResolveWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this, conflict](UI::CloudSaveConflictResolveWindow& window) {
            _conflictWindow = window;
            window.Init(Make<UI::CloudSaveConflictResolveViewModel>(_ui, conflict));
        });
}

void CloudStorage::HandleWindowShown(UIEntity& entity)
{
    // A sync window still on its way when its sync ended goes as soon as it is up.
    if (&entity == _syncWindow.Get() && !_isSyncWindowWanted) {
        _ui.HideWindow<UI::CloudSyncWindow>();
    }
}

void CloudStorage::HandleWindowReleased(UIEntity& entity)
{
    if (&entity == _syncWindow.Get()) {
        _isSyncWindowRequested = false;
        if (_isSyncWindowWanted) {
            RequestSyncWindow();
        }
    } else if (_conflictWindow.Get() == &entity && _pendingConflict) {
        // Closed without a choice: the next sync that runs compares the two saves again.
        _pendingConflict.reset();
        _initialSyncDelayed = true;
    }
}

void CloudStorage::DeleteData()
{
    if (IsUserLoggedIn()) {
        StartRoutine(this, Delete());
    }
}

Routine CloudStorage::Delete()
{
    const Varnek::Nimbrel::Storage::CloudStorageService service = *_storageService;
    Varnek::Nimbrel::StorageObjectId id{.collection = std::string(CollectionKey), .key = std::string(UserDataKey)};
    Response<> deleted;
    co_await service.Delete(std::move(id), deleted);
}

void CloudStorage::Login()
{
    StartRoutine(this, SignIn());
}

Routine CloudStorage::SignIn()
{
    ShowSyncWindow();
    Response<> result;
    co_await _authManager.Login(result);
    if (result.Failed()) {
        OnSyncFinished(false, Finisher::Other);
        co_return;
    }
    _ui.HideWindow<UI::CloudLoginWarningWindow>();
    _loginWarningPending = false;
    // The new session's sync finishes the window; when none runs (it was put off, or not asked for), it goes now.
    if (!IsSyncInProgress()) {
        HideSyncWindow();
    }
}

void CloudStorage::LogOut()
{
    StartRoutine(this, SignOut());
}

Routine CloudStorage::SignOut()
{
    ShowSyncWindow();
    Response<> result;
    try {
        co_await _authManager.LogOut(result);
    } catch (const std::exception& failure) {
        // The sign-out ends its window all the same, as failed, rather than leave the player looking at it.
        OrvoLogger::LogError("CloudSync: LogOut=> {}", failure.what());
        OnSyncFinished(false, Finisher::Other);
        co_return;
    }
    OnSyncFinished(!result.Failed(), Finisher::Other);
}

void CloudStorage::HardResetSession()
{
    _authManager.SetSession(std::nullopt);
}

void CloudStorage::HandleSessionChanged(const GameServerClient& client, const std::optional<ServerSession>& session)
{
    // What the session before asked is let go: its answers touch nothing, and its sync holds up nobody's.
    ++_session;
    _isSyncRunning = false;
    if (session) {
        _storageService.emplace(client, *session);
    } else {
        _storageService.reset();
    }
    SessionChanged.Raise(session);
}

}
