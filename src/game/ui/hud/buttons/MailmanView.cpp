/*
 * Connects the mailman button's scene parts to its view model: clicks go to the model, and two
 * reactive flags come back to switch the button root and the checkmark on and off.
 */
#include "game/ui/hud/buttons/MailmanView.h"

#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void MailmanView::Describe(Fields& fields)
{
    fields.Add("root", _root);
    fields.Add("showMapButton", _showMapButton);
    fields.Add("checkmark", _checkmark);
}

void MailmanView::OnCreate()
{
    _showMapButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleShowMapButton();
        }
    });
}

void MailmanView::Init(Ref<MailmanViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Registered first, because the bindings below read through _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsVisible(), *_root);
    bind.Active(_viewModel->IsCheckmarkIconVisible(), *_checkmark);
}

}
