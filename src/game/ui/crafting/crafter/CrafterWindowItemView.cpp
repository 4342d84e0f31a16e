/*
 * Draws one row of the crafter's window, and the cover that hides a locked one. Init ties each
 * widget to a property of the row's view model, and from then on the view model decides what is
 * visible. Clicks go the other way, from the buttons to the view model's handlers. The cover has
 * no bindings of its own: the row fills it whenever it becomes locked.
 */
#include "game/ui/crafting/crafter/CrafterWindowItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/parts/CraftAmountView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void CrafterWindowItemLockedView::Describe(Fields& fields)
{
    fields.Add("lockReasonLabel", _lockReasonLabel);
    fields.Add("itemImage", _itemImage);
}

// Plain copying is enough, as the locked view model offers no way to change its text or sprite.
void CrafterWindowItemLockedView::Init(const CrafterWindowItemLockedViewModel& viewModel)
{
    _lockReasonLabel->SetText(viewModel.LockReasonText());
    _itemImage->SetSprite(viewModel.ItemSprite());
}

void CrafterWindowItemView::Describe(Fields& fields)
{
    fields.Add("productNameLabel", _productNameLabel);
    fields.Add("amountView", _amountView);
    fields.Add("notEnoughResourcesState", _notEnoughResourcesState);
    fields.Add("progressBarRoot", _progressBarRoot);
    fields.Add("progressImage", _progressImage);
    fields.Add("progressLabel", _progressLabel);
    fields.Add("completedPanel", _completedPanel);
    fields.Add("craftButton", _craftButton);
    fields.Add("craftUnavailableButton", _craftUnavailableButton);
    fields.Add("skipButton", _skipButton);
    fields.Add("stopButton", _stopButton);
    fields.Add("claimButton", _claimButton);
    fields.Add("lockedPanelView", _lockedPanelView);
}

void CrafterWindowItemView::OnCreate()
{
    // The handlers look up _viewModel at the click, not now, so they can be set up before Init and
    // follow a later change of model.
    _craftButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCraftButtonClick(); });
    _skipButton->OnClick.Subscribe(this, [this] { _viewModel->HandleSkipButtonClick(); });
    _stopButton->OnClick.Subscribe(this, [this] { _viewModel->HandleStopCraftButtonClick(); });
    _claimButton->OnClick.Subscribe(this, [this] { _viewModel->HandleClaimButtonClick(); });
}

void CrafterWindowItemView::Init(Ref<CrafterWindowItemViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // The row is no observer itself, so it registers through the one given. This comes first
    // because the bindings below read _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    // The model in this property is null unless the batch is done; the panel's visibility is bound
    // separately below.
    bind.SubView(_viewModel->CompletedPanelViewModel(), *_completedPanel);
    bind.Active(_viewModel->IsProductNamePanelVisible(), _productNameLabel->Host());
    bind.Active(_viewModel->AreRequirementsVisible(), _amountView->Host());
    bind.Active(_viewModel->IsNotEnoughResourcesPanelVisible(), *_notEnoughResourcesState);
    bind.Active(_viewModel->IsProgressBarVisible(), *_progressBarRoot);
    bind.Fill(_viewModel->Progress(), *_progressImage);
    bind.Label(_viewModel->TimeLeft(), *_progressLabel);
    bind.Active(_viewModel->IsCompletedPanelVisible(), _completedPanel->Host());
    // Follows the same flag as the completed panel, so the two appear together.
    bind.Active(_viewModel->IsClaimButtonVisible(), _claimButton->Host());
    bind.Active(_viewModel->IsCraftButtonVisible(), _craftButton->Host());
    // A bare scene object with no click handler: it only takes the craft button's place when
    // crafting isn't possible.
    bind.Active(_viewModel->IsCraftUnavailableButtonVisible(), *_craftUnavailableButton);
    bind.Active(_viewModel->IsSkipButtonVisible(), _skipButton->Host());
    bind.Active(_viewModel->IsStopButtonVisible(), _stopButton->Host());
    observer.Subscribe(_viewModel->IsLockedPanelVisible(), this, [this](bool isLocked) {
        _lockedPanelView->Host().SetActive(isLocked);
        // LockedPanelViewModel is null for a row that never locks, so it may be dereferenced only
        // when locked; WatchLock creates it before it raises the flag.
        if (isLocked) {
            _lockedPanelView->Init(*_viewModel->LockedPanelViewModel());
        }
    });

    // The row's view model is also a CraftAmountViewModel, so the amount view shares it and both
    // show the same selection.
    _amountView->Init(_viewModel, observer);
    _productNameLabel->SetText(_viewModel->ProductName());
}

}
