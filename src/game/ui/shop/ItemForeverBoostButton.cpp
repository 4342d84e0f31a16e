/*
 * Sells a one-time product through the store and turns the button to its bought look once the
 * purchase completes. The view model reads price, name and picture in its constructor and keeps
 * just the bought flag reactive. A tap goes from the view to HandleBuyButtonClick and on to the
 * store, whose callback sets the flag, and the flag drives ShowBought. Taps before Init are
 * dropped, because there is no view model yet.
 */
#include "game/ui/shop/ItemForeverBoostButton.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/shop/StoreModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

ItemForeverBoostButtonViewModel::ItemForeverBoostButtonViewModel(
    StoreModel& store, const SettingsModel& settings, ItemId item, StoreProductName product)
    : _storeModel(store)
    , _storeProductName(product)
    , _price(store.GetPrice(product))
{
    // Picks up a purchase made earlier, so the button starts out as bought.
    _isBought.SetValue(store.WasNonConsumablePurchased(product));
    // An item without settings leaves the name and the picture empty. The price does not depend on
    // them and is still shown.
    if (const ItemSettings* definition = settings.Local().Items().Get(item)) {
        _itemName = definition->namePlural;
        _defaultItemSprite = definition->icon.Get();
    }
}

void ItemForeverBoostButtonViewModel::HandleBuyButtonClick()
{
    // The answer may come after this view model is gone, so the callback holds a Handle and tests
    // it before use. A purchase that did not complete leaves the flag alone, and the player can
    // tap again.
    _storeModel.BuyProduct(_storeProductName, [self = Handle<ItemForeverBoostButtonViewModel>(this)](bool completed) {
        if (self && completed) {
            self->_isBought.SetValue(true);
        }
    });
}

void ItemForeverBoostButtonView::Describe(Fields& fields)
{
    fields.Add("button", _button);
    fields.Add("canvasGroup", _canvasGroup);
    fields.Add("priceText", _priceText);
    fields.Add("itemNameText", _itemNameText);
    fields.Add("boughtTag", _boughtTag);
    fields.Add("priceTag", _priceTag);
    fields.Add("boughtSprite", _boughtSprite);
    fields.Add("normalSprite", _normalSprite);
    fields.Add("buttonImg", _buttonImg);
    fields.Add("itemImage", _itemImage);
}

void ItemForeverBoostButtonView::OnCreate()
{
    _button->OnClick.Subscribe(this, [this] {
        if (_viewModel && !_viewModel->IsBought().Value()) {
            _viewModel->HandleBuyButtonClick();
        }
    });
}

void ItemForeverBoostButtonView::Init(
    Ref<ItemForeverBoostButtonViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Init can run again on the same view, when the image already shows a chosen sprite. Without
    // the flag, a template with no picture that first showed item A would take A's icon for its
    // own and go on showing it for item B.
    if (!_isTemplateSpriteRead) {
        _templateItemSprite = _itemImage->GetSprite();
        _isTemplateSpriteRead = true;
    }
    // Moves the argument into _viewModel, so this must come first, and the lines below read the
    // member and not the emptied parameter.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsBought(), this, &ItemForeverBoostButtonView::ShowBought);
    _priceText->SetText(_viewModel->Price());
    _itemNameText->SetText(_viewModel->ItemName());
    _itemImage->SetSprite(_templateItemSprite ? _templateItemSprite : _viewModel->DefaultItemSprite());
}

// Sets each part for both states, so a view that showed a bought product is right again when given
// one that is not.
void ItemForeverBoostButtonView::ShowBought(bool isBought)
{
    _boughtTag->SetActive(isBought);
    _priceTag->SetActive(!isBought);
    _canvasGroup->SetInteractable(!isBought);
    _canvasGroup->SetBlocksInput(!isBought);
    _buttonImg->SetSprite(isBought ? _boughtSprite : _normalSprite);
}

}
