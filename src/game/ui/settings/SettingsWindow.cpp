#include "game/ui/settings/SettingsWindow.h"

#include "engine/widgets/Text.h"
#include "ui-core/buttons/UIToggle.h"
#include "ui-core/buttons/UITogglesGroup.h"

namespace Dustreach::UI {

void SettingsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("soundsToggle", _soundsToggle);
    fields.Add("musicToggle", _musicToggle);
    fields.Add("vibrationsToggle", _vibrationsToggle);
    fields.Add("qualityToggles", _qualityToggles);
    fields.Add("qualitySettings", _qualitySettings);
    fields.Add("versionNumber", _versionNumber);
    fields.Add("closeButton", _closeButton);
    fields.Add("supportButton", _supportButton);
    fields.Add("gdprButton", _gdprButton);
    fields.Add("copyTokenButton", _copyTokenButton);
    fields.Add("tokenCopiedState", _tokenCopiedState);
    fields.Add("tokenNotCopiedState", _tokenNotCopiedState);
    fields.Add("discordButton", _discordButton);
    fields.Add("instagramButton", _instagramButton);
    fields.Add("facebookButton", _facebookButton);
    fields.Add("leaveAreaButton", _leaveAreaButton);
}

void SettingsWindow::OnCreate()
{
    UIEntity::OnCreate();
    const auto forward = [this](UIButton& button, void (SettingsWindowViewModel::*handler)()) {
        button.OnClick.Subscribe(this, [this, handler] { std::invoke(handler, *_viewModel); });
    };
    forward(*_closeButton, &SettingsWindowViewModel::HandleCloseButtonClick);
    forward(*_soundsToggle, &SettingsWindowViewModel::HandleSoundToggleClick);
    forward(*_musicToggle, &SettingsWindowViewModel::HandleMusicToggleClick);
    forward(*_vibrationsToggle, &SettingsWindowViewModel::HandleVibrationsToggleClick);
    forward(*_supportButton, &SettingsWindowViewModel::HandleSupportButtonClick);
    forward(*_gdprButton, &SettingsWindowViewModel::HandleGdprButtonClick);
    forward(*_discordButton, &SettingsWindowViewModel::HandleDiscordButtonClick);
    forward(*_instagramButton, &SettingsWindowViewModel::HandleInstagramButtonClick);
    forward(*_facebookButton, &SettingsWindowViewModel::HandleFacebookButtonClick);
    forward(*_leaveAreaButton, &SettingsWindowViewModel::HandleLeaveAreaButtonClick);
    forward(*_copyTokenButton, &SettingsWindowViewModel::HandleCopyTokenButtonClick);
    _copyTokenButton->OnClick.Subscribe(this, [this] { ShowTokenCopied(true); });
    for (int level = 0; level < std::ssize(_qualityToggles); ++level) {
        _qualityToggles[level]->OnClick.Subscribe(this, [this, level] { _viewModel->HandleQualityButtonClick(level); });
    }
}

void SettingsWindow::Init(Ref<SettingsWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _versionNumber->SetText("v" + _viewModel->AppVersion());
    _leaveAreaButton->Host().SetActive(_viewModel->IsLeaveAreaButtonVisible());
    ShowTokenCopied(false);
    ShowChoices();
}

void SettingsWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    _viewModel->HandleShowingCompleted();
}

void SettingsWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    _viewModel->HandleHidden();
}

void SettingsWindow::ShowChoices()
{
    _soundsToggle->SetIsOn(_viewModel->IsSoundEnabled());
    _musicToggle->SetIsOn(_viewModel->IsMusicEnabled());
    _vibrationsToggle->SetIsOn(_viewModel->IsHapticEnabled());
    _qualitySettings->SetActiveToggle(_viewModel->Quality());
}

void SettingsWindow::ShowTokenCopied(bool isCopied)
{
    _tokenCopiedState->SetActive(isCopied);
    _tokenNotCopiedState->SetActive(!isCopied);
}

}
