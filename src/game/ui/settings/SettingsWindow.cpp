/*
 * Draws the settings window and passes its clicks to SettingsWindowViewModel. OnCreate subscribes
 * the buttons once, while Init runs for each opening with a new view model and brings every widget
 * up to date. After a toggle or a quality choice the widgets are read back from the view model, so
 * they show the state the models hold and not the click. The account block follows ICloudStorage,
 * first by a direct call in Init and then by its session event. Showing and hiding are reported
 * back so that the view model can pause and resume the game.
 */
#include "game/ui/settings/SettingsWindow.h"

#include "audio/Sounds.h"
#include "engine/widgets/Text.h"
#include "game/bridges/cloud/ICloudStorage.h"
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
    fields.Add("loginButtonAndroid", _loginButtonAndroid);
    fields.Add("loginButtonIOS", _loginButtonIOS);
    fields.Add("logOutButton", _logOutButton);
    fields.Add("copyUserCloudIdButton", _copyUserCloudIdButton);
    fields.Add("userIdRect", _userIdRect);
    fields.Add("syncButton", _syncButton);
    fields.Add("userID", _userID);
    fields.Add("accountBlock", _accountBlock);
    fields.Add("loginContainer", _loginContainer);
    fields.Add("logOutContainer", _logOutContainer);
}

// The handlers use _viewModel without testing it, so Init must run before a click can arrive. They
// look it up at click time, and so one subscription serves every later view model.
void SettingsWindow::OnCreate()
{
    UIEntity::OnCreate();
    // The member pointer is captured by value because the inner lambda outlives this call; button
    // is used only during the call.
    const auto forward = [this](UIButton& button, void (SettingsWindowViewModel::*handler)()) {
        button.OnClick.Subscribe(this, [this, handler] { std::invoke(handler, *_viewModel); });
    };
    // Like forward, but it refreshes all three switches after the handler, since the new state is
    // known only to the models.
    const auto toggle = [this](UIButton& button, void (SettingsWindowViewModel::*handler)()) {
        button.OnClick.Subscribe(this, [this, handler] {
            std::invoke(handler, *_viewModel);
            UpdateOptionsToggles();
        });
    };
    forward(*_closeButton, &SettingsWindowViewModel::HandleCloseButtonClick);
    toggle(*_soundsToggle, &SettingsWindowViewModel::HandleSoundToggleClick);
    toggle(*_musicToggle, &SettingsWindowViewModel::HandleMusicToggleClick);
    toggle(*_vibrationsToggle, &SettingsWindowViewModel::HandleVibrationsToggleClick);
    forward(*_supportButton, &SettingsWindowViewModel::HandleSupportButtonClick);
    forward(*_gdprButton, &SettingsWindowViewModel::HandleGdprButtonClick);
    forward(*_discordButton, &SettingsWindowViewModel::HandleDiscordButtonClick);
    forward(*_instagramButton, &SettingsWindowViewModel::HandleInstagramButtonClick);
    forward(*_facebookButton, &SettingsWindowViewModel::HandleFacebookButtonClick);
    forward(*_leaveAreaButton, &SettingsWindowViewModel::HandleLeaveAreaButtonClick);
    // The copied mark stays on until the next Init resets it; no timer takes it away.
    _copyTokenButton->OnClick.Subscribe(this, [this] {
        ShowTokenCopied(true);
        _viewModel->HandleCopyTokenButtonClick();
    });
    forward(*_loginButtonAndroid, &SettingsWindowViewModel::HandleLoginButtonClick);
    forward(*_logOutButton, &SettingsWindowViewModel::HandleLogOutButtonClick);
    forward(*_syncButton, &SettingsWindowViewModel::HandleSyncButtonClick);
    _copyUserCloudIdButton->OnClick.Subscribe(
        this, [this] { _viewModel->HandleCopyUserIdButtonClick(_userIdRect->WorldCenter()); });
    // The toggle's index is the quality level, so the order of the list matters: the third toggle
    // sends 2. The loop variable is captured by value, as each handler needs its own level.
    for (int level = 0; level < std::ssize(_qualityToggles); ++level) {
        _qualityToggles[level]->OnClick.Subscribe(this, [this, level] {
            _viewModel->HandleQualityButtonClick(level);
            UpdateQuality();
        });
    }
}

void SettingsWindow::Init(Ref<SettingsWindowViewModel> viewModel)
{
    // Fills _viewModel, which all the lines below read, and leaves the parameter moved from.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _versionNumber->SetText("v" + _viewModel->AppVersion());
    _leaveAreaButton->Host().SetActive(_viewModel->IsLeaveAreaButtonVisible());
    // The window is reused, so the mark from an earlier opening has to be cleared.
    ShowTokenCopied(false);
    ICloudStorage* cloudStorage = _viewModel->CloudStorage();
    // The event tells only of later changes, so the first state is drawn by hand. Passing no
    // session is fine, because the method asks the storage and ignores its argument.
    UpdateCloudButtons(std::nullopt);
    UpdateOptionsToggles();
    UpdateQuality();
    // Owned by the view model, so that it ends with this opening; the window itself is used again.
    if (cloudStorage) {
        cloudStorage->SessionChanged.Subscribe(_viewModel.Get(),
            [this](const std::optional<Varnek::Nimbrel::ServerSession>& session) { UpdateCloudButtons(session); });
    }
}

void SettingsWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    _viewModel->HandleShowingCompleted();
}

// Runs however the window was closed, so it repeats the unmute and the unpause that the close
// button has already done. Other ways of closing depend on it.
void SettingsWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    if (Sounds* sounds = Sounds::Current()) {
        sounds->UnmuteAmbience();
    }
    _viewModel->HandleHidingStarted();
}

void SettingsWindow::UpdateCloudButtons(const std::optional<Varnek::Nimbrel::ServerSession>& /*session*/)
{
    const ICloudStorage* cloudStorage = _viewModel->CloudStorage();
    // Before the cloud save exists there is nothing to sign in to. With no game server set the player is signed out,
    // and a sign-in fails as it does offline.
    _accountBlock->SetActive(cloudStorage != nullptr);
    // With no storage the block has just been switched off, and returning here keeps the null
    // pointer from being used below.
    if (!_accountBlock->IsActive()) {
        return;
    }
    _loginButtonAndroid->Host().SetActive(true);
    _loginButtonIOS->Host().SetActive(false);
    // The two containers are opposites: a signed-in player sees the log-out one, and anyone else
    // the login one.
    _loginContainer->SetActive(!cloudStorage->IsUserLoggedIn());
    _logOutContainer->SetActive(cloudStorage->IsUserLoggedIn());
    _userID->SetText(cloudStorage->UserCloudId());
}

// Reads all three states afresh, so it can be called at any time after Init.
void SettingsWindow::UpdateOptionsToggles()
{
    _soundsToggle->SetIsOn(_viewModel->IsSoundEnabled());
    _musicToggle->SetIsOn(_viewModel->IsMusicEnabled());
    _vibrationsToggle->SetIsOn(_viewModel->IsHapticEnabled());
}

void SettingsWindow::UpdateQuality()
{
    // The level serves directly as an index, so the group's toggles must stand in the same order
    // as the levels, from low to high.
    _qualitySettings->SetActiveToggle(_viewModel->Quality());
}

// Sets both objects on every call, so exactly one of them is switched on.
void SettingsWindow::ShowTokenCopied(bool isCopied)
{
    _tokenCopiedState->SetActive(isCopied);
    _tokenNotCopiedState->SetActive(!isCopied);
}

}
