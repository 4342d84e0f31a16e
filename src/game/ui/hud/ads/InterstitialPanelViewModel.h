/*
 * Declares the countdown's view model, which publishes a text and a fill value for a panel to
 * subscribe to.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {

class PlexoraModel;
class TimeModel;

/// The countdown that warns of an interstitial.
class InterstitialPanelViewModel final : public ViewModel {
public:
    InterstitialPanelViewModel(const PlexoraModel& plexora, TimeModel& time);

    [[nodiscard]] const IReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }

    void InterstitialShowStarted();

private:
    void Refresh();

    const PlexoraModel& _plexora;
    ReactiveProperty<std::string> _timeLeft;
    // While counting, the share of the delay that has passed: 0 at its start, 1 at its end.
    ReactiveProperty<float> _progress;
    bool _hasShowStarted = false;
};

}
