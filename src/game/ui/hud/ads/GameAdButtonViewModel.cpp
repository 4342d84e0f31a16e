/*
 * Looks up one game's ad entry by type: the icon in the local settings, the link in the remote
 * ones.
 */
#include "game/ui/hud/ads/GameAdButtonViewModel.h"

#include "game/bridges/GameAdsRemoteSettings.h"
#include "game/models/SettingsModel.h"
#include "sdk/Plexora.h"

namespace Dustreach {

GameAdButtonViewModel::GameAdButtonViewModel(GameAdType type, const SettingsModel& settings)
    : _type(type)
    , _settings(settings)
{
}

Asset<Sprite> GameAdButtonViewModel::Icon() const
{
    const GameAdSetting* setting = _settings.Local().GameAds().Get(_type);
    return setting ? setting->icon.Get() : nullptr;
}

void GameAdButtonViewModel::HandleButtonClick() const
{
    // Looked up at each click, so the link follows the remote settings as they stand then.
    const GameAdConfig* config = _settings.Remote().GetGameAdsRemoteSettings().GameAdConfigs().Get(_type);
    Plexora::OpenLink(config ? config->Url() : std::string());
}

}
