/*
 * Turns remote configuration values into two typed lists once, at construction, so their getters
 * return stored results.
 */
#include "game/bridges/GameAdsRemoteSettings.h"

#include "framework/StringExtensions.h"

namespace Dustreach {

void GameAdConfig::Describe(Fields& fields)
{
    fields.Optional("type", type);
    fields.Optional("iosUrl", iosUrl);
    fields.Optional("androidUrl", androidUrl);
}

GameAdsRemoteSettings::GameAdsRemoteSettings()
    : _gameAdConfigs(PlexoraConfig::Parse<GameAdsConfigCollection>(&RemoteGameConfig::gameAdsConfig))
{
    // A piece that does not parse is skipped and the order is kept: "3,x,12" gives 3 and 12.
    for (const std::string_view piece : Split(Config().showGameAdTasks, ',')) {
        if (const std::optional<int> task = TryParse::Int(piece)) {
            _tasksWithGameAds.push_back(*task);
        }
    }
}

}
