/*
 * Fills a special offer's card from its view model and sends the buy click back to it. Init stores
 * what the later steps read, sets the plain texts and pictures, then picks the artwork and bonus
 * mark that match the offer's type and draws the pack's items. The bonus mark chosen there also
 * serves the purchase, as the place the bonus flies from. A separate component spins the glow and
 * pauses it while its object is disabled.
 */
#include "game/ui/shop/offers/ShopSpecialOfferView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

// One full turn in 4.5 seconds, which is 360 / 4.5 = 80 degrees a second.
constexpr float GlowTurnSeconds = 4.5f;

}

void BonusView::Describe(Fields& fields)
{
    fields.Add("bonusValueLabel", _bonusValueLabel);
    fields.Add("bonusImage", _bonusImage);
}

void BonusView::Init(const BonusViewModel& viewModel)
{
    _bonusValueLabel->SetText(viewModel.BonusValueText());
    _bonusImage->SetSprite(viewModel.BonusSprite());
}

// The click handler passes this rectangle on as the start of the bonus's flight, so it belongs to
// the picture and not to the whole mark.
RectTransform& BonusView::ImageRect() const
{
    return _bonusImage->Host().Get<RectTransform>();
}

void SpecialOfferIconView::Describe(Fields& fields)
{
    fields.Optional("text", _text);
}

void SpecialOfferIconView::Init(const SpecialOfferIconViewModel& viewModel)
{
    // The label is optional: a mark that is artwork alone leaves it unset and is shown unchanged.
    if (_text) {
        _text->SetText(viewModel.Text());
    }
}

void SpecialOfferVisualPair::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("iconView", iconView);
}

void SpecialOfferBonusPair::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("bonusView", bonusView);
}

void ToolOfferTweenAnimation::Describe(Fields& fields)
{
    fields.Optional("tool", _tool);
    fields.Optional("glow", _glow);
    fields.Optional("yTargetAnimation", _yTargetAnimation);
}

void ToolOfferTweenAnimation::OnStart()
{
    if (!_glow) {
        return;
    }
    constexpr float fullTurn = 360.0f;
    // Incremental loops start each turn from where the last one ended, and linear easing keeps the
    // speed even, so no seam shows between turns. Unscaled time keeps it turning when the game's
    // time scale is zero.
    _glowTween = Tweens::RotateBy(this, *_glow, Vec3(0.0f, 0.0f, -fullTurn), GlowTurnSeconds)
                     .Eased(Ease::Linear)
                     .Loops(Tween::Forever, LoopKind::Incremental)
                     .Unscaled();
}

// Flips each live tween between paused and playing. It knows only the current state, so enabling
// and disabling have to alternate; a second call in the same direction would undo the first. A
// tween that isn't active is skipped.
void ToolOfferTweenAnimation::TogglePause()
{
    // The list holds copies of the members, so this relies on a copied Tween controlling the same
    // running animation.
    for (const Tween& tween : {_toolTween, _glowTween}) {
        if (tween.IsActive()) {
            if (tween.IsPlaying()) {
                tween.Pause();
            } else {
                tween.Play();
            }
        }
    }
}

void ShopSpecialOfferView::Describe(Fields& fields)
{
    fields.Add("title", _title);
    fields.Optional("subTitle", _subTitle);
    fields.Add("info", _info);
    fields.Add("price", _price);
    fields.Add("infoRoot", _infoRoot);
    fields.Add("buyButton", _buyButton);
    fields.Add("background", _background);
    fields.Add("headerBg", _headerBg);
    fields.Add("resourceViewPrototype", _resourceViewPrototype);
    fields.Add("resourcesHolder", _resourcesHolder);
    fields.Optional("decorations", _decorations);
    fields.Optional("offerVisuals", _offerVisuals);
    fields.Optional("bonusViews", _bonusViews);
}

