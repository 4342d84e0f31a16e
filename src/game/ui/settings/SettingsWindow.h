#pragma once

#include "game/ui/settings/SettingsWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Text;
}

namespace Orvo::UI {
class UIButton;
class UIToggle;
class UITogglesGroup;
}

namespace Dustreach::UI {

/// The pause menu: the world stands still while it shows.
class SettingsWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<SettingsWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingCompleted() override;
    void OnHidingCompleted() override;
    void ShowChoices();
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
    Ref<SettingsWindowViewModel> _viewModel;
};

}
