/*
 * Closes the window from either of its two buttons through one handler on the view model.
 */
#include "game/ui/world/ConnectionIssueWindow.h"

#include "game/models/UIModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void ConnectionIssueWindowViewModel::HandleCloseButtonPressed()
{
    // The window is named by its type, so the view model needs no pointer to it.
    _ui.HideWindow<ConnectionIssueWindow>();
}

void ConnectionIssueWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backgroundCloseButton", _backgroundCloseButton);
    fields.Add("xButton", _xButton);
}

void ConnectionIssueWindow::OnCreate()
{
    UIEntity::OnCreate();
    const auto close = [this] { _viewModel->HandleCloseButtonPressed(); };
    _backgroundCloseButton->OnClick.Subscribe(this, close);
    _xButton->OnClick.Subscribe(this, close);
}

}
