/*
 * Runs the cycle of loading, showing and reloading that interstitials and rewarded videos share.
 * StartLoading subscribes to the mediation's callbacks and starts a fetch loop, after a bid where
 * bidding is on; the loop keeps asking until an ad has loaded. BeginShow uses that ad up, and a
 * new loop starts once it is hidden or fails to display. The loop and the callbacks work together
 * through _isFetching and _isFetched.
 */
#include "sdk/ads/FullScreenAd.h"

#include "sdk/ads/AdContexts.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/config/PlexoraRemoteConfig.h"

namespace Plexora {

namespace {

constexpr float DelayPerAttempt = 5.0f;
// The delay stops growing once it reaches this many seconds, which takes 35 / 5 = 7 requests
// without a load.
constexpr float TimeBetweenFetch = 35.0f;
constexpr int VideoWidth = 320;
constexpr int VideoHeight = 480;

}

void FullScreenAd::StartLoading(const std::string& biddingSlotId)
{
    // A second call would subscribe each handler twice and start another fetch loop.
    if (std::exchange(_isStarted, true)) {
        return;
    }

    Callbacks().Loaded.Subscribe(this, &FullScreenAd::HandleLoaded);
    Callbacks().LoadFailed.Subscribe(this, &FullScreenAd::HandleLoadFailed);
    Callbacks().DisplayFailed.Subscribe(this, &FullScreenAd::HandleDisplayFailed);
    Callbacks().RevenuePaid.Subscribe(this, &FullScreenAd::HandleRevenuePaid);
    Callbacks().Clicked.Subscribe(this, &FullScreenAd::HandleClicked);
    Callbacks().Hidden.Subscribe(this, &FullScreenAd::HandleHidden);

    if (IsBiddingOn(biddingSlotId)) {
        Bid({.slotId = biddingSlotId, .width = VideoWidth, .height = VideoHeight, .isVideo = true},
            [this] { Reload(); });
    } else {
        Reload();
    }
}

bool FullScreenAd::IsPlacementOn(const std::string& placement) const
{
    return !Services().remoteConfig.DontShowAdsByPlacement(placement);
}

void FullScreenAd::BeginShow(const std::string& placement)
{
    // Kept because the later events of this ad (shown, paid, clicked, closed) take their placement
    // from here.
    _placement = placement;
    _isFetched = false;
    Send({.name = "start", .context = placement, .placement = placement, .batchMode = false});
    Services().mediation.Show(Format(), placement);
}

void FullScreenAd::SendShown(const AdInfo& ad) const
{
    Send({.name = "shown", .context = _placement, .placement = _placement, .batchMode = false}, ad);
}

void FullScreenAd::SendForPlacement(std::string name, const std::string& placement) const
{
    Send({.name = std::move(name), .context = placement, .placement = placement});
}

std::string FullScreenAd::LoadFailureContext(const AdError& error) const
{
    return AdContexts::Error(error);
}

void FullScreenAd::Reload()
{
    // A flag left over from an earlier request would make Fetch return without asking.
    _isFetching = false;
    _isFetched = false;
    StartRoutine(this, FetchLoop());
}

Routine FullScreenAd::FetchLoop()
{
    while (!_isFetched) {
        // A network that has failed often enough to reach the longest delay is asked that slowly for the whole run.
        if (_fetchDelay < TimeBetweenFetch) {
            // The count is 0 at first, so the first request goes out without a delay; the next
            // ones wait 5, 10, 15 seconds and so on. A wake-up that finds a request still pending
            // leaves the count, and so the delay, as it was.
            _fetchDelay = static_cast<float>(_fetchCount) * DelayPerAttempt;
        }
        co_await UnscaledSeconds(_fetchDelay);
        Fetch();
    }
}

void FullScreenAd::Fetch()
{
    if (UnitId().empty() || _isFetched || _isFetching || !MayFetch()) {
        return;
    }
    _isFetching = true;
    ++_fetchCount;
    Send({.name = "fetch"});
    Services().mediation.Load(Format(), UnitId());
}

void FullScreenAd::HandleLoaded(const AdInfo& ad)
{
    _isFetching = false;
    _isFetched = true;
    _fetchCount = 0;
    Send({.name = "loaded", .context = AdContexts::Loaded(ad), .batchMode = false}, ad);
    SendWaterfall("loaded", ad.waterfall);
}

void FullScreenAd::HandleLoadFailed(const AdError& error)
{
    // Clearing the flag is enough for a retry: the loop is still running and asks again at its
    // next wake-up.
    _isFetching = false;
    _isFetched = false;
    _placement.clear();
    Send({.name = "not_loaded", .context = LoadFailureContext(error), .batchMode = false});
    SendWaterfall("not_loaded", error.waterfall);
}

void FullScreenAd::HandleDisplayFailed(const AdError& error)
{
    Send({.name = "show_failed", .context = AdContexts::Error(error), .batchMode = false});
    // The subclass goes first, so that its own state is settled before the new loop asks MayFetch.
    OnDisplayFailed();
    Reload();
}

void FullScreenAd::HandleRevenuePaid(const AdInfo& ad)
{
    Send({.name = "paid", .context = AdContexts::Ad(_placement, ad), .placement = _placement, .batchMode = false}, ad);
    Services().revenue.Report(ad);
}

void FullScreenAd::HandleClicked(const AdInfo& ad)
{
    Send({.name = "clicked", .context = AdContexts::Ad(_placement, ad), .batchMode = false}, ad);
}

void FullScreenAd::HandleHidden(const AdInfo& ad)
{
    // Sent before OnHidden, which runs the game's callback; a show started there would replace
    // _placement.
    Send({.name = "closed", .context = AdContexts::Ad(_placement, ad), .batchMode = false}, ad);
    OnHidden();
    Reload();
}

}
