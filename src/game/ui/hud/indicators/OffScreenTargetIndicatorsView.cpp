/*
 * Turns five marker lists into widgets: a change to a list redraws that group from its own pool of
 * views, matched to the view models by index. A pool grows by cloning the prototype and loses only
 * views that no longer exist.
 */
#include "game/ui/hud/indicators/OffScreenTargetIndicatorsView.h"

#include "game/ui/hud/indicators/OffScreenTargetIndicatorView.h"

namespace Dustreach::UI {

void OffScreenTargetIndicatorsView::Describe(Fields& fields)
{
    fields.Add("indicatorViewPrototype", _indicatorViewPrototype);
    fields.Add("holder", _holder);
}

void OffScreenTargetIndicatorsView::Init(
    Ref<OffScreenTargetIndicatorsViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Has to come first: the lines below read _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const auto bind = [this, &observer](const OffScreenTargetIndicatorsViewModel::IMarkers& markers, Views& views) {
        observer.Subscribe(markers, this, [this, &views](const auto& list) { Redraw(list, views); });
    };
    bind(_viewModel->UniqueResourcesIndicatorsViewModels(), _uniqueResourceViews);
    bind(_viewModel->ChestsIndicatorsViewModels(), _chestViews);
    bind(_viewModel->EnemiesIndicatorsViewModels(), _enemiesViews);
    bind(_viewModel->ExpeditionDestroyObjectViewModels(), _destructiblesViews);
    bind(_viewModel->CrystalsViewModels(), _crystalsViews);
    _holder->SetActive(_viewModel->IsVisible());
}

void OffScreenTargetIndicatorsView::Redraw(const OffScreenTargetIndicatorsViewModel::IMarkers& viewModels, Views& views)
{
    // Drops dead handles before any view is reached by index.
    std::erase_if(views, [](const Handle<OffScreenTargetIndicatorView>& view) { return !view; });
    for (int index = 0; index < viewModels.Count(); ++index) {
        // With two views and three markers, one clone is made.
        if (index >= static_cast<int>(views.size())) {
            SceneObject& copy = _indicatorViewPrototype->Host().Clone(_holder.Get());
            views.emplace_back(&copy.Get<OffScreenTargetIndicatorView>());
        }
        views[index]->Init(viewModels[index]);
        views[index]->Host().SetActive(true);
    }
    // Spare views are switched off but kept for a longer list later.
    for (size_t index = viewModels.Count(); index < views.size(); ++index) {
        views[index]->Host().SetActive(false);
    }
    // The prototype is only a pattern and is hidden even when the list is empty.
    _indicatorViewPrototype->Host().SetActive(false);
}

}
