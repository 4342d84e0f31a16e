#pragma once

#include "game/bridges/GameAdSettings.h"
#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

/// A promoted game's tracked links to the stores.
struct GameAdConfig {
    GameAdType type = GameAdType::Marrowcap;
    std::string iosUrl;
    std::string androidUrl;

    void Describe(Fields& fields);
    [[nodiscard]] const std::string& Url() const { return androidUrl; }
};

using GameAdsConfigCollection = GameAdList<GameAdConfig>;

/// When the button for another of the maker's games shows, and where it leads.
class GameAdsRemoteSettings : RemoteSettingsView {
public:
    GameAdsRemoteSettings();

    /// Absolute task numbers.
    [[nodiscard]] const std::vector<int>& TasksWithGameAds() const { return _tasksWithGameAds; }
    [[nodiscard]] const GameAdsConfigCollection& GameAdConfigs() const { return _gameAdConfigs; }
    [[nodiscard]] bool IsGameAdsInComingSoonEnabled() const { return Config().gameAdsInComingSoonEnabled == 1; }

private:
    std::vector<int> _tasksWithGameAds;
    GameAdsConfigCollection _gameAdConfigs;
};

}
