#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

class MailmanRemoteSettings : RemoteSettingsView {
public:
    /// The absolute task from which the HUD offers the mailman's map.
    [[nodiscard]] int TaskToUnlockMailman() const { return Config().taskToUnlockMailman; }
};

}
