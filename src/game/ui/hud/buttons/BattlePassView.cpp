/*
 * Binds the pass button to its view model: the mark follows a reactive property, and clicks are
 * heard while the component is enabled.
 */
#include "game/ui/hud/buttons/BattlePassView.h"

#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void BattlePassView::Describe(Fields& fields)
{
    fields.Add("button", _button);
    fields.Add("exclamationMark", _exclamationMark);
}

void BattlePassView::Init(Ref<BattlePassViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // The HUD's view model owns it and ends it, whether or not the button ever showed.
    observer.LendReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Popping(_viewModel->IsExclamationMarkVisible(), *_exclamationMark);
}

void BattlePassView::OnEnable()
{
    _button->OnClick.Subscribe(this, [this] {
        // The button can be enabled before `Init` has given it a view model; such a click does
        // nothing.
        if (_viewModel) {
            _viewModel->HandleBattlePassButtonClick();
        }
    });
}

void BattlePassView::OnDisable()
{
    _button->OnClick.Unsubscribe(this);
}

}
