/*
 * Shows a price with its item's icon and passes taps on to a purchase callback. The button is
 * subscribed once, at creation, and looks up the current view model at each tap, so `Init` can be
 * called again with a new price.
 */
#include "game/ui/common/PriceView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

PriceViewModel::PriceViewModel(const SettingsModel& settings, int price, ItemId priceItem, std::function<void()> tryBuy)
    : _priceText(fmt::to_string(price))
    , _priceIcon(settings.Local().Items().IconOf(priceItem))
    , _tryBuy(std::move(tryBuy))
{
}

void PriceViewModel::HandleClick() const
{
    // An empty callback makes a price that is only for show.
    if (_tryBuy) {
        _tryBuy();
    }
}

void PriceView::Describe(Fields& fields)
{
    fields.Add("priceLabel", _priceLabel);
    fields.Add("priceIcon", _priceIcon);
    fields.Add("button", _button);
}

void PriceView::OnCreate()
{
    _button->OnClick.Subscribe(this, [this] {
        // A tap before `Init`, or on an inactive view, does nothing.
        if (_viewModel && IsActiveAndEnabled()) {
            _viewModel->HandleClick();
        }
    });
}

void PriceView::Init(Ref<PriceViewModel> viewModel)
{
    _viewModel = std::move(viewModel);
    _priceLabel->SetText(_viewModel->PriceText());
    _priceIcon->SetSprite(_viewModel->PriceIcon());
}

}
