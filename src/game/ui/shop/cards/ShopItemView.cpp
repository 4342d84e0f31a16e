/*
 * Draws one shop card and turns its button into a purchase. Init binds a view model, draws the
 * default state, then subscribes to the reactive values, whose handlers redraw only what their
 * state changes. Because the handlers build on each other's leftovers, each state function sets
 * back the parts that an earlier state may have altered. A completed purchase ends in Fly, which
 * launches the reward icons and plays the sound chosen by the state last shown.
 */
#include "game/ui/shop/cards/ShopItemView.h"

#include "audio/SoundEffect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/shop/ShopUIBackgroundSettings.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void ShopElementRewardComponent::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields.Add("amount", _amount);
    fields.Add("strike", _strike);
    fields.Add("multipliedAmount", _multipliedAmount);
    fields.Add("factor", _factor);
    fields.Add("factorBadge", _factorBadge);
}

// The base amount is shown in every case; strike, bonus and badge appear together or not at all.
// With 5, 1.5 and true the texts are "+5", "+7.5" and "x1.5".
void ShopElementRewardComponent::Show(int baseAmount, float multiplier, bool isMultiplied)
{
    _amount->SetText(fmt::format("+{}", baseAmount));
    // A multiplier of 0 or less counts as no bonus, whatever the flag says.
    const bool showsBonus = isMultiplied && multiplier > 0.0f;
    for (SceneObject* part : {_strike.Get(), &_multipliedAmount->Host(), _factorBadge.Get()}) {
        part->SetActive(showsBonus);
    }
    if (showsBonus) {
        // The bonus as a number of its own, "+7.5" where 7 are granted.
        _multipliedAmount->SetText(fmt::format("+{}", static_cast<float>(baseAmount) * multiplier));
        _factor->SetText(fmt::format("x{}", multiplier));
    }
}

void ShopItemView::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields.Add("shopElementRewardComponent", _shopElementRewardComponent);
    fields.Add("inventoryItemView", _inventoryItemView);
    fields.Add("equipmentItemView", _equipmentItemView);
    fields.Add("adIcon", _adIcon);
    fields.Add("purchaseButton", _purchaseButton);
    fields.Add("valueText", _valueText);
    fields.Add("remainingTimeText", _remainingTimeText);
    fields.Add("discountPercentageText", _discountPercentageText);
    fields.Add("adCounterText", _adCounterText);
    fields.Add("backgroundImg", _backgroundImg);
    fields.Add("gradientImg", _gradientImg);
    fields.Add("rewardIcon", _rewardIcon);
    fields.Add("costIcon", _costIcon);
    fields.Add("rewardBackground", _rewardBackground);
    fields.Add("valueBackground", _valueBackground);
    fields.Add("costIconShadow", _costIconShadow);
    fields.Add("noticeFreeItemRect", _noticeFreeItemRect);
    fields.Add("rewardAmountRect", _rewardAmountRect);
    fields.Add("costIconRect", _costIconRect);
    fields.Add("timerBackgroundRect", _timerBackgroundRect);
    fields.Add("discountPercentageRect", _discountPercentageRect);
    fields.Add("greenTickRect", _greenTickRect);
    fields.Add("adCounterRect", _adCounterRect);
    fields.Add("valueLayout", _valueLayout);
    // Sounds and button colours are the only optional entries. Fly checks that a sound is set
    // before playing it.
    fields.Optional("purchaseWithCash", _purchaseWithCash);
    fields.Optional("purchaseNoSpend", _purchaseNoSpend);
    fields.Optional("purchaseWithAd", _purchaseWithAd);
    fields.Optional("enabledButtonColor", _enabledButtonColor);
    fields.Optional("disabledButtonColor", _disabledButtonColor);
}

void ShopItemView::OnEnable()
{
    _purchaseButton->OnClick.Subscribe(this, [this] {
        // The button is live from OnEnable on, which can come before Init has set a view model.
        if (_viewModel) {
            _viewModel->HandleBuyProduct();
        }
    });
}

// Pairs with OnEnable, so switching the card off and on does not leave two click handlers.
void ShopItemView::OnDisable()
{
    _purchaseButton->OnClick.Unsubscribe(this);
}

