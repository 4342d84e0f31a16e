/*
 * Runs the pop-up for one special offer: it embeds the offer's card, pauses the game when showing
 * starts and resumes it when hiding completes. The back button and the purchase of the offer's
 * product both close it through the same exit handler. The window acts as the observer for its
 * card and passes no flight destination, so a bonus goes to the items panel.
 */
#include "game/ui/shop/offers/SpecialOfferWindow.h"

#include "game/flow/Game.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/shop/offers/SpecialOfferProcessors.h"
#include "game/shop/offers/SpecialOffersSettings.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

SpecialOfferWindowViewModel::SpecialOfferWindowViewModel(ISpecialOffersProcessor& processor, SpecialOffer offer,
    UIModel& ui, Gameplay::CharacterGatheringModel&, FlyingResourcesFacadeModel& flying, StoreModel& store,
    const SettingsModel& settings)
    : _ui(ui)
    , _product(processor.ProductName())
    , _offerViewModel(SpecialOfferViewModel::Create(offer, processor.GetResourcesPack(), ui, settings, store, &flying))
{
    // The same lookup decides whether Create returns a view model, so without settings both the
    // sprite and the card's view model stay empty.
    if (const SpecialOfferSettings* looks = settings.Local().SpecialOffers().Get(offer)) {
        _infoBgSprite = looks->infoBoxBg.Get();
    }
    store.PurchaseCompleted.Subscribe(this, [this](const StoreProduct& product) {
        // Matched by product, so buying it from elsewhere closes this window too, while other
        // purchases leave it open.
        if (product.name == _product) {
            HandleExitButtonClick();
        }
    });
}

void SpecialOfferWindowViewModel::HandleExitButtonClick()
{
    _ui.HideWindow<SpecialOfferWindow>();
}

void SpecialOfferWindowViewModel::HandleShow()
{
    Game::Pause(true);
}

void SpecialOfferWindowViewModel::HandleHide()
{
    Game::Pause(false);
}

void SpecialOfferWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("specialOfferView", _specialOfferView);
    fields.Add("backButton", _backButton);
}

void SpecialOfferWindow::OnCreate()
{
    UIEntity::OnCreate();
    // Reads _viewModel at the click, not at subscription, as Init supplies it separately.
    _backButton->OnClick.Subscribe(this, [this] { _viewModel->HandleExitButtonClick(); });
}

void SpecialOfferWindow::Init(Ref<SpecialOfferWindowViewModel> viewModel)
{
    // Sets _viewModel from the argument, which has been moved from afterwards; the lines below
    // therefore read the member.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel->OfferViewModel()) {
        _specialOfferView->Init(_viewModel->OfferViewModel(), *this);
    }
}

void SpecialOfferWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    _viewModel->HandleShow();
}

void SpecialOfferWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    // The view model is let go before hiding completes, and still resumes the game.
    if (_viewModel) {
        _viewModel->HandleHide();
    } else {
        Game::Pause(false);
    }
}

}
