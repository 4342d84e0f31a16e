/*
 * Binds the texts, the loading icon and the visibility of two skip buttons to a view model. A tap
 * on the video button goes to that view model, while the ticket button is a PriceView that gets a
 * price view model of its own.
 */
#include "game/ui/crafting/skip/SkipTimeView.h"

#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/common/PriceView.h"
#include "ui-core/animations/AdIcon.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void SkipTimeView::Describe(Fields& fields)
{
    fields.Add("root", _root);
    fields.Add("watchAdButton", _watchAdButton);
    fields.Add("skipForAdLabel", _skipForAdLabel);
    fields.Add("skipForTicketsLabel", _skipForTicketsLabel);
    fields.Add("skipForTicketsPriceView", _skipForTicketsPriceView);
    fields.Add("adIcon", _adIcon);
    fields.Optional("allButtonsAlwaysVisible", _allButtonsAlwaysVisible);
}

void SkipTimeView::OnCreate()
{
    // Looks up _viewModel at the time of the tap, so Init may replace it without subscribing
    // again.
    _watchAdButton->OnClick.Subscribe(this, [this] { _viewModel->HandleWatchAdButtonClick(); });
}

void SkipTimeView::Init(Ref<ISkipTimeViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Must come first: it fills _viewModel, and the bindings below dereference it.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsVisible(), *_root);
    bind.Label(_viewModel->SkipForAdText(), *_skipForAdLabel);
    bind.Label(_viewModel->SkipForTicketsText(), *_skipForTicketsLabel);
    observer.Subscribe(_viewModel->IsAdLoadingVisible(), this, [this](bool isLoading) { _adIcon->Setup(isLoading); });
    // With the flag set, neither button is bound, and only the root still hides them.
    if (!_allButtonsAlwaysVisible) {
        bind.Active(_viewModel->IsSkipForTicketsVisible(), _skipForTicketsPriceView->Host());
        bind.Active(_viewModel->IsSkipForAdVisible(), _watchAdButton->Host());
    }
    _skipForTicketsPriceView->Init(_viewModel->SkipForTicketsPriceViewModel());
}

}
