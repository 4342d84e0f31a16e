#pragma once

#include "cloud/ServerSession.h"
#include "game/bridges/cloud/CloudSyncState.h"
#include "game/models/saving/GameSave.h"

namespace Dustreach {

class IModelsHolder;

/// The game's cloud save, as the save coordinator and the settings window see it.
class ICloudStorage {
public:
    /// Applies a cloud save in place of the local one; none means the local one stays.
    using ConflictSyncHandler = std::function<void(std::optional<GameSave>)>;

    virtual ~ICloudStorage() = default;

    /// The current gameplay state's models, each time one has loaded.
    virtual void InjectGamePlayModelHolder(IModelsHolder& holder) = 0;
    [[nodiscard]] virtual bool IsUserLoggedIn() const = 0;
    /// Empty while nobody is signed in.
    [[nodiscard]] virtual std::string UserCloudId() const = 0;
    /// Deletes the player's cloud save; nobody hears how that went.
    virtual void DeleteData() = 0;
    virtual void Login() = 0;
    virtual void LogOut() = 0;
    /// Compares the cloud save with the local one, or uploads the local one; `initialSync` lets them conflict.
    virtual void Sync(ConflictSyncHandler handler, bool useSyncWindow, bool initialSync) = 0;
    virtual void SyncPurchase(ConflictSyncHandler handler) = 0;
    virtual void SaveDataToCloud(GameSave save, std::function<void()> onSuccess) = 0;

    /// With the new session, or none after a sign-out or a reset.
    Event<const std::optional<Varnek::Nimbrel::ServerSession>&> SessionChanged;
    /// Every sync's outcome, also that of one refused or put off while another runs; not that of one let go because its
    /// session ended.
    Event<CloudSyncState> SyncFinished;
    /// How what the sync window follows ended: a sign-in, a sign-out or the sync that it was shown for.
    Event<CloudSyncState> SyncWindowFinished;
};

}
