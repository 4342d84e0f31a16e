#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class AudioModel;
class ExpeditionsFacadeModel;
class GraphicsQualityModel;
class HapticModel;
class ICloudStorage;
class IModelsHolder;
class PlexoraModel;
class UIModel;
}

namespace Dustreach::UI {

class SettingsWindowViewModel final : public ViewModel {
public:
    /// `cloudStorage` is none until the game has first finished loading.
    SettingsWindowViewModel(IModelsHolder& models, ICloudStorage* cloudStorage);

    /// Only during an expedition, which the player may leave from here.
    [[nodiscard]] bool IsLeaveAreaButtonVisible() const;
    [[nodiscard]] bool IsSoundEnabled() const;
    [[nodiscard]] bool IsMusicEnabled() const;
    [[nodiscard]] bool IsHapticEnabled() const;
    /// From 0, which is low.
    [[nodiscard]] int Quality() const;
    [[nodiscard]] ICloudStorage* CloudStorage() const { return _cloudStorage; }
    [[nodiscard]] const std::string& AppVersion() const;

    void HandleCloseButtonClick();
    void HandleSoundToggleClick();
    void HandleMusicToggleClick();
    void HandleVibrationsToggleClick();
    void HandleLoginButtonClick();
    void HandleLogOutButtonClick();
    void HandleSyncButtonClick();
    void HandleQualityButtonClick(int level);
    void HandleLeaveAreaButtonClick();
    void HandleSupportButtonClick();
    void HandleGdprButtonClick();
    void HandleDiscordButtonClick();
    void HandleInstagramButtonClick();
    void HandleFacebookButtonClick();
    void HandleCopyTokenButtonClick();
    /// Copies the player's cloud id, and says so over the point given, in the world.
    void HandleCopyUserIdButtonClick(Vec3 buttonPosition);
    void HandleShowingCompleted();
    /// Once the window has gone, whatever closed it.
    void HandleHidingStarted();

private:
    UIModel& _ui;
    AudioModel& _audio;
    HapticModel& _haptic;
    GraphicsQualityModel& _quality;
    PlexoraModel& _plexora;
    ExpeditionsFacadeModel& _expeditions;
    ICloudStorage* _cloudStorage;
};

}
