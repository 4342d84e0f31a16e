/*
 * Declares the window with the help and game ad buttons, and its view model.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/ui/hud/ads/GameAdButtonViewModel.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach {
class GameAdButtonView;
class PlexoraModel;
class SettingsModel;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class ComingSoonGoWindowViewModel final : public ViewModel {
public:
    ComingSoonGoWindowViewModel(PlexoraModel& plexora, const SettingsModel& settings);

    [[nodiscard]] const Ref<GameAdButtonViewModel>& GameAdButton() const { return _gameAdButton; }
    // A plain value and not a reactive property: the window reads it once, in Init.
    [[nodiscard]] bool IsGameAdsVisible() const { return _isGameAdsVisible; }

    void HandleHelpButtonClick();

private:
    // Held by reference, so it must outlive the view model.
    PlexoraModel& _plexora;
    // Made whether or not ads are enabled, so Init can pass it on without checking the flag.
    Ref<GameAdButtonViewModel> _gameAdButton;
    bool _isGameAdsVisible;
};

/// Stands where the story ends for now.
class ComingSoonGoWindow final : public WorldObjectWindow {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ComingSoonGoWindowViewModel> viewModel);

private:
    void OnCreate() override;

    Handle<UIButton> _helpButton;
    Handle<GameAdButtonView> _gameAdButtonView;
    Ref<ComingSoonGoWindowViewModel> _viewModel;
};

}
