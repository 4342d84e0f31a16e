#pragma once

#include "sdk/ads/AdUnit.h"

namespace Plexora {

/// Keeps one interstitial or one rewarded video loaded, retrying with a growing delay, and reports each step of its
/// life.
class FullScreenAd : public AdUnit {
protected:
    using AdUnit::AdUnit;

    /// Only the first call does anything.
    void StartLoading(const std::string& biddingSlotId);
    [[nodiscard]] bool IsFetching() const { return _isFetching; }
    [[nodiscard]] bool IsReady() const { return _isStarted && Services().mediation.IsReady(Format()); }
    [[nodiscard]] bool IsPlacementOn(const std::string& placement) const;
    void BeginShow(const std::string& placement);
    void SendShown(const AdInfo& ad) const;
    /// An event that is about a placement, and has it as its context too.
    void SendForPlacement(std::string name, const std::string& placement) const;

private:
    [[nodiscard]] virtual bool MayFetch() const { return true; }
    [[nodiscard]] virtual std::string LoadFailureContext(const AdError& error) const;
    /// The next ad is loaded after either.
    virtual void OnHidden() = 0;
    virtual void OnDisplayFailed() = 0;

    void Reload();
    Routine FetchLoop();
    void Fetch();

    void HandleLoaded(const AdInfo& ad);
    void HandleLoadFailed(const AdError& error);
    void HandleDisplayFailed(const AdError& error);
    void HandleRevenuePaid(const AdInfo& ad);
    void HandleClicked(const AdInfo& ad);
    void HandleHidden(const AdInfo& ad);

    bool _isStarted = false;
    bool _isFetching = false;
    bool _isFetched = false;
    int _fetchCount = 0;
    float _fetchDelay = 0.0f;
    std::string _placement;
};

}
