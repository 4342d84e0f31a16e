#pragma once

#include "sdk/ads/IAdBidding.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/attribution/IAttributionService.h"
#include "sdk/native/IPlexoraNative.h"

namespace Plexora {

/// What a platform, a test or a tool may set before the SDK is first used. A service left empty is the desktop's.
struct PlexoraSetup {
    [[nodiscard]] static PlexoraSetup& Current() { return PerRun<PlexoraSetup>::Get(); }

    Ref<IPlexoraNative> native;
    Ref<IAdMediation> mediation;
    Ref<IAdBidding> bidding;
    Ref<IAttributionService> attribution;
    /// Laid over the packaged configuration.
    Json configOverrides;
};

}
