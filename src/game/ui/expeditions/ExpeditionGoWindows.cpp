/*
 * Drives the two small windows that stand over the way into and out of an expedition. The view
 * models fetch an icon from the expedition models and turn a button click into a facade call that
 * opens a larger window on top. In the windows, Describe names the widgets, OnCreate wires the
 * button and OnBound fills in what depends on the view model.
 */
#include "game/ui/expeditions/ExpeditionGoWindows.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

ExpeditionEntranceGoWindowViewModel::ExpeditionEntranceGoWindowViewModel(
    UIFacadeModel& uiFacade, const ExpeditionsFacadeModel& expeditions, ExpeditionsTab tab)
    : _uiFacade(uiFacade)
    , _expeditions(expeditions)
    , _tab(tab)
{
}

Asset<Sprite> ExpeditionEntranceGoWindowViewModel::Icon() const
{
    // Looked up at each call. A tab other than Expedition gets the mines' icon, the same split
    // that Title makes.
    return _tab == ExpeditionsTab::Expedition ? _expeditions.ExpeditionModel().GetIcon()
                                              : _expeditions.AlienMinesModel().GetIcon();
}

void ExpeditionEntranceGoWindowViewModel::HandleEnterButtonClick()
{
    _uiFacade.ShowExpeditionsWindow(ShowInHierarchyStrategy::OnTop, _tab, true);
}

ExpeditionExitGoWindowViewModel::ExpeditionExitGoWindowViewModel(ExpeditionsFacadeModel& expeditions)
    : _expeditions(expeditions)
{
    // The active model is asked for only while a run is on, and may still be null; in either case
    // the icon stays empty.
    if (const AbstractExpeditionModel* run =
            expeditions.IsExpeditionActive() ? expeditions.GetActiveModel() : nullptr) {
        _icon = run->GetIcon();
    }
}

void ExpeditionExitGoWindowViewModel::HandleExitButtonClick()
{
    // Opens the results only; nothing here ends the run.
    _expeditions.ShowResultsWindow(ShowInHierarchyStrategy::OnTop, true);
}

void ExpeditionEntranceGoWindow::Describe(Fields& fields)
{
    WorldObjectWindow::Describe(fields);
    fields.Add("enterButton", _enterButton);
    fields.Add("icon", _icon);
    fields.Add("title", _title);
}

void ExpeditionEntranceGoWindow::OnCreate()
{
    WorldObjectWindow::OnCreate();
    // The handler is named by member pointer, so the wiring is not tied to one view model
    // instance.
    Forward(_enterButton, &ExpeditionEntranceGoWindowViewModel::HandleEnterButtonClick);
}

void ExpeditionEntranceGoWindow::OnBound()
{
    // Set here and not in OnCreate, because icon and title come from the bound view model.
    _icon->SetSprite(_viewModel->Icon());
    _title->SetText(_viewModel->Title());
}

void ExpeditionExitGoWindow::Describe(Fields& fields)
{
    WorldObjectWindow::Describe(fields);
    fields.Add("exitButton", _exitButton);
    fields.Add("icon", _icon);
}

void ExpeditionExitGoWindow::OnCreate()
{
    WorldObjectWindow::OnCreate();
    Forward(_exitButton, &ExpeditionExitGoWindowViewModel::HandleExitButtonClick);
}

void ExpeditionExitGoWindow::OnBound()
{
    // Copies the icon the view model took at its construction; a later change of run doesn't alter
    // it.
    _icon->SetSprite(_viewModel->Icon());
}

}
