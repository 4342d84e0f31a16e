#include "game/ui/hud/ads/InterstitialPanelViewModel.h"

#include "game/bridges/PlexoraModel.h"
#include "game/models/TimeModel.h"

namespace Dustreach {

InterstitialPanelViewModel::InterstitialPanelViewModel(const PlexoraModel& plexora, TimeModel& time)
    : _plexora(plexora)
{
    time.FrameTick.Subscribe(this, &InterstitialPanelViewModel::Refresh);
    Refresh();
}

void InterstitialPanelViewModel::InterstitialShowStarted()
{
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
    _timeLeft.SetValue(fmt::format("{}s", std::max(0.0f, std::min(std::ceil(left), delay))));
    _progress.SetValue(delay > 0.0f ? 1.0f - left / delay : 1.0f);
}

}
