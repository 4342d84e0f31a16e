/*
 * Shows a help button and, if the remote settings allow it, a game ad button. Init gives the ad
 * view its view model and then switches its object on or off.
 */
#include "game/ui/world/ComingSoonGoWindow.h"

#include "game/bridges/GameAdSettings.h"
#include "game/bridges/GameAdsRemoteSettings.h"
#include "game/bridges/PlexoraModel.h"
#include "game/models/SettingsModel.h"
#include "game/ui/hud/ads/GameAdButtonView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

// The ad flag is copied here, so a later change in the remote settings shows only with a new view
// model.
ComingSoonGoWindowViewModel::ComingSoonGoWindowViewModel(PlexoraModel& plexora, const SettingsModel& settings)
    : _plexora(plexora)
    , _gameAdButton(Make<GameAdButtonViewModel>(GameAdType{}, settings))
    , _isGameAdsVisible(settings.Remote().GetGameAdsRemoteSettings().IsGameAdsInComingSoonEnabled())
{
}

void ComingSoonGoWindowViewModel::HandleHelpButtonClick()
{
    _plexora.ShowHelpPage();
}

void ComingSoonGoWindow::Describe(Fields& fields)
{
    WorldObjectWindow::Describe(fields);
    fields.Add("helpButton", _helpButton);
    fields.Add("gameAdButtonView", _gameAdButtonView);
}

void ComingSoonGoWindow::OnCreate()
{
    WorldObjectWindow::OnCreate();
    // Reads _viewModel when clicked, so the subscription can be made before Init.
    _helpButton->OnClick.Subscribe(this, [this] { _viewModel->HandleHelpButtonClick(); });
}

void ComingSoonGoWindow::Init(Ref<ComingSoonGoWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Initialised even when the next line hides it, so the view has its view model in both cases.
    _gameAdButtonView->Init(_viewModel->GameAdButton());
    _gameAdButtonView->Host().SetActive(_viewModel->IsGameAdsVisible());
}

}
