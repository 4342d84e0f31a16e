/*
 * Turns the settings window's clicks into calls on the game's models and answers its questions
 * about their state. It keeps no settings of its own: each getter asks the model again, which lets
 * the window refresh after a click. It also pauses the game once the window is shown and resumes
 * it on closing. The cloud storage is a plain pointer that may be null, so each method that uses
 * it tests it first.
 */
#include "game/ui/settings/SettingsWindowViewModel.h"

#include "audio/Sounds.h"
#include "engine/platform/Device.h"
#include "game/bridges/AudioModel.h"
#include "game/bridges/PlexoraModel.h"
#include "game/bridges/cloud/ICloudStorage.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/flow/Game.h"
#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/models/device/GraphicsQualityModel.h"
#include "game/models/device/HapticModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/settings/SettingsWindow.h"
#include "sdk/Plexora.h"

namespace Dustreach::UI {

namespace {

constexpr std::string_view IdCopiedText = "ID COPIED";

// There may be no current Sounds object, in which case there is nothing to unmute.
void UnmuteAmbience()
{
    if (Sounds* sounds = Sounds::Current()) {
        sounds->UnmuteAmbience();
    }
}

}

// The models are held by reference and the storage by pointer, none of them owned, so all must
// outlive this object.
SettingsWindowViewModel::SettingsWindowViewModel(IModelsHolder& models, ICloudStorage* cloudStorage)
    : _ui(models.Get<UIModel>())
    , _audio(models.Get<AudioModel>())
    , _haptic(models.Get<HapticModel>())
    , _quality(models.Get<GraphicsQualityModel>())
    , _plexora(models.Get<PlexoraModel>())
    , _expeditions(models.Get<ExpeditionsFacadeModel>())
    , _cloudStorage(cloudStorage)
{
}

bool SettingsWindowViewModel::IsLeaveAreaButtonVisible() const
{
    return _expeditions.IsExpeditionActive();
}

bool SettingsWindowViewModel::IsSoundEnabled() const
{
    return _audio.IsSoundsEnabled();
}

bool SettingsWindowViewModel::IsMusicEnabled() const
{
    return _audio.IsMusicEnabled();
}

bool SettingsWindowViewModel::IsHapticEnabled() const
{
    return _haptic.IsHapticEnabled();
}

// The enum's numeric value doubles as the toggle index in the window, so reordering the enum would
// select the wrong toggle.
int SettingsWindowViewModel::Quality() const
{
    return static_cast<int>(_quality.Quality());
}

const std::string& SettingsWindowViewModel::AppVersion() const
{
    return _plexora.GetAppVersion();
}

// Resumes the game before asking for the window to be hidden, so play does not wait for the hiding
// to complete. The window's OnHidingCompleted later makes the same unpause and unmute calls.
void SettingsWindowViewModel::HandleCloseButtonClick()
{
    Game::Pause(false);
    _ui.HideWindow<SettingsWindow>();
    UnmuteAmbience();
}

void SettingsWindowViewModel::HandleSoundToggleClick()
{
    _audio.ToggleSounds();
}

void SettingsWindowViewModel::HandleMusicToggleClick()
{
    _audio.ToggleMusic();
}

void SettingsWindowViewModel::HandleVibrationsToggleClick()
{
    _haptic.ToggleHaptic();
}

void SettingsWindowViewModel::HandleLoginButtonClick()
{
    if (_cloudStorage) {
        _cloudStorage->Login();
    }
}

void SettingsWindowViewModel::HandleLogOutButtonClick()
{
    if (_cloudStorage) {
        _cloudStorage->LogOut();
    }
}

void SettingsWindowViewModel::HandleSyncButtonClick()
{
    // Goes through the SavingModel singleton and not through _cloudStorage, hence no null test
    // here.
    SavingModel::Instance().CloudSaveSync(true, false);
}

void SettingsWindowViewModel::HandleQualityButtonClick(int level)
{
    _quality.SetQualityLevel(level);
}

// Checks again because the button's visibility is set only in Init and the expedition may have
// ended since. Nothing here resumes the game; that is left to the window's hiding.
void SettingsWindowViewModel::HandleLeaveAreaButtonClick()
{
    if (_expeditions.IsExpeditionActive()) {
        _expeditions.ShowResultsWindow(ShowInHierarchyStrategy::HideAllCut, false);
    }
}

void SettingsWindowViewModel::HandleSupportButtonClick()
{
    _plexora.ShowSupportPage();
}

void SettingsWindowViewModel::HandleGdprButtonClick()
{
    _plexora.ShowGdpr();
}

void SettingsWindowViewModel::HandleDiscordButtonClick()
{
    _plexora.ShowDiscordPage();
}

void SettingsWindowViewModel::HandleInstagramButtonClick()
{
    _plexora.ShowInstagramPage();
}

void SettingsWindowViewModel::HandleFacebookButtonClick()
{
    _plexora.ShowFacebookPage();
}

void SettingsWindowViewModel::HandleCopyTokenButtonClick()
{
    // What reaches the clipboard is the device id, whatever the button and method call it.
    Device::SetClipboard(Plexora::Info().deviceId);
}

// Without cloud storage there is no id, so nothing is copied and no message appears.
void SettingsWindowViewModel::HandleCopyUserIdButtonClick(Vec3 buttonPosition)
{
    if (!_cloudStorage) {
        return;
    }
    Device::SetClipboard(_cloudStorage->UserCloudId());
    // The game stands still behind this window, so the toast keeps to the unscaled clock.
    _ui.ShowOverlayingPanel<FloatingTextPanel>().Init(
        Make<FloatingTextPanelViewModel>(_ui, std::string(IdCopiedText),
            FloatingTextPosition{.point = buttonPosition, .space = FloatingTextPosition::Space::World}),
        true);
}

// The pause waits until the window is fully shown, so anything on the game's clock still moves
// while it appears.
void SettingsWindowViewModel::HandleShowingCompleted()
{
    Game::Pause(true);
}

// Called from SettingsWindow::OnHidingCompleted, so despite its name it runs at the end of the
// hiding.
void SettingsWindowViewModel::HandleHidingStarted()
{
    Game::Pause(false);
}

}
