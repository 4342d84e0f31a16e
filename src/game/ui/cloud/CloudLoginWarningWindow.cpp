/*
 * Passes the clicks on the window's two buttons to its view model, which starts the cloud login or
 * hides the window.
 */
#include "game/ui/cloud/CloudLoginWarningWindow.h"

#include "game/bridges/cloud/ICloudStorage.h"
#include "game/models/UIModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void CloudSaveWarningViewModel::HandleCloudButtonClick()
{
    _cloudStorage.Login();
}

void CloudSaveWarningViewModel::HandleBackButtonClick()
{
    _ui.HideWindow<CloudLoginWarningWindow>();
}

void CloudLoginWarningWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("cloudButton", _cloudButton);
    fields.Add("backButton", _backButton);
}

void CloudLoginWarningWindow::OnCreate()
{
    UIEntity::OnCreate();
    // The handlers use `_viewModel` at the click, so it may be set after creation, but `Init` must
    // have run before a button is pressed.
    _cloudButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloudButtonClick(); });
    _backButton->OnClick.Subscribe(this, [this] { _viewModel->HandleBackButtonClick(); });
}

}
