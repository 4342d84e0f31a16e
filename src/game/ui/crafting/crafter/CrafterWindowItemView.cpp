#include "game/ui/crafting/crafter/CrafterWindowItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/parts/CraftAmountView.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void CrafterWindowItemView::Describe(Fields& fields)
{
    fields.Add("productNameLabel", _productNameLabel);
    fields.Add("amountView", _amountView);
    fields.Add("progressView", _progressView);
    fields.Add("completedPanel", _completedPanel);
    fields.Add("craftButton", _craftButton);
    fields.Add("craftUnavailableButton", _craftUnavailableButton);
    fields.Add("skipButton", _skipButton);
    fields.Add("stopButton", _stopButton);
    fields.Add("claimButton", _claimButton);
    fields.Add("lockedPanel", _lockedPanel);
    fields.Add("lockReasonLabel", _lockReasonLabel);
    fields.Add("lockedItemImage", _lockedItemImage);
}

void CrafterWindowItemView::OnCreate()
{
    _craftButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCraftButtonClick(); });
    _skipButton->OnClick.Subscribe(this, [this] { _viewModel->HandleSkipButtonClick(); });
    _stopButton->OnClick.Subscribe(this, [this] { _viewModel->HandleStopCraftButtonClick(); });
    _claimButton->OnClick.Subscribe(this, [this] { _viewModel->HandleClaimButtonClick(); });
}

void CrafterWindowItemView::Init(Ref<CrafterWindowItemViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.SubView(_viewModel->Progress(), *_progressView);
    bind.SubView(_viewModel->CompletedPanelViewModel(), *_completedPanel);
    bind.Active(_viewModel->IsProductNamePanelVisible(), _productNameLabel->Host());
    bind.Active(_viewModel->AreRequirementsVisible(), _amountView->Host());
    bind.Active(_viewModel->IsProgressBarVisible(), _progressView->Host());
    bind.Active(_viewModel->IsCompletedPanelVisible(), _completedPanel->Host());
    bind.Active(_viewModel->IsClaimButtonVisible(), _claimButton->Host());
    bind.Active(_viewModel->IsCraftButtonVisible(), _craftButton->Host());
    bind.Active(_viewModel->IsCraftUnavailableButtonVisible(), *_craftUnavailableButton);
    bind.Active(_viewModel->IsSkipButtonVisible(), _skipButton->Host());
    bind.Active(_viewModel->IsStopButtonVisible(), _stopButton->Host());
    bind.Active(_viewModel->IsLockedPanelVisible(), *_lockedPanel);

    _amountView->Init(_viewModel->Amount(), observer);
    _productNameLabel->SetText(_viewModel->ProductName());
    if (const auto& locked = _viewModel->LockedPanelViewModel()) {
        _lockReasonLabel->SetText(locked->lockReasonText);
        _lockedItemImage->SetSprite(locked->itemSprite);
    }
}

}
