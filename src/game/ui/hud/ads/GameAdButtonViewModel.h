#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/bridges/GameAdSettings.h"

namespace Dustreach {

class SettingsModel;

/// The button that leads to another of the maker's games.
class GameAdButtonViewModel final : public ViewModel {
public:
    GameAdButtonViewModel(GameAdType type, const SettingsModel& settings);

    /// Empty when the settings have no entry for the game.
    [[nodiscard]] Asset<Sprite> Icon() const;
    void HandleButtonClick() const;

private:
    GameAdType _type;
    const SettingsModel& _settings;
};

}
