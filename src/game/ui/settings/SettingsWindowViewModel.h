#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class AudioModel;
class ExpeditionsFacadeModel;
class GraphicsQualityModel;
class HapticModel;
class IModelsHolder;
class PlexoraModel;
class UIModel;
}

namespace Dustreach::UI {

class SettingsWindowViewModel final : public ViewModel {
public:
    explicit SettingsWindowViewModel(IModelsHolder& models);

    /// Only during an expedition, which the player may leave from here.
    [[nodiscard]] bool IsLeaveAreaButtonVisible() const;
    [[nodiscard]] bool IsSoundEnabled() const;
    [[nodiscard]] bool IsMusicEnabled() const;
    [[nodiscard]] bool IsHapticEnabled() const;
    /// From 0, which is low.
    [[nodiscard]] int Quality() const;
    [[nodiscard]] const std::string& AppVersion() const;

    void HandleCloseButtonClick();
    void HandleSoundToggleClick();
    void HandleMusicToggleClick();
    void HandleVibrationsToggleClick();
    void HandleQualityButtonClick(int level);
    void HandleLeaveAreaButtonClick();
    void HandleSupportButtonClick();
    void HandleGdprButtonClick();
    void HandleDiscordButtonClick();
    void HandleInstagramButtonClick();
    void HandleFacebookButtonClick();
    void HandleCopyTokenButtonClick();
    void HandleShowingCompleted();
    void HandleHidden();

private:
    UIModel& _ui;
    AudioModel& _audio;
    HapticModel& _haptic;
    GraphicsQualityModel& _quality;
    PlexoraModel& _plexora;
    ExpeditionsFacadeModel& _expeditions;
};

}