void ShopItemView::Init(Ref<ShopItemViewModel> viewModel, ScrollView* scrollView, IReactivePropertyObserver& observer,
    ShopCardDestinations destinations)
{
    // Sets _viewModel and has to come first, since everything below reads it. The parameter has
    // been moved from after this line.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Host().SetName(_viewModel->CardName());
    _destinations = destinations;
    _scrollView = Handle<ScrollView>(scrollView);
    _purchaseButton->SetParentScrollRect(_scrollView);
    // Must run before the subscriptions, whose first calls draw the card's current state over
    // these defaults.
    ShowDefaultGraphics();

    ShopItemViewModel& card = *_viewModel;
    // No immediate call here, otherwise binding to a card whose value is already true would start
    // a flight without a purchase.
    observer.SubscribeWithoutImmediateCall(card.PurchaseCompletedSuccess(), this, [this](bool hasCompleted) {
        if (hasCompleted) {
            Fly();
        }
    });
    // Passing false hides the strike, bonus and badge, which leaves the plain amount.
    observer.Subscribe(card.FirstTimeHardCurrencyPurchaseConsumed(), this, [this](bool isConsumed) {
        if (isConsumed) {
            _shopElementRewardComponent->Show(
                _viewModel->GetDefaultRewardValue(), _viewModel->GetRewardMultiplier(), false);
        }
    });
    // Both free-state handlers are attached to every card and return early when the card is not of
    // their kind.
    observer.Subscribe(card.ClaimedTierOneCoinType(), this, &ShopItemView::ShowFreeCoinGraphics);
    observer.Subscribe(card.ClaimedDailyDealGemType(), this, &ShopItemView::ShowFreeDealGraphics);
    // The lambda keeps a reference to the observer for binding the reward cell, so the observer
    // must outlive this subscription.
    observer.Subscribe(card.ShowRewardArea(), this,
        [this, &observer](ShopItemRewardAreaType area) { ShowRewardArea(area, observer); });
    // Only true acts; a false value leaves the look drawn so far.
    observer.Subscribe(card.IsClaimed(), this, [this](bool isClaimed) {
        if (isClaimed) {
            ShowUsedUpGraphics();
        }
    });
    observer.Subscribe(card.RemainingTimeForNextDailyReward(), this, [this](const std::string& time) {
        _remainingTimeText->SetText(fmt::format("<size=75%>Resets in</size>\n{}", time));
    });
    observer.Subscribe(card.DiscountPercentageText(), this,
        [this](const std::string& text) { _discountPercentageText->SetText(text); });
    observer.Subscribe(
        card.HasDiscountApplied(), this, [this](bool hasDiscount) { _discountPercentageRect->SetActive(hasDiscount); });
}

// Also clears what another state may have left behind, so the same view can be bound to a new
// card. It needs _viewModel to be set.
void ShopItemView::ShowDefaultGraphics()
{
    const ShopItemViewModel& card = *_viewModel;
    _adCounterRect->SetActive(false);
    _timerBackgroundRect->SetActive(false);
    _greenTickRect->SetActive(false);
    _valueText->Host().SetActive(true);
    _noticeFreeItemRect->SetActive(card.IsFreeCoinProduct() || card.IsFreeDealProduct());
    _costIconRect->SetActive(card.ShowPriceIcon());
    // Restores the row before ApplyValueLayout below may take it apart again. In the other order,
    // a card with its own placement would lose it.
    UseValueRow(card.ShowPriceIcon());
    _costIconShadow->SetActive(false);
    _shopElementRewardComponent->Show(
        card.GetDefaultRewardValue(), card.GetRewardMultiplier(), !card.IsFirstTimePurchaseAlreadyConsumed());

    const ShopItemUI& look = card.Look();
    _costIcon->SetSprite(card.CostIcon());
    _backgroundImg->SetSprite(look.background.Get());
    _valueBackground->SetSprite(card.ValueBackground());
    _valueBackground->SetColor(_enabledButtonColor);
    // A look without a gradient, as draft and equipment deals have, hides the image so that no
    // empty one is drawn.
    _gradientImg->Host().SetActive(static_cast<bool>(look.gradient.Get()));
    _gradientImg->SetSprite(look.gradient.Get());
    _rewardIcon->SetSprite(card.RewardIcon());
    _rewardBackground->SetColor(look.overlayColor);
    _valueText->SetText(card.GetPriceValueText());
    ApplyValueLayout();
    // The starting choice, which the free and video states replace with their own sound.
    _purchaseSound = _purchaseWithCash;
}

