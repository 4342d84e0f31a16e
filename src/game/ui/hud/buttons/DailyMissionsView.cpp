/*
 * Puts the missions button's mark under the control of its view model and sends clicks there.
 * `Init` makes the binding, while the click handler comes and goes with the component's enabled
 * state.
 */
#include "game/ui/hud/buttons/DailyMissionsView.h"

#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void DailyMissionsView::Describe(Fields& fields)
{
    fields.Add("dailyMissionsButton", _dailyMissionsButton);
    fields.Add("exclamationMark", _exclamationMark);
}

void DailyMissionsView::Init(Ref<DailyMissionsViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // The HUD's view model owns it and ends it, whether or not the button ever showed.
    observer.LendReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Popping(_viewModel->IsExclamationMarkVisible(), *_exclamationMark);
}

void DailyMissionsView::OnEnable()
{
    _dailyMissionsButton->OnClick.Subscribe(this, [this] {
        // Without a view model, before `Init`, a click is dropped.
        if (_viewModel) {
            _viewModel->HandleDailyMissionsButtonClick();
        }
    });
}

void DailyMissionsView::OnDisable()
{
    _dailyMissionsButton->OnClick.Unsubscribe(this);
}

}
