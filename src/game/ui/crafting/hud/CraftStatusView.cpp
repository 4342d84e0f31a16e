/*
 * Shows on the HUD whether one workshop is crafting or done, and offers to skip the wait. Batch
 * events rebuild the state and replace the progress model, while each frame only the skip button
 * is checked again, since time alone can change it. The view binds its widgets to these properties
 * and returns the skip click.
 */
#include "game/ui/crafting/hud/CraftStatusView.h"

#include "game/bridges/AdSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

CraftStatusViewModel::CraftStatusViewModel(IModelsHolder& models, WorkshopId workshop)
    : _models(models)
    , _ads(models.Get<SettingsModel>().Remote().GetAdSettings())
    , _workshop(workshop)
{
    // Reads a batch that may already exist, as the events tell only of later changes.
    UpdateCraftingState();
    SubscribeToBatch(models.Get<CraftModel>(), workshop, this, [this] { UpdateCraftingState(); });
    models.Get<TimeModel>().FrameTick.Subscribe(this, &CraftStatusViewModel::UpdateSkipButton);
}

void CraftStatusViewModel::HandleSkipTimeClick()
{
    ShowSkipCraftTimeWindow(_models, _workshop);
}

void CraftStatusViewModel::Dispose()
{
    ViewModel::Dispose();
    // The progress model is made by this class, so it is let go here along with it.
    Replace(_progress, nullptr);
}

void CraftStatusViewModel::UpdateCraftingState()
{
    const auto batch = _models.Get<CraftModel>().GetCraftingItem(_workshop);
    const bool isCrafting = batch && !batch->IsCrafted();
    // Each update during a batch makes a new progress model; otherwise the property holds null.
    Replace(_progress, isCrafting ? Make<CraftProgressViewModel>(_models, batch) : nullptr);
    _isCrafting.SetValue(isCrafting);
    // With no batch at all, both this flag and the crafting one are false.
    _isComplete.SetValue(batch && !isCrafting);
    // Comes last, because it reads the progress model just replaced.
    UpdateSkipButton();
}

void CraftStatusViewModel::UpdateSkipButton()
{
    const auto& progress = _progress.Value();
    // No progress model means no button. The limit itself doesn't count: with a limit of 10
    // seconds, exactly 10 left hides it.
    _isSkipTimeVisible.SetValue(progress && progress->SecondsLeft() > _ads.MinTimeLeftToShowSkipButtons());
}

void CraftStatusView::Describe(Fields& fields)
{
    fields.Add("progressView", _progressView);
    fields.Add("completeState", _completeState);
    fields.Add("skipButton", _skipButton);
    fields.Add("skipTimeDescription", _skipTimeDescription);
}

void CraftStatusView::OnCreate()
{
    _skipButton->OnClick.Subscribe(this, [this] { _viewModel->HandleSkipTimeClick(); });
}

void CraftStatusView::Init(Ref<CraftStatusViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.SubView(_viewModel->Progress(), *_progressView);
    bind.Active(_viewModel->IsCraftingStateVisible(), _progressView->Host());
    bind.Active(_viewModel->IsCraftingCompleteStateVisible(), *_completeState);
    bind.Active(_viewModel->IsSkipTimeVisible(), _skipButton->Host());
    // The description shares the button's flag, so neither shows without the other.
    bind.Active(_viewModel->IsSkipTimeVisible(), *_skipTimeDescription);
}

}
