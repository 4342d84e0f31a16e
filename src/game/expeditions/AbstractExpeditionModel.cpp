/*
 * Drives the part of a run that does not depend on its kind: each `Update` polls whether the
 * results window is due, and a watched video ends in the derived class's reward hook. The due time
 * links these steps: it stays at `Never` until a derived class schedules it, and `OnTimerEnded`
 * then moves it out of reach again. The store subscription starts in the constructor and is
 * renewed by every reload.
 */
#include "game/expeditions/AbstractExpeditionModel.h"

#include "game/bridges/PlexoraModel.h"
#include "game/flow/Game.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/gameplay/SessionClock.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/hud/GameplayWindow.h"

namespace Dustreach {

AbstractExpeditionModel::AbstractExpeditionModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory,
    SceneSwitchingModel& sceneSwitching, ScenesModel& scenes, GlobalProgressModel& globalProgress,
    PlexoraModel& plexora, StoreModel& store)
    : _uiModel(ui)
    , _settingsModel(settings)
    , _inventoryModel(inventory)
    , _sceneSwitchingModel(sceneSwitching)
    , _scenesModel(scenes)
    , _globalProgressModel(globalProgress)
    , _plexoraModel(plexora)
    , _storeModel(store)
{
    ListenToStore();
}

void AbstractExpeditionModel::ListenToStore()
{
    // The constructor and each reload come here, so the old subscription goes first; otherwise one
    // purchase could be handled twice.
    _storeModel.PurchaseCompleted.Unsubscribe(this);
    _storeModel.PurchaseCompleted.Subscribe(this, &AbstractExpeditionModel::OnPurchaseCompleted);
}

float AbstractExpeditionModel::SessionNow()
{
    return SessionClock::Now();
}

void AbstractExpeditionModel::WatchRewardedVideoToGetMoreResources(Object* caller, std::function<void(bool)> callback)
{
    const AdPlacement placement = MoreResourcesAdPlacement();
    if (!_plexoraModel.IsRewardedVideoAvailable(placement)) {
        UI::ShowFloatingText(_uiModel, "Not available yet");
        return;
    }
    // Without a run the level is -1, which every override of `GetResourceAdRewardAmount` has to
    // accept.
    _adRewardAmount = GetResourceAdRewardAmount(_activeExpedition ? _activeExpedition->Index() : -1);
    // The model owns the reward, since the window that asked may close while the video plays.
    _plexoraModel.ShowRewardedVideo(placement, this,
        [this, callerHandle = Handle<Object>(caller), callback = std::move(callback), reward = _adRewardAmount](
            bool wasWatched) {
            if (callerHandle && callback) {
                callback(wasWatched);
            }
            // `reward` is the lambda's own copy, so a later request that overwrites
            // `_adRewardAmount` does not change what this video pays.
            if (wasWatched) {
                OnGetMoreResourcesAdWatched(reward);
            }
        });
}

void AbstractExpeditionModel::Update()
{
    if (IsReadyToShowExpeditionResults()) {
        OnTimerEnded();
    }
}

bool AbstractExpeditionModel::IsReadyToShowExpeditionResults() const
{
    // A window scheduled at 100 s is due from 103 s; `Never` and `AlreadyShown` lie far beyond any
    // session time and fail at the first test. The null test has to stand before `IsCompleted`.
    if (SessionNow() < _timeToShowExpeditionsResultWindow || Game::IsPaused()
        || _sceneSwitchingModel.IsSwitchingInProgress() || !_activeExpedition || !_activeExpedition->IsCompleted()
        || !_uiModel.AreAllWindowsCommandsExecuted()) {
        return false;
    }
    // With another window on top, or none, the due time stays as it is, so the next `Update` asks
    // again.
    return dynamic_cast<const UI::GameplayWindow*>(_uiModel.GetWindowOnTop()) != nullptr;
}

void AbstractExpeditionModel::OnTimerEnded()
{
    // An override has to mark the window as shown too, or `Update` would call it again on the next
    // frame that meets the conditions.
    MarkResultsWindowShown();
}

void AbstractExpeditionModel::OnExpeditionStarted(Scene scene)
{
    ExpeditionsStarted.Raise(EnumName(scene));
}

void AbstractExpeditionModel::OnExpeditionCompleted()
{
    ExpeditionsCompleted.Raise();
}

void AbstractExpeditionModel::OnExpeditionFailed()
{
    ExpeditionsFailed.Raise();
}

void AbstractExpeditionModel::ClearActiveExpedition()
{
    if (_activeExpedition) {
        _activeExpedition->Completed.Unsubscribe(this);
        _activeExpedition->Dispose();
        _activeExpedition = nullptr;
    }
}

void AbstractExpeditionModel::Dispose()
{
    // Without a run there is nothing to let go of, and the store is still heard.
    if (!_activeExpedition) {
        return;
    }
    ClearActiveExpedition();
    _storeModel.PurchaseCompleted.Unsubscribe(this);
}

void AbstractExpeditionModel::ReloadData()
{
    ModelBase::ReloadData();
    ListenToStore();
}

}
