#pragma once

#include "game/bridges/cloud/ICloudStorage.h"
#include "game/bridges/cloud/SavingModelCloudData.h"
#include "game/models/SingletonModel.h"
#include "game/models/saving/LocalSaver.h"

namespace Dustreach {

class CinematicModelBase;
class GameLoadingModel;
class GameStateBase;
class GlobalProgressModel;
class IGameStatesController;
class IPersistentModelsHolder;
class SceneSwitchingModel;

namespace Gameplay {
class GameplaySessionModel;
class Task;
}

/// Decides when the game is saved: half a minute after the start and then every minute of game time, and at once when
/// the player may be about to leave or a model asks for it. It also decides when the cloud save is synced, and puts a
/// cloud save that the player chose in place of the local one.
class SavingModel final : public SingletonModel<SavingModel>, public IUpdateListener {
public:
    static constexpr std::string_view AuthTokenKey = "CloudSessionAuthToken";
    static constexpr std::string_view RefreshTokenKey = "CloudSessionRefreshToken";
    static constexpr float CloudSavePeriodicity = 340.0f;
    static constexpr float CloudSaveOnFocusPeriodicity = 480.0f;

    explicit SavingModel(Key)
        : _data(std::string(AuthTokenKey), std::string(RefreshTokenKey))
    {
    }

    /// The game server's session tokens, which live in the protected credential store.
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    /// The tokens belong to this device, whatever save is loaded.
    void ReloadData() override {}

    /// Nothing can be loaded or saved before this.
    void InjectDependencies(
        IPersistentModelsHolder& persistentModelsHolder, IGameStatesController& gameStatesController);
    /// Each gameplay state calls this when its models have loaded, and so does the end of the story, where every start
    /// goes once it is over. From then on, leaving a scene saves, and the cloud save is synced when the state's task
    /// changes. A state without a gameplay session, as the end's, syncs nothing: its save would lack every group that
    /// the gameplay models write, and would replace the whole cloud save.
    void InjectCloudDependencies(IModelsHolder& gameplayModelHolder);
    [[nodiscard]] bool IsReady(bool logError) const;

    /// Nothing when the coordinator isn't ready.
    [[nodiscard]] std::optional<StoredGroup> LoadGroup(std::string_view group, const std::vector<std::string>& keys);
    /// See `ModelDataBase::Save`.
    void Save(const ModelSaveData& group);
    /// False while a cloud save that replaced the running game waits for its scene to be loaded again, for every group
    /// but the coordinator's own: the models of the replaced game would write their old values over it.
    [[nodiscard]] bool AcceptsSave(std::string_view group) const;
    /// Writes the persistent models and those of the current state, now or spread over the next frames.
    void SaveAll(bool instantly);
    /// For a change that must not be lost and means something only together with other groups, such as a flag that
    /// follows a task, an upgrade or an item: saved alone, its group could reach the disk before what it follows, and a
    /// kill would keep the one without the other. The whole game is written in one flush instead, and once more at the
    /// end of the frame, for what the change's other listeners do meanwhile.
    void SaveAllNowAndAtEndOfFrame();
    /// The changed fields, whose marks are then cleared; or all fields.
    [[nodiscard]] GameSave GetSave(bool fullData) const;

    /// Null until the game has first finished loading.
    [[nodiscard]] ICloudStorage* CloudStorage() const { return _cloudStorage.Get(); }
    /// There is a cloud save, and nothing holds its syncs back: no story cinematic has taken control, and no cloud
    /// save is waiting for its scene to be loaded again.
    [[nodiscard]] bool IsCloudOn() const;

    /// While a sync may not be asked for, none is; the first one after a sign-in is asked for as soon as it may be.
    void CloudSaveSync(bool useSyncWindow, bool initialSync);
    void CloudSaveSyncPurchase();
    /// Syncs when eight minutes of game time have passed since the last sync was asked for.
    void CloudSaveSyncOnFocus();
    /// Uploads the whole save over the cloud save.
    void SaveToCloud();
    void ResetCloudSave();
    void ResetCloudSaveTime();

    void Update() override;
    void Dispose() override;

private:
    void HandleStateSwitched();
    void HandleCurrentTaskChange(Gameplay::Task& previous, Gameplay::Task* current);
    void HandleSceneSwitchStarted(bool isReloading);
    void HandleSceneSwitchCompleted();
    void InitializeCloudStorage();
    void UpdateSessionTokens(const std::optional<Varnek::Nimbrel::ServerSession>& session);
    void HandleConflictSync(std::optional<GameSave> cloudSave);
    void ReloadAppliedProgress();
    /// The current state still plays the save that a cloud save has replaced.
    [[nodiscard]] bool IsReplacedStateCurrent() const;
    void DropGameplayState();

    LocalSaver _localSaver;
    Ref<ICloudStorage> _cloudStorage;
    SavingModelCloudData _data;
    Handle<IPersistentModelsHolder> _persistentModelsHolder;
    Handle<IGameStatesController> _gameStatesController;
    float _nextSaveAllTime = 0.0f;
    float _nextCloudSavePeriodicalTime = 0.0f;
    float _nextCloudSaveOnFocusTime = 0.0f;
    Handle<IModelsHolder> _gamePlayHolder;
    Handle<Gameplay::GameplaySessionModel> _gameplaySessionModel;
    Handle<CinematicModelBase> _cinematicModel;
    Handle<SceneSwitchingModel> _sceneSwitchingModel;
    Handle<GlobalProgressModel> _globalProgressModel;
    Handle<GameLoadingModel> _gameLoadingModel;
    /// From the choice of a cloud save until its scene is being loaded again.
    Handle<GameStateBase> _replacedState;
    RoutineHandle _endOfFrameSave;
    bool _isReloadPending = false;
    /// A switch completes as its state has loaded, before that state is handed over.
    bool _isSwitchSyncPending = false;
    bool _isInitialSyncPostponed = false;
};

}
