#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {

class GlobalProgressModel;
class SettingsModel;
class TimeModel;
class UIModel;

/// The title card of the current location. It takes itself down after a few seconds of play.
class LocationNamePanelViewModel final : public ViewModel {
public:
    LocationNamePanelViewModel(
        const SettingsModel& settings, const GlobalProgressModel& progress, UIModel& ui, TimeModel& time);

    [[nodiscard]] const std::string& LocationName() const { return _locationName; }
    [[nodiscard]] const std::string& EpisodeName() const { return _episodeName; }

    void Hide();

private:
    void HideIfDue();

    UIModel& _ui;
    std::string _locationName;
    std::string _episodeName;
    float _hideTime;
};

}
