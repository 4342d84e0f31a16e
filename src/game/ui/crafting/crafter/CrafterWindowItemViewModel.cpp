/*
 * Works out what one row of the crafter's window shows. UpdateState reads the workshop's batch and
 * derives the flags from it, at construction and again at batch events, while UpdateProgress
 * refreshes the countdown each frame. The lock is separate: it follows the current story task and
 * can cover the row whatever the batch does. Button handlers pass their request on and leave the
 * refresh to the events.
 */
#include "game/ui/crafting/crafter/CrafterWindowItemViewModel.h"

#include "audio/Sounds.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/tasks/BigObjective.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/ICrafterNPC.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"

namespace Dustreach::UI {

using namespace Gameplay;

CrafterWindowItemViewModel::CrafterWindowItemViewModel(
    IModelsHolder& models, const IWorkshopInfo& workshop, const ItemSettings& product, const ItemCraftSettings& recipe)
    : CraftAmountViewModel(models, recipe)
    , _models(models)
    , _settings(models.Get<SettingsModel>())
    , _craft(models.Get<CraftModel>())
    , _time(models.Get<TimeModel>())
    , _workshop(workshop.GetWorkshopId())
    , _product(product)
    , _productName(product.namePlural)
{
    // The events report only changes, so the first state has to be read here.
    UpdateState();
    SubscribeToBatch(_craft, _workshop, this, [this] { UpdateState(); });
    _time.FrameTick.Subscribe(this, &CrafterWindowItemViewModel::UpdateProgress);
    if (const BigObjectiveTaskConfig* requirement = workshop.TasksProgressRequirement()) {
        WatchLock(*requirement);
    }
}

void CrafterWindowItemViewModel::HandleCraftButtonClick()
{
    // The count is read at the click; with nothing selected no batch is started.
    if (const int count = SelectedItemCount(); count > 0) {
        _craft.StartCraft(_workshop, _product.id, count);
    }
}

void CrafterWindowItemViewModel::HandleSkipButtonClick()
{
    ShowSkipCraftTimeWindow(_models, _workshop);
}

void CrafterWindowItemViewModel::HandleStopCraftButtonClick()
{
    _craft.StopCraft(_workshop);
}

void CrafterWindowItemViewModel::HandleClaimButtonClick()
{
    _craft.ClaimCraftResult(_workshop);
    Sounds::Play(&Sounds::claim);
}

void CrafterWindowItemViewModel::UpdateState()
{
    const auto batch = _craft.GetCraftingItem(_workshop);
    // The states exclude each other: no batch is idle, an uncrafted batch is running, a crafted
    // one is completed.
    const bool isCompleted = batch && batch->IsCrafted();
    const bool isRunning = batch && !isCompleted;
    if (batch) {
        // Settles the amount first, because SelectedItemCount and MaxCraftable are read further
        // down.
        ShowBatch(batch->Count());
    } else {
        Reset();
    }
    // Only a running batch is kept, so UpdateProgress needs no check for a finished one.
    _craftingItem = isRunning ? batch : nullptr;
    // Set before _isCompleted, so that the panel has its model when it appears.
    _complete.SetValue(isCompleted ? Make<CraftCompletedViewModel>(_settings, *batch) : nullptr);

    const bool canPay = SelectedItemCount() > 0;
    _isNotEnoughResourcesPanelVisible.SetValue(!batch && MaxCraftable() <= 0);
    _areRequirementsVisible.SetValue(!isCompleted);
    _isRunning.SetValue(isRunning);
    _isCompleted.SetValue(isCompleted);
    // Without a batch exactly one of this flag and the next is true; with a batch both are false.
    _canCraft.SetValue(!batch && canPay);
    _isCraftUnavailable.SetValue(!batch && !canPay);
    UpdateProgress();
}

void CrafterWindowItemViewModel::UpdateProgress()
{
    bool canSkip = false;
    // Without a running batch the progress and time keep their last values, and only the skip flag
    // is cleared.
    if (_craftingItem) {
        canSkip = ShowTimeLeft(_time, _settings, *_craftingItem, _progress, _timeLeft);
    }
    _canSkip.SetValue(canSkip);
    // The name gives way to the skip and stop buttons, and returns once too little time is left to
    // skip.
    _isNameVisible.SetValue(!canSkip);
}

void CrafterWindowItemViewModel::WatchLock(const BigObjectiveTaskConfig& requirement)
{
    auto& session = _models.Get<GameplaySessionModel>();
    const int first = IndexOfTask(session.Chain(), requirement.taskToStartShowWindow);
    const int last = IndexOfTask(session.Chain(), requirement.task);
    // If the unlocking task isn't in the chain, the row never locks, and the index below is never
    // used.
    if (last < 0) {
        return;
    }
    // The override text wins; otherwise the reason is built from the unlocking task's description
    // and the product's singular name.
    _locked = Make<CrafterWindowItemLockedViewModel>(requirement.overrideText.empty()
            ? fmt::format(
                "{} to unlock <color=#0FEB7D>{}</color>", session.Chain()[last]->description, _product.nameSingular)
            : requirement.overrideText,
        _product.icon.Get());
    const auto update = [this, &session, first, last] {
        // Both ends count: with first 2 and last 5 the row is locked during tasks 2 to 5 and opens
        // at 6. Before task 2 it isn't covered either.
        _isLocked.SetValue(first <= session.CurrentTaskIndex() && session.CurrentTaskIndex() <= last);
    };
    update();
    session.CurrentTaskChanged.Subscribe(this, update);
}

}
