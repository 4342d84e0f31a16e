#pragma once

#include "cloud/ServerSession.h"
#include "game/ui/settings/SettingsWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class RectTransform;
class Text;
}

namespace Orvo::UI {
class UIButton;
class UIToggle;
class UITogglesGroup;
}

namespace Dustreach::UI {

/// The pause menu: the world stands still while it shows. Its account block follows the cloud session for as long
/// as it is open.
class SettingsWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<SettingsWindowViewModel> viewModel);

    /// Keeps the block as it was made while there is no cloud save yet.
    void UpdateCloudButtons(const std::optional<Varnek::Nimbrel::ServerSession>& session);
    void UpdateOptionsToggles();
    void UpdateQuality();

private:
    void OnCreate() override;
    void OnShowingCompleted() override;
    void OnHidingCompleted() override;
    void ShowTokenCopied(bool isCopied);

    Handle<UIToggle> _soundsToggle;
    Handle<UIToggle> _musicToggle;
    Handle<UIToggle> _vibrationsToggle;
    /// From low to high.
    std::vector<Handle<UIToggle>> _qualityToggles;
    Handle<UITogglesGroup> _qualitySettings;
    Handle<Text> _versionNumber;
    Handle<UIButton> _closeButton;
    Handle<UIButton> _supportButton;
    Handle<UIButton> _gdprButton;
    Handle<UIButton> _copyTokenButton;
    Handle<SceneObject> _tokenCopiedState;
    Handle<SceneObject> _tokenNotCopiedState;
    Handle<UIButton> _discordButton;
    Handle<UIButton> _instagramButton;
    Handle<UIButton> _facebookButton;
    Handle<UIButton> _leaveAreaButton;
    Handle<UIButton> _loginButtonAndroid;
    Handle<UIButton> _loginButtonIOS;
    Handle<UIButton> _logOutButton;
    Handle<UIButton> _copyUserCloudIdButton;
    Handle<RectTransform> _userIdRect;
    Handle<UIButton> _syncButton;
    Handle<Text> _userID;
    Handle<SceneObject> _accountBlock;
    Handle<SceneObject> _loginContainer;
    Handle<SceneObject> _logOutContainer;
    Ref<SettingsWindowViewModel> _viewModel;
};

}
