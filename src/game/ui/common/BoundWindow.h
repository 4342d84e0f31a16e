#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach::UI {

/// A window bound to one view model at a time, whose buttons hand their taps to it. `Init` binds a new view model,
/// which lets go of the one before, and then fills the window through `OnBound`.
template <class ViewModelT, class Base = UIEntity>
class BoundWindow : public Base {
public:
    void Init(Ref<ViewModelT> viewModel)
    {
        this->RegisterReactiveSource(_viewModel, std::move(viewModel), this);
        OnBound();
    }

protected:
    virtual void OnBound() = 0;

    /// From the window's creation on; a tap before the first binding does nothing.
    void Forward(const Handle<UIButton>& button, void (ViewModelT::*handler)())
    {
        button->OnClick.Subscribe(this, [this, handler] {
            if (_viewModel) {
                (_viewModel.Get()->*handler)();
            }
        });
    }

    Ref<ViewModelT> _viewModel;
};

}