// Puts price text and icon back into their layout row after ApplyValueLayout has moved them for an
// earlier card.
void ShopItemView::UseValueRow(bool isUsed)
{
    RectTransform& text = _valueText->Transform();
    RectTransform& icon = _costIconRect->Get<RectTransform>();
    // Remembered on the first call, even when the row is not wanted, because ApplyValueLayout
    // moves both elements soon after. Saved any later, the moved positions would pass for the
    // original ones.
    if (!_valueTextPlacement) {
        _valueTextPlacement = text.GetPlacement();
        _costIconPlacement = icon.GetPlacement();
        _valueTextAlignment = _valueText->GetAlignment();
    }
    // An enabled layout means that nothing was moved, since ApplyValueLayout switches it off
    // before it moves anything.
    if (!isUsed || _valueLayout->IsEnabled()) {
        return;
    }
    _valueLayout->SetEnabled(true);
    text.SetPlacement(*_valueTextPlacement);
    icon.SetPlacement(*_costIconPlacement);
    _valueText->SetAlignment(_valueTextAlignment);
}

// Places text and icon by hand when the card supplies a placement. It sets fixed values, so the
// state handlers can call it again on each change, for example from the free to the video
// placement.
void ShopItemView::ApplyValueLayout()
{
    const std::optional<ShopItemRectParameters> parameters = _viewModel->GetRewardValueRectParameters();
    if (!parameters) {
        return;
    }
    // The group is switched off first, as it would otherwise go on arranging its children and
    // override the positions below.
    _valueLayout->SetEnabled(false);
    _valueText->SetAlignment(parameters->valueTextAlignmentOptions);
    RectTransform& text = _valueText->Transform();
    text.LeaveGroup();
    // With fitting off on both axes, the size set below is kept instead of following the text.
    text.SetFit(AxisX, Fit::None);
    text.SetFit(AxisY, Fit::None);
    text.SetAnchors(parameters->valueTextRectAnchorMin, parameters->valueTextRectAnchorMax);
    text.SetPivot(parameters->valueTextRectPivot);
    text.SetSizeDelta(parameters->valueTextRectSizeDelta);
    text.SetAnchoredPosition(Vec2(parameters->valueTextRectAnchoredPosition));
    RectTransform& icon = _costIconRect->Get<RectTransform>();
    icon.LeaveGroup();
    icon.SetAnchoredPosition(parameters->costIconRectAnchoredPosition);
}

void ShopItemView::ShowFreeCoinGraphics(ShopCoinTierOneType state)
{
    if (!_viewModel->IsFreeCoinProduct()) {
        return;
    }
    ApplyValueLayout();
    _valueBackground->SetSprite(_viewModel->ValueBackground());
    switch (state) {
    // Coin cards never show the video counter, so the count of 0 is not seen.
    case ShopCoinTierOneType::Ad: ShowVideoGraphics(false, 0); break;
    // Shows the countdown in place of price text and icon, on a greyed button. The video counter
    // needs no hiding, since coin cards never turn it on.
    case ShopCoinTierOneType::Depleted:
        _costIconShadow->SetActive(true);
        _noticeFreeItemRect->SetActive(false);
        _valueText->Host().SetActive(false);
        _costIconRect->SetActive(false);
        _greenTickRect->SetActive(false);
        _valueBackground->SetColor(_disabledButtonColor);
        _timerBackgroundRect->SetActive(true);
        break;
    default: ShowFreeGraphics();
    }
}

// The counter reads 2 at AdOne and 1 at AdTwo, so it falls as videos are used. Any tier after that
// ends in the green tick, not in a countdown as for coins.
void ShopItemView::ShowFreeDealGraphics(DailyDealGemTier tier)
{
    if (!_viewModel->IsFreeDealProduct()) {
        return;
    }
    ApplyValueLayout();
    _valueBackground->SetSprite(_viewModel->ValueBackground());
    switch (tier) {
    case DailyDealGemTier::Free: ShowFreeGraphics(); break;
    case DailyDealGemTier::AdOne: ShowVideoGraphics(true, 2); break;
    case DailyDealGemTier::AdTwo: ShowVideoGraphics(true, 1); break;
    default: ShowUsedUpGraphics();
    }
}

