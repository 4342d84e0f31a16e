#pragma once

#include "framework/TryParse.h"
#include "game/models/RemoteGameConfig.h"

namespace Dustreach {

/// What the game hands to the publisher's SDK: its identifier, and the one remote configuration of the run.
class PlexoraConfig {
public:
    static constexpr std::string_view GameId = "d057e4c4a11e45f0b7c3d9126a8e5f41";

    /// Starts the SDK, which fills the configuration in place. Only the first call starts anything.
    static void Init();
    [[nodiscard]] static RemoteGameConfig& RemoteConfig();

    /// Reads one of the configuration's JSON texts. One that is malformed is logged, and gives its built-in default.
    ///
    ///     PlexoraConfig::Parse<Coefficients>(&RemoteGameConfig::coefficients)
    template <class T>
    [[nodiscard]] static T Parse(std::string RemoteGameConfig::*key)
    {
        T record{};
        if (!TryParse::Json(RemoteConfig().*key, record)) {
            TryParse::Json(RemoteGameConfig().*key, record);
        }
        return record;
    }

private:
    Ref<RemoteGameConfig> _remoteConfig = Make<RemoteGameConfig>();
};

}
