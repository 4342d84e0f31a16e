/*
 * Offers the player two ways out of a shortage of crystals: to the mines or back. The window
 * subscribes its buttons while it is enabled and passes each click to the view model, which asks
 * the UI models to change windows.
 */
#include "game/ui/items/perks/NotEnoughCrystalsWindow.h"

#include "game/models/UIModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void NotEnoughCrystalsWindowViewModel::HandleMinesButtonClicked()
{
    _uiFacadeModel.ShowExpeditionsWindow(
        ShowInHierarchyStrategy::ReleaseAllExceptRootCut, ExpeditionsTab::AlienMines, true);
}

void NotEnoughCrystalsWindowViewModel::HandleBackButtonClicked()
{
    _uiModel.HideWindow<NotEnoughCrystalsWindow>();
}

void NotEnoughCrystalsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("minesButton", _minesButton);
    fields.Add("backButton", _backButton);
    fields.Add("backgroundBackButton", _backgroundBackButton);
}

void NotEnoughCrystalsWindow::OnEnable()
{
    UIEntity::OnEnable();
    _minesButton->OnClick.Subscribe(this, [this] {
        // The buttons are live from OnEnable on, whether or not Init has already supplied a view
        // model.
        if (_viewModel) {
            _viewModel->HandleMinesButtonClicked();
        }
    });
    // The background acts as a second back button.
    for (const Handle<UIButton>& button : {_backButton, _backgroundBackButton}) {
        button->OnClick.Subscribe(this, [this] {
            if (_viewModel) {
                _viewModel->HandleBackButtonClicked();
            }
        });
    }
}

void NotEnoughCrystalsWindow::OnDisable()
{
    // Undoes every subscription of OnEnable, so that enabling the window again does not handle a
    // click twice.
    for (const Handle<UIButton>& button : {_minesButton, _backButton, _backgroundBackButton}) {
        button->OnClick.Unsubscribe(this);
    }
    UIEntity::OnDisable();
}

}
