/*
 * Binds a tier's column head to its view model: the purchased state is observed, while title and
 * price are written once in Init. The buy button is wired while the component is enabled and
 * passes its clicks to the view model. Price label, buy button and not-purchased state are
 * optional, so each use checks for them.
 */
#include "game/ui/pass/BattlePassTierView.h"

#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void BattlePassTierView::Describe(Fields& fields)
{
    fields.Add("tier", _tier);
    fields.Add("titleLabels", _titleLabels);
    fields.Add("purchasedState", _purchasedState);
    fields.Optional("notPurchasedState", _notPurchasedState);
    fields.Optional("priceLabel", _priceLabel);
    fields.Optional("buyButton", _buyButton);
}

void BattlePassTierView::Init(Ref<BattlePassTierViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsPurchasedStateVisible(), this, [this](bool isPurchased) {
        _purchasedState->SetActive(isPurchased);
        if (_notPurchasedState) {
            _notPurchasedState->SetActive(!isPurchased);
        }
    });
    if (_priceLabel) {
        _priceLabel->SetText(_viewModel->Price());
    }
    for (const Handle<Text>& title : _titleLabels) {
        title->SetText(_viewModel->Name());
    }
}

void BattlePassTierView::OnEnable()
{
    if (_buyButton) {
        _buyButton->OnClick.Subscribe(this, [this] {
            // A click can come before Init, while there is no view model yet.
            if (_viewModel) {
                _viewModel->HandleBuyButtonClick();
            }
        });
    }
}

void BattlePassTierView::OnDisable()
{
    if (_buyButton) {
        _buyButton->OnClick.Unsubscribe(this);
    }
}

}
