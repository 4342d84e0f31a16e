/*
 * Binds a chest card of the shop to its view-model: clicks go to the view-model, and its reactive
 * properties drive the texts, the price icon, the ad timer and the key notice. The click handlers
 * are attached once in OnCreate, while Init supplies the view-model they act on.
 */
#include "game/ui/shop/chests/ShopChestView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void ShopChestView::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields.Add("watchAdButton", _watchAdButton);
    fields.Add("purchaseButton", _purchaseButton);
    fields.Add("headerText", _headerText);
    fields.Add("informationText", _informationText);
    fields.Add("priceText", _priceText);
    fields.Add("nextAdRemainingText", _nextAdRemainingText);
    fields.Add("chestBackground", _chestBackground);
    fields.Add("chestIcon", _chestIcon);
    fields.Add("decorationRight", _decorationRight);
    fields.Add("decorationLeft", _decorationLeft);
    fields.Add("headerOverlay", _headerOverlay);
    fields.Add("infoOverlay", _infoOverlay);
    fields.Add("priceIcon", _priceIcon);
    fields.Add("watchAdTimerBackground", _watchAdTimerBackground);
    fields.Add("keyAvailableNotificationRect", _keyAvailableNotificationRect);
}

void ShopChestView::OnCreate()
{
    // The handlers read _shopChestViewModel at the moment of the click, so a later Init needs no
    // new subscription, and a click before the first Init does nothing.
    _watchAdButton->OnClick.Subscribe(this, [this] {
        if (_shopChestViewModel) {
            _shopChestViewModel->HandleChestAdButtonPressed();
        }
    });
    _purchaseButton->OnClick.Subscribe(this, [this] {
        if (_shopChestViewModel) {
            _shopChestViewModel->HandleChestPurchaseButtonPressed();
        }
    });
}

void ShopChestView::Init(Ref<ShopChestViewModel> viewModel, ScrollView* scrollView, IReactivePropertyObserver& observer)
{
    // This has to come first: it moves the view-model into _shopChestViewModel, which the next
    // line dereferences, so the view-model passed in must not be null.
    observer.RegisterReactiveSource(_shopChestViewModel, std::move(viewModel), this);
    const ShopChestViewModel& chest = *_shopChestViewModel;
    Host().SetName(EnumName(chest.Tier()));
    const PartBinder bind(observer, *this);
    // True means the ad is cooling down: the button gives way to the timer, and exactly one of the
    // two is active.
    observer.Subscribe(chest.ToggleWatchAd(), this, [this](bool isCoolingDown) {
        _watchAdButton->Host().SetActive(!isCoolingDown);
        _watchAdTimerBackground->SetActive(isCoolingDown);
    });
    bind.Label(chest.RemainingTimeForNextWatchAd(), *_nextAdRemainingText);
    bind.Label(chest.InfoText(), *_informationText);
    bind.Label(chest.PriceText(), *_priceText);
    observer.Subscribe(chest.PriceIcon(), this, [this](const Asset<Sprite>& icon) { _priceIcon->SetSprite(icon); });
    bind.Active(chest.ShowKeysExclamation(), *_keyAvailableNotificationRect);

    // From here on the values are read once and not observed, so a change to them shows only after
    // another Init.
    _chestBackground->SetSprite(chest.ChestBackground());
    _chestIcon->SetSprite(chest.ChestIcon());
    _headerOverlay->SetSprite(chest.ChestOverlayBackground());
    _infoOverlay->SetSprite(chest.ChestOverlayBackground());
    _decorationLeft->SetColor(chest.OverlayColor());
    _decorationRight->SetColor(chest.OverlayColor());
    _headerText->SetText(chest.HeaderText());
    const Handle<ScrollView> scroll(scrollView);
    _watchAdButton->SetParentScrollRect(scroll);
    _purchaseButton->SetParentScrollRect(scroll);
}

}