// Undoes the video and used-up looks: price text and cost icon sprite return, while counter, timer
// and tick go.
void ShopItemView::ShowFreeGraphics()
{
    _costIcon->SetSprite(_viewModel->CostIcon());
    _costIconShadow->SetActive(_viewModel->ShowPriceIcon());
    _costIconRect->SetActive(_viewModel->ShowPriceIcon());
    _adCounterRect->SetActive(false);
    _timerBackgroundRect->SetActive(false);
    _greenTickRect->SetActive(false);
    _noticeFreeItemRect->SetActive(true);
    _valueText->Host().SetActive(true);
    _valueText->SetText(_viewModel->GetPriceValueText());
    _purchaseSound = _purchaseNoSpend;
    _valueBackground->SetColor(_enabledButtonColor);
}

void ShopItemView::ShowVideoGraphics(bool showsCounter, int count)
{
    _adCounterText->SetText(std::to_string(count));
    _adCounterRect->SetActive(showsCounter && count > 0);
    // Takes the place of the cost icon in the same image, which is why ShowFreeGraphics sets the
    // cost sprite again.
    _costIcon->SetSprite(_adIcon);
    _costIconShadow->SetActive(false);
    _timerBackgroundRect->SetActive(false);
    _greenTickRect->SetActive(false);
    _noticeFreeItemRect->SetActive(true);
    _valueText->Host().SetActive(true);
    // Shown although free cards report ShowPriceIcon as false, because the icon now marks the
    // video.
    _costIconRect->SetActive(true);
    _valueText->SetText("FREE<size=65%>\nWATCH AD");
    _purchaseSound = _purchaseWithAd;
    _valueBackground->SetColor(_enabledButtonColor);
}

// Serves both a gem deal with no tiers left and a claimed draft or equipment deal. It leaves
// _purchaseSound alone, so a flight that starts afterwards still sounds like the purchase that
// caused it.
void ShopItemView::ShowUsedUpGraphics()
{
    _costIconShadow->SetActive(true);
    _noticeFreeItemRect->SetActive(false);
    _valueText->Host().SetActive(false);
    _costIconRect->SetActive(false);
    _timerBackgroundRect->SetActive(false);
    _adCounterRect->SetActive(false);
    _valueBackground->SetColor(_disabledButtonColor);
    _greenTickRect->SetActive(true);
}

// Shows one of three reward displays. The amount belongs to the plain icon only, and that case
// returns early because it needs no cell.
void ShopItemView::ShowRewardArea(ShopItemRewardAreaType area, IReactivePropertyObserver& observer)
{
    _rewardIcon->Host().SetActive(area == ShopItemRewardAreaType::ItemIcon);
    _inventoryItemView->Host().SetActive(area == ShopItemRewardAreaType::InventoryItem);
    _equipmentItemView->Host().SetActive(area == ShopItemRewardAreaType::EquipmentItem);
    _rewardAmountRect->SetActive(area == ShopItemRewardAreaType::ItemIcon);
    if (area == ShopItemRewardAreaType::ItemIcon) {
        return;
    }
    const bool isEquipment = area == ShopItemRewardAreaType::EquipmentItem;
    // Without a cell the chosen area has already been switched on, so it stays visible but is not
    // bound to anything.
    if (!_viewModel->RewardCell()) {
        OrvoLogger::LogError("{} of ShopItemView is null.", isEquipment ? "EquipmentItemView" : "InventoryItemView");
        return;
    }
    // Both cell views share this base, so a single Init call serves either kind.
    InventoryItemViewComponent& cell =
        isEquipment ? static_cast<InventoryItemViewComponent&>(*_equipmentItemView) : *_inventoryItemView;
    cell.Init(_viewModel->RewardCell(), observer, false, _scrollView.Get());
}

void ShopItemView::Fly()
{
    // FlyItem takes both destinations by reference, so both must exist, even though a card uses
    // only one of them. Without them the flight is skipped but the sound still plays.
    if (_destinations.counters && _destinations.backpack) {
        _viewModel->FlyItem(Host().Get<RectTransform>().WorldCenter(), _destinations.holder, *_destinations.counters,
            *_destinations.backpack);
    }
    if (_purchaseSound) {
        VarnekAudio::Play(_purchaseSound);
    }
}

}
