/*
 * Declares a window that can only be closed, and the view model that closes it.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class UIModel;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class ConnectionIssueWindowViewModel final : public ViewModel {
public:
    explicit ConnectionIssueWindowViewModel(UIModel& ui)
        : _ui(ui)
    {
    }

    void HandleCloseButtonPressed();

private:
    /* A reference, so the UI model must outlive this view model. */
    UIModel& _ui;
};

class ConnectionIssueWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    /* Only stores the view model, but has to run before a click, since both buttons call through
       it. */
    void Init(Ref<ConnectionIssueWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }

private:
    void OnCreate() override;

    Handle<UIButton> _backgroundCloseButton;
    Handle<UIButton> _xButton;
    Ref<ConnectionIssueWindowViewModel> _viewModel;
};

}
