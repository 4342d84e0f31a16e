/*
 * Turns the ad model's remaining time into a label text and a bar fill on frame ticks while an
 * interstitial is in progress, until the show starts and freezes both.
 */
#include "game/ui/hud/ads/InterstitialPanelViewModel.h"

#include "game/bridges/PlexoraModel.h"
#include "game/models/TimeModel.h"

namespace Dustreach {

InterstitialPanelViewModel::InterstitialPanelViewModel(const PlexoraModel& plexora, TimeModel& time)
    : _plexora(plexora)
    // Until the first frame the count has no unit and the bar is full.
    , _timeLeft(fmt::format("{}", plexora.TimeLeftBeforeInterstitial()))
    , _progress(1.0f)
{
    time.FrameTick.Subscribe(this, &InterstitialPanelViewModel::Refresh);
}

void InterstitialPanelViewModel::InterstitialShowStarted()
{
    // The flag stops later ticks from writing over these final values.
    _hasShowStarted = true;
    _timeLeft.SetValue("0s");
    _progress.SetValue(0.0f);
}

void InterstitialPanelViewModel::Refresh()
{
    if (_hasShowStarted || !_plexora.IsInterstitialInProgress()) {
        return;
    }
    const float left = _plexora.TimeLeftBeforeInterstitial();
    const float delay = _plexora.InterstitialDelay();
    // With 1.5 left of a delay of 3, the label counts 2 and the bar stands at 0.5. A delay of zero
    // can't be divided by, so the bar is then full.
    _timeLeft.SetValue(fmt::format("{}s", std::max(0.0f, std::min(std::ceil(left), delay))));
    _progress.SetValue(delay > 0.0f ? 1.0f - left / delay : 1.0f);
}

}
