#pragma once

#include "game/bridges/cloud/SavingModelCloudData.h"
#include "game/models/SingletonModel.h"
#include "game/models/saving/LocalSaver.h"

namespace Dustreach {

class IGameStatesController;
class IPersistentModelsHolder;

/// Decides when the game is saved: half a minute after the start and then every minute of game time, and at once when
/// the player may be about to leave or a model asks for it.
class SavingModel final : public SingletonModel<SavingModel>, public IUpdateListener {
public:
    static constexpr std::string_view AuthTokenKey = "CloudSessionAuthToken";
    static constexpr std::string_view RefreshTokenKey = "CloudSessionRefreshToken";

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
    /// Each gameplay state calls this when it has loaded. From then on, leaving a scene saves.
    void WatchSceneSwitches();
    [[nodiscard]] bool IsReady(bool logError) const;

    /// Nothing when the coordinator isn't ready.
    [[nodiscard]] std::optional<StoredGroup> LoadGroup(std::string_view group, const std::vector<std::string>& keys);
    /// See `ModelDataBase::Save`.
    void Save(const ModelSaveData& group);
    /// Writes the persistent models and those of the current state, now or spread over the next frames.
    void SaveAll(bool instantly);
    /// The changed fields, whose marks are then cleared; or all fields.
    [[nodiscard]] GameSave GetSave(bool fullData) const;

    void Update() override;

private:
    void HandleSceneSwitchStarted(bool isReloading);

    LocalSaver _localSaver;
    SavingModelCloudData _data;
    Handle<IPersistentModelsHolder> _persistentModelsHolder;
    Handle<IGameStatesController> _gameStatesController;
    float _nextSaveAllTime = 0.0f;
    bool _isWatchingSceneSwitches = false;
};

}
