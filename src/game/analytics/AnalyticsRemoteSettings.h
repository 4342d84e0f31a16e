/*
 * Reads the batching switch and the wait from the remote config on each call; only the value 1
 * turns batching on.
 */
#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

class AnalyticsRemoteSettings : RemoteSettingsView {
public:
    [[nodiscard]] bool AnalyticsBatchEnabled() const { return Config().analyticsBatchEnabled == 1; }
    /// Real seconds.
    [[nodiscard]] float AnalyticsBatchSendWaitTime() const { return Config().analyticsBatchSendWaitTime; }
};

}
