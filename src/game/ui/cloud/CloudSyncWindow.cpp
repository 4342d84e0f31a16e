/*
 * Shows how a cloud sync stands: the view model keeps the latest state from the storage's event,
 * and the window switches its containers to match.
 */
#include "game/ui/cloud/CloudSyncWindow.h"

#include "game/bridges/cloud/ICloudStorage.h"

namespace Dustreach::UI {

CloudSyncViewModel::CloudSyncViewModel(ICloudStorage& cloudStorage, CloudSyncState state)
    : _syncFinished(state)
{
    // Not SyncFinished, which is also raised for a sync refused while another runs; this one is
    // raised only for the outcome the window follows.
    cloudStorage.SyncWindowFinished.Subscribe(
        this, [this](CloudSyncState finished) { _syncFinished.SetValue(finished); });
}

void CloudSyncWindow::CloudSyncWindowStateUIEntry::Describe(Fields& fields)
{
    fields.Add("state", State);
    fields.Add("container", Container);
}

void CloudSyncWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("syncStateContainer", _syncStateContainer);
}

void CloudSyncWindow::Init(Ref<CloudSyncViewModel> viewModel)
{
    ShowState(CloudSyncState::Sync);
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->SyncFinished(), this, &CloudSyncWindow::ShowState);
}

// Entries that share a state show together, and a state without an entry hides every container.
void CloudSyncWindow::ShowState(CloudSyncState state)
{
    for (const CloudSyncWindowStateUIEntry& entry : _syncStateContainer) {
        entry.Container->SetActive(entry.State == state);
    }
}

}
