/*
 * Shows the power packs as pages of a paginator. CPBoostersView keeps the view model, observer and
 * scroll view it is given, and when the paginator reports a shown page it hands them to that
 * page's CPBoosterView with the matching pack. The page then fills its labels, pictures and item
 * cells, and passes a click on its button to the pack's view model. Handlers are attached before
 * the paginator is started.
 */
#include "game/ui/shop/boosters/CPBoostersView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/common/cells/InventoryItemView.h"

namespace Dustreach::UI {

void CPBoosterView::Describe(Fields& fields)
{
    PaginatorPageBase::Describe(fields);
    fields.Optional("defaultItemScale", _defaultItemScale);
    fields.Add("titleLabel", _titleLabel);
    fields.Add("priceLabel", _priceLabel);
    fields.Add("backgroundImage", _backgroundImage);
    fields.Add("headerBackgroundImage", _headerBackgroundImage);
    fields.Add("mainImage", _mainImage);
    fields.Add("buyButton", _buyButton);
    fields.Add("boughtPanel", _boughtPanel);
    fields.Add("itemsHolder", _itemsHolder);
    fields.Add("itemPrototype", _itemPrototype);
}

void CPBoosterView::OnCreate()
{
    PaginatorPageBase::OnCreate();
    // Subscribed once per page, while Init can give the page another pack later. The handler
    // therefore reads _viewModel at the click, and does nothing if no pack has been set yet.
    _buyButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleBuyButtonClick(_slidingDestination);
        }
    });
}

void CPBoosterView::Init(Ref<CPBoosterViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView* scrollView,
    Handle<IDynamicResourcesFlightDestination> slidingDestination)
{
    // Has to come first: it puts the new pack into _viewModel, which the lines below read, and the
    // parameter is moved from here.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _slidingDestination = std::move(slidingDestination);
    Host().SetName(EnumName(_viewModel->Product()));
    // The button and the bought panel exclude each other, and follow the pack while the page is
    // open. The texts and pictures below are written only by Init.
    observer.Subscribe(_viewModel->CanBeBought(), this, [this](bool canBeBought) {
        _buyButton->Host().SetActive(canBeBought);
        _boughtPanel->SetActive(!canBeBought);
    });
    _titleLabel->SetText(_viewModel->PackName());
    _priceLabel->SetText(_viewModel->PriceText());
    _backgroundImage->SetSprite(_viewModel->BackgroundSprite());
    _headerBackgroundImage->SetColor(_viewModel->HeaderBackgroundColor());
    _mainImage->SetSprite(_viewModel->MainImageSprite());
    _buyButton->SetParentScrollRect(Handle<ScrollView>(scrollView));
    _instantiatedItems.Show(_viewModel->ItemsViewModels(), *_itemPrototype, *_itemsHolder,
        [this, &observer](InventoryItemView& cell, const Ref<IInventoryItemViewModel>& item) {
            cell.Init(item, observer, false);
            // Applied to each cell after its own Init, so a reused cell gets the scale as well.
            cell.Host().SetLocalScale(_defaultItemScale);
        });
}

void CPBoostersView::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields.Add("paginator", _paginator);
    fields.Add("cpBoosterView", _cpBoosterView);
}

void CPBoostersView::Init(Ref<CPBoostersViewModel> viewModel, IReactivePropertyObserver& observer,
    ScrollView* scrollView, Handle<IDynamicResourcesFlightDestination> slidingDestination)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _observer = &observer;
    _scrollView = Handle<ScrollView>(scrollView);
    _slidingDestination = std::move(slidingDestination);
    // Removing the handler first keeps a repeated Init from leaving two of them, which would fill
    // each page twice.
    _paginator->PageShown.Unsubscribe(this);
    _paginator->PageShown.Subscribe(this, [this](int index, PaginatorPageBase& page) {
        const auto& packs = _viewModel->BoostersViewModels();
        // Indices without a pack are ignored: with 3 packs, 0 to 2 are filled and 3 is not, and
        // with no packs nothing is.
        if (index >= 0 && index < static_cast<int>(packs.size())) {
            // The cast relies on the paginator being given _cpBoosterView as its page prototype
            // below.
            static_cast<CPBoosterView&>(page).Init(packs[index], *_observer, _scrollView.Get(), _slidingDestination);
        }
    });
    // This view is only the pattern for the pages, so it is not shown itself.
    _cpBoosterView->Host().SetActive(false);
    _paginator->SetParentScrollRect(_scrollView);
    _paginator->Init(
        _viewModel->InitialBoosterIndex(), static_cast<int>(_viewModel->BoostersViewModels().size()), *_cpBoosterView);
}

// Once disabled, pages are no longer filled until Init attaches the handler again.
void CPBoostersView::OnDisable()
{
    _paginator->PageShown.Unsubscribe(this);
}

}
