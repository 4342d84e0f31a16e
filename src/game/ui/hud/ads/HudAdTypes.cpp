/*
 * Registers the ad button and the interstitial panel as component types.
 */
#include "game/ui/hud/ads/HudAdTypes.h"

#include "game/ui/hud/ads/GameAdButtonView.h"
#include "game/ui/hud/ads/InterstitialPanel.h"

namespace Dustreach {

void RegisterHudAdTypes()
{
    Types::Register<GameAdButtonView, InterstitialPanel>();
}

}
