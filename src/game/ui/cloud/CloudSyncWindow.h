#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/bridges/cloud/CloudSyncState.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class ICloudStorage;
}

namespace Dustreach::UI {

/// Follows one sync, sign-in or sign-out of the cloud save until it reports how it went.
class CloudSyncViewModel final : public ViewModel {
public:
    /// `state` is where the window starts: running, unless what it follows has already finished.
    explicit CloudSyncViewModel(ICloudStorage& cloudStorage, CloudSyncState state = CloudSyncState::Sync);

    [[nodiscard]] const IReactiveProperty<CloudSyncState>& SyncFinished() const { return _syncFinished; }

private:
    ReactiveProperty<CloudSyncState> _syncFinished;
};

/// Shows that the cloud save is busy, and then whether it worked: one container for each state.
class CloudSyncWindow final : public UIEntity {
public:
    struct CloudSyncWindowStateUIEntry {
        CloudSyncState State = CloudSyncState::Sync;
        Handle<SceneObject> Container;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init(Ref<CloudSyncViewModel> viewModel);

private:
    void ShowState(CloudSyncState state);

    std::vector<CloudSyncWindowStateUIEntry> _syncStateContainer;
    Ref<CloudSyncViewModel> _viewModel;
};

}