// Subscribed here and not in Init, so that giving the card another view model doesn't add a second
// handler.
void ShopSpecialOfferView::OnCreate()
{
    _buyButton->OnClick.Subscribe(this, &ShopSpecialOfferView::HandleBuyButtonClick);
}

void ShopSpecialOfferView::Init(Ref<SpecialOfferViewModel> viewModel, IReactivePropertyObserver& observer,
    ScrollView* scrollView, IResourcesFlightDestination* resourcePanel, RectTransform* flyingItemsHolder)
{
    _viewModel = std::move(viewModel);
    _reactivePropertyObserver = &observer;
    _resourcePanel = resourcePanel;
    _flyingItemsHolder = flyingItemsHolder;
    // Built on the first Init only, since the pairs belong to the card and not to the offer.
    // try_emplace keeps the first view when a type is listed twice.
    if (_visualsByType.empty()) {
        for (const SpecialOfferVisualPair& pair : _offerVisuals) {
            _visualsByType.try_emplace(pair.type, pair.iconView);
        }
    }
    if (scrollView) {
        _buyButton->SetParentScrollRect(scrollView);
    }
    _background->SetSprite(_viewModel->Background());
    _headerBg->SetSprite(_viewModel->HeaderBg());
    _title->SetText(_viewModel->Title());
    if (_subTitle) {
        _subTitle->SetText(_viewModel->SubTitle());
    }
    // An empty description hides the whole info block, not just its text.
    _infoRoot->SetActive(!_viewModel->Info().empty());
    _info->SetText(_viewModel->Info());
    _price->SetText(_viewModel->Price());
    ShowVisuals();
    ShowBonus();
    for (const Handle<Image>& decoration : _decorations) {
        decoration->SetColor(_viewModel->DecorColors());
    }
    RedrawResources();
}

// Hides every artwork first, so that a card given another offer doesn't keep the old one. A type
// without artwork leaves them all hidden.
void ShopSpecialOfferView::ShowVisuals()
{
    for (const SpecialOfferVisualPair& pair : _offerVisuals) {
        pair.iconView->Host().SetActive(false);
    }
    const auto shown = _visualsByType.find(_viewModel->OfferType());
    if (shown != _visualsByType.end()) {
        shown->second->Host().SetActive(true);
        shown->second->Init(*_viewModel->IconViewModel());
    }
}

void ShopSpecialOfferView::ShowBonus()
{
    // An offer whose bonus came to nothing shows no mark at all.
    const Ref<BonusViewModel>& bonus = _viewModel->GetBonusViewModel();
    // Cleared before the search, or an offer without a bonus would keep the previous offer's mark
    // as its flight origin.
    _bonusView = nullptr;
    for (const SpecialOfferBonusPair& pair : _bonusViews) {
        const bool isShown = bonus && pair.type == _viewModel->OfferType();
        pair.bonusView->Host().SetActive(isShown);
        // The first matching mark is the one that is filled and remembered.
        if (isShown && !_bonusView) {
            pair.bonusView->Init(*bonus);
            _bonusView = pair.bonusView;
        }
    }
}

// Needs the view model and the observer that Init stores; each cell is given that same observer.
void ShopSpecialOfferView::RedrawResources()
{
    _instantiatedResourceViews.Show(_viewModel->ResourcesViewModels(), *_resourceViewPrototype, *_resourcesHolder,
        [this](InventoryItemView& cell, const Ref<IInventoryItemViewModel>& item) {
            cell.Init(item, *_reactivePropertyObserver, false);
        });
}

void ShopSpecialOfferView::HandleBuyButtonClick()
{
    // The button is subscribed in OnCreate, so a click can come before Init has supplied a view
    // model.
    if (!_viewModel) {
        return;
    }
    // Without a bonus mark the origin is null, and the view model then skips the flight but still
    // buys.
    RectTransform* origin = _bonusView ? &_bonusView->ImageRect() : nullptr;
    _viewModel->HandleBuyButtonClick(origin, _resourcePanel, _flyingItemsHolder.Get());
}

}
