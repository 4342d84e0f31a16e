#pragma once

#include "sdk/ads/IAdMediation.h"

namespace Plexora {

class IAttributionService;
class IPlexoraNative;
class PlexoraRemoteConfig;

/// Tells the attribution service and the platform's analytics what each ad has earned. The latter also get the sum of
/// every ten full-screen ads, counted across runs.
class AdRevenue {
public:
    AdRevenue(IPlexoraNative& native, IAttributionService& attribution, const PlexoraRemoteConfig& remoteConfig);

    void LoadRevenueData();
    void Report(const AdInfo& ad);

private:
    void SendAdInfoAttribution(const AdInfo& ad);
    void LogAggregatedAdRevenue(double revenue);
    void SaveRevenueData() const;

    IPlexoraNative& _native;
    IAttributionService& _attribution;
    const PlexoraRemoteConfig& _remoteConfig;
    int _count = 0;
    double _sum = 0.0;
};

}
