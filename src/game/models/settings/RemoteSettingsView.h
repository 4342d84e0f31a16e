#pragma once

#include "game/models/PlexoraConfig.h"

namespace Dustreach {

/// The base of the views that read the remote configuration at each call.
class RemoteSettingsView {
protected:
    [[nodiscard]] static const RemoteGameConfig& Config() { return PlexoraConfig::RemoteConfig(); }
};

}
