#pragma once

#include "cloud/CloudStorageService.h"
#include "game/bridges/cloud/AuthManager.h"
#include "game/bridges/cloud/CloudConflictData.h"
#include "game/bridges/cloud/ICloudStorage.h"

namespace Dustreach {
class IGameStatesController;
class IPersistentModelsHolder;
class UIModel;
}

namespace Orvo::UICore {
class UIEntity;
}

namespace Dustreach::Gameplay {
class GameplaySessionModel;
}

namespace Dustreach::CloudSave {

/// The game's cloud save: the player's session, and the syncs that compare the cloud save with the local one, ask the
/// player to choose after a sign-in when the two disagree, and upload the whole local save otherwise. Every call to the
/// server runs off the main thread, and its outcome arrives on a later frame.
///
/// A sync that cannot run now (during a run, a scene switch, with no gameplay state or while the player is choosing
/// between two saves) is put off, and an initial one stays initial until a downloaded cloud save has been compared
/// with the local one. Only the sync that marked itself running clears the mark.
///
/// An answer that comes after the session it was asked under has ended touches nothing: a sync still on its way then
/// is let go, and the new session's own sync runs as soon as it is asked for.
///
/// It shows the sync window for a sign-in, a sign-out and a sync asked for by the player, the conflict window when the
/// two saves disagree, and the sign-in warning once after a purchase made while signed out.
class CloudStorage final : public Object, public ICloudStorage {
public:
    static constexpr float TimeDifferenceForCloudConflict = 180.0f;
    static constexpr std::string_view UserDataKey = "UserDataKey";
    static constexpr std::string_view CollectionKey = "UserDataCollection";

    CloudStorage(std::string authToken, std::string refreshToken, IPersistentModelsHolder& persistentModelsHolder,
        IGameStatesController& gameStatesController);

    void InjectGamePlayModelHolder(IModelsHolder& holder) override;
    [[nodiscard]] bool IsUserLoggedIn() const override { return _authManager.IsUserLoggedIn(); }
    [[nodiscard]] std::string UserCloudId() const override { return _authManager.UserId(); }
    void DeleteData() override;
    void Login() override;
    void LogOut() override;
    void Sync(ConflictSyncHandler handler, bool useSyncWindow, bool initialSync) override;
    void SyncPurchase(ConflictSyncHandler handler) override;
    void SaveDataToCloud(GameSave save, std::function<void()> onSuccess) override;

    /// The cloud save's document: one member for each group of the save, in its order, each with its fields and its
    /// version. The session tokens' group is never in it. Safe on any thread.
    [[nodiscard]] static std::string GetAllData(const GameSave& save);

    [[nodiscard]] bool IsSyncInProgress() const { return _isSyncRunning; }
    [[nodiscard]] bool IsInitialSyncDelayed() const { return _initialSyncDelayed; }
    /// The two saves that the player is to choose between, while they are.
    [[nodiscard]] const std::shared_ptr<CloudConflictData>& PendingConflict() const { return _pendingConflict; }

private:
    /// Who tells that a sync has ended: the sync that marked itself running, or anything else (a sync refused or put
    /// off at once, the player's choice between two saves, an upload beside the syncs, a sign-in or sign-out).
    enum class Finisher : std::uint8_t { RunningSync, Other };

    /// Null when the sync must be put off.
    [[nodiscard]] Gameplay::GameplaySessionModel* SyncableSession() const;
    [[nodiscard]] std::shared_ptr<CloudConflictData> GetConflictData(
        const GameSave& localSave, const GameSave& cloudSave, bool initialSync);
    /// Only the running sync clears the mark. The sync window is finished by it, or by anything else while no sync
    /// runs.
    void OnSyncFinished(bool success, Finisher finisher);
    /// Whether the session under which something was asked is still the current one.
    [[nodiscard]] bool IsCurrentSession(std::uint64_t session) const { return session == _session; }
    void CheckPurchaseLoginStatus();
    void CheckPurchaseWithoutLogin();
    [[nodiscard]] bool IsGameplayWindowOnTop() const;
    void ShowLoginWarningWindow();
    void ShowSyncWindow();
    void RequestSyncWindow();
    void HideSyncWindow();
    /// Tells the sync window how what it follows ended, and lets it go.
    void FinishSyncWindow(CloudSyncState state);
    void ShowConflictWindow(const std::shared_ptr<CloudConflictData>& conflict);
    void HandleWindowShown(UIEntity& entity);
    void HandleWindowReleased(UIEntity& entity);
    void HandleSessionChanged(const GameServerClient& client, const std::optional<ServerSession>& session);
    void HardResetSession();

    Routine RunSync(ConflictSyncHandler handler, bool initialSync);
    Routine LoadData(std::optional<GameSave>& cloudSave, std::optional<Failure>& failure);
    Routine Upload(GameSave save, std::function<void()> onSuccess, Finisher finisher);
    Routine ChooseLocal(GameSave localSave, ConflictSyncHandler handler);
    Routine SignIn();
    Routine SignOut();
    Routine Delete();

    std::optional<Varnek::Nimbrel::Storage::CloudStorageService> _storageService;
    Handle<Gameplay::GameplaySessionModel> _gameplaySession;
    IPersistentModelsHolder& _persistentModelsHolder;
    UIModel& _ui;
    IGameStatesController& _gameStatesController;
    AuthManager _authManager;
    /// Counts the sessions: everything asked of the server remembers the count it was asked under, and what comes back
    /// after the count has moved on touches nothing. That alone tells an old sync from a new one, since a session runs
    /// one sync at a time.
    std::uint64_t _session = 0;
    /// Set by the sync that runs, and cleared by it alone, or when its session ends.
    bool _isSyncRunning = false;
    bool _initialSyncDelayed = false;
    bool _loginWarningPending = false;
    bool _purchaseNotSynced = false;
    std::shared_ptr<CloudConflictData> _pendingConflict;
    Handle<UIEntity> _conflictWindow;
    /// Whether the sync window should be up, and whether one is, or is on its way.
    bool _isSyncWindowWanted = false;
    bool _isSyncWindowRequested = false;
    /// The window that this one asked for: another's is none of its business.
    Handle<UIEntity> _syncWindow;
    CloudSyncState _lastSyncState = CloudSyncState::Sync;
};

}
